#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/GamePreferences.h"
#include "app/LoadingScene.h"
#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "support/ServicesStandIn.h"

namespace smudgery {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// How a file was found, so that a test can tell that nothing replaced it.
std::string Shape(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() != fs::file_type::regular) return std::to_string(static_cast<int>(status.type()));
    return "file of " + std::to_string(fs::file_size(path));
}

void Link(const fs::path& path, const fs::path& target) {
    fs::remove(path);
    fs::create_symlink(target, path);
}

void Pipe(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

/// A file of this size and no meaning.
void Filler(const fs::path& path, uintmax_t size) { ReplaceFile(path, std::string(size, 'x')); }

/// A file outside the data folder, for links to lead to.
fs::path Outside(const fs::path& data) { return data.parent_path() / "outside"; }

void LinkOutside(const fs::path& path) {
    ReplaceFile(Outside(path.parent_path()), "not the game's");
    Link(path, Outside(path.parent_path()));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// A damage done to the files of a good earlier run, as a new player, a modder or another program might do it.
struct Damage {
    std::string name;
    /// Damages the files in the data folder. The text is that of the good preferences file.
    std::function<void(const fs::path& data, const std::string& preferences)> make;
    /// How the run names the fault; none for a file that only the analytics stand-ins write.
    std::string warning;
    /// The file that the run must leave as it found it, or none.
    std::string leftAlone;
    /// False when the save file is refused, so that the run starts with a fresh profile.
    bool profileKept = true;
    /// The preferences that can't be read any more.
    std::set<std::string> lostPreferences;
    /// Whether the damaged preferences file is copied aside.
    bool preferencesCopied = false;
    /// The file that is moved aside whole, as the damaged copy, to be replaced; none when no file is.
    std::string putAside;
    /// Where the damaged file is kept when its first copy's name is taken.
    std::string keptAs;
};

class DamagedFilesTest : public EngineTest {
protected:
    /// A player's earlier run, which leaves a profile and preferences; the sound is off.
    void PlayAGoodRun() {
        LoadingScene::StartUp();
        PlayerProfile& profile = ProfileManager::Profile();
        profile.SetName("Pim");
        profile.m_trophies = 7;
        profile.m_needsSaving = true;
        ProfileManager::Instance().SaveProfile();
        GamePreferences::Instance().SetSound(false);
        GamePreferences::Instance().SavePreferences();
        for (const auto& [key, value] : kKeptTexts) Preferences::Store().SetString(key, value);
        Preferences::Store().SetInt("count", 41);
        Preferences::Store().SetFloat("ratio", 2.5f);
        Quit();
    }

    /// Those that are not lost have their values; the sound stays off.
    static void ExpectPreferencesKept(const std::set<std::string>& lost) {
        std::map<std::string, std::string> expected{{"sound", "0"}, {"count", "41"}, {"ratio", "2.5"}};
        expected.insert(kKeptTexts.begin(), kKeptTexts.end());
        std::erase_if(expected, [&](const auto& entry) { return lost.contains(entry.first); });
        std::map<std::string, std::string> found;
        for (const auto& [key, value] : expected) {
            const Preferences& store = Preferences::Store();
            found[key] = kKeptTexts.contains(key) ? store.GetString(key)
                         : key == "ratio"         ? fmt::format("{}", store.GetFloat(key))
                                                  : std::to_string(store.GetInt(key, -1));
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(GamePreferences::Instance().m_soundActive, lost.contains("sound"));
    }

    static inline const std::map<std::string, std::string> kKeptTexts{{"note", "kept"}, {"zone", "Zoë"}};
    ServicesStandIn service;
};

const std::vector<Damage> kDamages{
    {.name = "the save file is a pipe",
     .make = [](const fs::path& data, auto) { Pipe(data / "SaveData.sav"); },
     .warning = "SaveData.sav is a pipe, not a plain file",
     .leftAlone = "SaveData.sav",
     .profileKept = false},
    {.name = "the save file leads to an endless device",
     .make = [](const fs::path& data, auto) { Link(data / "SaveData.sav", "/dev/zero"); },
     .warning = "SaveData.sav is a device, not a plain file",
     .leftAlone = "SaveData.sav",
     .profileKept = false},
    {.name = "the save file is a folder",
     .make =
         [](const fs::path& data, auto) {
             fs::remove(data / "SaveData.sav");
             fs::create_directory(data / "SaveData.sav");
         },
     .warning = "SaveData.sav is a folder, not a plain file",
     .leftAlone = "SaveData.sav",
     .profileKept = false},
    {.name = "the save file is far larger than any that the game writes",
     .make = [](const fs::path& data, auto) { fs::resize_file(data / "SaveData.sav", uintmax_t{3} << 30); },
     .warning = "SaveData.sav holds more than the 64 MiB that it may",
     .leftAlone = "SaveData.sav",
     .profileKept = false},
    {.name = "the preferences lack their last brace",
     .make = [](const fs::path& data,
                const std::string& text) { ReplaceFile(data / Preferences::kFileName, Replaced(text, "}\n", "")); },
     .warning = "is damaged",
     .preferencesCopied = true},
    {.name = "the preferences have comments",
     .make =
         [](const fs::path& data, const std::string& text) {
             ReplaceFile(data / Preferences::kFileName,
                         Replaced(Replaced(text, "{\n", "{\n  // Quiet, please.\n"), "\"note", "/* mine */ \"note"));
         },
     .warning = "is damaged",
     .preferencesCopied = true},
    {.name = "the preferences have junk after them",
     .make = [](const fs::path& data,
                const std::string& text) { ReplaceFile(data / Preferences::kFileName, text + "}]\x01 and more\n"); },
     .warning = "is damaged",
     .preferencesCopied = true},
    {.name = "a preference has a broken letter",
     .make =
         [](const fs::path& data, const std::string& text) {
             ReplaceFile(data / Preferences::kFileName, Replaced(text, "\"kept\"", "\"ke\xffpt\""));
         },
     .warning = "is damaged",
     .lostPreferences = {"note"},
     .preferencesCopied = true},
    {.name = "the preferences are written on one line and cut short",
     .make =
         [](const fs::path& data, const std::string& text) {
             const std::string line = nlohmann::json::parse(text).dump();
             ReplaceFile(data / Preferences::kFileName, line.substr(0, line.find("\"zone\"") + 9));
         },
     .warning = "is damaged",
     .lostPreferences = {"zone"},
     .preferencesCopied = true},
    {.name = "the preferences are a pipe",
     .make = [](const fs::path& data, auto) { Pipe(data / Preferences::kFileName); },
     .warning = "preferences.json is a pipe, not a plain file",
     .leftAlone = Preferences::kFileName,
     .lostPreferences = {"sound", "count", "ratio", "note", "zone"}},
    {.name = "the preferences are far larger than the store writes",
     .make =
         [](const fs::path& data, const std::string& text) {
             ReplaceFile(data / Preferences::kFileName, text + std::string(uintmax_t{1} << 20, ' '));
         },
     .warning = "preferences.json holds more than the 1 MiB that it may",
     .lostPreferences = {"sound", "count", "ratio", "note", "zone"},
     .putAside = Preferences::kFileName},
    {.name = "the event cache is far larger than the service writes",
     .make = [](const fs::path& data, auto) { Filler(data / "evcache", (uintmax_t{1} << 20) + 1); },
     .warning = "evcache holds more than the 1 MiB that it may",
     .putAside = "evcache"},
    // Where a damaged file's copy goes, something else may be already.
    {.name = "the preferences lack their last brace again, beside the copy of an earlier damage",
     .make =
         [](const fs::path& data, const std::string& text) {
             ReplaceFile(data / "preferences.json.damaged", "{\"sound\": 1");
             ReplaceFile(data / Preferences::kFileName, Replaced(text, "}\n", ""));
         },
     .warning = "is damaged",
     .leftAlone = "preferences.json.damaged",
     .preferencesCopied = true,
     .keptAs = "preferences.json.damaged-2"},
    {.name = "the preferences lack their last brace, and an empty folder has their copy's name",
     .make =
         [](const fs::path& data, const std::string& text) {
             fs::create_directory(data / "preferences.json.damaged");
             ReplaceFile(data / Preferences::kFileName, Replaced(text, "}\n", ""));
         },
     .warning = "is damaged",
     .leftAlone = "preferences.json.damaged",
     .preferencesCopied = true,
     .keptAs = "preferences.json.damaged-2"},
    {.name = "the event cache is far larger than the service writes, and a folder has its copy's name",
     .make =
         [](const fs::path& data, auto) {
             fs::create_directories(data / "evcache.damaged/theirs");
             Filler(data / "evcache", (uintmax_t{1} << 20) + 1);
         },
     .warning = "evcache holds more than the 1 MiB that it may",
     .leftAlone = "evcache.damaged",
     .putAside = "evcache",
     .keptAs = "evcache.damaged-2"},
    // Drafts that a run killed while writing, or another program, left in place.
    {.name = "the save file's draft leads outside the data folder",
     .make = [](const fs::path& data, auto) { LinkOutside(data / "SaveData.sav.new"); },
     .leftAlone = "../outside"},
    {.name = "the preferences' draft leads outside the data folder",
     .make = [](const fs::path& data, auto) { LinkOutside(data / "preferences.json.new"); },
     .leftAlone = "../outside"},
    {.name = "the save file's draft is a pipe",
     .make = [](const fs::path& data, auto) { Pipe(data / "SaveData.sav.new"); }},
    {.name = "the preferences' draft is a folder",
     .make = [](const fs::path& data, auto) { fs::create_directory(data / "preferences.json.new"); }},
    {.name = "the analytics journals are pipes",
     .make =
         [](const fs::path& data, auto) {
             for (const char* name : {"app", "telemetry", "attribution"}) {
                 Pipe(data / "analytics" / (std::string(name) + ".jsonl"));
             }
         },
     .leftAlone = "analytics/app.jsonl"},
    {.name = "the analytics journals lead outside the data folder",
     .make =
         [](const fs::path& data, auto) {
             const fs::path outside = Outside(data.parent_path());
             ReplaceFile(outside, "not the game's");
             for (const char* name : {"app", "telemetry", "attribution"}) {
                 Link(data / "analytics" / (std::string(name) + ".jsonl"), outside);
             }
         },
     .leftAlone = "../outside"},
    {.name = "the analytics journals are other names of a file outside the data folder",
     .make =
         [](const fs::path& data, auto) {
             const fs::path outside = Outside(data.parent_path());
             ReplaceFile(outside, "not the game's");
             for (const char* name : {"app", "telemetry", "attribution"}) {
                 const fs::path journal = data / "analytics" / (std::string(name) + ".jsonl");
                 fs::remove(journal);
                 fs::create_hard_link(outside, journal);
             }
         },
     .leftAlone = "../outside"},
    {.name = "the analytics folder leads outside the data folder",
     .make =
         [](const fs::path& data, auto) {
             const fs::path elsewhere = Outside(data.parent_path()) += "-analytics";
             fs::remove_all(data / "analytics");
             fs::create_directory(elsewhere);
             ReplaceFile(elsewhere / "app.jsonl", "not the game's");
             fs::create_directory_symlink(elsewhere, data / "analytics");
         },
     .leftAlone = "../outside-analytics/app.jsonl"},
    {.name = "the event cache is a pipe",
     .make = [](const fs::path& data, auto) { Pipe(data / "evcache"); },
     .warning = "evcache is a pipe, not a plain file",
     .leftAlone = "evcache"},
    {.name = "the event cache leads to an endless device",
     .make = [](const fs::path& data, auto) { Link(data / "evcache", "/dev/zero"); },
     .warning = "evcache is a device, not a plain file",
     .leftAlone = "evcache"},
};

TEST_F(DamagedFilesTest, EveryGoodValueIsKeptAndEveryFaultNamed) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        Quit();
        fs::remove_all(DataPath(""));
        Restart();
        PlayAGoodRun();
        const std::string preferences = *ReadFile(DataPath(Preferences::kFileName));
        damage.make(DataPath(""), preferences);
        const std::string found = damage.preferencesCopied ? *ReadFile(DataPath(Preferences::kFileName)) : "";
        const std::string shape = damage.leftAlone.empty() ? "" : Shape(DataPath(damage.leftAlone));
        const std::optional<std::string> asFound =
            damage.putAside.empty() ? std::nullopt : ReadFile(DataPath(damage.putAside), uintmax_t{1} << 30);
        const auto telemetryLines = [&] {
            return std::ranges::count(ReadFile(DataPath("analytics/telemetry.jsonl")).value_or(""), '\n');
        };
        const auto telemetryBefore = damage.putAside.empty() ? 0 : telemetryLines();

        Restart();
        LoadingScene::StartUp();
        RunSeconds(2);
        EXPECT_EQ(ProfileManager::Profile().m_name, damage.profileKept ? "Pim" : "Player");
        EXPECT_EQ(ProfileManager::Profile().m_trophies, damage.profileKept ? 7 : 0);
        ExpectPreferencesKept(damage.lostPreferences);
        // A refusal ends with the game's own words, not with the system's text for the fault.
        using Said = testing::Matcher<const std::string&>;
        const std::vector<std::string> warnings = TakeWarnings();
        if (!damage.warning.empty()) {
            EXPECT_THAT(warnings, Contains(damage.preferencesCopied ? Said(HasSubstr(damage.warning))
                                                                    : Said(EndsWith(damage.warning))));
        }
        ProfileManager::Profile().m_needsSaving = true;
        ProfileManager::Instance().SaveProfile();
        Preferences::Store().SetInt("later", 1);
        Preferences::Store().Save();
        Quit();
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("can't be written"))));
        if (!damage.putAside.empty()) {
            const fs::path copy =
                damage.keptAs.empty() ? DamagedCopyPath(DataPath(damage.putAside)) : DataPath(damage.keptAs);
            EXPECT_TRUE(ReadFile(copy, uintmax_t{1} << 30) == asFound) << "the copy is not the file as it was found";
            EXPECT_GT(telemetryLines(), telemetryBefore);
        }

        EXPECT_EQ(damage.leftAlone.empty() ? "" : Shape(DataPath(damage.leftAlone)), shape);
        if (damage.preferencesCopied) {
            const fs::path copy =
                damage.keptAs.empty() ? DamagedCopyPath(DataPath(Preferences::kFileName)) : DataPath(damage.keptAs);
            EXPECT_EQ(ReadFile(copy), found);
            EXPECT_TRUE(nlohmann::json::accept(*ReadFile(DataPath(Preferences::kFileName))));
        }
        Restart();  // What was kept is kept for good.
        EXPECT_EQ(ProfileManager::Profile().m_name, damage.profileKept ? "Pim" : "Player");
        ExpectPreferencesKept(damage.lostPreferences);
        TakeWarnings();
    }
}

