/*
 * Implements ID3DXEffect over a compiled hlsl::Effect. Create builds the GL programs and samplers
 * through Build. The setters store values in parameters_ and call Touch. UploadUniforms then
 * resends a parameter only when its version differs from the one its slot last sent. The calls run
 * in the order Begin, then BeginPass, CommitChanges and EndPass for each pass, then End. BeginPass
 * applies the pass's render states, program, samplers and uniforms, and End restores the saved
 * states. Handles are the c_str pointers of the stored parameter and technique names. A device
 * reference is held from construction until after deletion.
 */
#include "d3dx_effect.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "d3dx_internal.h"
#include "gl_objects.h"

namespace kd3d9 {

namespace {

// Which glUniformN*v sets a vector of `columns` components: 1 to 3 as
// themselves, anything else as 4.
int VectorSetter(int columns) {
    // This gives the index into the glUniform{1..4} setter tables; for example, 2 columns give 1
    // (glUniform2*v), while 0 or 5 columns give 3 (the 4-component setter).
    return columns >= 1 && columns <= 3 ? columns - 1 : 3;
}

}  // namespace

Effect::Effect(Device* device) : device_(device) {
    // This reference is released in Unreferenced, after the effect's GL objects are deleted.
    device_->AddRef();
}

HRESULT Effect::Create(Device* device, const hlsl::Effect& desc, const std::string& fileName,
                       std::string& errors, Effect** out) {
    *out = nullptr;
    // A lost context fails before anything is allocated.
    if (!device->MakeCurrent()) return D3DERR_DEVICELOST;
    Effect* effect = new (std::nothrow) Effect(device);
    if (effect == nullptr) return E_OUTOFMEMORY;
    bool built = false;
    try {
        // A bad_alloc thrown from Build becomes E_OUTOFMEMORY; the Release below deletes the
        // partly built effect through its destructor.
        built = effect->Build(desc, fileName, errors);
    } catch (const std::bad_alloc&) {
        effect->Release();
        return E_OUTOFMEMORY;
    }
    if (!built) {
        effect->Release();
        return E_FAIL;
    }
    *out = effect;
    return D3D_OK;
}

// The compiler text is appended whether or not creation succeeded. *ppEffect stays null on failure
// because Create clears its output first.
HRESULT CreateEffectFromDescription(IDirect3DDevice9* device, const hlsl::Effect& effect,
                                    const std::string& fileName, ID3DXEffect** ppEffect,
                                    std::string* errors) {
    if (ppEffect == nullptr) return D3DERR_INVALIDCALL;
    *ppEffect = nullptr;
    Device* dev = AsDevice(device);
    // Only a device made by this library can own an effect.
    if (dev == nullptr) return D3DERR_INVALIDCALL;
    std::string text;
    Effect* created = nullptr;
    const HRESULT hr = Effect::Create(dev, effect, fileName, text, &created);
    if (errors != nullptr) {
        // If appending the messages runs out of memory, they are dropped so that the creation
        // result still stands.
        try {
            *errors += text;
        } catch (const std::bad_alloc&) {}
    }
    *ppEffect = created;
    return hr;
}

Effect::~Effect() {
    // Ending an open Begin first restores the render states it saved.
    if (begun_) End();
    for (Parameter& p : parameters_)
        if (p.texture != nullptr) p.texture->Release();
    // GL objects are deleted only if the context can be made current, and the device forgets each
    // one before it is deleted.
    if (device_->MakeCurrent()) {
        for (Sampler& s : samplers_) {
            device_->Gl().ForgetSampler(s.object);
            DeleteSampler(s.object);
        }
        for (Technique& t : techniques_)
            for (Pass& p : t.passes) {
                device_->ForgetProgram(p.program);
                DeleteProgram(p.program);
            }
    }
}

void Effect::Unreferenced() {
    Device* device = device_;
    delete this;
    // The device pointer was copied before delete, because device_ is unreadable afterwards.
    device->Release();  // last: the effect's GL objects need its context
}

HRESULT Effect::GetDevice(LPDIRECT3DDEVICE9* ppDevice) {
    if (ppDevice == nullptr) return D3DERR_INVALIDCALL;
    device_->AddRef();
    *ppDevice = device_;
    return D3D_OK;
}

// Pointer identity is tried first, then the handle is read as a name. A technique's handle is
// refused before the name comparison, so a technique handle passed to SetFloat gives -1 even if a
// parameter has the same name. The last loop reads the handle as a NUL-terminated string.
int Effect::FindParameter(D3DXHANDLE handle) const {
    if (handle == nullptr) return -1;
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (handle == parameters_[i].desc.name.c_str()) return static_cast<int>(i);
    for (const Technique& t : techniques_)
        if (handle == t.name.c_str()) return -1;  // a technique's handle
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].desc.name == handle) return static_cast<int>(i);
    return -1;
}

