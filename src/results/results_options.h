#pragma once
// The command-line words of results mode: --json=FILE, --csv=FILE and
// --verify. Any of them puts the run in results mode; the benchmark's own
// words are read elsewhere and ignore these.
#include <windows.h>

#include <string>

struct ResultsOptions {
    std::string jsonFile;  // empty: no JSON file
    std::string csvFile;   // empty: no CSV file
    bool jsonRequested = false;
    bool csvRequested = false;
    bool verify = false;
    std::string executable;  // the program name as it was called (argv[0]), for the context
    bool Active() const { return jsonRequested || csvRequested || verify; }
};

// Reads the words after the program name (argv[0]); the last --json= and the
// last --csv= win. The prefixes ignore case, as every keyword does.
ResultsOptions ParseResultsOptions(int argc, const LPCWSTR* argv);