/// The plain files in the folder and its subfolders, by path, with what they hold.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path()).value_or("");
    }
    return files;
}

TEST_F(DamagedFilesTest, ASecondCopyIsRefusedTheFolderAndWritesNothing) {
    PlayAGoodRun();
    const auto snapshot = [&] { return Contents(DataPath("")); };
    const auto before = snapshot();
    {
        const FolderLock otherCopy(DataPath(""));
        try {
            Restart();
            ADD_FAILURE() << "a second run was let in";
        } catch (const FolderInUse& error) {
            EXPECT_THAT(error.what(), HasSubstr("in use by another copy"));
        }
    }
    EXPECT_EQ(snapshot(), before);
    Restart();
    EXPECT_EQ(ProfileManager::Profile().m_name, "Pim");
}

TEST_F(DamagedFilesTest, OneCopyAtATimeHoldsTheFolderWhateverItsLockFileIs) {
    const fs::path lockFile = DataPath(FolderLock::kFileName);
    const std::vector<std::pair<std::string, std::function<void()>>> shapes{
        {"a folder", [&] { fs::create_directory(lockFile); }},
        {"a pipe", [&] { Pipe(lockFile); }},
        {"a link that leads only to itself", [&] { Link(lockFile, lockFile.filename()); }},
        {"a link that leads nowhere", [&] { Link(lockFile, "gone/.lock"); }},
    };
    for (const auto& [shape, make] : shapes) {
        SCOPED_TRACE(shape);
        Quit();
        fs::remove_all(DataPath(""));
        fs::create_directories(DataPath(""));
        make();
        // Another copy of the game, and another program that locks whatever it finds at the name.
        const auto holdLockFile = [&] {
            const int descriptor = open(lockFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0);
            return std::shared_ptr<void>(nullptr, [descriptor](void*) {
                if (descriptor >= 0) close(descriptor);
            });
        };
        const std::string before = Shape(lockFile);
        for (const bool byTheGame : {true, false}) {
            std::error_code none;
            if (!byTheGame && !fs::exists(lockFile, none)) continue;  // Nothing there for a program to lock.
            std::optional<FolderLock> otherCopy;
            const std::shared_ptr<void> held = byTheGame ? nullptr : holdLockFile();
            if (byTheGame) otherCopy.emplace(DataPath(""));
            EXPECT_THROW(Restart(), FolderInUse) << (byTheGame ? "beside the game" : "beside another program");
        }
        Restart();  // The folder is free again, and its lock file as it was.
        EXPECT_EQ(Shape(lockFile), before);
    }
}

