// Volume and cube textures of the stand-in: creation, locks, lifetime.
#include <cstring>

#include "d3d9_test_support.h"

namespace {

using namespace d3d9test;
using VolumeCubeTexture = DeviceFixture;

TEST_F(VolumeCubeTexture, WrongCreationArgumentsAreRefused) {
    HANDLE shared = nullptr;
    struct Case {
        const char* what;
        UINT size, depth, levels;
        DWORD usage;
        D3DFORMAT format;
        D3DPOOL pool;
        HANDLE* sharedHandle;
    };
    const Case cases[] = {
        {"zero size", 0, 2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr},
        {"zero depth (volume)", 2, 0, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr},
        {"beyond the GL limit", 1u << 20, 1, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr},
        {"two levels", 2, 2, 2, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr},
        {"unknown format", 2, 2, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, nullptr},
        {"render target", 2, 2, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R32F, D3DPOOL_DEFAULT, nullptr},
        {"dynamic in the managed pool", 2, 2, 1, D3DUSAGE_DYNAMIC, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr},
        {"unknown pool", 2, 2, 1, 0, D3DFMT_R32F, static_cast<D3DPOOL>(7), nullptr},
        {"shared handle", 2, 2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, &shared},
    };
    for (const Case& c : cases) {
        IDirect3DVolumeTexture9* volume = reinterpret_cast<IDirect3DVolumeTexture9*>(&shared);
        EXPECT_EQ(device->CreateVolumeTexture(c.size, c.size, c.depth, c.levels, c.usage, c.format, c.pool,
                                              &volume, c.sharedHandle),
                  D3DERR_INVALIDCALL)
            << c.what;
        EXPECT_EQ(volume, nullptr) << c.what;
        if (c.depth == 0) continue;  // a cube has no depth
        IDirect3DCubeTexture9* cube = reinterpret_cast<IDirect3DCubeTexture9*>(&shared);
        EXPECT_EQ(
            device->CreateCubeTexture(c.size, c.levels, c.usage, c.format, c.pool, &cube, c.sharedHandle),
            D3DERR_INVALIDCALL)
            << c.what;
        EXPECT_EQ(cube, nullptr) << c.what;
    }
    EXPECT_EQ(device->CreateVolumeTexture(2, 2, 2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(device->CreateCubeTexture(2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, nullptr, nullptr),
              D3DERR_INVALIDCALL);
}

// Every pool that keeps a host copy locks with a 64-byte row pitch, keeps
// what was written, and locks a box at its own offset; DEFAULT does not lock.
TEST_F(VolumeCubeTexture, VolumeLocksRoundTrip) {
    const UINT w = 3, h = 2, d = 4;
    for (const D3DPOOL pool : {D3DPOOL_MANAGED, D3DPOOL_SYSTEMMEM, D3DPOOL_SCRATCH}) {
        ComRef<IDirect3DVolumeTexture9> volume;
        ASSERT_EQ(device->CreateVolumeTexture(w, h, d, 0, 0, D3DFMT_R32F, pool, volume.Put(), nullptr),
                  D3D_OK);
        EXPECT_EQ(volume->GetType(), D3DRTYPE_VOLUMETEXTURE);
        EXPECT_EQ(volume->GetLevelCount(), 1u);
        D3DVOLUME_DESC desc;
        ASSERT_EQ(volume->GetLevelDesc(0, &desc), D3D_OK);
        EXPECT_EQ(desc.Width, w);
        EXPECT_EQ(desc.Height, h);
        EXPECT_EQ(desc.Depth, d);
        EXPECT_EQ(desc.Format, D3DFMT_R32F);
        EXPECT_EQ(desc.Pool, pool);
        EXPECT_EQ(volume->GetLevelDesc(1, &desc), D3DERR_INVALIDCALL);

        D3DLOCKED_BOX box;
        ASSERT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);
        EXPECT_EQ(box.RowPitch % 64, 0);
        EXPECT_GE(box.RowPitch, static_cast<INT>(w * sizeof(float)));
        EXPECT_EQ(box.SlicePitch, box.RowPitch * static_cast<INT>(h));
        EXPECT_EQ(volume->LockBox(0, &box, nullptr, 0), D3DERR_INVALIDCALL);  // already locked
        EXPECT_EQ(box.pBits, nullptr);
        ASSERT_EQ(volume->UnlockBox(0), D3D_OK);
        ASSERT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);
        for (UINT z = 0; z < d; ++z)
            for (UINT y = 0; y < h; ++y)
                for (UINT x = 0; x < w; ++x)
                    reinterpret_cast<float*>(static_cast<char*>(box.pBits) + z * box.SlicePitch +
                                             y * box.RowPitch)[x] = static_cast<float>(x + 10 * y + 100 * z);
        EXPECT_EQ(volume->UnlockBox(0), D3D_OK);
        EXPECT_EQ(volume->UnlockBox(0), D3DERR_INVALIDCALL);

        const D3DBOX part = {1, 1, 3, 2, 2, 4};  // left top right bottom front back
        ASSERT_EQ(volume->LockBox(0, &box, &part, D3DLOCK_READONLY), D3D_OK);
        EXPECT_EQ(*static_cast<float*>(box.pBits), 211.0f);
        EXPECT_EQ(*reinterpret_cast<float*>(static_cast<char*>(box.pBits) + box.SlicePitch), 311.0f);
        EXPECT_EQ(volume->UnlockBox(0), D3D_OK);

        const D3DBOX badBoxes[] = {
            {1, 0, 1, 1, 0, 1}, {0, 0, 1, 3, 0, 1}, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1, 3, 5}};
        for (const D3DBOX& bad : badBoxes) EXPECT_EQ(volume->LockBox(0, &box, &bad, 0), D3DERR_INVALIDCALL);
        EXPECT_EQ(volume->LockBox(1, &box, nullptr, 0), D3DERR_INVALIDCALL);
        EXPECT_EQ(volume->LockBox(0, nullptr, nullptr, 0), D3DERR_INVALIDCALL);
    }
    ComRef<IDirect3DVolumeTexture9> gpuOnly;
    ASSERT_EQ(
        device->CreateVolumeTexture(2, 2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, gpuOnly.Put(), nullptr),
        D3D_OK);
    D3DLOCKED_BOX box;
    EXPECT_EQ(gpuOnly->LockBox(0, &box, nullptr, 0), D3DERR_INVALIDCALL);
}

