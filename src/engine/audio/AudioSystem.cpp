#include "engine/audio/AudioSystem.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

constexpr float kSoundFade = 0.06f;
constexpr float kMusicFade = 0.3f;
/// A sound that is still being rendered after this long would come too late. Music is worth the wait.
constexpr float kLatestStart = 0.2f;
/// A sound isn't heard again this soon after one that is at least as loud.
constexpr float kShortestRepeat = 0.09f;

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    if (m_device) return;
    m_mixer = Assets::Load<AudioMixer>(AudioMixer::kMaster);
    if (!m_mixer) return;
    try {
        m_device = std::make_unique<AudioDevice>();
    } catch (const std::runtime_error& error) {
        Log::Warning("No sound device, so the game stays silent: {}", error.what());
    }
}

uint64_t AudioSystem::Play(const std::string& id, bool isMusic, AudioListener::Placement placement) {
    const SoundRecipe* recipe = id.empty() ? nullptr : Assets::Load<SoundRecipe>(id);
    if (!recipe) return 0;
    NotePlayed(id);

    Playing playing{.id = id, .isMusic = isMusic, .placement = placement, .serial = ++m_lastSerial, .recipe = recipe};
    playing.waiting = isMusic || !IsCrowded(playing);
    m_playing.push_back(std::move(playing));
    return m_lastSerial;
}

AudioSystem::Playing* AudioSystem::Find(const Match& match) {
    const auto found = std::ranges::find_if(m_playing, match);
    return found == m_playing.end() ? nullptr : &*found;
}

void AudioSystem::Stop(const Match& match) {
    std::erase_if(m_playing, [&](const Playing& playing) {
        if (!match(playing)) return false;
        if (m_device) m_device->Stop(playing.serial, playing.isMusic ? kMusicFade : kSoundFade);
        return true;
    });
}

void AudioSystem::NotePlayed(const std::string& id) {
    if (std::ranges::find(m_playedInScene, id) == m_playedInScene.end()) m_playedInScene.push_back(id);
}

// The device hears of changes here, once a frame, so that it never plays at a volume that the same frame takes back.
void AudioSystem::PrepareDraw() {
    for (Playing& playing : m_playing) {
        if (m_device) SendToDevice(playing);
        playing.age += Time::UnscaledDelta();
    }
    std::erase_if(m_playing, [](const Playing& playing) {
        return !playing.recipe->loop && playing.age >= playing.recipe->seconds;
    });
}

void AudioSystem::OnSceneUnloaded() {
    // Whoever would have stopped these is gone.
    Stop([](const Playing& playing) { return playing.recipe->loop && !playing.isMusic; });
    m_playedInScene.clear();
}

void AudioSystem::OnPause(bool paused) {
    if (m_device) m_device->SetPaused(paused);
}

bool AudioSystem::IsCrowded(const Playing& sound) const {
    return std::ranges::any_of(m_playing, [&](const Playing& other) {
        return other.recipe == sound.recipe && other.age < kShortestRepeat &&
               other.placement.volume >= sound.placement.volume;
    });
}

void AudioSystem::SendToDevice(Playing& playing) {
    const float gain = playing.placement.volume * (playing.isMusic ? m_mixer->MusicGain() : m_mixer->SoundGain());
    if (!playing.waiting) {
        m_device->SetGain(playing.serial, gain);
    } else if (playing.isMusic || playing.age < kLatestStart) {
        playing.waiting =
            !m_device->Start(playing.serial, playing.id, playing.recipe->loop, gain, playing.placement.pan);
    }
}

}  // namespace smudgery
