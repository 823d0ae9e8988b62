#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace smudgery {

struct EngineOptions {
    /// Searched in order; the first folder that has an asset supplies it.
    std::vector<std::string> assetFolders;
    std::string dataFolder;
    uint64_t seed = 1;
    /// When set, the clocks are simulated: the wall clock starts here, and only frames and SkipTime move them.
    std::optional<double> simulatedUnixTime;
    /// Whether log messages are printed as well as announced.
    bool printLog = true;
};

/// One run of the game. Only one exists at a time; destroying it ends every object and service of the run.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that stands for so many real seconds. While paused it only polls the input.
    void RunFrame(float seconds);

    static const EngineOptions& Options();
    static bool IsDebugBuild();

    /// Sends the game to the background or brings it back. Game time stands still in between.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Asks whoever runs the frames to stop. Components get OnQuit when the engine is destroyed.
    static void RequestQuit();
    static bool QuitRequested();

    /// Moves the simulated real-time and wall clocks forward.
    static void SkipTime(double seconds);
};

}  // namespace smudgery