TEST_F(DamagedFilesTest, ARunWritesOnlyInAFolderThatItHolds) {
    const fs::path data = DataPath("").parent_path();
    const fs::path target = data.parent_path() / "target";
    struct Start {
        std::string name;
        /// Whether the data folder is a link to `target`, which is missing at start-up.
        bool link;
        /// Done while the run plays, before another copy starts on the folder.
        std::function<void()> make;
        std::string warning;
    };
    const Start starts[] = {
        {"the folder is deleted while the run plays, to start afresh", false, [&] { fs::remove_all(data); },
         "is now used by another copy of the game"},
        // Until the folder is made, nothing is locked, as nothing can be kept.
        {"the folder is a link whose folder is made only after start-up", true, [&] { fs::create_directory(target); },
         "can't be written"},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        Quit();
        fs::remove_all(data);
        fs::remove_all(target);
        if (start.link) fs::create_directory_symlink(target, data);
        Restart();
        LoadingScene::StartUp();
        RunSeconds(2);
        ProfileManager::Profile().m_trophies = 7;
        ProfileManager::Profile().m_doubleTrophyTimeStamp = static_cast<int64_t>(kStartTime) + 600;  // A reminder.
        start.make();
        // Everything by which a run writes, removes or appends: the save, the preferences, the reminders of a pause
        // and their removal, and the analytics of both.
        bool reminded = false;
        const auto play = [&] {
            ProfileManager::Profile().m_trophies += 5;
            ProfileManager::Profile().m_needsSaving = true;
            ProfileManager::Instance().SaveProfile();
            Preferences::Store().SetInt("later", Preferences::Store().GetInt("later") + 1);
            Preferences::Store().Save();
            Engine::SetPaused(true);
            reminded = fs::exists(DataPath("notifications.jsonl"));
            Engine::SetPaused(false);
        };
        {
            const FolderLock otherCopy(DataPath(""));
            const auto before = Contents(DataPath(""));
            play();
            RunSeconds(1);
            EXPECT_EQ(Contents(DataPath("")), before) << "the run wrote in another copy's folder";
            EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(start.warning)));
        }
        // Once the other copy has gone, the run takes the folder, and holds it.
        play();
        EXPECT_THAT(*ReadFile(DataPath("SaveData.sav")), HasSubstr("trophies:17"));
        EXPECT_TRUE(reminded);
        EXPECT_THROW(FolderLock{DataPath("")}, FolderInUse);
        Quit();
        TakeWarnings();
    }
}

