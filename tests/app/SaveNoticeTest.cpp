/*
 * Breaks the data folder in various ways and checks what the save notice tells the player. The
 * tests quit the game, prepare the folder, restart and run the loading scene, or else make a write
 * fail during play. Shown then runs the game and collects the text of each notice that comes up,
 * so an empty list means that the player saw nothing new.
 */
#include "app/Launch.h"
#include "app/LoadingScene.h"
#include "app/SaveNotice.h"
#include "engine/core/Files.h"
#include "engine/core/FolderLock.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/ServicesStandIn.h"

namespace smudgery {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SaveNoticeTest : public EngineTest {
protected:
    static SaveNotice& Notice() { return ComponentOn<SaveNotice>("PF_SaveNotice"); }

    /// What the notice said each time that it came up while the game ran so long.
    std::vector<std::string> Shown(float seconds) {
        std::vector<std::string> shown;
        // Starting from false counts a notice that is already up in the first frame. A later one
        // is counted when at least one frame without a notice lies before it.
        bool before = false;
        for (float run = 0; run < seconds; run += kFrame) {
            RunFrames();
            const bool now = Notice().IsShown();
            if (now && !before) shown.push_back(ComponentOn<Text>("Cause").text());
            before = now;
        }
        return shown;
    }

    void FailAWrite() {
        // The disk is full until this goes out of scope, so just the save below fails and later
        // writes work again.
        const FullDisk full;
        // Marks the profile as changed, so that there is something to save.
        ProfileManager::Profile().m_needsSaving = true;
        ProfileManager::Instance().SaveProfile();
    }
};

TEST_F(SaveNoticeTest, SaysOnceWhyProgressCantBeKeptAndGoesAwayWhilePlayGoesOn) {
    struct Cause {
        std::string name;
        std::function<void(const fs::path& data)> make;
        std::string words;
    };
    const Cause causes[] = {
        {"a folder in place of the save file",
         [](const fs::path& data) { fs::create_directories(data / "SaveData.sav"); },
         "Something that isn't a save file is in its place."},
        {"a file in place of the data folder", [](const fs::path& data) { ReplaceFile(data, "mine"); },
         "Something else is in the place of its files."},
        {"a folder that holds files in place of the save file's draft",
         [](const fs::path& data) { fs::create_directories(data / "SaveData.sav.new/theirs"); },
         "Something else is in the place of its files."},
    };
    const fs::path data = DataPath("").parent_path();  // Without the trailing separator, which a file can't have.
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        // The game has to let go of its files before the folder is replaced, and the restart must
        // come after the damage so that start-up meets it.
        Quit();
        // Takes away a file as well as a folder, which matters after the cause that puts a file
        // here, and isn't an error when nothing is there.
        fs::remove_all(data);
        cause.make(data);
        Restart();
        LoadingScene::StartUp();
        // The extra second would show a notice that came up again after the first had gone.
        EXPECT_THAT(Shown(SaveNotice::kShownSeconds + 1), ElementsAre(StartsWith(cause.words)));
        // Start-up has to finish even though nothing can be saved.
        EXPECT_TRUE(Launch::IsStartedUp());
        FailAWrite();
        EXPECT_THAT(Shown(1), ElementsAre());  // Said once is enough.
        TakeWarnings();
        Quit();
        fs::remove_all(data);
    }
}

// Such a file is kept aside and the player starts as a new one; a write that fails later is still told of.
TEST_F(SaveNoticeTest, SaysOnceThatASaveFileWithNothingReadableIsKeptAsideAndPlayStartsAfresh) {
    using namespace std::string_literals;
    // The suffix s keeps the characters after an embedded zero; a plain literal would end at the
    // first one, after three bytes in the UTF-16 case. The hex escapes after a \0 are needed
    // because a plain digit there would be read as part of the octal escape.
    const std::pair<std::string, std::string> files[] = {
        {"all zeros", std::string(4096, '\0')},
        {"empty", ""},
        {"line ends only", "\n\r\n\n\r"},
        {"UTF-16", "\xFF\xFEn\0a\0m\0e\0:\0M\0o\0\n\0t\0r\0o\0p\0h\0i\0e\0s\0:\0\x35\0\x30\0\n\0"s},
        {"random bytes", "\x8f\x03\xd1\xfe\x7a\x00\x91\x5c\xe0\x2b\x3a\xc4\x6e"s},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        Quit();
        fs::remove_all(DataPath(""));
        fs::create_directories(DataPath(""));
        ReplaceFile(DataPath("SaveData.sav"), text);
        Restart();
        LoadingScene::StartUp();
        EXPECT_THAT(Shown(SaveNotice::kShownSeconds + 1),
                    ElementsAre("A copy of it is kept as SaveData.sav.damaged, and the game starts afresh."));
        EXPECT_EQ(ComponentOn<Text>("Title").text(), "Your saved progress couldn't be read");
        // The copy has to match byte for byte, and even an empty file is kept.
        EXPECT_EQ(ReadFile(DataPath("SaveData.sav.damaged")), text);
        EXPECT_TRUE(Launch::IsStartedUp());
        EXPECT_EQ(ProfileManager::Profile().m_trophies, 0);
        EXPECT_FALSE(ProfileManager::Profile().m_tutorialDone);
        // The notice about the unreadable file must not use up the one about a failed write, which
        // has a different title and cause.
        FailAWrite();
        EXPECT_THAT(Shown(1), ElementsAre(HasSubstr("The disk is full.")));
        EXPECT_EQ(ComponentOn<Text>("Title").text(), "Your progress can't be saved right now");
        TakeWarnings();
    }
}

