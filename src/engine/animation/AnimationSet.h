#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"

namespace smudgery {

/// A file in `animations/`: named clips, the first of which is the default, and for an Animator the rules that lead
/// from one to another. A `const AnimationSet*` field is authored as its resource path.
struct AnimationSet {
    static constexpr const char* kAssetFolder = "animations";

    enum class ParameterKind { Bool, Float, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
    };

    struct Condition {
        enum class Test { Above, Below, ClipEnded };
        Test test = Test::ClipEnded;
        size_t parameter = 0;
        float threshold = 0;
    };

    struct Transition {
        /// Empty for any clip.
        std::vector<const Clip*> from;
        const Clip* to = nullptr;
        std::vector<Condition> conditions;
        float fade = 0;
        /// Only a trigger starts the running clip over.
        bool triggered = false;
    };

    const Clip* FindClip(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
};

void Read(const DataNode& node, AnimationSet& set, const ReadContext& context);

}  // namespace smudgery
