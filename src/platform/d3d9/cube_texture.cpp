/*
 * Implements a cube texture with a single level. Create checks the format, the pool and usage
 * pair, and the edge against GL's cube-map limit. When the pool keeps a host copy, it allocates
 * six zeroed faces back to back. When the pool has a GL texture, it makes a cube map of six empty
 * faces and uploads the zeroed copy into it. LockRect hands out a pointer into one face of the
 * host copy, and UnlockRect sends that whole face to GL. A device reference is taken in the
 * constructor and given back in Unreferenced.
 */
#include "cube_texture.h"

#include <new>

#include "device.h"
#include "gl_objects.h"
#include "texture_storage.h"

namespace kd3d9 {

namespace {

// This relies on the six face values being consecutive. The face value is also used as an index
// into the six-entry lock arrays and to pick the face's offset in the host copy, so the check must
// pass before either use.
bool ValidFace(D3DCUBEMAP_FACES face) {
    return face >= D3DCUBEMAP_FACE_POSITIVE_X && face <= D3DCUBEMAP_FACE_NEGATIVE_Z;
}

}  // namespace

// Gives null for any base texture that is not a CubeTexture, and for null as well.
CubeTexture* AsCubeTexture(IDirect3DBaseTexture9* texture) {
    return dynamic_cast<CubeTexture*>(texture);
}

// The device reference taken here is the one Unreferenced releases.
CubeTexture::CubeTexture(Device* device, UINT edge, DWORD usage, const FormatInfo* format, D3DPOOL pool)
    : device_(device), edge_(edge), usage_(usage), format_(format), pool_(pool) {
    device_->AddRef();
}

HRESULT CubeTexture::Create(Device* device, UINT edge, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                            CubeTexture** out) {
    *out = nullptr;
    const FormatInfo* info = FindFormat(format);
    if (info == nullptr || FAILED(CheckPoolAndUsage(pool, usage))) return D3DERR_INVALIDCALL;
    if (!device->MakeCurrent()) return D3DERR_DEVICELOST;
    // A zero edge, or one beyond the GL cube-map size limit, is refused only after the context has
    // been made current.
    if (edge == 0 || edge > GlLimit(GL_MAX_CUBE_MAP_TEXTURE_SIZE)) return D3DERR_INVALIDCALL;

    // The new texture starts with one reference, so a failure below can delete it with a single
    // Release.
    CubeTexture* texture = new (std::nothrow) CubeTexture(device, edge, usage, info, pool);
    if (texture == nullptr) return E_OUTOFMEMORY;
    HRESULT hr = D3D_OK;
    if (PoolHasHostCopy(pool)) {
        // FaceBytes is pitch times edge, so face n begins n * FaceBytes into host_; the trailing
        // () zero-fills all six faces.
        texture->pitch_ = HostPitch(edge, info->bytesPerPixel);
        texture->host_.reset(new (std::nothrow) unsigned char[texture->FaceBytes() * kFaces]());
        if (!texture->host_) hr = E_OUTOFMEMORY;
    }
    // The GL texture is only made when the host copy, if the pool wants one, was allocated.
    if (SUCCEEDED(hr) && PoolHasGlTexture(pool)) {
        texture->texture_ = GenTexture();
        hr = WithTextureBound(*device, GL_TEXTURE_CUBE_MAP, texture->texture_, [&] {
            SetSingleLevelParameters(GL_TEXTURE_CUBE_MAP, *info);
            for (int face = 0; face < kFaces; ++face)
                glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0,
                             static_cast<GLint>(info->internalFormat), static_cast<GLsizei>(edge),
                             static_cast<GLsizei>(edge), 0, info->pixelFormat, info->pixelType, nullptr);
        });
        // A new texture reads zero, as the host copy does.
        for (int face = 0; face < kFaces && SUCCEEDED(hr) && texture->host_; ++face)
            hr = texture->Upload(face);
    }
    // Releasing the only reference goes through Unreferenced, which deletes whatever GL texture
    // was made and drops the device reference.
    if (FAILED(hr)) {
        texture->Release();
        return hr;
    }
    *out = texture;
    return D3D_OK;
}

// The GL name is deleted only when the context can be made current, and it is removed from the
// device's GL state record first.
CubeTexture::~CubeTexture() {
    if (texture_ != 0 && device_->MakeCurrent()) {
        device_->Gl().ForgetTexture(texture_);
        DeleteTexture(texture_);
    }
}

