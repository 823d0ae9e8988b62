#include "engine/core/Files.h"

#include <sys/stat.h>

#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace smudgery {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplacementLeavesTheOldFile) {
    const std::filesystem::path path = DataPath("new/folder/file");
    EXPECT_EQ(ReadFile(path), std::nullopt);
    ReplaceFile(path, "old");

    // A draft that can't be written whole, on a full disk; it doesn't stay behind.
    {
        const FullDisk full;
        EXPECT_THROW(ReplaceFile(path, "new, and more than the disk has room for"), std::system_error);
    }
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".new"));

    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(FilesTest, AnUnreadableFileIsNotTakenForAMissingOne) { EXPECT_THROW(ReadFile(DataFolder()), std::system_error); }

TEST_F(FilesTest, AFileThatIsNotWhatItSeemsIsRefusedInPlainWords) {
    const auto refusal = [](const std::filesystem::path& path, uintmax_t largest = kLargestFile) -> std::string {
        try {
            ReadFile(path, largest);
        } catch (const std::system_error& error) {
            return error.what();
        }
        return "read";
    };
    const std::filesystem::path pipe = DataPath("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(refusal(pipe), pipe.string() + " is a pipe, not a plain file");
    EXPECT_EQ(refusal(DataFolder()), DataFolder().string() + " is a folder, not a plain file");
    EXPECT_EQ(refusal("/dev/zero"), "/dev/zero is a device, not a plain file");

    const std::filesystem::path large = DataPath("large");
    ReplaceFile(large, std::string(3000, 'x'));
    EXPECT_EQ(refusal(large, 3000), "read");
    EXPECT_EQ(refusal(large, 2999), large.string() + " holds more than the 2999 bytes that it may");
    std::filesystem::resize_file(large, (uintmax_t{1} << 20) + 1);
    EXPECT_EQ(refusal(large, uintmax_t{1} << 20), large.string() + " holds more than the 1 MiB that it may");
}

}  // namespace
}  // namespace smudgery
