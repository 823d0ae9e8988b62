#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace smudgery {

/// A fresh run of the engine on simulated clocks, with a temporary data folder and without a window. Assets come from
/// what the test writes, then `tests/fixtures/`, then `assets/`. A logged error that the test doesn't take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr double kStartTime = 1'800'000'000;

    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts another run on the same data folder.
    void Restart(uint64_t seed = 1);
    void Quit();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// `file` includes its subfolder and extension: "templates/PF_Ball.yaml".
    void WriteAsset(const std::string& file, const std::string& content);
    /// Opens a scene with this YAML text.
    void OpenScene(const std::string& yaml);

    /// The first object of that name, active or not; throws when there is none.
    static SceneObject& ObjectNamed(std::string_view name);
    template <class T>
    static T& ComponentOn(std::string_view objectName) {
        return *ObjectNamed(objectName).Get<T>();
    }

    static std::filesystem::path SourceFolder();
    std::filesystem::path DataPath(const std::string& file) const { return m_folder / "data" / file; }

    /// The errors and exceptions, or the warnings, logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    int m_scenesWritten = 0;
    std::optional<Engine> m_engine;
};

}  // namespace smudgery
