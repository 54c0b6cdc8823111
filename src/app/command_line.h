#pragma once
// The command line of kordane02 as a value: what the arguments ask for,
// read once and used by the run, results mode and the two questions
// answered before a run.
#include <windows.h>

#include "results/results_options.h"

struct CommandLine {
    bool help = false;  // a help switch was found; later run words were not read
    int size = 0;       // the first positive number; 0 when none was given
    bool sizeSeen = false;
    int iterations = 1;  // the last positive number after the size
    int style = 0;       // style bits; 0 when no style keyword was given
    bool none = false;
    bool fixedIn = false;   // read input_<size>.txt instead of generating input
    bool fixedOut = false;  // name the report after the size (and iterations)
    // Words read anywhere on the line, in any case, whatever comes before.
    bool version = false;       // --version
    bool listAdapters = false;  // --list-adapters
    ResultsOptions results;     // --json=, --csv=, --verify
};

// Reads the arguments after the program name (argv[0]), left to right.
CommandLine ParseArguments(int argc, const LPCWSTR* argv);

// Splits the process's command line and parses it; defaults when the split fails.
CommandLine ReadCommandLine();

// Whether some word after the program name is `word`, in any case.
bool HasWord(int argc, const LPCWSTR* argv, LPCWSTR word);
