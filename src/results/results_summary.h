#pragma once
// The standard-output summary of results mode: one line per section (name
// with size, median time, GFLOP/s, the error figure that decides the
// verdict, verdict), then the count of checks.
#include <string>
#include <vector>

#include "results/section_record.h"

std::string ResultsSummary(const std::vector<SectionRecord>& records);

// Whether some section's verdict is FAILED.
bool AnyVerdictFailed(const std::vector<SectionRecord>& records);
