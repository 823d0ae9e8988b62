#include "profile/ProfileManager.h"

#include "app/FrameworkController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "foundation/text/Parse.h"

namespace smudgery {
namespace {

/// The game writes a few kilobytes. A larger file still gives what it can, but one far larger came from elsewhere, and
/// reading it could take all memory.
constexpr uintmax_t kLargestSaveFile = 64 << 20;

/// The rivals' names, one a line.
constexpr const char* kNamesFile = "data/Misc/names.txt";

std::filesystem::path SavePath() { return DataFolder() / ProfileManager::DEFAULT_FILE_NAME; }

std::string WithNumber(const std::string& name, int min, int max) {
    return name + std::to_string(Random::Range(min, max + 1));
}

std::string WithLastLetterRepeated(std::string name) {
    if (name.empty()) return name;
    size_t start = name.size() - 1;
    while (start > 0 && (name[start] & 0xC0) == 0x80) --start;  // Back to the first byte of the letter.
    const std::string letter = name.substr(start);
    int appended = 0;
    do {
        name += letter;
    } while (Random::Range(1, 4) > ++appended);
    return name;
}

std::string WithSymbols(const std::string& name) {
    static constexpr std::array kPatterns{"{}_", "{}*", "{}!!", "{}<3", "{}$", "{}!!!", "<{}>", "{} <3", "{}^", "{}#"};
    return fmt::format(fmt::runtime(Random::Pick(kPatterns)), name);
}

/// Makes the name look like one that a player chose.
std::string Decorated(const std::string& name) {
    switch (Random::Range(0, 10)) {
        case 0: return WithNumber(name, 100, 999);
        case 1: return WithNumber(name, 10, 99);
        case 2: return WithNumber(name, 0, 9);
        case 3: return WithNumber(name, 1000, 9999);
        case 4: return name + '!';
        case 5: return WithLastLetterRepeated(name);
        case 6: return WithSymbols(name);
        default: return name;
    }
}

}  // namespace

ProfileManager& ProfileManager::Instance() { return Service<ProfileManager>(); }

ProfileManager::ProfileManager() {
    std::optional<std::string> text;
    try {
        text = ReadFile(SavePath(), kLargestSaveFile);
    } catch (const std::system_error& error) {
        m_refusal = error.code();
        Log::Warning("The save file can't be read; it is left alone, and this run won't be saved: {}", error.what());
        return;
    }
    if (text) {
        Load(std::move(*text));
    } else {
        m_profile.m_needsSaving = true;
    }
    SaveProfile();
}

void ProfileManager::Load(std::string text) {
    const PlayerProfile::Read reading = m_profile.LoadFromString(text);
    m_unreadable = reading == PlayerProfile::Read::Nothing;
    // A value that the data lacks (a later version's colour, say) survives in the copy.
    if (!m_profile.FitToGameData() && reading == PlayerProfile::Read::Whole) return;
    m_damagedText = std::move(text);
    m_profile.m_needsSaving = true;
}

void ProfileManager::SaveProfile() {
    if (!m_profile.m_needsSaving || m_refusal) return;
    try {
        KeepDamagedFile();
        ReplaceFile(SavePath(), m_profile.SaveToString());
    } catch (const std::exception& error) {
        WarnOfFailedWrite(error, kProgress);
        return;
    }
    // The progress is kept now; what fails from here on is told as the telemetry's.
    try {
        FrameworkController::Instance().OnGameSave();
        m_profile.m_needsSaving = false;
    } catch (const std::exception& error) {
        WarnOfFailedWrite(error, FrameworkController::kSavedWithTheProfile);
    }
}

void ProfileManager::KeepDamagedFile() {
    if (!m_damagedText) return;
    const std::filesystem::path copy = KeepDamagedCopy(SavePath(), *m_damagedText);
    m_damagedText.reset();
    Log::Info("The save file as it was found is kept as {}", copy.filename().string());
    if (m_unreadable) m_unreadableCopy = copy.filename().string();
}

void ProfileManager::CreateNames() {
    if (!sm_names.empty()) return;
    std::string text;
    try {
        text = Assets::ReadText(kNamesFile).value_or("");
    } catch (const AssetError& error) {
        // Like a missing list, one that can't be read leaves the rivals without names, and the match goes on.
        Assets::Report(error);
    }
    std::ranges::replace(text, '\r', '\n');  // Whichever line ends the editor wrote.
    // A rival's name is saved as it was shown, so it holds no separator of the save file.
    constexpr char kSeparators[] = {PlayerProfile::FIRST_LEVEL_SEPARATOR, PlayerProfile::SECOND_LEVEL_SEPARATOR,
                                    PlayerProfile::THIRD_LEVEL_SEPARATOR};
    for (const std::string_view line : Split(text, '\n')) {
        std::string name = PlayerProfile::CleanName(line, PlayerProfile::LONGEST_NAME,
                                                    std::string_view(kSeparators, std::size(kSeparators)));
        if (!name.empty()) sm_names.push_back(std::move(name));
    }
}

std::string ProfileManager::GetRandomName() {
    CreateNames();
    return Decorated(sm_names.empty() ? "" : Random::Pick(sm_names));
}

}  // namespace smudgery
