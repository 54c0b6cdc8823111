/*
 * Checks how BenchmarkEntries turns SectionRecords into result entries and when ResultsSummary
 * warns. A section gives one entry per iteration, followed by mean, median, stddev, cv and min
 * aggregates only when it has two or more iterations. Names come from the section tag and size.
 * GPU time, verification figures, thread suffixes and flops follow the kind of section.
 */
#include "results/results_entries.h"
#include "results/results_summary.h"

#include <gtest/gtest.h>

namespace {

// Builds a 5 x 4 section whose samples take the given real time, half of it as CPU time, and no
// GPU time.
SectionRecord Record(SectionTag tag, std::vector<double> realMs) {
    SectionRecord record;
    record.tag = tag;
    record.width = 5;
    record.height = 4;
    for (double ms : realMs) record.samples.push_back({ms, ms / 2, std::nullopt});
    return record;
}

TEST(ResultsEntries, IterationsThenAggregatesOnlyAboveOneIteration) {
    struct Case {
        std::size_t iterations;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {1, {"CPU/float/5x4"}},
        {2,
         {"CPU/float/5x4", "CPU/float/5x4", "CPU/float/5x4_mean", "CPU/float/5x4_median",
          "CPU/float/5x4_stddev", "CPU/float/5x4_cv", "CPU/float/5x4_min"}},
    };
    for (const Case& c : cases) {
        SectionRecord record = Record({"CPU", "float"}, std::vector<double>(c.iterations, 2.0));
        const auto entries = BenchmarkEntries({record});
        // One iteration gives a single entry; two give 2 + 5.
        ASSERT_EQ(entries.size(), c.names.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]["name"], c.names[i]);
            EXPECT_EQ(entries[i]["run_name"], "CPU/float/5x4");
            EXPECT_EQ(entries[i]["repetitions"], c.iterations);
        }
        EXPECT_EQ(entries[0]["run_type"], "iteration");
        // Traced for 5 x 4: three pivot steps with 3, 2 and 1 rows below the pivot, each costing 1
        // + 2 per cell of width 5, 4 and 3. That is 33 + 18 + 7 = 58.
        EXPECT_EQ(entries[0]["flops"], 2 * (3 * 5 + 2 * 4 + 1 * 3) + 3 + 2 + 1);
    }
}

TEST(ResultsEntries, FieldsFollowTheSection) {
    // The true fourth field of the tag gives its entries a gpu_time key, null where a sample has
    // none.
    SectionRecord gpu = Record({"DX9", "float", SectionWork::Elimination, true}, {4.0, 2.0, 3.0});
    gpu.samples[0].gpuMs = 1.5;
    gpu.verification = Verification{Verdict::Failed, 100.0, 20.0, 0.5, 1e4, "backward error 20 is not below 16"};
    SectionRecord threaded = Record({"CPU2MT", "double", SectionWork::Elimination, false, 2}, {1.0});
    SectionRecord mulmat = Record({"MULMAT_CPU", "float", SectionWork::MulMat}, {0.0});
    const auto entries = BenchmarkEntries({gpu, threaded, mulmat});
    // Three iterations plus five aggregates, then one entry for the threaded section and one for
    // the multiply.
    ASSERT_EQ(entries.size(), 3u + 5u + 1u + 1u);

    EXPECT_EQ(entries[0]["gpu_time"], 1.5);
    EXPECT_TRUE(entries[1]["gpu_time"].is_null());
    EXPECT_TRUE(entries[0].contains("bytes_per_second"));
    EXPECT_EQ(entries[0]["verdict"], "FAILED");
    EXPECT_EQ(entries[0]["verdict_reason"], "backward error 20 is not below 16");
    EXPECT_EQ(entries[0]["residual"], 100.0);
    EXPECT_EQ(entries[0]["backward_error"], 20.0);
    EXPECT_EQ(entries[0]["factorization_error"], 0.5);
    EXPECT_EQ(entries[0]["growth"], 1e4);
    EXPECT_EQ(entries[0]["real_time"], 4.0);
    EXPECT_EQ(entries[0]["cpu_time"], 2.0);
    // Aggregates: a GPU time only when every iteration had one.
    EXPECT_EQ(entries[4]["aggregate_name"], "median");
    // The median of 4, 2 and 3 is 3, and the min is 2; cv at index 6 is given in percent.
    EXPECT_EQ(entries[4]["real_time"], 3.0);
    EXPECT_TRUE(entries[4]["gpu_time"].is_null());
    EXPECT_EQ(entries[6]["aggregate_unit"], "percentage");
    EXPECT_EQ(entries[7]["aggregate_name"], "min");
    EXPECT_EQ(entries[7]["real_time"], 2.0);

    // The fifth tag field adds the thread count to the name. A section without a card has no
    // gpu_time key at all.
    EXPECT_EQ(entries[8]["name"], "CPU2MT/double/5x4/threads:2");
    EXPECT_EQ(entries[8]["threads"], 2);
    EXPECT_FALSE(entries[8].contains("gpu_time"));
    // A multi-threaded section that got one thread still says so.
    SectionRecord alone = Record({"CPUMT", "float", SectionWork::Elimination, false, 1, true}, {1.0});
    EXPECT_EQ(BenchmarkEntries({alone})[0]["name"], "CPUMT/float/5x4/threads:1");

    // No verification on the multiply; a zero time gives no rate.
    EXPECT_FALSE(entries[9].contains("verdict"));
    // The multiply counts width times height, 5 * 4; its zero time leaves GFLOPS null instead of
    // dividing by zero.
    EXPECT_EQ(entries[9]["flops"], 20);
    EXPECT_TRUE(entries[9]["GFLOPS"].is_null());
}

// An iteration whose wall-clock time is shorter than the card's own time was
// cut short by the driver: its entry and the summary say so; a card time at
// or under the wall-clock time, or none, is no warning.
TEST(ResultsEntries, IterationsEndedBeforeTheCardAreFlagged) {
    // Every real time is 2.0, so only the card time of 3.0 exceeds it. Equal, lower or absent card
    // times do not warn.
    const struct {
        std::optional<double> gpuMs;
        bool warned;
    } cases[] = {{3.0, true}, {2.0, false}, {1.0, false}, {std::nullopt, false}};
    SectionRecord record = Record({"DX9", "float", SectionWork::Elimination, true}, {2.0, 2.0, 2.0, 2.0});
    for (size_t i = 0; i < std::size(cases); ++i) record.samples[i].gpuMs = cases[i].gpuMs;
    const auto entries = BenchmarkEntries({record});
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(entries[i].contains("timing_warning"), cases[i].warned) << "iteration " << i;
    // Aggregates never carry the warning.
    for (size_t i = std::size(cases); i < entries.size(); ++i)
        EXPECT_FALSE(entries[i].contains("timing_warning")) << entries[i]["name"];
    const std::string summary = ResultsSummary({record});
    // The summary counts the warned iterations against all of them.
    EXPECT_NE(summary.find("warning: DX9/float/5x4: 1 of 4 iterations took less wall-clock time"), std::string::npos)
        << summary;

    // With no card time above wall-clock time, the summary has no warning line.
    record.samples[0].gpuMs = 1.0;
    EXPECT_EQ(ResultsSummary({record}).find("warning"), std::string::npos);
}

}  // namespace
