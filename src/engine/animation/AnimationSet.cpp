/*
 * Reads an animation set from its authored data and turns names into direct references. Parameters
 * are read first, then clips, then transitions, as each step looks up names from those before it.
 * Transitions hold pointers into the clip list and conditions hold indexes into the parameter
 * list, so neither list may be reordered, nor the clips grow, once transitions exist. Unknown
 * names fail at the node that holds them.
 */
#include "engine/animation/AnimationSet.h"

namespace smudgery {
namespace {

using Condition = AnimationSet::Condition;
using ParameterKind = AnimationSet::ParameterKind;

// The raw form of a transition: from, to and when stay unread nodes until the clips and parameters
// they name can be looked up.
struct AuthoredTransition {
    static void Describe(Schema<AuthoredTransition>& schema) {
        schema.Field("from", &AuthoredTransition::from).Field("to", &AuthoredTransition::to);
        schema.Field("when", &AuthoredTransition::when).Field("fade", &AuthoredTransition::fade);
    }

    DataNode from;
    DataNode to;
    DataNode when;
    float fade = 0.12f;
};

struct AuthoredSet {
    static void Describe(Schema<AuthoredSet>& schema) {
        schema.Field("clips", &AuthoredSet::clips).Field("parameters", &AuthoredSet::parameters);
        schema.Field("transitions", &AuthoredSet::transitions);
    }

    DataNode clips;
    DataNode parameters;
    DataNode transitions;
};

const Clip* ClipNamed(const AnimationSet& set, const DataNode& name) {
    const Clip* clip = set.FindClip(name.Text());
    if (!clip) name.Fail("unknown clip '" + name.Text() + "'");
    return clip;
}

size_t ParameterNamed(const AnimationSet& set, const std::string& name, const DataNode& where) {
    const std::optional<size_t> index = set.FindParameter(name);
    // The dereference below counts on Fail() not returning.
    if (!index) where.Fail("unknown parameter '" + name + "'");
    return *index;
}

/// "end", "Stun", "not Stun", "Speed > 0.5" or "Speed < 0.5".
Condition ReadCondition(const AnimationSet& set, const DataNode& node) {
    constexpr std::string_view kNot = "not ";
    const std::string& text = node.Text();
    // The default condition tests for the clip's end; its parameter index of 0 means nothing and
    // must not be looked up.
    if (text == "end") return {};
    // A bool or trigger is 0 or 1, so 0.5 splits them: "not Stun" holds at 0 and fails at 1.
    if (text.starts_with(kNot))
        return {Condition::Test::Below, ParameterNamed(set, text.substr(kNot.size()), node), 0.5f};
    for (const auto& [sign, test] : {std::pair{" > ", Condition::Test::Above}, {" < ", Condition::Test::Below}}) {
        const size_t at = text.find(sign);
        if (at == std::string::npos) continue;
        // In "Speed > 0.5" the sign, spaces included, is found at 5: the name is the first 5
        // characters and the number starts at 5 + 3 = 8.
        return {test, ParameterNamed(set, text.substr(0, at), node), ReadAs<float>(node.WithText(text.substr(at + 3)))};
    }
    return {Condition::Test::Above, ParameterNamed(set, text, node), 0.5f};
}

AnimationSet::Transition ReadTransition(const AnimationSet& set, const DataNode& node) {
    const auto authored = ReadAs<AuthoredTransition>(node);
    if (authored.to.IsNull() || authored.when.IsNull()) node.Fail("a transition needs 'to' and 'when'");
    AnimationSet::Transition transition{.to = ClipNamed(set, authored.to), .fade = authored.fade};
    // A missing from leaves the list empty, which the Animator takes as any clip.
    if (!authored.from.IsNull()) {
        for (const DataNode& name : authored.from.OneOrMany()) transition.from.push_back(ClipNamed(set, name));
    }
    for (const DataNode& text : authored.when.OneOrMany()) {
        const Condition& condition = transition.conditions.emplace_back(ReadCondition(set, text));
        // The test is checked first because a clip-end condition has no real parameter, and the
        // set may have none at all. A "not" on a trigger does not count, since it holds without
        // the trigger being fired.
        transition.triggered |= condition.test == Condition::Test::Above &&
                                set.parameters[condition.parameter].kind == ParameterKind::Trigger;
    }
    return transition;
}

}  // namespace

const Clip* AnimationSet::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    // The pointer leads into the clips vector and is good only until that grows. Of two clips with
    // the same name, the first is found.
    return found == clips.end() ? nullptr : &*found;
}

std::optional<size_t> AnimationSet::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<size_t>(found - parameters.begin());
}

void Read(const DataNode& node, AnimationSet& set, const ReadContext&) {
    const auto authored = ReadAs<AuthoredSet>(node);
    for (const auto& [name, kind] : authored.parameters.Entries()) {
        set.parameters.push_back({name.Text(), ReadAs<ParameterKind>(kind)});
    }
    for (const auto& [name, body] : authored.clips.Entries()) {
        Clip& clip = set.clips.emplace_back(ReadAs<Clip>(body));
        clip.name = name.Text();
        // Called only for its check: a misspelt speed parameter fails here, at load, rather than
        // reading as 0 in play.
        if (!clip.speedBy.empty()) ParameterNamed(set, clip.speedBy, name);
    }
    // Animator and Animation take the first clip without checking that there is one.
    if (set.clips.empty()) node.Fail("there are no clips");
    // Comes last, when the clips vector has stopped growing, as growth could move the clips and
    // leave the transitions' pointers dangling.
    for (const DataNode& transition : authored.transitions.Items()) {
        set.transitions.push_back(ReadTransition(set, transition));
    }
}

}  // namespace smudgery
