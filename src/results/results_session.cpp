/*
 * Keeps the results-mode state of the whole run in file-scope variables: the options, the matrix
 * size and the finished section records. StartResults must come first, since it sets the mode and
 * checks early that each requested file can be created. Sections then add records, and
 * FinishResults writes the JSON and CSV files whole, prints the summary and chooses the exit code.
 */
#include "results/results_session.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "kordane_data_files.h"
#include "report.h"
#include "results/csv_table.h"
#include "results/graphics_facts.h"
#include "results/machine_context.h"
#include "results/results_entries.h"
#include "results/results_files.h"
#include "results/results_summary.h"
#include "results/wide_text.h"

namespace {

// Set by StartResults and read by every function below; outside results mode they keep their
// defaults.
ResultsOptions options;
bool active = false;
int matrixWidth = 0;
int matrixHeight = 0;
std::vector<SectionRecord> records;

// A failed verdict gets an exit code of its own, so a script can tell it apart from success (0)
// and from a file error.
constexpr int kExitVerdictFailed = 3;

// Error shows its text as a format: the file name goes in with '%' doubled.
[[noreturn]] void ResultsFileError(const char* what, const std::string& file) {
    const std::string text = std::string(what) + " '" + file + "'";
    // EscapeFormat doubles each '%', so a file name holding one is not read as a format directive.
    Error(EscapeFormat(text.c_str()).c_str(), true, 0);
    std::exit(-1);  // Error with `end` set does not return
}

ContextInputs ProcessInputs(bool graphicsRan, const char* effectFile) {
    ContextInputs inputs;
    inputs.executable = options.executable;
    inputs.commandLine = Utf8FromWide(GetCommandLineW());
    if (graphicsRan) inputs.graphics = ChosenAdapterFacts();
    if (graphicsRan && effectFile) {
        // The rule the effect loader followed; the current folder has not
        // changed since.
        std::error_code error;
        // The adapter facts and the effect path are added only when a section used the card.
        const std::filesystem::path effect = KordaneDataFilePath(effectFile);
        const std::filesystem::path absolute = std::filesystem::absolute(effect, error);
        // When the absolute path cannot be formed, the path as the loader resolved it is kept.
        inputs.effectFile = (error ? effect : absolute).string();
    }
    return inputs;
}

void WriteResultsFile(const std::string& file, const std::string& text) {
    if (!WriteFileWhole(file, text)) ResultsFileError("Can't write results file", file);
}

}  // namespace

void StartResults(const ResultsOptions& requested) {
    if (!requested.Active()) return;
    options = requested;
    active = true;
    // Each requested file is checked before any section runs, so a long run never ends with a file
    // it cannot write.
    if (options.jsonRequested && !ResultsFileCreatable(options.jsonFile))
        ResultsFileError("Can't create results file", options.jsonFile);
    if (options.csvRequested && !ResultsFileCreatable(options.csvFile))
        ResultsFileError("Can't create results file", options.csvFile);
}

bool ResultsMode() {
    return active;
}

void SetResultsMatrixSize(int width, int height) {
    matrixWidth = width;
    matrixHeight = height;
}

int ResultsMatrixWidth() {
    return matrixWidth;
}
int ResultsMatrixHeight() {
    return matrixHeight;
}

void AddSectionRecord(SectionRecord record) {
    records.push_back(std::move(record));
}

const std::vector<SectionRecord>& SectionRecords() {
    return records;
}

int FinishResults(bool graphicsRan, const char* effectFile) {
    if (!active) return 0;
    // The entries are built once, so the JSON and CSV files carry the same figures.
    const nlohmann::ordered_json entries = BenchmarkEntries(records);
    if (options.jsonRequested) {
        nlohmann::ordered_json document;
        document["context"] = MachineContext(ProcessInputs(graphicsRan, effectFile));
        document["benchmarks"] = entries;
        // Text from the system (host and processor names) may hold bytes
        // that are no UTF-8: they are replaced, never a reason to fail.
        WriteResultsFile(
            options.jsonFile,
            document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    }
    if (options.csvRequested) WriteResultsFile(options.csvFile, CsvTable(entries));
    const std::string summary = ResultsSummary(records);
    std::fwrite(summary.data(), 1, summary.size(), stdout);
    std::fflush(stdout);
    // The verdicts decide the exit code only after both files and the summary are written.
    return AnyVerdictFailed(records) ? kExitVerdictFailed : 0;
}
