/*
 * Derives a record's run name, timing check, operation count and pass traffic, each chosen by the
 * tag's work kind.
 */
#include "results/section_record.h"

#include "results/flop_count.h"
#include "results/pass_bytes.h"

std::string RunName(const SectionRecord& record) {
    std::string name = std::string(record.tag.section) + "/" + record.tag.precision + "/" +
                       std::to_string(record.width) + "x" + std::to_string(record.height);
    // The thread suffix appears for more than one thread or any threaded section, e.g.
    // "CPU2/double/256x256/threads:1".
    if (record.tag.threads > 1 || record.tag.threaded)
        name += "/threads:" + std::to_string(record.tag.threads);
    return name;
}

bool EndedBeforeCard(const Sample& sample) {
    // A sample without a card time never counts as ended early.
    return sample.gpuMs && sample.realMs < *sample.gpuMs;
}

int64_t SectionFlops(const SectionRecord& record) {
    return record.tag.work == SectionWork::Elimination ? EliminationFlops(record.width, record.height)
                                                       : MulMatFlops(record.width, record.height);
}

double SectionPassBytes(const SectionRecord& record) {
    return record.tag.work == SectionWork::Elimination ? EliminationPassBytes(record.width, record.height)
                                                       : MulMatPassBytes(record.width, record.height);
}
