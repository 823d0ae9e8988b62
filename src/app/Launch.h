#pragma once

#include <filesystem>
#include <string>

/// What a program that runs the game needs to know of it.
namespace smudgery::Launch {

/// Its components start the game up, and then leave for the first screen.
inline constexpr const char* kFirstScene = "SC_Loading";

/// The `assets` folder beside the running program or beside its folder; else that of the source tree it was built from.
std::string FindAssets();

/// The home folder in the user database, or an empty path where it has none.
std::filesystem::path HomeFromUserDatabase();
/// Where the player's files are kept unless told otherwise: `$XDG_DATA_HOME/smudgery` where that is an absolute path,
/// else `.local/share/smudgery` in the home folder, which is `$HOME` where that is an absolute path, else `userHome`.
/// Empty when neither names one.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& userHome);

bool IsStartedUp();

/// Throws std::invalid_argument, with the names of all scenes, for a name that is none of them.
void CheckSceneName(const std::string& name);
/// Goes there without a fade-out: through the scene flow where it knows the scene.
void GoToScene(const std::string& name);

}  // namespace smudgery::Launch
