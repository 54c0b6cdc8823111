/*
 * Checks ParseResultsOptions on wide-character arguments. The --json=, --csv= and --verify words
 * match without regard to case wherever they stand after the program name. File names come back in
 * UTF-8, and a repeated word keeps its last value. A word without "=", one with a value after
 * --verify, or one with a single dash is ignored.
 */
#include "results/results_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ResultsOptions, WordsAnywhereOnTheCommandLine) {
    struct Case {
        std::vector<LPCWSTR> args;
        bool active;
        const char* json;
        const char* csv;
        bool verify;
    };
    const Case cases[] = {
        {{L"kordane02", L"100", L"CPU"}, false, "", "", false},
        {{L"kordane02", L"--json=r.json", L"100"}, true, "r.json", "", false},
        {{L"kordane02", L"CPU", L"--CSV=out dir/r.csv", L"--Verify"}, true, "", "out dir/r.csv", true},
        {{L"kordane02", L"--json=a", L"--json=b\u00e9"}, true, "b\xc3\xa9", "", false},
        {{L"kordane02", L"--json", L"--verify=1", L"-json=x"}, false, "", "", false},
        // The program name is not an argument.
        {{L"--verify"}, false, "", "", false},
    };
    for (const Case& c : cases) {
        const ResultsOptions options = ParseResultsOptions(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(options.Active(), c.active);
        EXPECT_EQ(options.jsonFile, c.json);
        EXPECT_EQ(options.csvFile, c.csv);
        EXPECT_EQ(options.verify, c.verify);
    }
}

// "--json=" with nothing after it still sets jsonRequested, so an empty name stays distinct from
// no option.
TEST(ResultsOptions, AnEmptyFileNameStillAsksForTheFile) {
    LPCWSTR args[] = {L"kordane02", L"--json="};
    const ResultsOptions options = ParseResultsOptions(2, args);
    EXPECT_TRUE(options.jsonRequested);
    EXPECT_EQ(options.jsonFile, "");
}

}  // namespace