// This mirrors FindParameter: technique pointers are tried first, a parameter's handle is refused,
// and then names are compared.
int Effect::FindTechnique(D3DXHANDLE handle) const {
    if (handle == nullptr) return -1;
    for (size_t i = 0; i < techniques_.size(); ++i)
        if (handle == techniques_[i].name.c_str()) return static_cast<int>(i);
    for (const Parameter& p : parameters_)
        if (handle == p.desc.name.c_str()) return -1;  // a parameter's handle
    for (size_t i = 0; i < techniques_.size(); ++i)
        if (techniques_[i].name == handle) return static_cast<int>(i);
    return -1;
}

D3DXHANDLE Effect::GetParameterByName(D3DXHANDLE hParameter, LPCSTR pName) {
    // Only top-level parameters: there are no structure members to look into.
    if (hParameter != nullptr || pName == nullptr) return nullptr;
    for (const Parameter& p : parameters_)
        if (p.desc.name == pName) return p.desc.name.c_str();
    return nullptr;
}

D3DXHANDLE Effect::GetTechniqueByName(LPCSTR pName) {
    if (pName == nullptr) return nullptr;
    for (const Technique& t : techniques_)
        if (t.name == pName) return t.name.c_str();
    return nullptr;
}

bool Effect::IsNumeric(const Parameter& p) const {
    return p.desc.type == hlsl::ParameterType::Float || p.desc.type == hlsl::ParameterType::Int ||
           p.desc.type == hlsl::ParameterType::Bool;
}

HRESULT Effect::SetFloat(D3DXHANDLE hParameter, FLOAT f) {
    const int index = FindParameter(hParameter);
    if (index < 0) return D3DERR_INVALIDCALL;
    Parameter& p = parameters_[static_cast<size_t>(index)];
    // Only the first value changes; the rest of a vector, matrix or array is kept.
    if (!IsNumeric(p) || p.values.empty()) return D3DERR_INVALIDCALL;
    p.values[0] = f;
    Touch(p);
    return D3D_OK;
}

HRESULT Effect::SetVector(D3DXHANDLE hParameter, const D3DXVECTOR4* pVector) {
    const int index = FindParameter(hParameter);
    if (index < 0 || pVector == nullptr) return D3DERR_INVALIDCALL;
    Parameter& p = parameters_[static_cast<size_t>(index)];
    // Scalars and vectors; a vector shorter than four takes the leading components.
    if (!IsNumeric(p) || p.desc.rows != 1 || p.values.empty()) return D3DERR_INVALIDCALL;
    const float v[4] = {pVector->x, pVector->y, pVector->z, pVector->w};
    const size_t n = p.values.size() < 4 ? p.values.size() : 4;
    for (size_t i = 0; i < n; ++i) p.values[i] = v[i];
    Touch(p);
    return D3D_OK;
}

// Any numeric parameter, matrices and arrays too, in the order of its
// values (row-major, element after element); a shorter array sets the
// leading values, a longer one as many as the parameter holds.
HRESULT Effect::SetFloatArray(D3DXHANDLE hParameter, const FLOAT* pf, UINT Count) {
    const int index = FindParameter(hParameter);
    // A null array with Count 0 is accepted; it sets nothing but still calls Touch.
    if (index < 0 || (pf == nullptr && Count > 0)) return D3DERR_INVALIDCALL;
    Parameter& p = parameters_[static_cast<size_t>(index)];
    if (!IsNumeric(p) || p.values.empty()) return D3DERR_INVALIDCALL;
    // For example, a 4x4 matrix given Count 9 has its first nine row-major values set, and the
    // other seven keep their old values.
    const size_t n = Count < p.values.size() ? Count : p.values.size();
    for (size_t i = 0; i < n; ++i) p.values[i] = pf[i];
    Touch(p);
    return D3D_OK;
}

