#include <cstdlib>
#include <cstring>
#include <optional>

#include "d3d9_test_support.h"
#include "kordane_adapters.h"

namespace {

using namespace d3d9test;

// Sets KORDANE_ADAPTER for one scope (unset for nullopt) and puts the
// previous state back afterwards.
class AdapterVariable {
public:
    explicit AdapterVariable(const std::optional<std::string>& value) {
        if (const char* old = std::getenv("KORDANE_ADAPTER")) old_ = old;
        Set(value);
    }
    ~AdapterVariable() { Set(old_); }

private:
    static void Set(const std::optional<std::string>& value) {
        if (value)
            setenv("KORDANE_ADAPTER", value->c_str(), 1);
        else
            unsetenv("KORDANE_ADAPTER");
    }
    std::optional<std::string> old_;
};

TEST(AdapterList, DescribesEveryAdapterHardwareFirst) {
    const std::vector<KordaneAdapterInfo> adapters = KordaneListAdapters();
    ASSERT_FALSE(adapters.empty());  // Mesa's software device at least
    bool softwareSeen = false;
    for (size_t i = 0; i < adapters.size(); ++i) {
        const KordaneAdapterInfo& a = adapters[i];
        SCOPED_TRACE(::testing::Message() << "adapter " << i << ": " << a.renderer);
        EXPECT_EQ(a.index, static_cast<int>(i));
        EXPECT_FALSE(a.renderer.empty());
        EXPECT_FALSE(a.vendor.empty());
        EXPECT_FALSE(a.glVersion.empty());
        EXPECT_FALSE(a.eglDriver.empty());
        EXPECT_FALSE(softwareSeen && !a.software) << "a hardware adapter after a software one";
        softwareSeen = softwareSeen || a.software;
    }
    // The list is described once; no context stays behind.
    EXPECT_EQ(kd3d9::LiveContexts(), 0);
}

// Mesa names its software drivers "swrast" and "kms_swrast".
TEST(AdapterList, SoftwareRendererNamesItsDriver) {
    for (const KordaneAdapterInfo& a : KordaneListAdapters()) {
        if (a.renderer.find("llvmpipe") == std::string::npos) continue;
        EXPECT_NE(a.eglDriver.find("swrast"), std::string::npos) << a.eglDriver;
    }
}

TEST(AdapterChoice, FollowsTheVariable) {
    const int count = static_cast<int>(KordaneListAdapters().size());
    ASSERT_GT(count, 0);
    const std::string last = std::to_string(count - 1);
    const std::string beyond = std::to_string(count);
    const struct {
        std::optional<std::string> value;
        int expected;  // -1: refused
    } cases[] = {
        {std::nullopt, 0}, {"0", 0},
        {last, count - 1}, {"0" + last, count - 1},  // leading zeros are still the number
        {beyond, -1},      {"99999999999999999999", -1},
        {"-1", -1},        {"+0", -1},
        {"gpu", -1},       {"", -1},
        {"1x", -1},        {" 0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? "KORDANE_ADAPTER=\"" + *c.value + "\"" : "KORDANE_ADAPTER unset");
        AdapterVariable variable(c.value);
        std::string reason = "stale";
        EXPECT_EQ(KordaneChosenAdapter(&reason), c.expected);
        EXPECT_EQ(KordaneChosenAdapter(nullptr), c.expected);
        if (c.expected >= 0) {
            EXPECT_EQ(reason, "");
        } else {
            EXPECT_NE(reason.find("KORDANE_ADAPTER=\"" + *c.value + "\""), std::string::npos) << reason;
            EXPECT_NE(reason.find(count == 1 ? "only adapter is 0" : "0 to " + last), std::string::npos)
                << reason;
        }
    }
}

TEST(AdapterChoice, ReasonShowsAnOddValueSafely) {
    AdapterVariable variable(std::string("\x01%s") + std::string(100, '7') + "x");
    std::string reason;
    ASSERT_EQ(KordaneChosenAdapter(&reason), -1);
    EXPECT_NE(reason.find("KORDANE_ADAPTER=\"?%s777"), std::string::npos) << reason;
    EXPECT_NE(reason.find("...\" is not an adapter number"), std::string::npos) << reason;
    EXPECT_LT(reason.size(), 120u);
}

// The Direct3D object numbers its adapters from the chosen one and agrees
// with the list.
TEST(AdapterChoice, DirectThreeDAgreesWithTheList) {
    const std::vector<KordaneAdapterInfo> adapters = KordaneListAdapters();
    ASSERT_FALSE(adapters.empty());
    const std::string last = std::to_string(adapters.size() - 1);
    for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional(last)}) {
        AdapterVariable variable(value);
        const KordaneAdapterInfo& chosen = adapters[static_cast<size_t>(KordaneChosenAdapter(nullptr))];
        IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
        EXPECT_EQ(d3d->GetAdapterCount(), adapters.size());
        D3DADAPTER_IDENTIFIER9 id;
        ASSERT_EQ(d3d->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &id), D3D_OK);
        EXPECT_EQ(std::string(id.Description), chosen.renderer.substr(0, 511));
        EXPECT_EQ(d3d->GetAdapterIdentifier(static_cast<UINT>(adapters.size()), 0, &id), D3DERR_INVALIDCALL);
        IDirect3DDevice9* device = CreateTestDevice(d3d);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->Release(), 0u);
        EXPECT_EQ(d3d->Release(), 0u);
    }
}

// A choice that names no adapter: the Direct3D object exists, device
// creation fails with a result code, and nothing stays open.
TEST(AdapterChoice, InvalidChoiceFailsDeviceCreation) {
    const std::string beyond = std::to_string(KordaneListAdapters().size());
    for (const std::string& value : {beyond, std::string("x"), std::string()}) {
        SCOPED_TRACE(value);
        AdapterVariable variable(value);
        IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
        D3DCAPS9 caps;
        EXPECT_EQ(d3d->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps), D3D_OK);
        D3DPRESENT_PARAMETERS pp;
        std::memset(&pp, 0, sizeof(pp));
        pp.Windowed = TRUE;
        pp.BackBufferWidth = 8;
        pp.BackBufferHeight = 8;
        IDirect3DDevice9* device = reinterpret_cast<IDirect3DDevice9*>(1);
        EXPECT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                    D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &device),
                  D3DERR_NOTAVAILABLE);
        EXPECT_EQ(device, nullptr);
        EXPECT_EQ(d3d->Release(), 0u);
        EXPECT_EQ(kd3d9::LiveContexts(), 0);
    }
}

}  // namespace
