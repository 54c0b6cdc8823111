// Effects that sample volume and cube textures through the stand-in: the
// pixels they draw, and SetTexture refusing a texture of the wrong kind.
#include <vector>

#include "d3d9_test_support.h"

namespace {

using namespace d3d9test;
using SamplerKinds = DeviceFixture;

// "vol" is read by a sampler3D, "env" by a samplerCUBE, "flat" by a sampler2D
// and "ramp" by a sampler1D, which reads a 2D texture.
const char* const kEffect =
    "texture vol; texture env; texture flat; texture ramp;\n"
    "sampler3D lut = sampler_state { Texture = <vol>; AddressU = Clamp; AddressV = Clamp; AddressW = Clamp; "
    "};\n"
    "samplerCUBE sky = sampler_state { Texture = <env>; };\n"
    "sampler2D plain = sampler_state { Texture = <flat>; };\n"
    "sampler1D line = sampler_state { Texture = <ramp>; MinFilter = Point; MagFilter = Point; };\n"
    "float slice; float4 dir;\n"
    "float4 Volume(float2 uv : TEXCOORD0) : COLOR0 { return tex3D(lut, float3(uv, slice)); }\n"
    "float4 Cube() : COLOR0 { return texCUBE(sky, dir.xyz); }\n"
    "float4 Flat(float2 uv : TEXCOORD0) : COLOR0 { return tex2D(plain, uv); }\n"
    "float4 Line(float2 uv : TEXCOORD0) : COLOR0 { return tex1D(line, uv.x); }\n"
    "technique V { pass P { PixelShader = compile ps_2_0 Volume(); } }\n"
    "technique C { pass P { PixelShader = compile ps_2_0 Cube(); } }\n"
    "technique F { pass P { PixelShader = compile ps_2_0 Flat(); } }\n"
    "technique L { pass P { PixelShader = compile ps_2_0 Line(); } }\n";

ComRef<ID3DXEffect> LoadEffect(IDirect3DDevice9* device) {
    return EffectFromFile(device, "d3d9_test_sampler_kinds.fx", kEffect);
}

// An R32F texture of each kind, `edge` texels wide (a volume `edge` deep);
// a null member when its creation failed.
struct OneOfEachKind {
    OneOfEachKind(IDirect3DDevice9* device, UINT edge) {
        device->CreateVolumeTexture(edge, edge, edge, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, volume.Put(), nullptr);
        device->CreateCubeTexture(edge, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, cube.Put(), nullptr);
        flat = MakeTexture(device, edge, edge, 0, D3DPOOL_DEFAULT);
    }
    ComRef<IDirect3DVolumeTexture9> volume;
    ComRef<IDirect3DCubeTexture9> cube;
    ComRef<IDirect3DTexture9> flat;
};

TEST_F(SamplerKinds, SetTextureTakesOnlyTheKindItsSamplersRead) {
    const auto effect = LoadEffect(device);
    ASSERT_NE(effect, nullptr);
    const OneOfEachKind made(device, 2);
    ASSERT_TRUE(made.volume && made.cube && made.flat);
    IDirect3DBaseTexture9* const textures[] = {made.volume, made.cube, made.flat};
    const char* const parameters[] = {"vol", "env", "flat", "ramp"};
    const int accepted[] = {0, 1, 2, 2};  // index of the one texture each takes
    for (int p = 0; p < 4; ++p)
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(effect->SetTexture(parameters[p], textures[t]),
                      accepted[p] == t ? D3D_OK : D3DERR_INVALIDCALL)
                << parameters[p] << " given texture " << t;
    EXPECT_EQ(effect->SetTexture("vol", nullptr), D3D_OK);
}

// A texture that one technique reads flat and another as a volume takes
// either kind, as Direct3D 9 does; a pass whose sampler reads another kind
// than the texture samples nothing. A cube, which no sampler reads, is
// still refused.
TEST_F(SamplerKinds, TextureReadAsTwoKindsTakesEither) {
    const char* const text =
        "texture img;\n"
        "sampler2D flat = sampler_state { Texture = <img>; };\n"
        "sampler3D deep = sampler_state { Texture = <img>; };\n"
        "float4 Flat(float2 uv : TEXCOORD0) : COLOR0 { return tex2D(flat, uv); }\n"
        "float4 Deep(float2 uv : TEXCOORD0) : COLOR0 { return tex3D(deep, float3(uv, 0.5)); }\n"
        "technique F { pass P { PixelShader = compile ps_2_0 Flat(); } }\n"
        "technique D { pass P { PixelShader = compile ps_2_0 Deep(); } }\n";
    const auto effect = EffectFromFile(device, "d3d9_test_two_kinds.fx", text);
    ASSERT_NE(effect, nullptr);
    const OneOfEachKind made(device, 1);
    ASSERT_TRUE(made.volume && made.cube && made.flat);
    Upload(device, made.flat, 1, 1, {7.0f});
    EXPECT_EQ(effect->SetTexture("img", made.cube), D3DERR_INVALIDCALL);
    EXPECT_EQ(effect->SetTexture("img", made.volume), D3D_OK);
    ASSERT_EQ(effect->SetTexture("img", made.flat), D3D_OK);

    auto target = MakeTexture(device, 1, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_NE(target, nullptr);
    SetTargetTexture(device, target);
    const std::vector<Vertex> quad = TargetQuad(1, 1);
    device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
    const struct {
        const char* technique;
        float expected;
    } draws[] = {{"F", 7.0f}, {"D", 0.0f}};
    for (const auto& draw : draws) {
        ASSERT_EQ(effect->SetTechnique(draw.technique), D3D_OK);
        device->BeginScene();
        UINT passes = 0;
        effect->Begin(&passes, 0);
        effect->BeginPass(0);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(Vertex));
        effect->EndPass();
        effect->End();
        device->EndScene();
        EXPECT_EQ(ReadBack(device, target, 1, 1), std::vector<float>{draw.expected}) << draw.technique;
    }
}

// tex1D reads a 4 x 1 texture texel by texel, and a taller one along its
// middle row (v = 0.5).
TEST_F(SamplerKinds, Tex1DReadsA2DTextureAlongItsMiddleRow) {
    const auto effect = LoadEffect(device);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->SetTechnique("L"), D3D_OK);
    const auto target = MakeTexture(device, 4, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_NE(target, nullptr);
    struct Case {
        UINT height;
        std::vector<float> texels, want;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const auto ramp = MakeTexture(device, 4, c.height, 0, D3DPOOL_DEFAULT);
        ASSERT_NE(ramp, nullptr);
        Upload(device, ramp, 4, c.height, c.texels);
        ASSERT_EQ(effect->SetTexture("ramp", ramp), D3D_OK);
        DrawStrip(device, effect, target, TargetQuad(4, 1));
        EXPECT_EQ(ReadBack(device, target, 4, 1), c.want) << "height " << c.height;
    }
}

// A 3 x 2 x 4 volume with texel (x, y, z) = 1 + x + 10 y + 100 z: slice z
// drawn with point sampling shows that slice as written, rows padded to the
// locked pitch. An A8R8G8B8 volume reads its channels as Direct3D packs them.
TEST_F(SamplerKinds, Tex3DDrawsTheVolumeSlices) {
    const auto effect = LoadEffect(device);
    ASSERT_NE(effect, nullptr);
    const UINT w = 3, h = 2, d = 4;
    ComRef<IDirect3DVolumeTexture9> volume;
    ASSERT_EQ(device->CreateVolumeTexture(w, h, d, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, volume.Put(), nullptr),
              D3D_OK);
    D3DLOCKED_BOX box;
    ASSERT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);
    for (UINT z = 0; z < d; ++z)
        for (UINT y = 0; y < h; ++y)
            for (UINT x = 0; x < w; ++x)
                reinterpret_cast<float*>(static_cast<char*>(box.pBits) + z * box.SlicePitch +
                                         y * box.RowPitch)[x] = static_cast<float>(1 + x + 10 * y + 100 * z);
    ASSERT_EQ(volume->UnlockBox(0), D3D_OK);
    ASSERT_EQ(effect->SetTexture("vol", volume), D3D_OK);
    ASSERT_EQ(effect->SetTechnique("V"), D3D_OK);
    const auto target = MakeTexture(device, w, h, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_NE(target, nullptr);
    for (UINT z = 0; z < d; ++z) {
        ASSERT_EQ(effect->SetFloat("slice", (static_cast<float>(z) + 0.5f) / static_cast<float>(d)), D3D_OK);
        DrawStrip(device, effect, target, TargetQuad(w, h));
        std::vector<float> want;
        for (UINT y = 0; y < h; ++y)
            for (UINT x = 0; x < w; ++x) want.push_back(static_cast<float>(1 + x + 10 * y + 100 * z));
        EXPECT_EQ(ReadBack(device, target, w, h), want) << "slice " << z;
    }

    ComRef<IDirect3DVolumeTexture9> colours;
    ASSERT_EQ(
        device->CreateVolumeTexture(1, 1, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, colours.Put(), nullptr),
        D3D_OK);
    ASSERT_EQ(colours->LockBox(0, &box, nullptr, 0), D3D_OK);
    *reinterpret_cast<DWORD*>(static_cast<char*>(box.pBits) + box.SlicePitch) = D3DCOLOR_ARGB(0, 255, 255, 0);
    ASSERT_EQ(colours->UnlockBox(0), D3D_OK);
    ASSERT_EQ(effect->SetTexture("vol", colours), D3D_OK);
    ASSERT_EQ(effect->SetFloat("slice", 0.75f), D3D_OK);
    const auto rgba = MakeTexture(device, 1, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, D3DFMT_A32B32G32R32F);
    ASSERT_NE(rgba, nullptr);
    DrawStrip(device, effect, rgba, TargetQuad(1, 1));
    EXPECT_EQ(ReadBack(device, rgba, 1, 1, D3DFMT_A32B32G32R32F), (std::vector<float>{1, 1, 0, 0}));
}

// A 2 x 2 cube with texel (column, row) of face f = 10 f + 2 row + column + 1.
// Directions with each major axis and each quadrant of its face must read
// the texel that Direct3D's face table names: face coordinates (sc, tc)
// with u = (sc / |ma| + 1) / 2 and v = (tc / |ma| + 1) / 2, v = 0 at memory row 0.
TEST_F(SamplerKinds, TexCubeReadsTheFaceDirect3DNames) {
    const auto effect = LoadEffect(device);
    ASSERT_NE(effect, nullptr);
    ComRef<IDirect3DCubeTexture9> cube;
    ASSERT_EQ(device->CreateCubeTexture(2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, cube.Put(), nullptr), D3D_OK);
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<D3DCUBEMAP_FACES>(f);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(cube->LockRect(face, 0, &locked, nullptr, 0), D3D_OK);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                reinterpret_cast<float*>(static_cast<char*>(locked.pBits) + row * locked.Pitch)[column] =
                    static_cast<float>(10 * f + 2 * row + column + 1);
        ASSERT_EQ(cube->UnlockRect(face, 0), D3D_OK);
    }
    ASSERT_EQ(effect->SetTexture("env", cube), D3D_OK);
    ASSERT_EQ(effect->SetTechnique("C"), D3D_OK);
    const auto target = MakeTexture(device, 1, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_NE(target, nullptr);

    // Face f: major axis (x, y, z) and its sign; sc and tc as signed axes.
    struct Face {
        int axis, sign, scAxis, scSign, tcAxis, tcSign;
    };
    const Face table[6] = {
        {0, +1, 2, -1, 1, -1},  // +X: sc = -z, tc = -y
        {0, -1, 2, +1, 1, -1},  // -X: sc = +z, tc = -y
        {1, +1, 0, +1, 2, +1},  // +Y: sc = +x, tc = +z
        {1, -1, 0, +1, 2, -1},  // -Y: sc = +x, tc = -z
        {2, +1, 0, +1, 1, -1},  // +Z: sc = +x, tc = -y
        {2, -1, 0, -1, 1, -1},  // -Z: sc = -x, tc = -y
    };
    for (int f = 0; f < 6; ++f)
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                float v[4] = {0, 0, 0, 0};
                v[table[f].axis] = static_cast<float>(table[f].sign);
                v[table[f].scAxis] = (column == 0 ? -0.5f : 0.5f) * static_cast<float>(table[f].scSign);
                v[table[f].tcAxis] = (row == 0 ? -0.5f : 0.5f) * static_cast<float>(table[f].tcSign);
                const D3DXVECTOR4 direction(v[0], v[1], v[2], 0);
                ASSERT_EQ(effect->SetVector("dir", &direction), D3D_OK);
                DrawStrip(device, effect, target, TargetQuad(1, 1));
                EXPECT_EQ(ReadBack(device, target, 1, 1),
                          std::vector<float>{static_cast<float>(10 * f + 2 * row + column + 1)})
                    << "face " << f << " row " << row << " column " << column;
            }
}

