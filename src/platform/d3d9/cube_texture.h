#pragma once
// IDirect3DCubeTexture9 with one level: a GL cube map, a host copy of the six
// faces with 64-byte row pitch, or both (see texture_storage.h for the pools).
// Direct3D's faces (+X, -X, +Y, -Y, +Z, -Z) are GL's in the same order, and
// memory row 0 of a face is its top (v = 0) in both, so faces upload as
// they are. The texture holds its device while referenced.
#include <epoxy/gl.h>

#include <memory>

#include "com_object.h"
#include "d3d9.h"
#include "formats.h"

namespace kd3d9 {

class Device;

class CubeTexture final : public ComObject<IDirect3DCubeTexture9> {
public:
    static HRESULT Create(Device* device, UINT edge, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          CubeTexture** out);

    HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** ppDevice) override;
    D3DRESOURCETYPE STDMETHODCALLTYPE GetType() override;
    DWORD STDMETHODCALLTYPE GetLevelCount() override;
    HRESULT STDMETHODCALLTYPE GetLevelDesc(UINT Level, D3DSURFACE_DESC* pDesc) override;
    HRESULT STDMETHODCALLTYPE LockRect(D3DCUBEMAP_FACES FaceType, UINT Level, D3DLOCKED_RECT* pLockedRect,
                                       const RECT* pRect, DWORD Flags) override;
    HRESULT STDMETHODCALLTYPE UnlockRect(D3DCUBEMAP_FACES FaceType, UINT Level) override;

    Device* OwningDevice() const { return device_; }
    GLuint GlTexture() const { return texture_; }

private:
    static constexpr int kFaces = 6;
    CubeTexture(Device* device, UINT edge, DWORD usage, const FormatInfo* format, D3DPOOL pool);
    ~CubeTexture() override;
    void Unreferenced() override;
    size_t FaceBytes() const { return static_cast<size_t>(pitch_) * edge_; }
    HRESULT Upload(int face);

    Device* device_;
    UINT edge_;
    DWORD usage_;
    const FormatInfo* format_;
    D3DPOOL pool_;
    GLuint texture_ = 0;
    std::unique_ptr<unsigned char[]> host_;  // six faces, one after the other
    UINT pitch_ = 0;
    bool locked_[kFaces] = {};
    bool lockedReadOnly_[kFaces] = {};
};

CubeTexture* AsCubeTexture(IDirect3DBaseTexture9* texture);

}  // namespace kd3d9
