#pragma once

#include <string>

/// What a program that runs the game needs to know of it.
namespace smudgery::Launch {

/// Its components start the game up, and then leave for the first screen.
inline constexpr const char* kFirstScene = "SC_Loading";

/// The `assets` folder beside the running program or beside its folder; else that of the source tree it was built from.
std::string FindAssets();

bool IsStartedUp();

/// Throws std::invalid_argument, with the names of all scenes, for a name that is none of them.
void CheckSceneName(const std::string& name);
/// Goes there without a fade-out: through the scene flow where it knows the scene.
void GoToScene(const std::string& name);

}  // namespace smudgery::Launch
