#pragma once
// The processor this machine has, read from Linux's files: what the Win32
// stand-in's registry reports under its processor key, and what the results
// context describes. An extension of the stand-in, not a Windows name.
#include <cstdint>
#include <optional>
#include <string>

struct ProcessorFacts {
    std::optional<std::string> name;  // "model name" of the first processor
    std::optional<int32_t> mhz;       // "cpu MHz" rounded, else the highest cpuinfo_max_freq / 1000
};

// Empty when the processor description file cannot be read.
std::optional<ProcessorFacts> ReadProcessorFacts();
