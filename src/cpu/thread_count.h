#pragma once
// How many threads the multi-threaded CPU sections use: OMP_NUM_THREADS
// when it holds a positive number (the first of a list, as OpenMP reads
// it), otherwise the processors this process may run on (its affinity
// mask, not the machine's total). Never more than kMaxSectionThreads.

constexpr int kMaxSectionThreads = 1024;

int SectionThreadCount();

// The rule on its two inputs: the variable's text (null when unset) and
// the processors in the affinity mask.
int ThreadCountFrom(const char* ompNumThreads, int affinityProcessors);

// Processors in the calling thread's affinity mask; 1 when it can't be read.
int AffinityProcessorCount();
