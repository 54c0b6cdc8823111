/*
 * Checks the preamble's size checks: ReadInputHeader reading width and height from the input
 * file's first two integers, CheckPrecisionComparisonSize for PRECCOMP, and CheckLoadedSize for
 * styles that load the matrix. A failing check ends the process, so those cases run under
 * EXPECT_EXIT; the tests set the globals fileNameIn and computeStyle and put computeStyle back to
 * 0.
 */
#include <filesystem>
#include <string>

#include "run_configuration.h"
#include "report.h"
#include "preamble.h"
#include "scratch_folder.h"

namespace {

using Preamble = ScratchFolder;

TEST_F(Preamble, InputHeaderIsCheckedBeforeUse) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // Any two integers separated by whitespace, newlines included, are a valid header, negatives
    // down to -2147483648 too; text, a lone number, an empty file and values beyond int are
    // refused.
    const Case cases[] = {
        {"101 100\n", true, 101, 100},
        {"3 2\n1 2 3\n4 5 6\n", true, 3, 2},
        {"4 5\n", true, 4, 5},  // width = height - 1: the last pivot column exists
        {"0 0\n", true, 0, 0},
        {"0 1\n", true, 0, 1},
        {"5 0\n", true, 5, 0},
        {"  7\n\n 3", true, 7, 3},
        {"3 5\n", true, 3, 5},  // too narrow for the elimination only: checked later
        // Negative sizes are two integers: refused later, where the matrix is loaded.
        {"-1 2\n", true, -1, 2},
        {"4 -2\n", true, 4, -2},
        {"-2147483648 1\n", true, -2147483647 - 1, 1},
        {"-2147483649 1\n", false, 0, 0},
        {"abc\n", false, 0, 0},
        {"12\n", false, 0, 0},
        {"12 x\n", false, 0, 0},
        {"", false, 0, 0},
        {"2147483647 2147483647\n", true, 2147483647, 2147483647},
        {"4294967301 3\n", false, 0, 0},  // beyond int: refused, not wrapped to 5
        {"99999999999999999999 3\n", false, 0, 0},
    };
    // fileNameIn names the file ReadInputHeader opens.
    std::snprintf(fileNameIn, TEXT_BUFFER_SIZE, "%s", "input.txt");
    for (const auto& c : cases) {
        Write("input.txt", c.text);
        if (c.valid) {
            InputHeader h = ReadInputHeader();
            EXPECT_EQ(h.width, c.width) << c.text;
            EXPECT_EQ(h.height, c.height) << c.text;
        } else {
            EXPECT_EXIT(ReadInputHeader(), ::testing::ExitedWithCode(255),
                        "^Error!: Input matrix file has an invalid header\n$")
                << c.text;
        }
    }
    // A missing file and a folder of that name are both not readable input.
    std::filesystem::create_directory("folder_input.txt");
    // Unreadable input ends with exit code 1 and the usage text, not the header error's 255.
    for (const char* name : {"no_such_input.txt", "folder_input.txt"}) {
        std::snprintf(fileNameIn, TEXT_BUFFER_SIZE, "%s", name);
        EXPECT_EXIT(ReadInputHeader(), ::testing::ExitedWithCode(1), "^Help!: Usage") << name;
    }
}

TEST_F(Preamble, PrecisionComparisonNeedsFourCellsInTheLastRow) {
    struct Case {
        int style, width, height;
        bool ends;
    };
    // 4x3 passes and 3x2 ends, under STYLE_DEFAULT as under PRECCOMP; with PRECCOMP set, 0x0 and
    // 5x0 end too, while CPU and CPU|MULMAT pass at 3x2 and 1x1.
    const Case cases[] = {
        {STYLE_PRECCOMP, 4, 3, false},
        {STYLE_PRECCOMP, 3, 2, true},
        {STYLE_DEFAULT, 3, 2, true},
        {STYLE_PRECCOMP | STYLE_CPU, 0, 0, true},
        {STYLE_PRECCOMP, 5, 0, true},
        {STYLE_CPU, 3, 2, false},
        {STYLE_CPU | STYLE_MULMAT, 1, 1, false},
    };
    for (const auto& c : cases) {
        computeStyle = c.style;
        InputHeader h{c.width, c.height};
        if (c.ends)
            EXPECT_EXIT(CheckPrecisionComparisonSize(h), ::testing::ExitedWithCode(255),
                        "^Error!: PRECCOMP need minimum 4x1 matrix size\n$");
        else
            CheckPrecisionComparisonSize(h);
    }
    // computeStyle is a global, so it goes back to 0 before later tests.
    computeStyle = 0;
}

TEST_F(Preamble, LoadedMatrixNeedsSizesAndEliminationWidthOfHeightMinusOne) {
    struct Case {
        int style, width, height;
        bool ends;
    };
    // For CPU, CPU2, CPUMT, CPU2MT and STYLE_DEFAULT, 4x5 and 0x1 pass and 3x5 ends; DX9 ends at
    // 0x2, while DX10, MULMAT, PRECCOMP and FSTR|CUDA pass narrow sizes such as 3x5 or 0x9.
    // Negative sizes end the run for CPU and MULMAT and pass for DX10 and CUDA.
    const Case cases[] = {
        {STYLE_CPU, 3, 5, true},     {STYLE_CPU2, 3, 5, true},      {STYLE_DX9, 0, 2, true},
        {STYLE_CPUMT, 3, 5, true},   {STYLE_CPU2MT, 3, 5, true},    {STYLE_DEFAULT, 3, 5, true},
        {STYLE_CPU, 4, 5, false},    {STYLE_CPU, 0, 1, false},      {STYLE_DX10, 3, 5, false},
        {STYLE_MULMAT, 1, 9, false}, {STYLE_PRECCOMP, 4, 9, false}, {STYLE_FSTR | STYLE_CUDA, 0, 9, false},
        // A negative size: refused where the matrix is loaded, not where
        // only notices run.
        {STYLE_CPU, 4, -2, true},    {STYLE_MULMAT, -4, 1, true},   {STYLE_MULMAT, 4, -1, true},
        {STYLE_DX10, -4, 1, false},  {STYLE_CUDA, 4, -1, false},
    };
    for (const auto& c : cases) {
        computeStyle = c.style;
        InputHeader h{c.width, c.height};
        if (c.ends)
            EXPECT_EXIT(CheckLoadedSize(h), ::testing::ExitedWithCode(255),
                        "^Error!: Input matrix file has an invalid header\n$")
                << c.style << " " << c.width << "x" << c.height;
        else
            CheckLoadedSize(h);
    }
    computeStyle = 0;
}

}  // namespace
