#pragma once
// The benchmark sections, in their fixed order.
#include "run_context.h"

// Runs the selected sections in their fixed order.
void RunSections(const RunContext& run);
