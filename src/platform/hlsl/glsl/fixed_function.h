#pragma once
// The pixel stage of a pass without a pixel shader of its own
// (`PixelShader = NULL;` or none named): Direct3D 9's fixed-function texture
// blending with its default stage states.
#include <vector>

#include "ast.h"
#include "checker.h"
#include "hlsl/effect.h"

namespace hlsl {

// Writes pass.fragmentGlsl for the fixed-function stage of `p` and binds
// the texture of stage 0 when the pass names one (`Texture[0] = <t>;` or
// `Sampler[0] = <s>;`). A stage-0 texture named by `Texture[0]` gets a
// sampler description of its own, added to `samplers`, with the pass's
// stage-0 sampler states (`MinFilter[0] = Linear;`, ...).
void WriteFixedFunctionPixel(const Pass& p, const Checker& checker, std::vector<SamplerDesc>& samplers,
                             PassDesc& pass);

// False for a pass state that would change fixed-function blending in a way
// the stage does not follow: the texture-stage operations and arguments, and
// a texture or sampler on another stage than 0.
bool FixedFunctionApplies(const StateAssignment& a);

}  // namespace hlsl
