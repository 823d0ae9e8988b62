/*
 * Finds the folders of the assets and of the player's files, tells whether start-up is over, and
 * opens a scene by name. GoToScene doesn't check the name itself, so CheckSceneName belongs before
 * it. The check goes by the asset list, which may hold scenes that the flow has no value for.
 */
#include "app/Launch.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "app/FlowManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace smudgery::Launch {

std::string FindAssets() {
    std::error_code ignored;
    // For a program at /opt/game/bin/run this tries /opt/game/bin/assets and then
    // /opt/game/assets. A folder counts only if it has `scenes` in it.
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const std::filesystem::path& folder : {home / "assets", home.parent_path() / "assets"}) {
        if (std::filesystem::is_directory(folder / "scenes", ignored)) return folder;
    }
    return SMUDGERY_SOURCE_DIR "/assets";
}

std::filesystem::path HomeFromUserDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where the system names no limit, hence the size of our own.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null. The
    // strings of the entry lie in `buffer`, so the path must be copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

std::filesystem::path DefaultDataFolder(const std::filesystem::path& userHome) {
    // A relative path would depend on the folder that the game happens to be started from.
    const auto absolute = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty path, which isn't absolute, so it is passed over just
        // like a relative one.
        const std::filesystem::path path = value ? value : "";
        return path.is_absolute() ? path : std::filesystem::path();
    };
    if (const std::filesystem::path dataHome = absolute("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / "smudgery";
    std::filesystem::path home = absolute("HOME");
    if (home.empty()) home = userHome.is_absolute() ? userHome : std::filesystem::path();
    return home.empty() ? home : home / ".local/share/smudgery";
}

bool IsStartedUp() {
    // The flow has moved on even where the first screen could not be opened.
    return Scene::Name() != kFirstScene || FlowManager::Instance().HasMovedOn();
}

void CheckSceneName(const std::string& name) {
    const std::vector<std::string> names = Assets::SceneNames();
    if (std::ranges::count(names, name) > 0) return;
    throw std::invalid_argument(fmt::format("unknown scene '{}'; the scenes are {}", name, fmt::join(names, ", ")));
}

void GoToScene(const std::string& name) {
    const FlowManager::SCENE scene = FlowManager::SceneNamed(name);
    // A scene that the flow doesn't know is loaded directly, with no fade.
    if (scene == FlowManager::SCENE::NONE) return Scene::Load(name);
    FlowManager::Instance().GoTo(scene, true);
}

}  // namespace smudgery::Launch
