#pragma once
// What volume and cube textures share: which pools keep a host copy and
// which a GL texture, GL work on a texture bound to unit 0 with the result
// as a Direct3D code, and the kind of texture an effect sampler reads.
//
// MANAGED keeps both: locks write the host copy, unlocks upload it.
// SYSTEMMEM and SCRATCH are host memory only (they sample as nothing);
// DEFAULT is GL memory only and does not lock.
#include <epoxy/gl.h>

#include <functional>

#include "d3d9.h"
#include "formats.h"

namespace kd3d9 {

class Device;

// Pool and usage of a volume or cube texture: D3D_OK or D3DERR_INVALIDCALL.
HRESULT CheckPoolAndUsage(D3DPOOL pool, DWORD usage);
bool PoolHasHostCopy(D3DPOOL pool);
bool PoolHasGlTexture(D3DPOOL pool);

// Runs `work` with `texture` bound to `target` on the active unit 0, then
// gives unit 0 back what a pass had bound there. GL errors become
// D3DERR_OUTOFVIDEOMEMORY (out of memory) or E_FAIL.
HRESULT WithTextureBound(Device& device, GLenum target, GLuint texture, const std::function<void()>& work);

// One level, point filtering, and the format's channel swizzle.
void SetSingleLevelParameters(GLenum target, const FormatInfo& format);

// The largest edge GL allows for `limit` (GL_MAX_3D_TEXTURE_SIZE, ...).
UINT GlLimit(GLenum limit);

// What an effect needs to sample a texture of any kind.
struct SampledTexture {
    Device* device = nullptr;
    GLuint texture = 0;  // 0: host memory only, samples as nothing
    GLenum target = GL_TEXTURE_2D;
};

// A bit for each kind of texture a sampler reads, by its GL target
// (GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP).
inline unsigned ReadKind(GLenum target) {
    return target == GL_TEXTURE_3D ? 2u : target == GL_TEXTURE_CUBE_MAP ? 4u : 1u;
}

// False when `texture` is no texture of this stand-in.
bool DescribeForSampling(IDirect3DBaseTexture9* texture, SampledTexture* out);

}  // namespace kd3d9