HRESULT Effect::SetTexture(D3DXHANDLE hParameter, LPDIRECT3DBASETEXTURE9 pTexture) {
    const int index = FindParameter(hParameter);
    if (index < 0) return D3DERR_INVALIDCALL;
    Parameter& p = parameters_[static_cast<size_t>(index)];
    if (p.desc.type != hlsl::ParameterType::Texture) return D3DERR_INVALIDCALL;
    SampledTexture sampled;
    if (pTexture != nullptr) {
        // The texture must be describable for sampling and belong to this effect's device.
        if (!DescribeForSampling(pTexture, &sampled) || sampled.device != device_) return D3DERR_INVALIDCALL;
        // The kind must be one the effect's samplers read (a volume for sampler3D, ...).
        if (p.readKinds != 0 && (p.readKinds & ReadKind(sampled.target)) == 0) return D3DERR_INVALIDCALL;
        // The reference is taken before the old one is released, so setting the same texture again
        // never drops its count to zero. A null texture clears the parameter to an empty
        // SampledTexture.
        pTexture->AddRef();
    }
    if (p.texture != nullptr) p.texture->Release();
    p.texture = pTexture;
    p.sampled = sampled;
    Touch(p);
    return D3D_OK;
}

HRESULT Effect::SetTechnique(D3DXHANDLE hTechnique) {
    const int index = FindTechnique(hTechnique);
    // The technique cannot change between Begin and End.
    if (index < 0 || begun_) return D3DERR_INVALIDCALL;
    current_ = index;
    return D3D_OK;
}

D3DXHANDLE Effect::GetCurrentTechnique() {
    // This is null until a technique has been chosen.
    return current_ < 0 ? nullptr : techniques_[static_cast<size_t>(current_)].name.c_str();
}

HRESULT Effect::Begin(UINT* pPasses, DWORD Flags) {
    // The pass count is zeroed first, so a refused Begin reports no passes.
    if (pPasses != nullptr) *pPasses = 0;
    if (begun_ || current_ < 0) return D3DERR_INVALIDCALL;
    begun_ = true;
    restoreStates_ = (Flags & D3DXFX_DONOTSAVESTATE) == 0;
    // The saved states start empty on each Begin, so End restores only what this Begin's passes
    // changed.
    savedStates_.clear();
    if (pPasses != nullptr)
        *pPasses = static_cast<UINT>(techniques_[static_cast<size_t>(current_)].passes.size());
    return D3D_OK;
}

HRESULT Effect::BeginPass(UINT Pass) {
    // A pass needs an open Begin, no active pass and an index below the current technique's pass
    // count.
    if (!begun_ || activePass_ >= 0) return D3DERR_INVALIDCALL;
    Technique& technique = techniques_[static_cast<size_t>(current_)];
    if (Pass >= technique.passes.size()) return D3DERR_INVALIDCALL;
    if (!device_->MakeCurrent()) return D3DERR_DEVICELOST;
    struct Pass& pass = technique.passes[Pass];
    for (const StateSlot& s : pass.states) {
        if (restoreStates_) {
            bool saved = false;
            // Only the first value seen for a state is saved, so End restores the value from
            // before the first pass, even when several passes set that state.
            for (const StateSlot& old : savedStates_) saved = saved || old.state == s.state;
            if (!saved) savedStates_.push_back({s.state, device_->RenderState(s.state)});
        }
        DWORD value = s.value;
        if (s.parameter >= 0) {
            // The states the stand-in applies all take integers; a bool is 0 or 1.
            const float v = parameters_[static_cast<size_t>(s.parameter)].values[0];
            // The value is truncated through int64 and then wrapped into a DWORD, so 3.7 gives 3
            // and -1.0 gives 0xFFFFFFFF; NaN, infinities and out-of-range values give 0.
            value = std::isfinite(v) && v > -2147483649.0f && v < 4294967296.0f
                        ? static_cast<DWORD>(static_cast<int64_t>(v))
                        : 0;
        }
        device_->SetRenderState(s.state, value);
    }
    // The program must be in use before BindSamplers and UploadUniforms, because glUniform calls
    // write to the program currently in use.
    device_->Gl().UseProgram(pass.program);
    device_->SetPassProgram(pass.program, pass.ownVertexShader);
    BindSamplers(pass);
    UploadUniforms(pass);
    activePass_ = static_cast<int>(Pass);
    return D3D_OK;
}

HRESULT Effect::CommitChanges() {
    // This is valid only inside a pass. It rebinds the samplers and resends only the parameters
    // changed since the last upload.
    if (activePass_ < 0) return D3DERR_INVALIDCALL;
    if (!device_->MakeCurrent()) return D3DERR_DEVICELOST;
    struct Pass& pass = techniques_[static_cast<size_t>(current_)].passes[static_cast<size_t>(activePass_)];
    device_->Gl().UseProgram(pass.program);
    BindSamplers(pass);
    UploadUniforms(pass);
    return D3D_OK;
}