// Each face is a separate lock with its own memory.
TEST_F(VolumeCubeTexture, CubeFacesLockSeparately) {
    const UINT edge = 3;
    ComRef<IDirect3DCubeTexture9> cube;
    ASSERT_EQ(
        device->CreateCubeTexture(edge, 1, 0, D3DFMT_A32B32G32R32F, D3DPOOL_MANAGED, cube.Put(), nullptr),
        D3D_OK);
    EXPECT_EQ(cube->GetType(), D3DRTYPE_CUBETEXTURE);
    D3DSURFACE_DESC desc;
    ASSERT_EQ(cube->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, edge);
    EXPECT_EQ(desc.Height, edge);
    EXPECT_EQ(desc.Format, D3DFMT_A32B32G32R32F);

    D3DLOCKED_RECT faces[6];
    for (int f = 0; f < 6; ++f) {
        const auto face = static_cast<D3DCUBEMAP_FACES>(f);
        ASSERT_EQ(cube->LockRect(face, 0, &faces[f], nullptr, 0), D3D_OK) << f;
        EXPECT_EQ(faces[f].Pitch % 64, 0);
        EXPECT_GE(faces[f].Pitch, static_cast<INT>(edge * 16));
        for (int g = 0; g < f; ++g) EXPECT_NE(faces[f].pBits, faces[g].pBits);
        D3DLOCKED_RECT again;
        EXPECT_EQ(cube->LockRect(face, 0, &again, nullptr, 0), D3DERR_INVALIDCALL);
        static_cast<float*>(faces[f].pBits)[0] = static_cast<float>(f);
    }
    for (int f = 0; f < 6; ++f) EXPECT_EQ(cube->UnlockRect(static_cast<D3DCUBEMAP_FACES>(f), 0), D3D_OK);

    const RECT corner = {2, 1, 3, 3};
    D3DLOCKED_RECT locked;
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_NEGATIVE_Y, 0, &locked, &corner, 0), D3D_OK);
    EXPECT_EQ(static_cast<char*>(locked.pBits),
              static_cast<char*>(faces[D3DCUBEMAP_FACE_NEGATIVE_Y].pBits) + locked.Pitch + 2 * 16);
    EXPECT_EQ(cube->UnlockRect(D3DCUBEMAP_FACE_NEGATIVE_Y, 0), D3D_OK);
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_NEGATIVE_Z, 0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    EXPECT_EQ(static_cast<float*>(locked.pBits)[0], 5.0f);
    EXPECT_EQ(cube->UnlockRect(D3DCUBEMAP_FACE_NEGATIVE_Z, 0), D3D_OK);

    const RECT outside = {0, 0, 4, 1};
    EXPECT_EQ(cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_X, 0, &locked, &outside, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(cube->LockRect(static_cast<D3DCUBEMAP_FACES>(6), 0, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(cube->LockRect(D3DCUBEMAP_FACE_POSITIVE_X, 1, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(cube->UnlockRect(D3DCUBEMAP_FACE_POSITIVE_X, 0), D3DERR_INVALIDCALL);  // not locked
    EXPECT_EQ(cube->UnlockRect(static_cast<D3DCUBEMAP_FACES>(-1), 0), D3DERR_INVALIDCALL);
}

// The textures hold their device: it outlives the application's last
// reference to it until the last texture goes (the fixture checks that no
// GL object is left).
TEST_F(VolumeCubeTexture, TexturesHoldTheirDevice) {
    IDirect3DVolumeTexture9* volume = nullptr;
    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateVolumeTexture(2, 2, 2, 1, 0, D3DFMT_R32F, D3DPOOL_MANAGED, &volume, nullptr),
              D3D_OK);
    ASSERT_EQ(device->CreateCubeTexture(2, 1, 0, D3DFMT_R32F, D3DPOOL_DEFAULT, &cube, nullptr), D3D_OK);
    IDirect3DDevice9* owner = nullptr;
    ASSERT_EQ(volume->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device);
    owner->Release();
    EXPECT_EQ(device->Release(), 2u);  // the two textures
    EXPECT_EQ(cube->Release(), 0u);
    D3DLOCKED_BOX box;
    EXPECT_EQ(volume->LockBox(0, &box, nullptr, 0), D3D_OK);  // still usable
    EXPECT_EQ(volume->UnlockBox(0), D3D_OK);
    EXPECT_EQ(volume->Release(), 0u);
    device = nullptr;  // gone with its last texture
}

}  // namespace
