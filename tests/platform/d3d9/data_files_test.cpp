// Where the program reads its data files: the current folder first, then
// the installed program's data folder, found from the program's own path.
#include "kordane_data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace {

using DataFiles = ScratchFolder;

void Touch(const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "technique t {}\n";
}

TEST_F(DataFiles, CurrentFolderFirstThenTheInstalledDataFolder) {
    const std::filesystem::path prefix = std::filesystem::current_path() / "prefix";
    const std::string program = (prefix / "bin" / "kordane02").string();
    const std::string installed = (prefix / "share" / "kordane02" / "e.fx").string();
    Touch(program);

    // Nowhere: the name as given, so that the loader fails as it always did.
    EXPECT_EQ(KordaneDataFilePathFor("e.fx", program), "e.fx");
    Touch(installed);
    EXPECT_EQ(KordaneDataFilePathFor("e.fx", program), installed);
    // A build tree has no share/ beside bin/: nothing found there.
    EXPECT_EQ(KordaneDataFilePathFor("e.fx", "/nonexistent/build/src/app/kordane02"), "e.fx");
    // No program path (no /proc): only the current folder.
    EXPECT_EQ(KordaneDataFilePathFor("e.fx", ""), "e.fx");
    // A path names its own file, found or not.
    EXPECT_EQ(KordaneDataFilePathFor("sub/e.fx", program), "sub/e.fx");
    // A copy in the current folder wins over the installed one.
    Touch("e.fx");
    EXPECT_EQ(KordaneDataFilePathFor("e.fx", program), "e.fx");
    // A folder of that name is not a file.
    std::filesystem::create_directory("d.fx");
    Touch(prefix / "share" / "kordane02" / "d.fx");
    EXPECT_EQ(KordaneDataFilePathFor("d.fx", program), (prefix / "share" / "kordane02" / "d.fx").string());
}

}  // namespace
