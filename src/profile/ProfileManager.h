#pragma once

#include <string>
#include <vector>

#include "profile/PlayerProfile.h"

namespace smudgery {

/// Owns the profile and its save file, and invents the bots' names.
class ProfileManager {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "SaveData.sav";

    /// Made on first use, which reads the save file or writes a fresh one.
    static ProfileManager& Instance();
    static PlayerProfile& Profile() { return Instance().GetPlayerProfile(); }

    ProfileManager();

    PlayerProfile& GetPlayerProfile() { return m_profile; }
    /// Writes the profile if it is dirty. After a failure it stays dirty, so the next call tries again.
    void SaveProfile();

    void CreateNames();
    std::string GetRandomName();

private:
    void Load(const std::string& text);

    PlayerProfile m_profile;
    /// False when the file holds something that could be neither read nor copied aside.
    bool m_mayOverwrite = true;
    std::vector<std::string> sm_names;
};

}  // namespace smudgery
