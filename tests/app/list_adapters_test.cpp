/*
 * Checks that AdapterListRequested finds --list-adapters after the program name, anywhere and in
 * any case, even after --help, but only as the exact word.
 */
#include "list_adapters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ListAdaptersWord, RecognisedAnywhereInAnyCase) {
    const struct {
        std::vector<LPCWSTR> args;
        bool expected;
    } cases[] = {
        {{}, false},
        {{L"--list-adapters"}, true},
        {{L"100", L"DX9", L"--LIST-ADAPTERS"}, true},
        {{L"--help", L"--List-Adapters"}, true},
        {{L"list-adapters", L"--list-adapter", L"--list-adapters=1", L"--list-adapters "}, false},
    };
    // The last case holds near misses: no dashes, one letter short, a value after =, a trailing
    // space.
    for (const auto& c : cases) {
        std::vector<LPCWSTR> argv = c.args;
        argv.insert(argv.begin(), L"--list-adapters");  // the program name is not a word
        EXPECT_EQ(AdapterListRequested(static_cast<int>(argv.size()), argv.data()), c.expected)
            << argv.size() - 1 << " words";
    }
}

}  // namespace
