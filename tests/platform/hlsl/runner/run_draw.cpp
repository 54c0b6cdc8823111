#include "run_draw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "com_ref.h"
#include "d3d9/d3dx_internal.h"
#include "d3dx9.h"

namespace hlsltest {
namespace {

std::string Code(HRESULT hr) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

const hlsl::ParameterDesc* FindParameter(const hlsl::Effect& effect, const std::string& name) {
    for (const auto& p : effect.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const hlsl::SamplerDesc* FindSampler(const hlsl::Effect& effect, const std::string& name) {
    for (const auto& s : effect.samplers)
        if (s.name == name) return &s;
    return nullptr;
}

// The effect as a driver that sets some states outside it sees it: the
// run's samplers in place of the effect's (with a texture parameter for a
// texture the effect does not declare), and, when the run sets the alpha
// test, no pass setting it.
hlsl::Effect EffectForRun(const hlsl::Effect& effect, const Run& run) {
    hlsl::Effect changed = effect;
    for (const hlsl::SamplerDesc& replaced : run.samplers) {
        for (hlsl::SamplerDesc& s : changed.samplers)
            if (s.name == replaced.name) s = replaced;
        if (!replaced.texture.empty() && !FindParameter(changed, replaced.texture)) {
            hlsl::ParameterDesc texture;
            texture.name = replaced.texture;
            texture.type = hlsl::ParameterType::Texture;
            changed.parameters.push_back(texture);
        }
    }
    if (run.alphaFunc >= 0)
        for (hlsl::TechniqueDesc& t : changed.techniques)
            for (hlsl::PassDesc& p : t.passes)
                std::erase_if(p.renderStates, [](const hlsl::RenderState& rs) {
                    return rs.name == "alphatestenable" || rs.name == "alphafunc" || rs.name == "alpharef";
                });
    return changed;
}

// Every numeric parameter: the run's value, or else its initial one (zero
// when it has none).
bool SetParameters(ID3DXEffect* effect, const hlsl::Effect& desc, const Run& run, std::string& error) {
    for (const auto& given : run.params) {
        const hlsl::ParameterDesc* p = FindParameter(desc, given.name);
        if (!p) {
            error = "the case sets " + given.name + ", which is no parameter of the effect";
            return false;
        }
        const size_t want = size_t(p->rows) * p->columns * size_t(std::max(p->arraySize, 1));
        if (given.values.size() != want) {
            error = "parameter " + p->name + " takes " + std::to_string(want) + " numbers, got " +
                    std::to_string(given.values.size());
            return false;
        }
    }
    for (const hlsl::ParameterDesc& p : desc.parameters) {
        if (p.type == hlsl::ParameterType::Texture || p.type == hlsl::ParameterType::Sampler) continue;
        std::vector<float> values = p.initialValue;
        for (const auto& given : run.params)
            if (given.name == p.name) values = given.values;
        values.resize(size_t(p.rows) * p.columns * size_t(std::max(p.arraySize, 1)), 0.0f);
        const HRESULT hr = effect->SetFloatArray(p.name.c_str(), values.data(), UINT(values.size()));
        if (FAILED(hr)) {
            error = "SetFloatArray(" + p.name + ") failed: " + Code(hr);
            return false;
        }
    }
    return true;
}

// Rows of `width` texels of `channels` floats from `from` into locked rows.
void CopyRows(void* bits, INT pitch, const float* from, int width, int height, int channels) {
    const size_t rowBytes = size_t(width) * channels * sizeof(float);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(bits) + size_t(y) * size_t(pitch), from + size_t(y) * width * channels,
                    rowBytes);
}

// Fills a DEFAULT-pool texture (a render target too) through a SYSTEMMEM
// copy, as the program uploads its matrix.
bool UploadImage(IDirect3DDevice9* device, IDirect3DTexture9* texture, D3DFORMAT format, int width, int height,
                 const float* data, std::string& error) {
    ComRef<IDirect3DTexture9> staging;
    HRESULT hr = device->CreateTexture(UINT(width), UINT(height), 1, 0, format, D3DPOOL_SYSTEMMEM,
                                       staging.Put(), nullptr);
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(hr)) hr = staging->LockRect(0, &locked, nullptr, 0);
    if (SUCCEEDED(hr)) {
        CopyRows(locked.pBits, locked.Pitch, data, width, height, format == D3DFMT_R32F ? 1 : 4);
        staging->UnlockRect(0);
        hr = device->UpdateTexture(staging, texture);
    }
    if (FAILED(hr)) error = "the upload of a " + std::to_string(width) + " x " + std::to_string(height) +
                            " image failed: " + Code(hr);
    return SUCCEEDED(hr);
}

// A texture of the kind a sampler of `dimension` reads (2: 2D, 3: volume,
// 4: cube) holding `data`.
bool MakeSampledTexture(IDirect3DDevice9* device, const TextureData& data, int dimension,
                        ComRef<IDirect3DBaseTexture9>& out, std::string& error) {
    const D3DFORMAT format = data.rgba ? D3DFMT_A32B32G32R32F : D3DFMT_R32F;
    const int channels = data.rgba ? 4 : 1;
    const UINT w = UINT(data.width), h = UINT(data.height);
    const size_t imageFloats = size_t(w) * h * channels;
    HRESULT hr = D3D_OK;
    if (dimension == 3) {
        ComRef<IDirect3DVolumeTexture9> volume;
        hr = device->CreateVolumeTexture(w, h, UINT(data.depth), 1, 0, format, D3DPOOL_MANAGED, volume.Put(),
                                         nullptr);
        D3DLOCKED_BOX box;
        if (SUCCEEDED(hr)) hr = volume->LockBox(0, &box, nullptr, 0);
        if (SUCCEEDED(hr)) {
            for (int z = 0; z < data.depth; ++z)
                CopyRows(static_cast<char*>(box.pBits) + size_t(z) * size_t(box.SlicePitch), box.RowPitch,
                         data.texels.data() + z * imageFloats, data.width, data.height, channels);
            hr = volume->UnlockBox(0);
        }
        out = ComRef<IDirect3DBaseTexture9>(volume.Detach());
    } else if (dimension == 4) {
        if (w != h) {
            error = "texture " + data.name + " of a cube sampler must be square";
            return false;
        }
        ComRef<IDirect3DCubeTexture9> cube;
        hr = device->CreateCubeTexture(w, 1, 0, format, D3DPOOL_MANAGED, cube.Put(), nullptr);
        for (int face = 0; face < 6 && SUCCEEDED(hr); ++face) {
            D3DLOCKED_RECT locked;
            hr = cube->LockRect(D3DCUBEMAP_FACES(face), 0, &locked, nullptr, 0);
            if (FAILED(hr)) break;
            CopyRows(locked.pBits, locked.Pitch, data.texels.data() + (data.depth == 6 ? face * imageFloats : 0),
                     data.width, data.height, channels);
            hr = cube->UnlockRect(D3DCUBEMAP_FACES(face), 0);
        }
        out = ComRef<IDirect3DBaseTexture9>(cube.Detach());
    } else {
        ComRef<IDirect3DTexture9> texture;
        hr = device->CreateTexture(w, h, 1, 0, format, D3DPOOL_DEFAULT, texture.Put(), nullptr);
        if (SUCCEEDED(hr) &&
            !UploadImage(device, texture, format, data.width, data.height, data.texels.data(), error))
            return false;
        out = ComRef<IDirect3DBaseTexture9>(texture.Detach());
    }
    if (FAILED(hr)) {
        error = "texture " + data.name + " cannot be made: " + Code(hr);
        return false;
    }
    return true;
}

// Gives every texture that the drawn passes sample the case's data, made
// as the kind of texture its samplers read.
bool SetTextures(IDirect3DDevice9* device, ID3DXEffect* effect, const hlsl::Effect& desc,
                 const std::vector<const hlsl::PassDesc*>& passes, const Run& run,
                 std::vector<ComRef<IDirect3DBaseTexture9>>& made, std::string& error) {
    std::map<std::string, int> kinds;  // texture parameter -> sampler dimension
    for (const hlsl::PassDesc* pass : passes)
        for (const auto& b : pass->samplers) {
            const hlsl::SamplerDesc* s = FindSampler(desc, b.sampler);
            if (!s) {
                error = "pass " + pass->name + " binds unknown sampler " + b.sampler;
                return false;
            }
            const auto [it, added] = kinds.emplace(s->texture, b.dimension);
            if (!added && it->second != b.dimension) {
                error = "texture '" + s->texture + "' is read as two kinds of texture";
                return false;
            }
            bool given = false;
            for (const auto& t : run.textures) given = given || t.name == s->texture;
            if (!given) {
                error = "sampler " + s->name + " reads texture '" + s->texture +
                        "', which the case does not give";
                return false;
            }
        }
    for (const auto& [name, dimension] : kinds)
        for (const TextureData& data : run.textures) {
            if (data.name != name) continue;
            ComRef<IDirect3DBaseTexture9> texture;
            if (!MakeSampledTexture(device, data, dimension, texture, error)) return false;
            const HRESULT hr = effect->SetTexture(name.c_str(), texture);
            if (FAILED(hr)) {
                error = "SetTexture(" + name + ") failed: " + Code(hr);
                return false;
            }
            made.push_back(std::move(texture));
        }
    return true;
}

// The run's alpha test, or Direct3D 9's defaults (off, always, 0), which the
// passes that name the test change for themselves.
void SetAlphaTest(IDirect3DDevice9* device, const Run& run) {
    const bool given = run.alphaFunc >= 0;
    device->SetRenderState(D3DRS_ALPHATESTENABLE, given && run.alphaFunc != 0);
    device->SetRenderState(D3DRS_ALPHAFUNC, given && run.alphaFunc != 0 ? DWORD(run.alphaFunc) : DWORD(D3DCMP_ALWAYS));
    device->SetRenderState(D3DRS_ALPHAREF, given ? DWORD(std::clamp(run.alphaRef, 0, 255)) : 0);
}

// The quad over the whole target. Pre-transformed vertices for the fixed
// vertex stage: pixel centres on whole coordinates, so that memory row y
// gets v = (y + 0.5) / H. For a pass with its own vertex shader: POSITION
// in Direct3D's clip space (row 0 at the top) and TEXCOORD0 from (0, 0) at
// the top left to (1, 1).
HRESULT DrawQuad(IDirect3DDevice9* device, const Run& run, bool ownVertexShader) {
    if (ownVertexShader) {
        const float quad[4][5] = {{-1, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {-1, -1, 0, 0, 1}, {1, -1, 0, 1, 1}};
        device->SetFVF(D3DFVF_XYZ | D3DFVF_TEX1);
        return device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0]));
    }
    const float right = float(run.width) - 0.5f, bottom = float(run.height) - 0.5f;
    const float quad[4][6] = {{-0.5f, -0.5f, 0, 1, 0, 0},
                              {right, -0.5f, 0, 1, 1, 0},
                              {-0.5f, bottom, 0, 1, 0, 1},
                              {right, bottom, 0, 1, 1, 1}};
    device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
    return device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(quad[0]));
}

