#pragma once
// The precise clocks of results mode: the monotonic clock in nanoseconds and
// the processor time of the whole process. The interval is read inside the
// tick-counter bracket, monotonic clock innermost, so it holds the measured
// call and the clock reads only.
#include <time.h>

#include <cstdint>

struct IntervalStamp {
    int64_t realNs = 0;
    int64_t cpuNs = 0;
};

inline int64_t ReadClockNs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

inline IntervalStamp StampBefore() {
    IntervalStamp s;
    s.cpuNs = ReadClockNs(CLOCK_PROCESS_CPUTIME_ID);
    s.realNs = ReadClockNs(CLOCK_MONOTONIC);
    return s;
}

inline IntervalStamp StampAfter() {
    IntervalStamp s;
    s.realNs = ReadClockNs(CLOCK_MONOTONIC);
    s.cpuNs = ReadClockNs(CLOCK_PROCESS_CPUTIME_ID);
    return s;
}
