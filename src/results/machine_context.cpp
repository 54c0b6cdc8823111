/*
 * Builds the results file's context object. Its sources are the clock, the host name, sysfs under
 * /sys/devices/system/cpu, the load average, uname, the build facts and the caller's
 * ContextInputs. Keys go into an ordered JSON object, so the output keeps the order in which they
 * are written. A failed reading becomes null, an empty string, zero or an empty array instead of
 * an error. CountCpuList and ParseCacheSize turn sysfs text into the numbers of each cache entry.
 */
#include "results/machine_context.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "cpu/elimination.h"
#include "kordane_processor_facts.h"
#include "results/build_info.h"

namespace {

using Json = nlohmann::ordered_json;

const char* const kCpuDirectory = "/sys/devices/system/cpu";

// Only the first line is read; a missing or empty file gives nullopt.
std::optional<std::string> ReadLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    return line;
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// ISO 8601 local time with the offset written +hh:mm.
std::string IsoDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    char zone[16];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    // %z gives five characters such as +0130; any other length leaves the date without an offset.
    if (std::strftime(zone, sizeof zone, "%z", &local) != 5) return date;
    char text[48];
    // The offset is split after its hours: +0130 becomes +01:30.
    std::snprintf(text, sizeof text, "%s%.3s:%s", date, zone, zone + 3);
    return text;
}

std::string HostName() {
    char name[256] = {};
    // Passing size - 1 keeps the last byte of the zeroed buffer as a terminator even if the name
    // is cut.
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

Json Caches() {
    Json caches = Json::array();
    const std::filesystem::path dir = std::filesystem::path(kCpuDirectory) / "cpu0" / "cache";
    // Indexes are read until one has no type file. A missing level, size or CPU list then gives 0.
    for (int index = 0;; ++index) {
        const std::filesystem::path entry = dir / ("index" + std::to_string(index));
        auto type = ReadLine(entry / "type");
        if (!type) break;
        Json cache;
        cache["type"] = *type;
        cache["level"] = std::atoi(ReadLine(entry / "level").value_or("0").c_str());
        cache["size"] = ParseCacheSize(ReadLine(entry / "size").value_or(""));
        cache["num_sharing"] = CountCpuList(ReadLine(entry / "shared_cpu_list").value_or(""));
        caches.push_back(cache);
    }
    return caches;
}

Json LoadAverage() {
    double load[3] = {0.0, 0.0, 0.0};
    // Fewer than three samples give an empty array.
    if (getloadavg(load, 3) != 3) return Json::array();
    return Json::array({load[0], load[1], load[2]});
}

std::string OperatingSystem() {
    utsname names{};
    // If uname fails, only "Linux" is reported.
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

}  // namespace

int CountCpuList(const std::string& list) {
    int count = 0;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(',', pos);
        if (end == std::string::npos) end = list.size();
        const std::string part = list.substr(pos, end - pos);
        const std::size_t dash = part.find('-');
        char* stop = nullptr;
        const long first = std::strtol(part.c_str(), &stop, 10);
        // A part without a leading number makes the whole list count as 0.
        if (stop == part.c_str()) return 0;
        // For "0-3", first is 0 and last is 3, which counts 4.
        const long last =
            dash == std::string::npos ? first : std::strtol(part.c_str() + dash + 1, nullptr, 10);
        // A reversed range such as "5-2" makes the whole count 0.
        if (last < first) return 0;
        count += static_cast<int>(last - first + 1);
        // Stepping past the last comma ends the loop, so the final part is the last one counted.
        pos = end + 1;
    }
    return count;
}

long long ParseCacheSize(const std::string& text) {
    char* unit = nullptr;
    const long long value = std::strtoll(text.c_str(), &unit, 10);
    // No digits or a negative value gives 0.
    if (unit == text.c_str() || value < 0) return 0;
    // For example, "32K" gives 32768; text without a unit is taken as bytes.
    switch (*unit) {
    case 'K': return value * 1024;
    case 'M': return value * 1024 * 1024;
    case 'G': return value * 1024 * 1024 * 1024;
    default: return value;
    }
}

nlohmann::ordered_json MachineContext(const ContextInputs& inputs) {
    Json context;
    context["date"] = IsoDate();
    context["host_name"] = HostName();
    context["executable"] = inputs.executable;
    context["command_line"] = inputs.commandLine;
    context["num_cpus"] = sysconf(_SC_NPROCESSORS_ONLN);
    const std::optional<ProcessorFacts> processor = ReadProcessorFacts();
    // An absent or zero MHz value is written as null.
    if (processor && processor->mhz)
        context["mhz_per_cpu"] = *processor->mhz;
    else
        context["mhz_per_cpu"] = nullptr;
    context["cpu_model"] = TextOrNull(processor ? processor->name : std::nullopt);
    context["caches"] = Caches();
    context["cpu_governor"] =
        TextOrNull(ReadLine(std::filesystem::path(kCpuDirectory) / "cpu0" / "cpufreq" / "scaling_governor"));
    context["load_avg"] = LoadAverage();
    context["cpu_vector_path"] = EliminationPathName(BestEliminationPath());
    context["library_build_type"] = LibraryBuildType();
    context["kordane_version"] = ProgramVersion();
    context["compiler"] = CompilerName();
    context["compiler_flags"] = CompilerFlags();
    context["os"] = OperatingSystem();
    if (inputs.graphics) {
        context["gl_vendor"] = inputs.graphics->vendor;
        context["gl_renderer"] = inputs.graphics->renderer;
        context["gl_version"] = inputs.graphics->glVersion;
        context["egl_driver"] = inputs.graphics->eglDriver;
        context["adapter_index"] = inputs.graphics->adapterIndex;
    } else {
        // Without graphics, the same keys are still written as null, so the context always has the
        // same fields.
        for (const char* key : {"gl_vendor", "gl_renderer", "gl_version", "egl_driver", "adapter_index"})
            context[key] = nullptr;
    }
    // Null when no effect file was given.
    context["effect_file"] = inputs.effectFile ? nlohmann::ordered_json(*inputs.effectFile) : nullptr;
    context["format_version"] = kResultsFormatVersion;
    return context;
}