bool DrawPasses(IDirect3DDevice9* device, ID3DXEffect* effect, const hlsl::TechniqueDesc& technique,
                const std::vector<const hlsl::PassDesc*>& passes, const Run& run, std::string& error) {
    HRESULT hr = effect->SetTechnique(technique.name.c_str());
    UINT count = 0;
    if (SUCCEEDED(hr)) hr = device->BeginScene();
    if (SUCCEEDED(hr)) hr = effect->Begin(&count, 0);
    for (UINT i = 0; i < count && SUCCEEDED(hr); ++i) {
        const hlsl::PassDesc& pass = technique.passes[i];
        if (std::find(passes.begin(), passes.end(), &pass) == passes.end()) continue;
        hr = effect->BeginPass(i);
        if (SUCCEEDED(hr)) hr = DrawQuad(device, run, !pass.vertexGlsl.empty());
        if (SUCCEEDED(hr)) hr = effect->EndPass();
        if (FAILED(hr)) error = "pass " + pass.name + " cannot be drawn: " + Code(hr);
    }
    effect->End();
    device->EndScene();
    if (FAILED(hr) && error.empty()) error = "technique " + technique.name + " cannot be begun: " + Code(hr);
    return SUCCEEDED(hr);
}

bool ReadTarget(IDirect3DDevice9* device, IDirect3DTexture9* target, const Run& run, std::vector<float>& pixels,
                std::string& error) {
    ComRef<IDirect3DTexture9> staging;
    ComRef<IDirect3DSurface9> from, to;
    HRESULT hr = device->CreateTexture(UINT(run.width), UINT(run.height), 1, 0, D3DFMT_A32B32G32R32F,
                                       D3DPOOL_SYSTEMMEM, staging.Put(), nullptr);
    if (SUCCEEDED(hr)) hr = target->GetSurfaceLevel(0, from.Put());
    if (SUCCEEDED(hr)) hr = staging->GetSurfaceLevel(0, to.Put());
    if (SUCCEEDED(hr)) hr = device->GetRenderTargetData(from, to);
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(hr)) hr = staging->LockRect(0, &locked, nullptr, 0);
    if (FAILED(hr)) {
        error = "the target cannot be read back: " + Code(hr);
        return false;
    }
    const size_t rowFloats = size_t(run.width) * 4;
    pixels.assign(rowFloats * run.height, 0.0f);
    for (int y = 0; y < run.height; ++y)
        std::memcpy(pixels.data() + y * rowFloats, static_cast<const char*>(locked.pBits) + y * locked.Pitch,
                    rowFloats * sizeof(float));
    staging->UnlockRect(0);
    return true;
}

}  // namespace

