/*
 * Checks results file writing. WriteFileWhole replaces an existing file and leaves nothing at
 * TemporaryPathFor's path. ResultsFileCreatable accepts only paths where a file can be made,
 * without leaving that file or its temporary behind. Writes to a missing folder or onto a
 * directory fail and leave the directory in place.
 */
#include "results/results_files.h"

#include <filesystem>

#include "scratch_folder.h"

namespace {

using ResultsFiles = ScratchFolder;

TEST_F(ResultsFiles, WholeWriteReplacesTheFileAndLeavesNoTemporary) {
    Write("r.json", "old");
    ASSERT_TRUE(WriteFileWhole("r.json", "new text\n"));
    EXPECT_EQ(Read("r.json"), "new text\n");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor("r.json")));
}

TEST_F(ResultsFiles, PlacesThatCannotHoldTheFile) {
    std::filesystem::create_directory("folder");
    struct Case {
        const char* path;
        bool creatable;
    };
    // An existing directory, a missing parent folder and an empty path are all refused.
    const Case cases[] = {{"r.json", true}, {"folder", false}, {"missing/r.json", false}, {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResultsFileCreatable(c.path), c.creatable) << c.path;
        EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(c.path))) << c.path;
        // The check leaves nothing behind.
        EXPECT_FALSE(std::filesystem::exists("r.json"));
    }
    EXPECT_FALSE(WriteFileWhole("missing/r.json", "x"));
    EXPECT_FALSE(WriteFileWhole("folder", "x"));
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

}  // namespace
