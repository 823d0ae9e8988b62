#include "app/Launch.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "app/FlowManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

namespace smudgery::Launch {

std::string FindAssets() {
    std::error_code ignored;
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const std::filesystem::path& folder : {home / "assets", home.parent_path() / "assets"}) {
        if (std::filesystem::is_directory(folder / "scenes", ignored)) return folder;
    }
    return SMUDGERY_SOURCE_DIR "/assets";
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
    if (scene == FlowManager::SCENE::NONE) return Scene::Load(name);
    FlowManager::Instance().GoTo(scene, true);
}

}  // namespace smudgery::Launch
