/*
 * Checks that ParseArguments turns the words after the program name into a CommandLine: size and
 * iteration numbers, style keywords, none and the FIXED switches, help switches that stop the
 * reading, and the --list-adapters and --version words. Each case builds an argv with a program
 * name in front, parses it and compares the result field by field.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "run_configuration.h"

namespace {

// Puts a program name in front, so a case lists only the words after it, and passes an argc that
// counts that name.
CommandLine Parse(std::vector<LPCWSTR> args) {
    args.insert(args.begin(), L"kordane02");
    return ParseArguments(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ArgumentsBecomeTheRunConfiguration) {
    struct Case {
        std::vector<LPCWSTR> args;
        CommandLine expected;
    };
    // none, fixedIn and fixedOut default to false, so most cases give only the size, whether one
    // was seen, the iteration count and the style bits.
    auto make = [](int size, bool seen, int iter, int style, bool none = false, bool in = false,
                   bool out = false) {
        CommandLine c;
        c.size = size;
        c.sizeSeen = seen;
        c.iterations = iter;
        c.style = style;
        c.none = none;
        c.fixedIn = in;
        c.fixedOut = out;
        return c;
    };
    // The first positive number is the size and any later one the iteration count; keywords match
    // in any case and OR their bits in, a repeat adding nothing. FIXED sets both fixedIn and
    // fixedOut. No words give size 0, unseen, one iteration and no style.
    const Case cases[] = {
        {{}, make(0, false, 1, 0)},
        {{L"100", L"5", L"CPU"}, make(100, true, 5, STYLE_CPU)},
        {{L"5", L"7", L"9"}, make(5, true, 9, 0)},  // the last iteration count wins
        {{L"0", L"-3"}, make(0, false, 1, 0)},      // zero and negatives are ignored
        {{L"12abc"}, make(12, true, 1, 0)},         // digits then letters: a number
        {{L" +8", L"x9"}, make(8, true, 1, 0)},
        {{L"99999999999"}, make(2147483647, true, 1, 0)},  // saturates
        {{L"cpu", L"Cpu2", L"dx9", L"dX10"},
         make(0, false, 1, STYLE_CPU | STYLE_CPU2 | STYLE_DX9 | STYLE_DX10)},
        {{L"FSTR", L"firestream", L"CPU", L"CPU"}, make(0, false, 1, STYLE_FSTR | STYLE_CPU)},
        {{L"CUDA", L"PRECCOMP", L"mulmat"}, make(0, false, 1, STYLE_CUDA | STYLE_PRECCOMP | STYLE_MULMAT)},
        {{L"cpumt", L"CPU2mt"}, make(0, false, 1, STYLE_CPUMT | STYLE_CPU2MT)},
        {{L"CPU2MT", L"2", L"cpu"}, make(2, true, 1, STYLE_CPU2MT | STYLE_CPU)},
        {{L"CPU-MT", L"CPUMT2", L"MT"}, make(0, false, 1, 0)},  // no such words
        {{L"none"}, make(0, false, 1, 0, true)},
        {{L"FIXED", L"100", L"3"}, make(100, true, 3, 0, false, true, true)},
        {{L"fixedout"}, make(0, false, 1, 0, false, false, true)},
        {{L"FIXEDIN", L"4"}, make(4, true, 1, 0, false, true, false)},
        {{L"CPU ", L"GPU", L"", L"-h1", L"FIXED2"}, make(0, false, 1, 0)},  // neither number nor keyword
    };
    // No case holds a help switch, so help must stay false.
    for (const auto& c : cases) {
        CommandLine got = Parse(c.args);
        const CommandLine& e = c.expected;
        // Failures are labelled with the first word, or (none) for the empty case.
        SCOPED_TRACE(c.args.empty() ? L"(none)" : c.args[0]);
        EXPECT_FALSE(got.help);
        EXPECT_EQ(got.size, e.size);
        EXPECT_EQ(got.sizeSeen, e.sizeSeen);
        EXPECT_EQ(got.iterations, e.iterations);
        EXPECT_EQ(got.style, e.style);
        EXPECT_EQ(got.none, e.none);
        EXPECT_EQ(got.fixedIn, e.fixedIn);
        EXPECT_EQ(got.fixedOut, e.fixedOut);
    }
}

TEST(CommandLine, HelpSwitchesStopTheReading) {
    // Each spelling, with --, -, / or no prefix and in any case, must set help.
    for (LPCWSTR s : {L"--help", L"-H", L"HELP", L"/h", L"/Help"}) {
        CommandLine got = Parse({L"100", L"CPU", s, L"7", L"DX9"});
        EXPECT_TRUE(got.help);
        EXPECT_EQ(got.iterations, 1);  // nothing after the switch was read
        EXPECT_EQ(got.style, STYLE_CPU);
    }
    // Near misses do not: a double dash before one letter, one dash before the whole word, or a
    // bare h.
    EXPECT_FALSE(Parse({L"--h", L"-help", L"h"}).help);
}

// --list-adapters and --version count anywhere on the line, in any case,
// even after a help switch, and only as whole words; the program name is
// not a word.
TEST(CommandLine, QuestionWordsAnywhereInAnyCase) {
    const struct {
        std::vector<LPCWSTR> args;
        bool listAdapters, version;
    } cases[] = {
        {{}, false, false},
        {{L"--list-adapters"}, true, false},
        {{L"100", L"DX9", L"--LIST-ADAPTERS"}, true, false},
        {{L"--help", L"--List-Adapters", L"--Version"}, true, true},
        {{L"5", L"--VERSION"}, false, true},
        {{L"list-adapters", L"--list-adapter", L"--list-adapters=1", L"--list-adapters ", L"version",
          L"--version=1"},
         false, false},
    };
    for (const auto& c : cases) {
        std::vector<LPCWSTR> argv = c.args;
        // The program name slot holds --list-adapters itself, so the empty case shows that it is
        // not counted.
        argv.insert(argv.begin(), L"--list-adapters");
        const CommandLine line = ParseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(line.listAdapters, c.listAdapters) << argv.size() - 1 << " words";
        EXPECT_EQ(line.version, c.version) << argv.size() - 1 << " words";
    }
}

}  // namespace
