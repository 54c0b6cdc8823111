/*
 * Reads the results-mode words from the wide command line. The last --json= and --csv= overwrite
 * earlier ones, and unknown words are skipped.
 */
#include "results/results_options.h"

#include <cwctype>

#include "results/wide_text.h"

namespace {

// The text after `prefix` when `arg` starts with it (ignoring case), else null.
LPCWSTR AfterPrefix(LPCWSTR arg, LPCWSTR prefix) {
    // The argument running out before the prefix ends, or any letter differing after towlower,
    // means no match.
    for (; *prefix; ++arg, ++prefix)
        if (!*arg || std::towlower(static_cast<wint_t>(*arg)) != std::towlower(static_cast<wint_t>(*prefix)))
            return nullptr;
    return arg;
}

}  // namespace

ResultsOptions ParseResultsOptions(int argc, const LPCWSTR* argv) {
    ResultsOptions options;
    if (argc > 0) options.executable = Utf8FromWide(argv[0]);
    for (int i = 1; i < argc; ++i) {
        LPCWSTR arg = argv[i];
        if (LPCWSTR file = AfterPrefix(arg, L"--json=")) {
            // An empty name after the prefix still requests the file; ResultsFileCreatable then
            // refuses the empty path at start.
            options.jsonRequested = true;
            options.jsonFile = Utf8FromWide(file);
        } else if (LPCWSTR file = AfterPrefix(arg, L"--csv=")) {
            options.csvRequested = true;
            options.csvFile = Utf8FromWide(file);
        } else if (_wcsicmp(arg, L"--verify") == 0) {
            options.verify = true;
        }
    }
    return options;
}
