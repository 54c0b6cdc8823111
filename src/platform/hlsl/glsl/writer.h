#pragma once
// Writes a pass's shaders as GLSL 330 core fragment and vertex shaders.
#include <vector>

#include "ast.h"
#include "diagnostics.h"
#include "hlsl/effect.h"

namespace hlsl {

enum class ShaderStage { Pixel, Vertex };

// Writes the pass's shader of `stage` (fragmentGlsl or vertexGlsl) and adds
// the uniforms and samplers it reads to the pass's bindings.
// `entry` is the checked entry function, `uniformArgs` the compile
// arguments (checked, converted to the entry's uniform parameter types, in
// order). Fills out.fragmentGlsl, out.uniforms and out.samplers; returns
// false after reporting what cannot be translated.
bool WriteGlsl(const Module& module, ShaderStage stage, const Function& entry,
               const std::vector<Expr*>& uniformArgs, Loc at, Diagnostics& diag, PassDesc& out);

}  // namespace hlsl
