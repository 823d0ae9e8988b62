/*
 * Runs the preferences store and the event journal against real files in the test's data folder.
 * The tests set values, restart so that these must come back from disk, and then compare values,
 * warnings and file contents. They cover damaged files, a full disk, files at the size limit and
 * journal roll-over.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "platform/EventJournal.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace smudgery {
namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesKeepTheirKindsAcrossRunsAndSurviveDamage) {
    Preferences::Store().SetInt("int", -3);
    Preferences::Store().SetFloat("float", 2);
    Preferences::Store().SetString("text", "a\n\"b\"");
    Restart();
    EXPECT_EQ(Preferences::Store().GetInt("int"), -3);
    EXPECT_EQ(Preferences::Store().GetFloat("float"), 2);
    EXPECT_EQ(Preferences::Store().GetString("text"), "a\n\"b\"");
    // A value of another kind counts as missing, so the caller's default comes back.
    EXPECT_EQ(Preferences::Store().GetInt("text", 7), 7);

    // Neither a value cut short nor the values of a list, which have no names, are taken for preferences.
    for (const char* damaged : {"{\"int\": ", "[-3, \"a\""}) {
        SCOPED_TRACE(damaged);
        ReplaceFile(DataPath(Preferences::kFileName), damaged);
        Restart();
        EXPECT_EQ(Preferences::Store().GetInt("int", 7), 7);
        EXPECT_EQ(Preferences::Store().GetString("", "none"), "none");
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("0 of its values could still be read")));
        Quit();
        // The next damaged text then replaces a whole, empty file and not the remains of this one.
        ReplaceFile(DataPath(Preferences::kFileName), "{}");
        Restart();
    }
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldPreferencesAndIsRetried) {
    Preferences::Store().SetInt("sound", 1);
    Preferences::Store().Save();
    const std::string before = *ReadFile(DataPath(Preferences::kFileName));
    Preferences::Store().SetInt("sound", 0);
    {
        const FullDisk full;
        Preferences::Store().Save();
    }
    EXPECT_EQ(ReadFile(DataPath(Preferences::kFileName)), before);
    Restart();
    // Both the old file and the default would give 1, so a 0 can come only from a later write that
    // succeeded.
    EXPECT_EQ(Preferences::Store().GetInt("sound", 1), 0);
}

TEST_F(StorageTest, WhatTheStoreWritesItReadsBack) {
    namespace fs = std::filesystem;
    constexpr size_t kLargest = size_t{1} << 20;  // The largest file that the store reads.
    const fs::path path = DataPath(Preferences::kFileName);
    struct Case {
        std::string name;
        /// The file as found, at its size, with a large value.
        std::function<std::string(const nlohmann::json&)> form;
        size_t size;
        bool paddingKept;
        /// A text that the game keeps too, such as a date in the words of the device's language.
        std::string text;
    };
    const auto oneLine = [](const nlohmann::json& json) { return json.dump(); };
    // In the first case 5 bytes are free, while one more indented line for "later" takes 14, so
    // the padding survives only if the store writes more tightly. On one line at the limit nothing
    // is left to save, and the padding must go.
    const Case cases[] = {
        {"a file that the store wrote in lines, near the largest",
         [](const nlohmann::json& json) { return json.dump(2) + '\n'; }, kLargest - 5, true},
        {"a file that another program wrote on one line, at the largest", oneLine, kLargest, false},
        {"the same, and a text of a language whose letters are not UTF-8", oneLine, kLargest, false, "f\xE9vrier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quit();
        // Without this, a damaged copy left by one case would upset the checks of the next.
        fs::remove_all(DataPath(""));
        nlohmann::json json{{"padding", ""}, {"sound", 0}};
        // The form with empty padding gives the overhead, and the rest is filled. On one line that
        // is 24 bytes, so 1048552 letters make exactly 1048576; an x needs no escape.
        json["padding"] = std::string(c.size - c.form(json).size(), 'x');
        const std::string found = c.form(json);
        ReplaceFile(path, found);
        Restart();
        Preferences::Store().SetInt("later", 1);
        if (!c.text.empty()) Preferences::Store().SetString("text", c.text);
        Preferences::Store().Save();
        EXPECT_LE(fs::file_size(path), kLargest);
        Restart();
        EXPECT_EQ(Preferences::Store().GetInt("sound", 1), 0);
        EXPECT_EQ(Preferences::Store().GetInt("later"), 1);
        // Just the first letter is compared, since the byte after it is not valid UTF-8 and cannot
        // be stored as it stands.
        EXPECT_EQ(Preferences::Store().GetString("text").substr(0, 1), c.text.substr(0, 1));
        EXPECT_EQ(Preferences::Store().GetString("padding") == json["padding"], c.paddingKept);
        if (c.paddingKept) {
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
            EXPECT_FALSE(fs::exists(DamagedCopyPath(path)));
        } else {
            EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("the value of \"padding\"")));
            // The dropped value is not lost, because the file as found is kept byte for byte
            // beside the new one.
            EXPECT_EQ(ReadFile(DamagedCopyPath(path)), found);
        }
    }
}

TEST_F(StorageTest, AJournalRollsOver) {
    const EventJournal journal(DataFolder(), "app");
    // With its line end, a third such line would pass the limit. Seven lines therefore fall into
    // files of 2, 2, 2 and 1, leaving one in the current file and two in the rolled one.
    const std::string line(EventJournal::kRollOverBytes / 3, 'x');
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(journal.Append(line));
    EXPECT_EQ(file_size(DataPath("analytics/app.jsonl")), line.size() + 1);
    EXPECT_EQ(file_size(DataPath("analytics/app.jsonl.1")), 2 * (line.size() + 1));
}

}  // namespace
}  // namespace smudgery
