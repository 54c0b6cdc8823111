#pragma once
// The adapter that D3DADAPTER_DEFAULT stood for, for the results context.
#include <optional>

#include "results/machine_context.h"

// None when the adapter list is empty or the choice is invalid.
std::optional<GraphicsFacts> ChosenAdapterFacts();
