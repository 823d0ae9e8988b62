/*
 * Runs the engine for a test in a temporary folder that lives from constructor to destructor,
 * across as many restarts as the test asks for. Restart builds a new engine on the same data and
 * sorts what is logged into warnings and errors. Errors still in their list at the end fail the
 * test.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace smudgery {

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "smudgery-test-XXXXXX";
    // mkdtemp replaces the X's in pattern itself, which then names the new folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("can't create " + pattern);
    m_folder = pattern;
    std::filesystem::create_directory(m_folder / "data");
    Restart();
}

EngineTest::~EngineTest() {
    Quit();
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::filesystem::path EngineTest::SourceFolder() { return SMUDGERY_SOURCE_DIR; }

void EngineTest::Restart(uint64_t seed) {
    Quit();
    m_engine.emplace(EngineOptions{
        .assetFolders = {m_folder / "assets", SourceFolder() / "tests/fixtures", SourceFolder() / "assets"},
        .dataFolder = m_folder / "data",
        .seed = seed,
        .simulatedUnixTime = kStartTime,
        .printLog = false,
    });
    Log::Subscribe([this](LogType type, const std::string& text) {
        if (type != LogType::Log) (type == LogType::Warning ? m_warnings : m_errors).push_back(text);
    });
}

void EngineTest::Quit() { m_engine.reset(); }

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) m_engine->RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

void EngineTest::WriteAsset(const std::string& file, const std::string& content) {
    const std::filesystem::path path = m_folder / "assets" / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read at once.
    std::ofstream(path, std::ios::binary) << content;
}

void EngineTest::OpenScene(const std::string& yaml) {
    const std::string name = "SC_Test" + std::to_string(++m_scenesWritten);
    WriteAsset("scenes/" + name + ".yaml", yaml);
    Scene::LoadNow(name);
}

SceneObject& EngineTest::ObjectNamed(std::string_view name) {
    std::vector<Ref<SceneObject>> pending = Scene::Roots();
    // The list is a stack whose back is looked at next. Reversing the roots, and adding children
    // from last to first, visits objects in scene order, each parent before its children.
    std::ranges::reverse(pending);
    while (!pending.empty()) {
        SceneObject& object = *pending.back();
        if (object.Name() == name) return object;
        pending.pop_back();
        for (int i = object.ChildCount() - 1; i >= 0; --i) pending.emplace_back(object.Child(i));
    }
    throw std::runtime_error("no object is named " + std::string(name));
}

}  // namespace smudgery