TEST_F(DamagedFilesTest, ATelemetrySessionOpensOnlyInAFolderThatTheRunHolds) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "lost once the session is asked for" : "lost before start-up");
        Quit();
        fs::remove_all(DataPath(""));
        // An earlier run whose events wait in the cache, to be delivered as the next session opens.
        service.HoldEvents(true);
        Restart();
        LoadingScene::StartUp();
        RunSeconds(2);
        Quit();
        service.HoldEvents(false);
        ASSERT_THAT(ReadFile(DataPath("evcache")).value_or(""), HasSubstr("\"app_closed\""));

        Restart();
        if (asked) LoadingScene::StartUp();  // The session opens a second later.
        fs::remove_all(DataPath(""));        // To start afresh, in another copy.
        {
            const FolderLock otherCopy(DataPath(""));
            if (!asked) LoadingScene::StartUp();
            RunSeconds(3);
            EXPECT_FALSE(fs::exists(DataPath("analytics/telemetry.jsonl"))) << "it opened in another copy's folder";
        }
        // Once the other copy has gone, it opens in the run's own folder, and nothing that waited is lost.
        RunSeconds(2);
        const std::string delivered = ReadFile(DataPath("analytics/telemetry.jsonl")).value_or("");
        EXPECT_THAT(delivered, HasSubstr("\"mobile.start\""));
        if (asked) {
            EXPECT_THAT(delivered, HasSubstr("\"app_closed\"")) << "the earlier run's events";
        }
        TakeWarnings();
    }
}

}  // namespace
}  // namespace smudgery
