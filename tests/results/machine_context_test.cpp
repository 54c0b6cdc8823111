/*
 * Checks the machine context. CountCpuList counts the CPUs in a list of numbers and ranges.
 * ParseCacheSize reads K and M as 1024 and 1048576. MachineContext fills the graphics and
 * effect-file fields only when ContextInputs carries them.
 */
#include "results/machine_context.h"

#include <gtest/gtest.h>

namespace {

TEST(MachineContext, SysfsTexts) {
    struct ListCase {
        const char* text;
        int count;
    };
    // Traced: "0-1,4,6-7" counts 2 + 1 + 2 = 5. An empty text, a non-number and a descending range
    // all count 0.
    const ListCase lists[] = {{"0", 1}, {"0-3", 4}, {"0-1,4,6-7", 5}, {"", 0}, {"x", 0}, {"3-1", 0}};
    for (const ListCase& c : lists) EXPECT_EQ(CountCpuList(c.text), c.count) << c.text;

    struct SizeCase {
        const char* text;
        long long bytes;
    };
    const SizeCase sizes[] = {{"32K", 32768}, {"2048K", 2097152}, {"8M", 8388608}, {"512", 512}, {"", 0}};
    for (const SizeCase& c : sizes) EXPECT_EQ(ParseCacheSize(c.text), c.bytes) << c.text;
}

TEST(MachineContext, GraphicsFieldsOnlyWhenTheCardWasUsed) {
    ContextInputs inputs;
    inputs.executable = "kordane02";
    inputs.commandLine = "kordane02 --json=r.json";
    auto context = MachineContext(inputs);
    // Without graphics facts these fields are null rather than empty strings.
    EXPECT_TRUE(context["gl_renderer"].is_null());
    EXPECT_TRUE(context["effect_file"].is_null());
    EXPECT_EQ(context["format_version"], 2);
    EXPECT_EQ(context["command_line"], "kordane02 --json=r.json");
    EXPECT_EQ(context["load_avg"].size(), 3u);
    EXPECT_EQ(context["date"].get<std::string>().size(), 25u);  // 2026-01-02T03:04:05+00:00

    // Once given, the renderer, adapter index and effect path appear as passed.
    inputs.graphics = GraphicsFacts{"Mesa", "llvmpipe", "4.5", "swrast", 1};
    inputs.effectFile = "/usr/share/kordane02/kordane02_DX9.fx";
    context = MachineContext(inputs);
    EXPECT_EQ(context["gl_renderer"], "llvmpipe");
    EXPECT_EQ(context["adapter_index"], 1);
    EXPECT_EQ(context["effect_file"], "/usr/share/kordane02/kordane02_DX9.fx");
}

}  // namespace