bool DrawRun(IDirect3DDevice9* device, const hlsl::Effect& effect, const Run& run, std::vector<float>& pixels,
             std::string& error) {
    const hlsl::Effect desc = EffectForRun(effect, run);
    const hlsl::TechniqueDesc* technique = nullptr;
    for (const auto& t : desc.techniques)
        if (t.name == run.technique) technique = &t;
    if (!technique) {
        error = "no technique " + run.technique;
        return false;
    }
    std::vector<const hlsl::PassDesc*> passes;
    for (const auto& p : technique->passes)
        if (run.pass.empty() || p.name == run.pass) passes.push_back(&p);
    if (passes.empty()) {
        error = "technique " + run.technique + " has no pass " + (run.pass.empty() ? "at all" : run.pass);
        return false;
    }

    ComRef<ID3DXEffect> d3dxEffect;
    std::string messages;
    const HRESULT hr = kd3d9::CreateEffectFromDescription(device, desc, "effect", d3dxEffect.Put(), &messages);
    if (FAILED(hr)) {
        error = "the stand-in cannot make the effect (" + Code(hr) + "):\n" + messages;
        return false;
    }
    std::vector<ComRef<IDirect3DBaseTexture9>> textures;
    if (!SetParameters(d3dxEffect, desc, run, error) ||
        !SetTextures(device, d3dxEffect, desc, passes, run, textures, error))
        return false;

    ComRef<IDirect3DTexture9> target;
    ComRef<IDirect3DSurface9> surface;
    HRESULT made = device->CreateTexture(UINT(run.width), UINT(run.height), 1, D3DUSAGE_RENDERTARGET,
                                         D3DFMT_A32B32G32R32F, D3DPOOL_DEFAULT, target.Put(), nullptr);
    if (SUCCEEDED(made)) made = target->GetSurfaceLevel(0, surface.Put());
    if (SUCCEEDED(made)) made = device->SetRenderTarget(0, surface);
    if (FAILED(made)) {
        error = "no " + std::to_string(run.width) + " x " + std::to_string(run.height) +
                " A32B32G32R32F target: " + Code(made);
        return false;
    }
    std::vector<float> before = run.initialImage;
    if (before.size() != size_t(run.width) * run.height * 4) {
        before.resize(size_t(run.width) * run.height * 4);
        for (size_t i = 0; i < before.size(); ++i) before[i] = run.clear[i % 4];
    }
    if (!UploadImage(device, target, D3DFMT_A32B32G32R32F, run.width, run.height, before.data(), error))
        return false;

    SetAlphaTest(device, run);
    return DrawPasses(device, d3dxEffect, *technique, passes, run, error) &&
           ReadTarget(device, target, run, pixels, error);
}

}  // namespace hlsltest
