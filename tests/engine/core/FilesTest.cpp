#include "engine/core/Files.h"

#include "support/EngineTest.h"

namespace smudgery {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplacementLeavesTheOldFile) {
    const std::filesystem::path path = DataPath("new/folder/file");
    EXPECT_EQ(ReadFile(path), std::nullopt);
    ReplaceFile(path, "old");

    std::filesystem::create_symlink("/dev/full", path.string() + ".new");
    EXPECT_THROW(ReplaceFile(path, "new"), std::system_error);
    EXPECT_EQ(ReadFile(path), "old");

    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(FilesTest, AnUnreadableFileIsNotTakenForAMissingOne) { EXPECT_THROW(ReadFile(DataFolder()), std::system_error); }

}  // namespace
}  // namespace smudgery
