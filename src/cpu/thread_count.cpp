// The thread count of the multi-threaded sections, from the environment
// and the affinity mask.
#include "cpu/thread_count.h"

#include <sched.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// The leading positive decimal of `text` ("4", " 4 ", "4,2"), or 0 when it
// has none; values beyond the cap are the cap.
long PositiveNumber(const char* text) {
    if (!text) return 0;
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return 0;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (errno == ERANGE) value = kMaxSectionThreads;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0' && *end != ',') return 0;
    return value;
}

}  // namespace

int ThreadCountFrom(const char* ompNumThreads, int affinityProcessors) {
    long count = PositiveNumber(ompNumThreads);
    if (count <= 0) count = affinityProcessors;
    if (count < 1) count = 1;
    return count > kMaxSectionThreads ? kMaxSectionThreads : static_cast<int>(count);
}

int AffinityProcessorCount() {
    // A mask larger than cpu_set_t needs a larger set; grow until it fits.
    for (int processors = CPU_SETSIZE; processors <= (1 << 16); processors *= 2) {
        cpu_set_t* set = CPU_ALLOC(processors);
        if (!set) return 1;
        const std::size_t size = CPU_ALLOC_SIZE(processors);
        CPU_ZERO_S(size, set);
        const int rc = sched_getaffinity(0, size, set);
        const int count = rc == 0 ? CPU_COUNT_S(size, set) : 0;
        const bool tooSmall = rc != 0 && errno == EINVAL;
        CPU_FREE(set);
        if (rc == 0) return count > 0 ? count : 1;
        if (!tooSmall) return 1;
    }
    return 1;
}

int SectionThreadCount() {
    return ThreadCountFrom(std::getenv("OMP_NUM_THREADS"), AffinityProcessorCount());
}
