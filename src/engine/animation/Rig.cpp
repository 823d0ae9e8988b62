/*
 * Binds the tracks of a set of clips to object values and writes those values. The constructor
 * makes one channel for each value, shared by the clips that drive it, with a slot for each clip.
 * Pose and Switch then pick the slot of the current clip and pass it to Drive, which notices
 * writes by others, blends a fade and writes the result. The set must outlive the rig and its
 * clips must stay in place, since channels point at their tracks.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"

namespace smudgery {
namespace {

// Breadth first, and the root itself is never a match. Goes by index because the queue grows
// during the loop.
SceneObject* FindNearest(SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->ChildCount(); ++i) {
            SceneObject& child = queue[next]->Child(i);
            if (child.Name() == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Vec4 Pack(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpack(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }

}  // namespace

// Each name settles on its nearest match with no way back: for "Arm/Hand", if the nearest Arm has
// no Hand, the result is null even where a deeper Arm has one.
SceneObject* FindAnimated(SceneObject& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    const size_t slash = path.find('/');
    SceneObject* first = FindNearest(root, path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindAnimated(*first, path.substr(slash + 1)) : first;
}

Rig::Rig(SceneObject& root, const AnimationSet& set) : m_set(set) {
    for (size_t clip = 0; clip < set.clips.size(); ++clip) {
        for (const Track& track : set.clips[clip].tracks) {
            // The pointer is used at once, since the next Bind may grow the vector it points into.
            // If one clip drives the same value twice, the later track wins.
            if (Channel* channel = Bind(root, track)) channel->tracks[clip] = &track;
        }
    }
}

Rig::Channel* Rig::Bind(SceneObject& root, const Track& track) {
    std::string_view path = track.target.Text();
    // A trailing '?' marks a target that may be absent: "Hat?" looks for "Hat" and logs nothing
    // when there is none.
    const bool optional = path.ends_with('?');
    if (optional) path.remove_suffix(1);
    SceneObject* object = FindAnimated(root, path);
    if (!object) {
        if (!optional) Log::Error("{}: '{}' has no object '{}'", track.target.Where(), root.Path(), path);
        return nullptr;
    }

    static const std::map<std::string_view, Kind> kBuiltIn = {
        {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};
    Channel channel{.object = object, .name = track.property.Text()};
    if (const auto found = kBuiltIn.find(channel.name); found != kBuiltIn.end()) channel.kind = found->second;

    std::vector<Channel>& channels = channel.kind == Kind::Active ? m_switched : m_posed;
    for (Channel& known : channels) {
        if (known.object == object && known.name == channel.name) return &known;
    }
    // The first component that knows the value gets the channel. The component is set only on a
    // match, so it, and not the animatable pointer, tells whether one was found.
    for (const auto& component : object->Components()) {
        if (channel.kind != Kind::Other || channel.component) break;
        channel.animatable = dynamic_cast<Animatable*>(component.get());
        if (channel.animatable && channel.animatable->AnimatedValue(channel.name)) channel.component = component.get();
    }
    if (channel.kind == Kind::Other && !channel.component) {
        Log::Error("{}: nothing on '{}' has a value '{}'", track.property.Where(), object->Path(), channel.name);
        return nullptr;
    }
    channel.tracks.resize(m_set.clips.size());
    return &channels.emplace_back(std::move(channel));
}

void Rig::BeginFade() {
    // Keeps the value in the track's terms, without the rest pose, which WriteValue adds again. A
    // channel at rest has none and fades from neutral.
    for (Channel& channel : m_posed) channel.fadeFrom = channel.driven ? std::optional(channel.shown) : std::nullopt;
}

void Rig::Pose(const Clip* clip, float time, float weight) {
    for (Channel& channel : m_posed) Drive(channel, TrackOf(channel, clip), time, weight);
}

void Rig::Switch(const Clip* clip, float time) {
    for (Channel& channel : m_switched) Drive(channel, TrackOf(channel, clip), time, 1);
}

const Track* Rig::TrackOf(const Channel& channel, const Clip* clip) const {
    // The slot is the clip's position in the set, so the clip must be an element of that very
    // vector.
    return clip ? channel.tracks[static_cast<size_t>(clip - m_set.clips.data())] : nullptr;
}

void Rig::Drive(Channel& channel, const Track* track, float time, float weight) {
    if (!track && !channel.driven) return;
    // The component's Ref guards the raw animatable pointer beside it, which can't tell that its
    // component is gone.
    if (!channel.object || (channel.kind == Kind::Other && !channel.component)) return;
    const Vec4 held = ReadValue(channel);
    // A value other than the one last written came from someone else and becomes the new rest.
    // With rest 2 and a track at 1, 3 is written; if 10 is found next time, rest becomes 10 and 11
    // is written. What was written is read back from the object, so a setter that adjusts it isn't
    // taken for another writer.
    if (!channel.driven || held != channel.written) channel.rest = held;

    channel.shown = track ? track->Evaluate(time) : Neutral(channel);
    if (weight < 1) {
        Vec4 from = channel.fadeFrom.value_or(Neutral(channel));
        for (int axis = 0; channel.kind == Kind::Rotation && axis < 3; ++axis) {
            // Moves the starting angle to its equivalent closest to the target, so that the fade
            // turns the short way round.
            from[axis] = channel.shown[axis] + DeltaAngle(channel.shown[axis], from[axis]);
        }
        channel.shown = Lerp(from, channel.shown, weight);
    }
    // Still driven while fading back to rest. The pass at full weight without a track writes the
    // rest value once more and then lets go.
    channel.driven = track || weight < 1;
    WriteValue(channel, channel.shown);
    // Activating an object runs code that may have destroyed it.
    if (channel.object) channel.written = ReadValue(channel);
}

// The value that leaves the rest pose unchanged in WriteValue: zero where it is added or turned
// by, one where it multiplies. Values that are replaced use the rest value itself.
Vec4 Rig::Neutral(const Channel& channel) {
    switch (channel.kind) {
        case Kind::Position:
        case Kind::Rotation: return Vec4(0);
        case Kind::Scale: return Vec4(1);
        default: return channel.rest;
    }
}

Vec4 Rig::ReadValue(const Channel& channel) {
    const SceneObject& object = *channel.object;
    switch (channel.kind) {
        case Kind::Position: return {object.LocalPosition(), 0};
        case Kind::Rotation: return Pack(object.LocalRotation());
        case Kind::Scale: return {object.LocalScale(), 0};
        case Kind::Active: return Vec4(object.IsActiveSelf() ? 1 : 0);
        default: return channel.animatable->AnimatedValue(channel.name).value_or(Vec4(0));
    }
}

void Rig::WriteValue(const Channel& channel, const Vec4& shown) {
    SceneObject& object = *channel.object;
    switch (channel.kind) {
        case Kind::Position: object.SetLocalPosition(Vec3(channel.rest + shown)); break;
        // Rest is held as a quaternion but tracks give angles, so they are converted here.
        // Multiplied on the right, they turn the object about its axes in the rest pose.
        case Kind::Rotation: object.SetLocalRotation(Unpack(channel.rest) * Euler(Vec3(shown))); break;
        case Kind::Scale: object.SetLocalScale(Vec3(channel.rest * shown)); break;
        case Kind::Active: object.SetActive(shown.x != 0); break;
        case Kind::Other: channel.animatable->SetAnimatedValue(channel.name, shown); break;
    }
}

}  // namespace smudgery
