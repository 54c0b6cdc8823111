#pragma once
// IDirect3DVolumeTexture9 with one level: a GL 3D texture, a host copy with
// 64-byte row pitch, or both (see texture_storage.h for the pools).
// The texture holds its device while referenced.
#include <epoxy/gl.h>

#include <memory>

#include "com_object.h"
#include "d3d9.h"
#include "formats.h"

namespace kd3d9 {

class Device;

class VolumeTexture final : public ComObject<IDirect3DVolumeTexture9> {
public:
    static HRESULT Create(Device* device, UINT width, UINT height, UINT depth, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool, VolumeTexture** out);

    HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** ppDevice) override;
    D3DRESOURCETYPE STDMETHODCALLTYPE GetType() override;
    DWORD STDMETHODCALLTYPE GetLevelCount() override;
    HRESULT STDMETHODCALLTYPE GetLevelDesc(UINT Level, D3DVOLUME_DESC* pDesc) override;
    HRESULT STDMETHODCALLTYPE LockBox(UINT Level, D3DLOCKED_BOX* pLockedVolume, const D3DBOX* pBox,
                                      DWORD Flags) override;
    HRESULT STDMETHODCALLTYPE UnlockBox(UINT Level) override;

    Device* OwningDevice() const { return device_; }
    GLuint GlTexture() const { return texture_; }

private:
    VolumeTexture(Device* device, UINT width, UINT height, UINT depth, DWORD usage, const FormatInfo* format,
                  D3DPOOL pool);
    ~VolumeTexture() override;
    void Unreferenced() override;
    HRESULT Upload();

    Device* device_;
    UINT width_, height_, depth_;
    DWORD usage_;
    const FormatInfo* format_;
    D3DPOOL pool_;
    GLuint texture_ = 0;
    std::unique_ptr<unsigned char[]> host_;
    UINT rowPitch_ = 0;
    bool locked_ = false;
    bool lockedReadOnly_ = false;
};

VolumeTexture* AsVolumeTexture(IDirect3DBaseTexture9* texture);

}  // namespace kd3d9
