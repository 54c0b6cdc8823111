// Reads the processor name and clock from /proc/cpuinfo and, when it gives
// no clock, from the cpufreq files under /sys/devices/system/cpu.
#include "kordane_processor_facts.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "win32_hooks.h"

namespace {

// KdSetRegistrySources can redirect both paths.
std::string cpuinfoPath = "/proc/cpuinfo";
std::string cpuDirectory = "/sys/devices/system/cpu";

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// A positive clock in MHz that fits in 32 bits, from a decimal text.
std::optional<int32_t> ParseMhz(const std::string& text, double divisor) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(t.c_str(), &end);
    // The whole trimmed text must be a finite number: "2400.000" passes, "2.4 GHz" fails.
    if (end == t.c_str() || *end != 0 || !std::isfinite(value)) return std::nullopt;
    // For cpufreq the divisor is 1000, so a file holding 3600000 kHz gives 3600 MHz.
    double mhz = std::round(value / divisor);
    // A value that rounds below 1, such as 0.4, counts as no clock.
    if (mhz < 1 || mhz > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(mhz);
}

std::optional<int32_t> HighestMaxFrequency() {
    std::optional<int32_t> best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(cpuDirectory, ec)) {
        std::string name = entry.path().filename().string();
        // Only entries named cpu followed by digits, such as cpu0 or cpu12, are read; cpufreq and
        // cpuidle are skipped.
        if (name.size() < 4 || name.compare(0, 3, "cpu") != 0 ||
            name.find_first_not_of("0123456789", 3) != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "cpufreq" / "cpuinfo_max_freq");
        std::string line;
        if (!file || !std::getline(file, line)) continue;
        auto mhz = ParseMhz(line, 1000.0);  // the file holds kHz
        // The highest maximum over all processors is kept; a processor whose file is unreadable or
        // malformed is skipped.
        if (mhz && (!best || *mhz > *best)) best = mhz;
    }
    return best;
}

}  // namespace

// A null argument restores the default path.
void KdSetRegistrySources(const char* cpuinfo, const char* cpuDir) {
    cpuinfoPath = cpuinfo ? cpuinfo : "/proc/cpuinfo";
    cpuDirectory = cpuDir ? cpuDir : "/sys/devices/system/cpu";
}

std::optional<ProcessorFacts> ReadProcessorFacts() {
    std::ifstream file(cpuinfoPath);
    if (!file) return std::nullopt;
    ProcessorFacts facts;
    std::string line;
    bool sawField = false;
    while (std::getline(file, line)) {
        // The first blank line after some fields ends the first processor.
        if (Trim(line).empty()) {
            // Leading blank lines are skipped, and the first blank line after a field ends the
            // first processor's block.
            if (sawField) break;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        sawField = true;
        std::string key = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        // Only the first non-empty model name is kept. An unparsable cpu MHz leaves mhz empty,
        // which lets the cpufreq fallback run.
        if (key == "model name" && !facts.name && !value.empty())
            facts.name = value;
        else if (key == "cpu MHz" && !facts.mhz)
            facts.mhz = ParseMhz(value, 1.0);
    }
    if (!facts.mhz) facts.mhz = HighestMaxFrequency();
    // When the file can be read, facts are returned even if both fields stayed empty.
    return facts;
}
