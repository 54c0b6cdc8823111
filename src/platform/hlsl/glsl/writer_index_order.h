#pragma once
// Order of evaluation of `base[index]`: Direct3D 9's compiler evaluates the
// index before the base, GLSL the base first. When the order can show (the
// base calls a function or changes a variable), the writer passes both to a
// helper whose arguments GLSL evaluates left to right, index first.
#include <string>

#include "ast.h"

namespace hlsl {

// Whether evaluating `e` may change state: an assignment, ++/--, or a call
// of a function of the effect (intrinsics change nothing).
bool HasSideEffects(const Expr* e);

// Code of `RT name(IT i, <baseDeclaration>) { return b[i]; }`; the base
// parameter is named b.
std::string IndexFirstHelper(const std::string& name, const std::string& resultText,
                             const std::string& indexText, const std::string& baseDeclaration);

}  // namespace hlsl
