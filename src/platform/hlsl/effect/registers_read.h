#pragma once
// How much of a uniform a shader reads, counted in Direct3D 9's constant
// registers: a scalar or vector takes one, a matrix one per column (one per
// row when row-major; one when it has one row), an array its elements one
// after the other, a struct its members. The reference compiler reserves a
// uniform only up to the last register the shader reads; callers that
// write registers need that count to find where the uniforms lie.
#include <vector>

#include "ast.h"

namespace hlsl {

// Registers of a value of type `t` laid out as above.
int RegisterCount(const Type& t, bool rowMajor);

// How many registers of `v`, from its first, the statements and
// expressions read: up to the last one a constant access reaches, or all
// of them when an access is not constant (a variable index, the whole
// value).
int RegistersRead(const Var& v, const std::vector<const Stmt*>& bodies,
                  const std::vector<const Expr*>& exprs);

}  // namespace hlsl
