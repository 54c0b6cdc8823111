#include "volume_texture.h"

#include <new>

#include "device.h"
#include "gl_objects.h"
#include "texture_storage.h"

namespace kd3d9 {

VolumeTexture* AsVolumeTexture(IDirect3DBaseTexture9* texture) {
    return dynamic_cast<VolumeTexture*>(texture);
}

VolumeTexture::VolumeTexture(Device* device, UINT width, UINT height, UINT depth, DWORD usage,
                             const FormatInfo* format, D3DPOOL pool)
    : device_(device),
      width_(width),
      height_(height),
      depth_(depth),
      usage_(usage),
      format_(format),
      pool_(pool) {
    device_->AddRef();
}

HRESULT VolumeTexture::Create(Device* device, UINT width, UINT height, UINT depth, DWORD usage,
                              D3DFORMAT format, D3DPOOL pool, VolumeTexture** out) {
    *out = nullptr;
    const FormatInfo* info = FindFormat(format);
    if (info == nullptr || FAILED(CheckPoolAndUsage(pool, usage))) return D3DERR_INVALIDCALL;
    if (!device->MakeCurrent()) return D3DERR_DEVICELOST;
    const UINT maxSize = GlLimit(GL_MAX_3D_TEXTURE_SIZE);
    if (width == 0 || height == 0 || depth == 0 || width > maxSize || height > maxSize || depth > maxSize)
        return D3DERR_INVALIDCALL;

    VolumeTexture* texture =
        new (std::nothrow) VolumeTexture(device, width, height, depth, usage, info, pool);
    if (texture == nullptr) return E_OUTOFMEMORY;
    HRESULT hr = D3D_OK;
    if (PoolHasHostCopy(pool)) {
        texture->rowPitch_ = HostPitch(width, info->bytesPerPixel);
        const size_t bytes = static_cast<size_t>(texture->rowPitch_) * height * depth;
        texture->host_.reset(new (std::nothrow) unsigned char[bytes]());
        if (!texture->host_) hr = E_OUTOFMEMORY;
    }
    if (SUCCEEDED(hr) && PoolHasGlTexture(pool)) {
        texture->texture_ = GenTexture();
        hr = WithTextureBound(*device, GL_TEXTURE_3D, texture->texture_, [&] {
            SetSingleLevelParameters(GL_TEXTURE_3D, *info);
            glTexImage3D(GL_TEXTURE_3D, 0, static_cast<GLint>(info->internalFormat),
                         static_cast<GLsizei>(width), static_cast<GLsizei>(height),
                         static_cast<GLsizei>(depth), 0, info->pixelFormat, info->pixelType, nullptr);
        });
        // A new texture reads zero, as the host copy does.
        if (SUCCEEDED(hr) && texture->host_) hr = texture->Upload();
    }
    if (FAILED(hr)) {
        texture->Release();
        return hr;
    }
    *out = texture;
    return D3D_OK;
}

VolumeTexture::~VolumeTexture() {
    if (texture_ != 0 && device_->MakeCurrent()) {
        device_->Gl().ForgetTexture(texture_);
        DeleteTexture(texture_);
    }
}

void VolumeTexture::Unreferenced() {
    Device* device = device_;
    delete this;
    device->Release();  // last: deleting the GL texture needs its context
}

HRESULT VolumeTexture::Upload() {
    return WithTextureBound(*device_, GL_TEXTURE_3D, texture_, [&] {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(rowPitch_ / format_->bytesPerPixel));
        glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, 0, static_cast<GLsizei>(width_),
                        static_cast<GLsizei>(height_), static_cast<GLsizei>(depth_), format_->pixelFormat,
                        format_->pixelType, host_.get());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    });
}

HRESULT VolumeTexture::GetDevice(IDirect3DDevice9** ppDevice) {
    if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *ppDevice = device_;
    return D3D_OK;
}

D3DRESOURCETYPE VolumeTexture::GetType() {
    return D3DRTYPE_VOLUMETEXTURE;
}

DWORD VolumeTexture::GetLevelCount() {
    return 1;
}

HRESULT VolumeTexture::GetLevelDesc(UINT Level, D3DVOLUME_DESC* pDesc) {
    if (Level != 0 || pDesc == nullptr) return D3DERR_INVALIDCALL;
    pDesc->Format = format_->format;
    pDesc->Type = D3DRTYPE_VOLUME;
    pDesc->Usage = usage_;
    pDesc->Pool = pool_;
    pDesc->Width = width_;
    pDesc->Height = height_;
    pDesc->Depth = depth_;
    return D3D_OK;
}

HRESULT VolumeTexture::LockBox(UINT Level, D3DLOCKED_BOX* pLockedVolume, const D3DBOX* pBox, DWORD Flags) {
    if (pLockedVolume == nullptr) return D3DERR_INVALIDCALL;
    pLockedVolume->pBits = nullptr;
    pLockedVolume->RowPitch = 0;
    pLockedVolume->SlicePitch = 0;
    if (Level != 0 || !host_ || locked_) return D3DERR_INVALIDCALL;
    const size_t slicePitch = static_cast<size_t>(rowPitch_) * height_;
    size_t offset = 0;
    if (pBox != nullptr) {
        if (pBox->Left >= pBox->Right || pBox->Top >= pBox->Bottom || pBox->Front >= pBox->Back ||
            pBox->Right > width_ || pBox->Bottom > height_ || pBox->Back > depth_)
            return D3DERR_INVALIDCALL;
        offset = pBox->Front * slicePitch + static_cast<size_t>(pBox->Top) * rowPitch_ +
                 static_cast<size_t>(pBox->Left) * format_->bytesPerPixel;
    }
    locked_ = true;
    lockedReadOnly_ = (Flags & D3DLOCK_READONLY) != 0;
    pLockedVolume->pBits = host_.get() + offset;
    pLockedVolume->RowPitch = static_cast<INT>(rowPitch_);
    pLockedVolume->SlicePitch = static_cast<INT>(slicePitch);
    return D3D_OK;
}

HRESULT VolumeTexture::UnlockBox(UINT Level) {
    if (Level != 0 || !locked_) return D3DERR_INVALIDCALL;
    locked_ = false;
    // A managed texture samples what was written once it is unlocked.
    if (texture_ == 0 || lockedReadOnly_) return D3D_OK;
    return Upload();
}

}  // namespace kd3d9
