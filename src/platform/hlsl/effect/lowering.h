#pragma once
// Lowering: the checked module to the effect description the Direct3D 9
// stand-in consumes (parameters with initial values, samplers with their
// states, techniques and passes with their GLSL).
#include "ast.h"
#include "checker.h"
#include "diagnostics.h"
#include "hlsl/effect.h"

namespace hlsl {

// Runs after a check without errors. Reports what only lowering finds
// (initial values that are not constant, constructs GLSL cannot express).
Effect LowerEffect(const Module& module, const Checker& checker, Diagnostics& diag);

}  // namespace hlsl