// Where the copy is kept but the save file can't be written afresh, the player is told of both, one after the other.
TEST_F(SaveNoticeTest, AnUnreadableSaveFileIsToldOfBeforeAWriteThatFailsAtStart) {
    Quit();
    fs::remove_all(DataPath(""));
    fs::create_directories(DataPath(""));
    ReplaceFile(DataPath("SaveData.sav"), std::string(64, '\0'));
    // A folder with something in it stands where the save file's draft goes, so writing fails
    // while the old file can still be copied aside.
    fs::create_directories(DataPath("SaveData.sav.new/theirs"));
    Restart();
    LoadingScene::StartUp();
    // Long enough for both notices in turn, with a second to spare for an unwanted third.
    EXPECT_THAT(Shown(2 * SaveNotice::kShownSeconds + 1),
                ElementsAre("A copy of it is kept as SaveData.sav.damaged, and the game starts afresh.",
                            StartsWith("Something else is in the place of its files.")));
    EXPECT_TRUE(Launch::IsStartedUp());
    TakeWarnings();
}

TEST_F(SaveNoticeTest, SaysSoWhenAWriteFirstFailsInPlay) {
    ServicesStandIn service;
    LoadingScene::StartUp();
    // An ordinary start must show nothing; otherwise the later checks could be met by a notice
    // left from here.
    EXPECT_THAT(Shown(2), ElementsAre());
    // The save file is written, and then the telemetry library fails: the disk took all that it was given.
    service.RaiseIn("EventClient_popUnsentEvents", TozuServices::ErrorKind::IO, "cable");
    ProfileManager::Profile().m_needsSaving = true;
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(Shown(1), ElementsAre());
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Storing undelivered events failed: cable")))
        << "the library failed, not the data folder";
    // The first failure of the save file itself brings the notice up, and the second one below
    // doesn't.
    FailAWrite();
    EXPECT_THAT(Shown(SaveNotice::kShownSeconds + 1), ElementsAre(HasSubstr("The disk is full.")));
    FailAWrite();
    EXPECT_THAT(Shown(1), ElementsAre());
    EXPECT_TRUE(Launch::IsStartedUp());
    TakeWarnings();
}

TEST_F(SaveNoticeTest, SaysNothingOfProgressWhenAnotherFileFails) {
    ServicesStandIn service;
    service.HoldEvents(true);  // So that there are events to store.
    // Each pair holds the file whose draft is blocked and the words that the warning uses for what
    // is lost.
    const std::vector<std::pair<std::string, std::string>> drafts{{"preferences.json", "the preferences"},
                                                                  {"evcache", "undelivered events"}};
    for (const auto& [file, notKept] : drafts) {
        SCOPED_TRACE(file);
        Quit();
        fs::remove_all(DataPath(""));
        Restart();
        LoadingScene::StartUp();
        EXPECT_THAT(Shown(2), ElementsAre());
        // Blocked after start-up, so that it is a write in play that fails: for the first pair the
        // folder is preferences.json.new.
        fs::create_directories(DataPath(file + ".new/theirs"));
        Preferences::Store().SetInt("later", 1);
        Preferences::Store().Save();
        // Saving the profile also stores the undelivered events, so this reaches the second pair's
        // file. Each round saves both files, yet gives one warning, as the other draft is free.
        ProfileManager::Profile().m_needsSaving = true;
        ProfileManager::Instance().SaveProfile();
        EXPECT_THAT(Shown(1), ElementsAre());
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("so " + notKept + " can't be kept until it can")));
        FailAWrite();  // The save file's own failure is still told.
        EXPECT_THAT(Shown(SaveNotice::kShownSeconds + 1), ElementsAre(HasSubstr("The disk is full.")));
        TakeWarnings();
    }
}

TEST_F(SaveNoticeTest, SaysSoOnceWhenAnotherCopyNowUsesTheFolder) {
    LoadingScene::StartUp();
    EXPECT_THAT(Shown(2), ElementsAre());
    fs::remove_all(DataPath(""));  // To start afresh, in another copy.
    // Holds the folder until the test ends, so both saves below find it taken.
    const FolderLock otherCopy(DataPath(""));
    ProfileManager::Profile().m_needsSaving = true;
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(Shown(SaveNotice::kShownSeconds + 1),
                ElementsAre(StartsWith("Another copy of the game now uses its folder.")));
    // A second attempt adds neither a notice nor a warning: the single warning taken below stands
    // for both saves.
    ProfileManager::Instance().SaveProfile();
    EXPECT_THAT(Shown(1), ElementsAre());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("is now used by another copy of the game")));
}

}  // namespace
}  // namespace smudgery
