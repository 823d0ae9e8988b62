#include "engine/audio/AudioListener.h"

#include "engine/assets/Schema.h"
#include "engine/core/Service.h"

namespace smudgery {
namespace {

/// Far sounds stay faintly audible, and none is in one ear only.
constexpr float kFarVolume = 0.12f;
constexpr float kWidestPan = 0.6f;
/// A listener that looks down less steeply than this has no spot on the ground to listen at.
constexpr float kShallowestLook = 0.2f;

struct Listeners {
    std::vector<AudioListener*> enabled;
};

}  // namespace

static const Registration<AudioListener> registration;

void AudioListener::Describe(Schema<AudioListener>& schema) {
    schema.Field("near", &AudioListener::m_near).Field("far", &AudioListener::m_far);
}

AudioListener::Placement AudioListener::Place(const Vec3& source) {
    const std::vector<AudioListener*>& enabled = Service<Listeners>().enabled;
    if (enabled.empty()) return {};
    const AudioListener& listener = *enabled.back();
    const Vec3 look = listener.Object().Forward();
    Vec3 focus = listener.Object().Position();
    if (look.y < -kShallowestLook) focus += look * ((source.y - focus.y) / look.y);

    const Vec3 offset = source - focus;
    return {.volume = Lerp(1.0f, kFarVolume, InverseLerp(listener.m_near, listener.m_far, Length(offset))),
            .pan = Lerp(-kWidestPan, kWidestPan,
                        InverseLerp(-listener.m_far / 2, listener.m_far / 2, Dot(offset, listener.Object().Right())))};
}

void AudioListener::OnEnable() { Service<Listeners>().enabled.push_back(this); }

void AudioListener::OnDisable() { std::erase(Service<Listeners>().enabled, this); }

}  // namespace smudgery
