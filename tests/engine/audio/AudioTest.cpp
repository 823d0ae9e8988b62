/*
 * Checks which sounds count as playing, how volume and position shape them, and what reaches an
 * audio device. The fixture supplies a beep of 0.45 seconds and an endless hum, whose known
 * lengths the waits rely on. Most tests open no device and follow playback by game time; the last
 * two choose an SDL driver through the environment before OpenDevice, since the driver is picked
 * at that moment.
 */
#include "engine/audio/Audio.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteAsset("sounds/beep.yaml", "layers: [{length: 0.45}]");
        WriteAsset("sounds/hum.yaml", "loop: true\nlayers: [{wave: saw}]");
    }
    // The environment belongs to the whole process, so a driver chosen here would otherwise carry
    // over into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static AudioMixer& Mixer() { return Assets::Require<AudioMixer>(AudioMixer::kMaster); }
};

TEST_F(AudioTest, SoundsPlayForTheirLengthOrUntilStopped) {
    const SoundHandle first = Audio::Play("beep");
    RunSeconds(0.3f);
    const SoundHandle second = Audio::Play("beep", {1, 2, 3});
    EXPECT_TRUE(first.IsPlaying());
    // At 0.6 seconds the first beep is past its 0.45, while the second, begun at 0.3, has 0.15
    // left.
    RunSeconds(0.3f);
    EXPECT_FALSE(first.IsPlaying());
    // Stopping a handle whose sound has ended must not touch the other beep of the same id.
    first.Stop();
    EXPECT_TRUE(Audio::IsPlaying("beep"));
    second.Stop();
    EXPECT_FALSE(Audio::IsPlaying("beep"));

    Audio::Play("hum");
    RunSeconds(1);
    EXPECT_TRUE(Audio::IsPlaying("hum"));
    Audio::Stop("hum");
    EXPECT_FALSE(Audio::IsPlaying("hum"));
    // An id is listed once, however often it was played.
    EXPECT_THAT(Audio::PlayedInScene(), ElementsAre("beep", "hum"));
}

TEST_F(AudioTest, MusicOutlastsTheSceneUntilOtherMusicReplacesIt) {
    Audio::PlayMusic("menu", 0.5f);
    Audio::Play("hum");
    OpenScene("objects: {}");
    EXPECT_EQ(Audio::CurrentMusic(), "menu");
    EXPECT_FALSE(Audio::IsPlaying("hum"));
    EXPECT_TRUE(Audio::PlayedInScene().empty());

    // The beep does not loop, so as music it ends by itself and leaves no current music.
    Audio::PlayMusic("beep");
    EXPECT_FALSE(Audio::IsPlaying("menu"));
    RunSeconds(1);
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_F(AudioTest, AnIdWithoutARecipeIsAnError) {
    // An empty id plays nothing and is no mistake; only the unknown id is reported.
    EXPECT_FALSE(Audio::Play("").IsPlaying());
    EXPECT_FALSE(Audio::Play("kazoo").IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kazoo")));
}

TEST_F(AudioTest, TheMasterVolumeScalesAndSilencesEverything) {
    Mixer().SetFloat("MasterVolume", -20);
    // The volume is in decibels: 10 to the power of -20/20 is 0.1. At -80 the gain must be exactly
    // 0, not the 0.0001 that the formula gives.
    EXPECT_NEAR(Mixer().MusicGain(), 0.1f, 1e-4f);
    Mixer().SetFloat("MasterVolume", -80);
    EXPECT_EQ(Mixer().SoundGain(), 0);
    EXPECT_THROW(Mixer().SetFloat("Treble", 0), std::invalid_argument);
}

TEST_F(AudioTest, SoundsAreLoudestInTheMiddleOfTheListenersView) {
    // From 30 up and 30 back, tilted down by 45 degrees, the camera looks straight at the origin.
    // The point at z = -30 lies right below it, far from the middle of the view.
    OpenScene("objects: {Camera: {position: [0, 30, -30], rotation: [45, 0, 0], AudioListener: {}}}");
    EXPECT_EQ(AudioListener::Place({0, 0, 0}).volume, 1);
    EXPECT_LT(AudioListener::Place({0, 0, -30}).volume, 0.2f);
    EXPECT_LT(AudioListener::Place({-8, 0, 0}).pan, -0.2f);
}

TEST_F(AudioTest, WithoutADeviceTheGameIsSilent) {
    // SDL knows no driver of this name, so opening the device fails. Sounds must still be tracked
    // as playing.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::OpenDevice();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("silent")));
    EXPECT_TRUE(Audio::Play("beep").IsPlaying());
    RunFrames(2);
}

TEST_F(AudioTest, TheDevicePutsOutAPileOfSoundsWithoutClipping) {
    const std::filesystem::path recording = DataPath("../speakers.raw");
    // SDL's disk driver writes the mixed output to a file, where the samples can be read back.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const std::vector<std::string> ids = {"a1", "a2", "a3"};
    for (const std::string& id : ids) WriteAsset("sounds/" + id + ".yaml", "loop: true\npeak: 1\nlayers: [{}]");
    Audio::OpenDevice();
    // Without a working device there would be no recording to read in the loop below.
    ASSERT_THAT(TakeWarnings(), testing::IsEmpty());

    float loudest = 0;
    // Starts more full-peak loops until the output gets loud, and gives up after 1000 rounds. The
    // sleep is needed because the device runs in real time, apart from the simulated frames.
    for (int attempt = 0; attempt < 1000 && loudest < 0.9f; ++attempt) {
        for (const std::string& id : ids) Audio::Play(id);
        RunFrames(3);
        usleep(20'000);
        const std::string bytes = ReadFile(recording).value();
        // The device may still be writing, so an incomplete sample at the end is left out.
        for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
            float sample = 0;
            std::memcpy(&sample, &bytes[i], sizeof(float));
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    // The lower bound proves that the pile was loud enough to put the upper one to the test.
    EXPECT_GE(loudest, 0.9f);
    EXPECT_LE(loudest, 1);
}

}  // namespace
}  // namespace smudgery
