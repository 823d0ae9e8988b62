#pragma once

#include <string>
#include <vector>

#include "engine/assets/Codec.h"

namespace smudgery {

/// How a value arrives at a key.
enum class Ease { Smooth, Linear, In, Out, Back, Elastic, Bounce, Step };

float Eased(Ease ease, float t);

/// One value of one object over time.
struct Track {
    struct Key {
        float time = 0;
        Vec4 value;
        Ease ease = Ease::Smooth;
    };

    Vec4 Evaluate(float time) const;

    /// As authored: the object's name, and the value's.
    DataNode target;
    DataNode property;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    /// The object below the player that gets the call; empty for the player's own.
    std::string target;
    DataNode call;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    /// The animator's float parameter that multiplies the speed, if any.
    std::string speedBy;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// Reads all but the name.
void Read(const DataNode& node, Clip& clip, const ReadContext& context);

}  // namespace smudgery
