/*
 * Builds a Clip from authored data and works out a track's value at a given time. Read hands
 * tracks and events to helpers that sort them by time, then stretches the length to reach the last
 * key or event. Track::Evaluate depends on that work: it needs at least one key, and keys in order
 * of time.
 */
#include "engine/animation/Clip.h"

#include "engine/render/Material.h"

namespace smudgery {
namespace {

// The arcs after the first reach 1 at both ends and dip by their half width squared: 0.25, 0.0625,
// 0.015625. At t = 0.5, x is 1.375, so the second arc gives 1 - 0.25 + 0.015625 = 0.765625.
float Bounced(float t) {
    // Arcs that each start where the one before lands, a quarter as high.
    constexpr float kFall = 2.75f;
    const float x = t * kFall;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// "0.3", or "0.3 Back".
Track::Key ReadKey(const DataNode::Entry& entry, const std::string& property, Ease ease) {
    const std::string& text = entry.key.Text();
    const size_t space = text.find(' ');
    Track::Key key{.time = ReadAs<float>(entry.key.WithText(text.substr(0, space))), .ease = ease};
    if (space != std::string::npos) key.ease = ReadAs<Ease>(entry.key.WithText(text.substr(space + 1)));
    if (property == "active") {
        key.value = Vec4(ReadAs<bool>(entry.value) ? 1 : 0);
        // Set after the authored ease, so an "active" track switches at its keys whatever ease the
        // file gives.
        key.ease = Ease::Step;
    } else if (property == "position" || property == "rotation" || property == "scale") {
        key.value = Vec4(ReadAs<Vec3>(entry.value), 0);
    } else {
        key.value = ReadNumbersOrColor(entry.value);
    }
    return key;
}

void ReadTracks(const DataNode& node, Clip& clip, Ease ease) {
    for (const auto& [target, properties] : node.Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            Track& track = clip.tracks.emplace_back(Track{target, property});
            if (keys.IsMap()) {
                for (const auto& entry : keys.Entries()) track.keys.push_back(ReadKey(entry, property.Text(), ease));
            } else {
                // A bare value becomes one key at time 0, which Evaluate holds for the whole clip.
                track.keys.push_back(ReadKey({keys.WithText("0"), keys}, property.Text(), ease));
            }
            // Evaluate and TimeOfLastKey read a key without checking that there is one.
            if (track.keys.empty()) property.Fail("the track '" + property.Text() + "' has no keys");
            // Stable, so of two keys at the same time the one authored later holds from then on,
            // which allows a sudden jump.
            std::ranges::stable_sort(track.keys, {}, &Track::Key::time);
        }
    }
}

void ReadEvents(const DataNode& node, Clip& clip) {
    for (const auto& [time, calls] : node.Entries()) {
        for (const DataNode& call : calls.OneOrMany()) {
            const std::string& text = call.Text();
            // Searches only before the bracket, so that a dot in an argument doesn't count:
            // "Door.Open(0.5)" splits into "Door" and "Open(0.5)".
            const size_t dot = text.substr(0, text.find('(')).rfind('.');
            const bool hasTarget = dot != std::string::npos;
            clip.events.push_back({ReadAs<float>(time), hasTarget ? text.substr(0, dot) : "",
                                   hasTarget ? call.WithText(text.substr(dot + 1)) : call});
        }
    }
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

float TimeOfLastKey(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Smooth: return SmoothStep(0, 1, t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Overshoots on the way: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Ease::Elastic: return 1 - left * left * left * std::cos(t * 5 * kPi);
        case Ease::Bounce: return Bounced(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

Vec4 Track::Evaluate(float time) const {
    // The first key later than the time, so a key exactly at it counts as passed, and the two keys
    // interpolated below are never at the same time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The later key's ease shapes the span. Unclamped, since Back and Elastic go beyond 1.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void Read(const DataNode& node, Clip& clip, const ReadContext&) {
    // Looked up before the loop, since the tracks need it even where the file puts it after them.
    const DataNode* ease = node.Find("ease");
    for (const auto& [key, value] : node.Entries()) {
        const std::string& name = key.Text();
        if (name == "tracks") {
            ReadTracks(value, clip, ease ? ReadAs<Ease>(*ease) : Ease::Smooth);
        } else if (name == "events") {
            ReadEvents(value, clip);
        } else if (name == "length") {
            clip.length = ReadAs<float>(value);
        } else if (name == "loop") {
            clip.loop = ReadAs<bool>(value);
        } else if (name == "speed") {
            clip.speed = ReadAs<float>(value);
        } else if (name == "speedBy") {
            clip.speedBy = value.Text();
        } else if (name != "ease") {
            key.Fail("a clip has no field '" + name + "'");
        }
    }
    // An authored length can only lengthen the clip: 1 with a last key at 1.5 becomes 1.5.
    clip.length = std::max(clip.length, TimeOfLastKey(clip));
}

}  // namespace smudgery
