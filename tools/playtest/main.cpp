/*
 * Plays a script against the game from the command line. Main parses the options, and Play reads
 * the whole script, starts the game and runs the steps in order. What goes wrong gathers in a
 * Verdict, which Main prints to standard error and turns into the exit status: 0 for success, 1
 * for a failed run, 2 for bad usage.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>

#include "Playthrough.h"
#include "Script.h"
#include "app/Launch.h"
#include "engine/core/Log.h"
#include "engine/core/RealTime.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"

namespace smudgery {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
/// The script goes on after a logged error, but not through one in every frame.
constexpr int kMostLoggedErrors = 20;

struct Options {
    std::string dataFolder;
    std::vector<std::string> assetFolders{Launch::FindAssets()};
    uint64_t seed = 1;
    std::string size = "1280x720";
    // Unlike the seed, this default differs from run to run, so runs that must start at the same
    // time need --now.
    int64_t now = std::time(nullptr);
    bool offline = false;
    bool draw = false;
    bool window = false;
    std::string firstScene = Launch::kFirstScene;
    std::string script;
};

// Makes a folder of its own and removes it, with all it holds, at the end of its life.
class TemporaryFolder {
public:
    TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "playtest-XXXXXX") {
        // mkdtemp writes the name it chose over the six X's, so m_path holds the real path from
        // here on.
        if (!mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), "can't make " + m_path);
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

/// What went wrong, and at which line of the script.
struct Verdict {
    void Fail(const std::string& reason) { failures += fmt::format("playtest: {}: {}\n", place, reason); }

    void Hear(LogType type, const std::string& text) {
        if (type == LogType::Log || type == LogType::Warning) return;
        // The first logged error is enough to fail the run, though the script goes on. Later ones
        // are only counted, for the limit in Play.
        if (++loggedErrors == 1) Fail("the game logged an error: " + text);
    }

    // Play moves this along, from start-up through the script's lines to quitting, so that a
    // failure names where the run was.
    std::string place = "at start-up";
    std::string failures;
    int loggedErrors = 0;
};

std::vector<ScriptStep> OpenScript(const std::string& name) {
    if (name == "-") return ReadScript(std::cin, name);
    std::ifstream file(name);
    return ReadScript(file, name);
}

void Play(const Options& options, Verdict& verdict) {
    // Read before the game is built, so a mistake in the script ends the run before its first
    // frame.
    const std::vector<ScriptStep> steps = OpenScript(options.script);
    const Vec2i size = ParseScreenSize(options.size);
    // Declared before the game, and so destroyed after it: the folder lasts as long as the game
    // may use it. It is made only when no data folder was given.
    std::optional<TemporaryFolder> scratch;
    const std::string dataFolder = options.dataFolder.empty() ? scratch.emplace().Path() : options.dataFolder;

    Playthrough game({options.assetFolders, dataFolder, options.seed, static_cast<double>(options.now)}, [&] {
        // Runs after each frame. The 21st logged error throws out of RunFrames and ends the step
        // that is running.
        if (verdict.loggedErrors > kMostLoggedErrors) throw std::runtime_error("the game keeps logging errors");
        if (options.draw) Drawing::Capture();
    });
    QuitOnSignals();
    Log::Subscribe([&](LogType type, const std::string& text) { verdict.Hear(type, text); });
    Screen::SetSize(size);
    if (options.window) {
        Window::Open({.title = "playtest", .size = size}).shown = [&game] { game.stopwatch.FrameShown(); };
        // Frames in a window keep to the real clock; without one they run as fast as they can.
        game.paced = true;
    }
    if (options.offline) Device::Current().reachability = NetworkReachability::NotReachable;
    if (!Scene::LoadNow(options.firstScene)) return;

    try {
        for (const ScriptStep& step : steps) {
            // Set before the action, so that errors logged while it runs are told with its line.
            verdict.place = fmt::format("{}:{}", options.script, step.line);
            step.action(game);
        }
    } catch (const std::exception& failure) {
        // The first step that throws ends the script, and the steps after it don't run.
        verdict.Fail(fmt::format("{} (in {})", failure.what(), Scene::Name()));
    }
    // The game is destroyed when this function returns, and errors it logs on the way are told
    // under this heading. The verdict belongs to the caller and outlives it.
    verdict.place = "on quitting";
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Smudgery from a script, without a display; see docs/playtest.md.", "playtest");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; else in a temporary folder")
        ->type_name("DIR");
    app.add_option("--assets", options.assetFolders, "The assets; of several folders the first that has a file counts")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", options.seed, "Seeds all randomness")->capture_default_str();
    app.add_option("--size", options.size, "The screen's size")->type_name("WxH")->capture_default_str();
    app.add_option("--now", options.now, "The wall clock at the start")->type_name("UNIX_SECONDS");
    app.add_flag("--offline", options.offline, "Play without a network");
    CLI::Option* draw = app.add_flag("--draw", options.draw, "Draw every frame, off screen");
    app.add_flag("--window", options.window, "Draw every frame into a window, as the game does")->excludes(draw);
    app.add_option("--first-scene", options.firstScene, "Open this scene in place of start-up")->type_name("NAME");
    app.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
    app.failure_message(CLI::FailureMessage::help);

    Verdict verdict;
    try {
        app.parse(argc, argv);
        Play(options, verdict);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, with a status of success. Its
        // various codes for real mistakes all become kBadUsage.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kBadUsage;
    } catch (const std::invalid_argument& mistake) {
        // Mistakes in the script arrive here from ReadScript. This handler has to stand before the
        // one for std::exception, which would take them as a failed run.
        std::cerr << "playtest: " << mistake.what() << '\n';
        return kBadUsage;
    } catch (const std::exception& failure) {
        // Failures outside the steps end up here, and are told with the place reached last.
        verdict.Fail(failure.what());
    }
    std::cerr << verdict.failures;
    return verdict.failures.empty() ? EXIT_SUCCESS : kFailed;
}

}  // namespace
}  // namespace smudgery

int main(int argc, char** argv) { return smudgery::Main(argc, argv); }
