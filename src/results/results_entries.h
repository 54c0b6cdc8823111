#pragma once
// The "benchmarks" array of the results file: one entry per iteration and,
// with more than one iteration, the aggregates of each section, in the
// layout of Google Benchmark's JSON output.
#include <nlohmann/json.hpp>
#include <vector>

#include "results/section_record.h"

nlohmann::ordered_json BenchmarkEntries(const std::vector<SectionRecord>& records);
