#pragma once
// Matrices in the GLSL writer. An HLSL floatRxC is kept as GLSL matRxC,
// transposed, so that GLSL's m[r][c] is HLSL's element (r, c); a matrix
// with one row or one column is kept as a vector (or a float for 1x1),
// which GLSL's matrix operations do not take: the helpers here work on
// such values element by element.
#include <string>
#include <vector>

#include "types.h"

namespace hlsl {

// A matrix with one row or one column.
bool Degenerate(const Type& t);

// GLSL text of element (r, c) of a matrix value `x` of type `t`; a vector
// counts as one row.
std::string MatrixElement(const std::string& x, const Type& t, int r, int c);

// Code of a helper `RT name(XT a, YT b)` returning the HLSL product of a
// matrix `x` and a matrix `y` (y.rows == x.cols); the texts are the GLSL types.
std::string MatrixProductHelper(const std::string& name, const std::string& resultText, const Type& result,
                                const std::string& xText, const Type& x, const std::string& yText,
                                const Type& y);

// Code of a helper `TT name(FT a)` returning the upper-left `to` part of a
// matrix `from`.
std::string MatrixTruncateHelper(const std::string& name, const std::string& toText, const Type& to,
                                 const std::string& fromText, const Type& from);

// Body of a matrix constructor over parameters a0, a1, ... of `args`: GLSL
// takes a matrix argument only alone (and then as a sub-matrix), so each
// matrix argument is spread into its rows, which are the GLSL columns.
std::string MatrixConstructorBody(const std::string& resultText, const std::vector<Type>& args);

// Code of a helper `VT name(inout MT m, VT v)` that stores the components
// of `v` in the elements of matrix `m` that `swizzle` lists (row * 4 +
// column each) and returns v.
std::string MatrixPutHelper(const std::string& name, const std::string& matrixText, const Type& matrix,
                            const std::vector<int>& swizzle, const std::string& valueText, const Type& value);

}  // namespace hlsl
