#pragma once
// Results mode for the whole run: the options, the sections recorded so far,
// and the end of the run that writes the results files and the summary.
#include <vector>

#include "results/results_options.h"
#include "results/section_record.h"

// Enters results mode when `options` asks for it. A results file that
// cannot be created ends the run through Error, before any section.
void StartResults(const ResultsOptions& options);
bool ResultsMode();

// The matrix size from the input header, for the names of the sections.
void SetResultsMatrixSize(int width, int height);
int ResultsMatrixWidth();
int ResultsMatrixHeight();

void AddSectionRecord(SectionRecord record);
const std::vector<SectionRecord>& SectionRecords();

// Writes the results files whole, prints the summary on standard output and
// returns the exit code: 3 when a verdict is FAILED, else 0. Outside results
// mode it does nothing and returns 0. `graphicsRan`: a section used the card,
// so the context describes the adapter and the effect file read for the
// name `effectFile`.
int FinishResults(bool graphicsRan, const char* effectFile);