HRESULT Effect::EndPass() {
    if (activePass_ < 0) return D3DERR_INVALIDCALL;
    // EndPass leaves the render states as they are; only End restores them.
    activePass_ = -1;
    device_->SetPassProgram(0, false);
    return D3D_OK;
}

HRESULT Effect::End() {
    if (!begun_) return D3DERR_INVALIDCALL;
    // An open pass is closed first, so End alone is enough to finish.
    if (activePass_ >= 0) EndPass();
    begun_ = false;
    if (restoreStates_)
        for (const StateSlot& old : savedStates_) device_->SetRenderState(old.state, old.value);
    return D3D_OK;
}

void Effect::BindSamplers(const struct Pass& pass) {
    for (const SamplerSlot& slot : pass.samplers) {
        const Sampler& sampler = samplers_[static_cast<size_t>(slot.sampler)];
        GLuint texture = 0;
        if (sampler.textureParameter >= 0) {
            // Host textures sample as nothing, and so does a texture of another kind.
            const SampledTexture& t = parameters_[static_cast<size_t>(sampler.textureParameter)].sampled;
            // A texture whose target differs from the slot's binds 0, and so does an unset texture
            // parameter.
            if (t.target == slot.target) texture = t.texture;
        }
        device_->Gl().BindTexture(slot.unit, texture, slot.target);
        // When unit 0 has no texture, the pass's stage-zero uniform is set to 1.0, and otherwise
        // to 0.0.
        if (slot.unit == 0 && pass.stageZeroMissing >= 0)
            glUniform1f(pass.stageZeroMissing, texture == 0 ? 1.0f : 0.0f);
        device_->Gl().BindSampler(slot.unit, sampler.object);
    }
}

void Effect::UploadUniforms(struct Pass& pass) {
    for (UniformSlot& slot : pass.uniforms) {
        const Parameter& p = parameters_[static_cast<size_t>(slot.parameter)];
        // A parameter unchanged since this slot last sent it is skipped.
        if (slot.uploaded == p.version) continue;
        slot.uploaded = p.version;
        const int rows = p.desc.rows, columns = p.desc.columns;
        // A non-array parameter counts as one element.
        const GLsizei count = p.desc.arraySize > 0 ? p.desc.arraySize : 1;
        const float* v = p.values.data();
        switch (slot.kind) {
        case hlsl::UniformKind::Float: {
            void (*const set[])(GLint, GLsizei, const GLfloat*) = {glUniform1fv, glUniform2fv, glUniform3fv,
                                                                   glUniform4fv};
            set[VectorSetter(columns)](slot.location, count, v);
            break;
        }
        case hlsl::UniformKind::Int:
        case hlsl::UniformKind::Bool: {
            // The scratch buffer is a member, so it is reused across uploads. Bools become 0 or 1,
            // and ints are truncated toward zero.
            intScratch_.resize(p.values.size());
            for (size_t i = 0; i < p.values.size(); ++i)
                intScratch_[i] = slot.kind == hlsl::UniformKind::Bool ? (p.values[i] != 0.0f ? 1 : 0)
                                                                      : static_cast<GLint>(p.values[i]);
            void (*const set[])(GLint, GLsizei, const GLint*) = {glUniform1iv, glUniform2iv, glUniform3iv,
                                                                 glUniform4iv};
            set[VectorSetter(columns)](slot.location, count, intScratch_.data());
            break;
        }
        case hlsl::UniformKind::Matrix:
            // GL names matrices columns x rows; the values are row-major.
            switch (columns * 10 + rows) {
            case 22: glUniformMatrix2fv(slot.location, count, GL_TRUE, v); break;
            case 33: glUniformMatrix3fv(slot.location, count, GL_TRUE, v); break;
            case 44: glUniformMatrix4fv(slot.location, count, GL_TRUE, v); break;
            case 23: glUniformMatrix2x3fv(slot.location, count, GL_TRUE, v); break;
            case 32: glUniformMatrix3x2fv(slot.location, count, GL_TRUE, v); break;
            case 24: glUniformMatrix2x4fv(slot.location, count, GL_TRUE, v); break;
            case 42: glUniformMatrix4x2fv(slot.location, count, GL_TRUE, v); break;
            case 34: glUniformMatrix3x4fv(slot.location, count, GL_TRUE, v); break;
            case 43: glUniformMatrix4x3fv(slot.location, count, GL_TRUE, v); break;
            default: break;  // refused when the pass was linked
            }
            break;
        }
    }
}

}  // namespace kd3d9
