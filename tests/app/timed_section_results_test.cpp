// The timed section in results mode: one sample per iteration, the check of
// the last result before its reload, and nothing of it in a section that
// results mode does not record.
#include <string>

#include "results/results_session.h"
#include "scratch_folder.h"
#include "timed_section.h"

namespace {

struct LoggingBackend {
    std::string* log;
    void OutputData(const char*, const char*) { *log += "rows "; }
    void ReloadData() { *log += "reload "; }
};

// What the timed section asks of this back-end type.
void PrepareBackendResults(LoggingBackend&, bool) {}
std::optional<double> BackendPassTimeMs(LoggingBackend&) {
    return std::nullopt;
}
Verification VerifyBackend(LoggingBackend& backend, double epsilon) {
    *backend.log += epsilon == UnitRoundoff("double") ? "verify(double) " : "verify(float) ";
    Verification v;
    v.verdict = Verdict::Passed;
    return v;
}

using TimedSectionResults = ScratchFolder;

TEST_F(TimedSectionResults, SamplesEachIterationAndVerifiesTheLastResultBeforeItsReload) {
    std::snprintf(fileNameOut, TEXT_BUFFER_SIZE, "%s", "report.txt");
    ResultsOptions options;
    options.verify = true;
    StartResults(options);
    SetResultsMatrixSize(5, 4);
    computeIter = 3;

    struct Case {
        SectionTag tag;
        std::string expectedLog;
        std::size_t records;
    };
    const Case cases[] = {
        {{"CPU2", "double"}, "compute rows reload compute reload compute rows verify(double) reload ", 1},
        // The multiply has no check.
        {{"MULMAT_CPU", "float", SectionWork::MulMat},
         "compute rows reload compute reload compute rows reload ",
         2},
        // A section without a tag is not recorded.
        {SectionTag{}, "compute rows reload compute reload compute rows reload ", 2},
    };
    for (const Case& c : cases) {
        std::string log;
        LoggingBackend backend{&log};
        RunTimedSection(
            backend, c.tag, "T:\n", [](LoggingBackend&) {}, [](LoggingBackend& b) { *b.log += "compute "; });
        EXPECT_EQ(log, c.expectedLog) << c.tag.section;
        ASSERT_EQ(SectionRecords().size(), c.records) << c.tag.section;
    }
    const SectionRecord& cpu2 = SectionRecords()[0];
    EXPECT_EQ(RunName(cpu2), "CPU2/double/5x4");
    ASSERT_EQ(cpu2.samples.size(), 3u);
    for (const Sample& s : cpu2.samples) EXPECT_GE(s.realMs, 0.0);
    ASSERT_TRUE(cpu2.verification.has_value());
    EXPECT_EQ(cpu2.verification->verdict, Verdict::Passed);
    EXPECT_FALSE(SectionRecords()[1].verification.has_value());
    computeIter = 1;
}

}  // namespace