// Creating textures binds them on unit 0 for a moment: a pass's volume there
// is given back as a volume, and the pass still samples it afterwards.
TEST_F(SamplerKinds, TexturesMadeDuringAPassKeepItsVolume) {
    const auto effect = LoadEffect(device);
    ASSERT_NE(effect, nullptr);
    ComRef<IDirect3DVolumeTexture9> volume;
    ASSERT_EQ(device->CreateVolumeTexture(1, 1, 1, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, volume.Put(), nullptr),
              D3D_OK);
    D3DLOCKED_BOX box;
    ASSERT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);
    *static_cast<float*>(box.pBits) = 7.0f;
    ASSERT_EQ(volume->UnlockBox(0), D3D_OK);
    ASSERT_EQ(effect->SetTexture("vol", volume), D3D_OK);
    ASSERT_EQ(effect->SetTechnique("V"), D3D_OK);
    const auto target = MakeTexture(device, 1, 1, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT);
    ASSERT_NE(target, nullptr);
    SetTargetTexture(device, target);
    ASSERT_EQ(device->BeginScene(), D3D_OK);
    UINT passes = 0;
    ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
    ASSERT_EQ(effect->BeginPass(0), D3D_OK);
    const auto flat = MakeTexture(device, 2, 2, 0, D3DPOOL_DEFAULT);
    ComRef<IDirect3DVolumeTexture9> other;
    ComRef<IDirect3DCubeTexture9> cube;
    EXPECT_NE(flat, nullptr);
    EXPECT_EQ(device->CreateVolumeTexture(1, 1, 1, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, other.Put(), nullptr),
              D3D_OK);
    EXPECT_EQ(device->CreateCubeTexture(1, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, cube.Put(), nullptr), D3D_OK);
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1), D3D_OK);
    const auto quad = TargetQuad(1, 1);
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(Vertex)), D3D_OK);
    EXPECT_EQ(effect->EndPass(), D3D_OK);
    EXPECT_EQ(effect->End(), D3D_OK);
    EXPECT_EQ(device->EndScene(), D3D_OK);
    EXPECT_EQ(ReadBack(device, target, 1, 1), std::vector<float>{7.0f});
}

}  // namespace
