#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "profile/PlayerProfile.h"

namespace smudgery {

/// Owns the profile and its save file, and invents the bots' names.
class ProfileManager {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "SaveData.sav";
    /// What the save file keeps, as a failed write names it.
    static constexpr const char* kProgress = "progress";

    /// Made on first use, which reads the save file or writes a fresh one.
    static ProfileManager& Instance();
    static PlayerProfile& Profile() { return Instance().GetPlayerProfile(); }

    ProfileManager();

    PlayerProfile& GetPlayerProfile() { return m_profile; }
    /// Writes the profile if it is dirty. After a failure it stays dirty, so the next call tries again.
    void SaveProfile();

    /// Why the save file was not read, when it exists but can't be; the run is then never saved.
    const std::optional<std::error_code>& Refusal() const { return m_refusal; }
    /// The name of the copy that a save file with nothing the game could read was kept as, once it is kept.
    const std::optional<std::string>& UnreadableCopy() const { return m_unreadableCopy; }

    void CreateNames();
    std::string GetRandomName();

private:
    void Load(std::string text);
    void KeepDamagedFile();

    PlayerProfile m_profile;
    /// A file that exists but can't be read is never overwritten.
    std::optional<std::error_code> m_refusal;
    /// The file as it was found, when it had bad lines and is not yet copied aside.
    std::optional<std::string> m_damagedText;
    /// The file as it was found had no line that the game knows, so the player starts afresh.
    bool m_unreadable = false;
    std::optional<std::string> m_unreadableCopy;
    std::vector<std::string> sm_names;
};

}  // namespace smudgery
