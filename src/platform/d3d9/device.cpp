/*
 * Implements the device on one EGL/GL context. Init creates the context, compiles the fixed vertex
 * shader that effect passes without their own link against, prepares vertex arrays and makes the
 * back buffer the render target. Render states are kept in an array and only marked dirty here, so
 * GL sees them at the next draw. Render targets are held through private texture references, which
 * SetTarget swaps. Every method issuing GL calls first makes the context current and reports a
 * lost device when it cannot.
 */
#include "device.h"

#include <new>

#include "hlsl/glsl_interface.h"
#include "gl_objects.h"
#include "texture.h"
#include "vertex_mapping.h"

namespace kd3d9 {

namespace {

// Render states as a new device has them; culling is off, since every draw
// of the program is a screen-aligned primitive.
void DefaultRenderStates(DWORD* states) {
    // States not set below stay 0, since the array is zero-initialised.
    states[D3DRS_ZENABLE] = FALSE;  // no depth buffer
    states[D3DRS_FILLMODE] = D3DFILL_SOLID;
    states[D3DRS_SHADEMODE] = D3DSHADE_GOURAUD;
    states[D3DRS_ZWRITEENABLE] = TRUE;
    states[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    states[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    states[D3DRS_CULLMODE] = D3DCULL_NONE;
    states[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    states[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    states[D3DRS_LIGHTING] = TRUE;
    states[D3DRS_MULTISAMPLEANTIALIAS] = TRUE;
    states[D3DRS_COLORWRITEENABLE] = D3DCOLORWRITEENABLE_RED | D3DCOLORWRITEENABLE_GREEN |
                                     D3DCOLORWRITEENABLE_BLUE | D3DCOLORWRITEENABLE_ALPHA;
    states[D3DRS_BLENDOP] = D3DBLENDOP_ADD;
}

}  // namespace

Device* AsDevice(IDirect3DDevice9* device) {
    // This yields null for an interface pointer that is not this class's object.
    return dynamic_cast<Device*>(device);
}

Device::Device(Direct3D9* parent) : parent_(parent) {
    // The parent stays alive as long as the device; the destructor releases it.
    parent_->AddRef();
    DefaultRenderStates(renderStates_);
}

HRESULT Device::Create(Direct3D9* parent, UINT width, UINT height, D3DFORMAT backBufferFormat, Device** out) {
    *out = nullptr;
    Device* device = new (std::nothrow) Device(parent);
    if (device == nullptr) return E_OUTOFMEMORY;
    const HRESULT hr = device->Init(width, height, backBufferFormat);
    if (FAILED(hr)) {
        // The destructor copes with a partly built device: it frees GL objects only when a context
        // exists and can be made current.
        device->Release();
        return hr;
    }
    *out = device;
    return D3D_OK;
}

HRESULT Device::Init(UINT width, UINT height, D3DFORMAT backBufferFormat) {
    const EGLDisplay display = Adapter().display;
    context_ = CreateGlContext(display);
    if (context_ == EGL_NO_CONTEXT) return D3DERR_NOTAVAILABLE;
    if (!MakeCurrent()) return D3DERR_NOTAVAILABLE;

    vertexShader_ = CreateShader(GL_VERTEX_SHADER);
    const char* const source = hlsl::kFixedVertexProgram;
    glShaderSource(vertexShader_, 1, &source, nullptr);
    glCompileShader(vertexShader_);
    GLint compiled = GL_FALSE;
    glGetShaderiv(vertexShader_, GL_COMPILE_STATUS, &compiled);
    // A failed compile returns with vertexShader_ still set; the destructor deletes it.
    if (!compiled) return E_FAIL;

    // Each slot's layout is 4 position floats followed by 2 texture-coordinate floats,
    // kMappedVertexFloats floats per vertex, so the texture coordinates start 16 bytes in.
    for (VertexSlot& slot : vertexSlots_) {
        slot.vertexArray = GenVertexArray();
        slot.buffer = GenBuffer();
        glBindVertexArray(slot.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, slot.buffer);
        glEnableVertexAttribArray(hlsl::kPositionAttribute);
        glEnableVertexAttribArray(hlsl::kTexCoordAttribute);
        const GLsizei stride = static_cast<GLsizei>(kMappedVertexFloats * sizeof(float));
        glVertexAttribPointer(hlsl::kPositionAttribute, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
        glVertexAttribPointer(hlsl::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(4 * sizeof(float)));
    }
    rawVertexArray_ = GenVertexArray();
    rawBuffer_ = GenBuffer();
    // The loop left the last slot bound through raw GL calls; binding it through gl_ makes the
    // cache's record match that binding.
    gl_.BindVertexArray(vertexSlots_[kVertexSlots - 1].vertexArray);
    // Depth testing is off to match the default ZENABLE FALSE, since there is no depth buffer.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);

    HRESULT hr = Texture::Create(this, width, height, 1, D3DUSAGE_RENDERTARGET, backBufferFormat,
                                 D3DPOOL_DEFAULT, true, &backBuffer_);
    if (FAILED(hr)) return hr;
    // From here the back buffer holds two private references: backBuffer_'s and target_'s.
    SetTarget(backBuffer_);
    return D3D_OK;
}

Device::~Device() {
    if (context_ != EGL_NO_CONTEXT) {
        if (MakeCurrent()) {
            // Dropping target_ first leaves the back buffer with only its own reference, which the
            // next line releases.
            SetTarget(nullptr);
            if (backBuffer_ != nullptr) backBuffer_->ReleasePrivate();
            for (VertexSlot& slot : vertexSlots_) {
                DeleteBuffer(slot.buffer);
                DeleteVertexArray(slot.vertexArray);
            }
            DeleteBuffer(rawBuffer_);
            DeleteVertexArray(rawVertexArray_);
            DeleteShader(vertexShader_);
        }
        // This runs even when MakeCurrent failed, so objects that could not be deleted
        // individually go with the context.
        DestroyGlContext(Adapter().display, context_);  // frees whatever is left with it
    }
    parent_->Release();
}

bool Device::MakeCurrent() {
    return MakeContextCurrent(Adapter().display, context_);
}

HRESULT Device::GetDirect3D(IDirect3D9** ppD3D9) {
    if (ppD3D9 == nullptr) return D3DERR_INVALIDCALL;
    parent_->AddRef();
    *ppD3D9 = parent_;
    return D3D_OK;
}

// Nothing is shown; Present returns once every command issued before it has
// completed, so that a timed interval ending here covers the GPU work.
HRESULT Device::Present(const RECT*, const RECT*, HWND, const RGNDATA*) {
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    WaitForCard();
    return D3D_OK;
}

// glFinish alone does not hold on every driver (on zink over lavapipe it
// returns while the draws still run). A fence waited on with a flush covers
// every command issued so far; reading one texel of the current target back
// then cannot complete before the draws into it have, whatever the driver
// makes of fences.
void Device::WaitForCard() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (fence != nullptr) {
        constexpr GLuint64 kSecond = 1000000000;
        GLenum status = GL_TIMEOUT_EXPIRED;
        while (status == GL_TIMEOUT_EXPIRED) status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        glDeleteSync(fence);
    } else {
        glFinish();
    }
    // Without a render target there is nothing to read back, and the fence (or glFinish) is the
    // only wait.
    if (target_ == nullptr) return;
    float texel[4];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_->GlFramebuffer());
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_FLOAT, texel);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

HRESULT Device::BeginScene() {
    // Scenes do not nest: a second BeginScene fails until EndScene.
    if (inScene_) return D3DERR_INVALIDCALL;
    inScene_ = true;
    return D3D_OK;
}

HRESULT Device::EndScene() {
    if (!inScene_) return D3DERR_INVALIDCALL;
    inScene_ = false;
    if (MakeCurrent()) glFlush();
    return D3D_OK;
}

void Device::SetTarget(Texture* target) {
    // Setting the current target again does nothing. A null target leaves the framebuffer binding
    // and viewport as they were.
    if (target == target_) return;
    if (target != nullptr) target->AddRefPrivate();
    Texture* old = target_;
    target_ = target;
    if (target != nullptr) {
        gl_.BindDrawFramebuffer(target->GlFramebuffer());
        // Direct3D resets the viewport to the whole of a new target.
        glViewport(0, 0, static_cast<GLsizei>(target->Width()), static_cast<GLsizei>(target->Height()));
    }
    if (old != nullptr) old->ReleasePrivate();
}

HRESULT Device::SetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget) {
    if (RenderTargetIndex != 0)  // one simultaneous target
        return pRenderTarget == nullptr && RenderTargetIndex < 4 ? D3D_OK : D3DERR_INVALIDCALL;
    Surface* surface = AsSurface(pRenderTarget);
    if (surface == nullptr) return D3DERR_INVALIDCALL;
    Texture* texture = surface->Container();
    // A surface of another device's texture, or of one not created as a render target, is refused.
    if (texture->OwningDevice() != this || !texture->IsRenderTarget()) return D3DERR_INVALIDCALL;
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    SetTarget(texture);
    return D3D_OK;
}

HRESULT Device::GetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget) {
    if (ppRenderTarget == nullptr) return D3DERR_INVALIDCALL;
    *ppRenderTarget = nullptr;
    if (RenderTargetIndex >= 4) return D3DERR_INVALIDCALL;
    // Indices 1 to 3 never hold a target, so they report not found rather than invalid.
    if (RenderTargetIndex != 0 || target_ == nullptr) return D3DERR_NOTFOUND;
    return target_->GetSurfaceLevel(0, ppRenderTarget);
}

HRESULT Device::Clear(DWORD Count, const D3DRECT* pRects, DWORD Flags, D3DCOLOR Color, float, DWORD) {
    if (Count != 0 && pRects == nullptr) return D3DERR_INVALIDCALL;
    // There is no depth or stencil buffer to clear.
    if ((Flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0) return D3DERR_INVALIDCALL;
    // Without the target flag, or without a target, nothing is cleared and the call still
    // succeeds.
    if ((Flags & D3DCLEAR_TARGET) == 0 || target_ == nullptr) return D3D_OK;
    if (!MakeCurrent()) return D3DERR_DEVICELOST;
    gl_.BindDrawFramebuffer(target_->GlFramebuffer());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    statesDirty_ = true;  // the colour mask of the render states comes back at the next draw
    glClearColor(((Color >> 16) & 0xFF) / 255.0f, ((Color >> 8) & 0xFF) / 255.0f, (Color & 0xFF) / 255.0f,
                 ((Color >> 24) & 0xFF) / 255.0f);
    if (Count == 0) {
        glClear(GL_COLOR_BUFFER_BIT);
        return D3D_OK;
    }
    const LONG w = static_cast<LONG>(target_->Width());
    const LONG h = static_cast<LONG>(target_->Height());
    glEnable(GL_SCISSOR_TEST);
    for (DWORD i = 0; i < Count; ++i) {
        // Screen rows are GL window rows: no flip.
        const LONG x1 = pRects[i].x1 < 0 ? 0 : pRects[i].x1;
        const LONG y1 = pRects[i].y1 < 0 ? 0 : pRects[i].y1;
        const LONG x2 = pRects[i].x2 > w ? w : pRects[i].x2;
        const LONG y2 = pRects[i].y2 > h ? h : pRects[i].y2;
        if (x1 >= x2 || y1 >= y2) continue;
        glScissor(x1, y1, x2 - x1, y2 - y1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    return D3D_OK;
}

HRESULT Device::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value) {
    // Only indices inside renderStates_ are accepted.
    if (State < 0 || State >= kRenderStateCount) return D3DERR_INVALIDCALL;
    // Only a changed value marks the states dirty. alphaTestUsed_ stays true once set, even after
    // alpha testing is turned off again.
    if (renderStates_[State] != Value) {
        renderStates_[State] = Value;
        statesDirty_ = true;
        if (State == D3DRS_ALPHATESTENABLE && Value != FALSE) alphaTestUsed_ = true;
    }
    return D3D_OK;
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE State, DWORD* pValue) {
    if (pValue == nullptr || State < 0 || State >= kRenderStateCount) return D3DERR_INVALIDCALL;
    *pValue = renderStates_[State];
    return D3D_OK;
}

void Device::ForgetProgram(GLuint program) {
    // The cache forgets the program first; a pass that still runs it is ended by setting the pass
    // program back to 0.
    gl_.ForgetProgram(program);
    if (passProgram_ == program) SetPassProgram(0, false);
}

}  // namespace kd3d9
