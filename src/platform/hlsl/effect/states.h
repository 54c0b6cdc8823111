#pragma once
// Names and values of the effect states a pass or a sampler_state block
// may set, read case-insensitively.
#include <cstdint>
#include <string>

#include "ast.h"
#include "hlsl/effect.h"

namespace hlsl {

enum class StateClass {
    Unknown,
    Render,   // a render state: canonical name and numeric value
    Shader,   // PixelShader, VertexShader
    Ignored,  // known states that do not matter here (texture stages, transforms, ...)
};

std::string Lower(const std::string& s);

// Classifies a pass state name (any case).
StateClass PassStateClass(const std::string& name);

// Resolves a render state's value. Fills `state` and returns true; on a bad
// value returns false and `error` says why.
bool RenderStateValue(const StateAssignment& a, RenderState& state, std::string& error);

// Applies one sampler_state entry (other than Texture) to `desc`.
// Returns false with `error` for an unknown state or value.
bool ApplySamplerState(const StateAssignment& a, SamplerDesc& desc, std::string& error);

// The value of a Direct3D 9 state enumeration constant, written as its C
// name (D3DBLEND_INVSRCALPHA, D3DCMP_LESSEQUAL, D3DCULL_NONE, ...), which
// effects use in global initialisers.
bool D3DStateConstant(const std::string& name, uint32_t& value);

}  // namespace hlsl
