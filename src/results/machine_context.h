#pragma once
// The "context" object of the results file: when, where and with what the
// run was made.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The adapter the graphics sections ran on.
struct GraphicsFacts {
    std::string vendor, renderer, glVersion, eglDriver;
    int adapterIndex = -1;
};

struct ContextInputs {
    std::string executable;                 // the program name as it was called
    std::string commandLine;                // the whole command line
    std::optional<GraphicsFacts> graphics;  // none when no section used the card
    std::optional<std::string> effectFile;  // the effect file read, when a section used the card
};

constexpr int kResultsFormatVersion = 2;

nlohmann::ordered_json MachineContext(const ContextInputs& inputs);

// Counts the processors of a sysfs list such as "0-3,8,10-11" (0 when unreadable).
int CountCpuList(const std::string& list);
// A sysfs cache size such as "32K" or "8M" in bytes (0 when unreadable).
long long ParseCacheSize(const std::string& text);
