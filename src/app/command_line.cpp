// The command line: help switches, numbers read like _wtoi, keywords.
#include "command_line.h"

#include "run_configuration.h"

namespace {

// Compared without regard to case, like every word on the line.
const LPCWSTR helpSwitches[] = {L"--help", L"-h", L"help", L"/h", L"/help"};

enum class Flag { Nothing, NoRun, FixedBoth, FixedOut, FixedIn };

// style is ORed into the line's style bits; flag sets the switches that are not styles.
struct Keyword {
    LPCWSTR text;
    int style;
    Flag flag;
};

// In the order they are tried; the first match applies.
const Keyword keywords[] = {
    {L"CPU", STYLE_CPU, Flag::Nothing},
    {L"DX9", STYLE_DX9, Flag::Nothing},
    {L"DX10", STYLE_DX10, Flag::Nothing},
    {L"FSTR", STYLE_FSTR, Flag::Nothing},
    {L"FIRESTREAM", STYLE_FSTR, Flag::Nothing},
    {L"CUDA", STYLE_CUDA, Flag::Nothing},
    {L"NONE", 0, Flag::NoRun},
    {L"PRECCOMP", STYLE_PRECCOMP, Flag::Nothing},
    {L"CPU2", STYLE_CPU2, Flag::Nothing},
    {L"MULMAT", STYLE_MULMAT, Flag::Nothing},
    {L"FIXED", 0, Flag::FixedBoth},
    {L"FIXEDOUT", 0, Flag::FixedOut},
    {L"FIXEDIN", 0, Flag::FixedIn},
    {L"CPUMT", STYLE_CPUMT, Flag::Nothing},
    {L"CPU2MT", STYLE_CPU2MT, Flag::Nothing},
};

bool IsHelpSwitch(LPCWSTR arg) {
    for (LPCWSTR s : helpSwitches)
        if (_wcsicmp(arg, s) == 0) return true;
    return false;
}

// The first keyword matching in any case applies and ends the search; styles accumulate, so CPU
// and DX9 together select both, FIXED sets fixedIn and fixedOut, and an unknown word changes
// nothing.
void ApplyKeyword(LPCWSTR arg, CommandLine& line) {
    for (const Keyword& k : keywords) {
        if (_wcsicmp(arg, k.text) != 0) continue;
        line.style |= k.style;
        if (k.flag == Flag::NoRun) line.none = true;
        if (k.flag == Flag::FixedBoth || k.flag == Flag::FixedIn) line.fixedIn = true;
        if (k.flag == Flag::FixedBoth || k.flag == Flag::FixedOut) line.fixedOut = true;
        return;
    }
}

}  // namespace

// The three word options are found wherever they stand, before the loop; a help switch stops the
// loop, so later numbers and keywords are not read.
CommandLine ParseArguments(int argc, const LPCWSTR* argv) {
    CommandLine line;
    line.version = HasWord(argc, argv, L"--version");
    line.listAdapters = HasWord(argc, argv, L"--list-adapters");
    line.results = ParseResultsOptions(argc, argv);
    for (int i = 1; i < argc; ++i) {
        LPCWSTR arg = argv[i];
        if (IsHelpSwitch(arg)) {
            line.help = true;
            return line;
        }
        // _wtoi reads leading digits, so 12abc gives 12 and a word gives 0; the first positive
        // number is the size and each later one replaces iterations, so 100 5 7 gives size 100 and
        // 7 iterations.
        int value = _wtoi(arg);
        if (value > 0) {
            if (!line.sizeSeen) {
                line.size = value;
                line.sizeSeen = true;
            } else {
                line.iterations = value;
            }
        }
        ApplyKeyword(arg, line);
    }
    return line;
}

// The split allocates argv in one block, which LocalFree releases after parsing; argv[0] is the
// program name, skipped by the parsers.
CommandLine ReadCommandLine() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return CommandLine{};
    CommandLine line = ParseArguments(argc, argv);
    LocalFree(argv);
    return line;
}

// Starts at 1 so the program name never matches.
bool HasWord(int argc, const LPCWSTR* argv, LPCWSTR word) {
    for (int i = 1; i < argc; ++i)
        if (_wcsicmp(argv[i], word) == 0) return true;
    return false;
}


