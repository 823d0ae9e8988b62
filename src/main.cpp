/*
 * Starts the game from the command line and turns the outcome into an exit code. Main fills in the
 * defaults, parses the options and calls Play, which builds the engine, opens the devices, loads
 * the first scene and runs until the game ends. Failures travel up as exceptions, and Main's
 * handlers choose the message and the code.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string_view>

#include "app/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/RealTime.h"
#include "engine/input/DesktopInput.h"
#include "engine/render/ScreenSize.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "foundation/text/StringUtils.h"
#include "platform/Device.h"

namespace smudgery {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Options {
    std::string size = "1280x720";
    bool fullscreen = false;
    std::string dataFolder;
    std::string scene;
};

/// Says why the game won't start: on standard error, and in a dialog for a copy started from a launcher, which has no
/// terminal. `line` and `dialog` tell what to do, in a line's words and in a dialog's.
int Refuse(const std::string& title, std::string_view why, std::string_view line, std::string_view dialog) {
    std::cerr << "smudgery: " << why << "; " << line << '\n';
    // The reason begins in lower case to follow the prefix on standard error, so the dialog has to
    // raise its first letter.
    Window::ShowAlert(title, fmt::format("{}.\n\n{}", StringUtils::FirstLetterToUpper(why), dialog));
    return kFailed;
}

std::string NotEmpty(const std::string& folder) {
    // The parser takes an empty string as a pass and other text as the error to show.
    return folder.empty() ? "DIR is empty; for the current folder, give '.'" : "";
}

int Play(Options options) {
    const Vec2i size = ParseScreenSize(options.size);
    Engine engine(
        {.assetFolders = {Launch::FindAssets()}, .dataFolder = options.dataFolder, .seed = std::random_device()()});
    // Looked at before the window opens, so a wrong name is reported without one flashing up.
    if (!options.scene.empty()) Launch::CheckSceneName(options.scene);

    QuitOnSignals();
    Window::Open({.title = "Smudgery", .size = size, .fullscreen = options.fullscreen});
    DesktopInput::Open();
    Audio::OpenDevice();
    if (!Scene::LoadNow(Launch::kFirstScene)) return kFailed;

    RunInRealTime(engine, [&scene = options.scene] {
        // The first scene has to finish starting up before the jump. The exchange empties the
        // name, so the jump happens once and later frames pass by.
        if (!scene.empty() && Launch::IsStartedUp()) Launch::GoToScene(std::exchange(scene, {}));
    });
    return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    // The default must be in place before the options are added, because capture_default_str
    // copies it into the help text at that moment.
    Options options{.dataFolder = Launch::DefaultDataFolder(Launch::HomeFromUserDatabase())};
    CLI::App app("Smudgery: paint the ground before the other team does.", "smudgery");
    app.add_option("--size", options.size, "The window's size; taller than wide is portrait")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(NotEmpty);
    app.add_option("--scene", options.scene, "Go to this scene after start-up")->type_name("NAME");
    app.set_version_flag("--version", "Smudgery " + Device::ApplicationVersion());
    app.failure_message(CLI::FailureMessage::help);

    try {
        app.parse(argc, argv);
        // The check on --data-dir covers a value that was given, not the default, which is empty
        // when no home folder was found. Testing after the parse lets --help work without one.
        if (options.dataFolder.empty()) {
            return Refuse("Smudgery can't start", "there is no home folder to keep progress in",
                          "set HOME, or give --data-dir",
                          "Set HOME, or start it with a folder of its own: --data-dir.");
        }
        return Play(options);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as parse errors, with a code of success. The
        // library's other codes are all folded into kBadUsage.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kBadUsage;
    } catch (const FolderInUse& error) {
        return Refuse("Smudgery is already running", error.what(),
                      "close that one first, or give this one another --data-dir",
                      "Close that one first, or start this one with another --data-dir.");
    } catch (const FolderNotLocked& error) {
        return Refuse("Smudgery can't start", error.what(), "give it a folder of its own with --data-dir",
                      "Start it with a folder of its own: --data-dir.");
    } catch (const std::exception& error) {
        std::cerr << "smudgery: " << error.what() << '\n';
        // An invalid argument counts as bad usage, like an error in parsing.
        return dynamic_cast<const std::invalid_argument*>(&error) ? kBadUsage : kFailed;
    }
}

}  // namespace
}  // namespace smudgery

int main(int argc, char** argv) { return smudgery::Main(argc, argv); }
