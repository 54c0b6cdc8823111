#include "texture_storage.h"

#include "cube_texture.h"
#include "device.h"
#include "gl_objects.h"
#include "texture.h"
#include "volume_texture.h"

namespace kd3d9 {

HRESULT CheckPoolAndUsage(D3DPOOL pool, DWORD usage) {
    if ((usage & ~static_cast<DWORD>(D3DUSAGE_DYNAMIC)) != 0) return D3DERR_INVALIDCALL;
    // Direct3D keeps dynamic textures out of the managed pool.
    if ((usage & D3DUSAGE_DYNAMIC) != 0 && pool == D3DPOOL_MANAGED) return D3DERR_INVALIDCALL;
    switch (pool) {
    case D3DPOOL_DEFAULT:
    case D3DPOOL_MANAGED:
    case D3DPOOL_SYSTEMMEM:
    case D3DPOOL_SCRATCH: return D3D_OK;
    default: return D3DERR_INVALIDCALL;
    }
}

bool PoolHasHostCopy(D3DPOOL pool) {
    return pool != D3DPOOL_DEFAULT;
}

bool PoolHasGlTexture(D3DPOOL pool) {
    return pool == D3DPOOL_DEFAULT || pool == D3DPOOL_MANAGED;
}

HRESULT WithTextureBound(Device& device, GLenum target, GLuint texture, const std::function<void()>& work) {
    if (!device.MakeCurrent()) return D3DERR_DEVICELOST;
    ClearGlErrors();
    GlStateCache& gl = device.Gl();
    const GLuint passTexture = gl.BoundTexture(0);
    const GLenum passTarget = gl.BoundTarget(0);
    gl.BindTexture(0, texture, target);
    work();
    gl.BindTexture(0, passTexture, passTarget);
    const GLenum error = glGetError();
    if (error == GL_OUT_OF_MEMORY) return D3DERR_OUTOFVIDEOMEMORY;
    return error == GL_NO_ERROR ? D3D_OK : E_FAIL;
}

void SetSingleLevelParameters(GLenum target, const FormatInfo& format) {
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteriv(target, GL_TEXTURE_SWIZZLE_RGBA, format.swizzle);
}

UINT GlLimit(GLenum limit) {
    GLint value = 0;
    glGetIntegerv(limit, &value);
    return value > 0 ? static_cast<UINT>(value) : 0;
}

bool DescribeForSampling(IDirect3DBaseTexture9* texture, SampledTexture* out) {
    if (Texture* t = AsTexture(texture)) {
        *out = {t->OwningDevice(), t->GlTexture(), GL_TEXTURE_2D};
        return true;
    }
    if (VolumeTexture* v = AsVolumeTexture(texture)) {
        *out = {v->OwningDevice(), v->GlTexture(), GL_TEXTURE_3D};
        return true;
    }
    if (CubeTexture* c = AsCubeTexture(texture)) {
        *out = {c->OwningDevice(), c->GlTexture(), GL_TEXTURE_CUBE_MAP};
        return true;
    }
    return false;
}

}  // namespace kd3d9