// The pointer is copied because device_ is gone once this object is deleted.
void CubeTexture::Unreferenced() {
    Device* device = device_;
    delete this;
    device->Release();  // last: deleting the GL texture needs its context
}

// The row length in pixels lets GL step over padded rows; for example, edge 10, 4-byte pixels and
// a 64-byte pitch give a row length of 16, and only 10 pixels of each row are read. It is reset to
// 0 so later uploads read tightly packed rows.
HRESULT CubeTexture::Upload(int face) {
    return WithTextureBound(*device_, GL_TEXTURE_CUBE_MAP, texture_, [&] {
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch_ / format_->bytesPerPixel));
        glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, 0, 0,
                        static_cast<GLsizei>(edge_), static_cast<GLsizei>(edge_), format_->pixelFormat,
                        format_->pixelType, host_.get() + FaceBytes() * static_cast<size_t>(face));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    });
}

// The caller gets its own reference and must release it.
HRESULT CubeTexture::GetDevice(IDirect3DDevice9** ppDevice) {
    if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *ppDevice = device_;
    return D3D_OK;
}

D3DRESOURCETYPE CubeTexture::GetType() {
    return D3DRTYPE_CUBETEXTURE;
}

DWORD CubeTexture::GetLevelCount() {
    return 1;
}

// Only level 0 exists, and both its width and height are the edge.
HRESULT CubeTexture::GetLevelDesc(UINT Level, D3DSURFACE_DESC* pDesc) {
    if (Level != 0 || pDesc == nullptr) return D3DERR_INVALIDCALL;
    pDesc->Format = format_->format;
    pDesc->Type = D3DRTYPE_SURFACE;
    pDesc->Usage = usage_;
    pDesc->Pool = pool_;
    pDesc->MultiSampleType = D3DMULTISAMPLE_NONE;
    pDesc->MultiSampleQuality = 0;
    pDesc->Width = edge_;
    pDesc->Height = edge_;
    return D3D_OK;
}

HRESULT CubeTexture::LockRect(D3DCUBEMAP_FACES FaceType, UINT Level, D3DLOCKED_RECT* pLockedRect,
                              const RECT* pRect, DWORD Flags) {
    if (pLockedRect == nullptr) return D3DERR_INVALIDCALL;
    // The output is cleared before the other checks, so any refused lock hands back a null
    // pointer.
    pLockedRect->pBits = nullptr;
    pLockedRect->Pitch = 0;
    // Locking needs a host copy, and each face can hold only one lock at a time.
    if (!ValidFace(FaceType) || Level != 0 || !host_ || locked_[FaceType]) return D3DERR_INVALIDCALL;
    size_t offset = FaceBytes() * static_cast<size_t>(FaceType);
    if (pRect != nullptr) {
        // The rectangle must be non-empty and inside the face; right and bottom are exclusive, so
        // right may equal the edge.
        if (pRect->left < 0 || pRect->top < 0 || pRect->left >= pRect->right || pRect->top >= pRect->bottom ||
            static_cast<UINT>(pRect->right) > edge_ || static_cast<UINT>(pRect->bottom) > edge_)
            return D3DERR_INVALIDCALL;
        // For example, top 2 and left 3 with 4-byte pixels and a 64-byte pitch give face offset +
        // 128 + 12 = face offset + 140.
        offset += static_cast<size_t>(pRect->top) * pitch_ +
                  static_cast<size_t>(pRect->left) * format_->bytesPerPixel;
    }
    locked_[FaceType] = true;
    // A read-only lock is remembered so that unlocking skips the upload.
    lockedReadOnly_[FaceType] = (Flags & D3DLOCK_READONLY) != 0;
    pLockedRect->pBits = host_.get() + offset;
    pLockedRect->Pitch = static_cast<INT>(pitch_);
    return D3D_OK;
}

HRESULT CubeTexture::UnlockRect(D3DCUBEMAP_FACES FaceType, UINT Level) {
    // An unlock needs a matching lock on the same face.
    if (!ValidFace(FaceType) || Level != 0 || !locked_[FaceType]) return D3DERR_INVALIDCALL;
    locked_[FaceType] = false;
    // A managed texture samples what was written once it is unlocked.
    if (texture_ == 0 || lockedReadOnly_[FaceType]) return D3D_OK;
    // The whole face is uploaded, not just the rectangle that was locked.
    return Upload(FaceType);
}

}  // namespace kd3d9
