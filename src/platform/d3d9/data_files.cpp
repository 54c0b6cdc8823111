// The data folder of an installed program, found from its own path.
#include "kordane_data_files.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string KordaneDataFilePathFor(const char* name, const std::string& programPath) {
    // The name is returned unchanged if it names an existing file relative to the working
    // directory, contains a slash, or the program path is unknown.
    if (IsFile(name) || std::strchr(name, '/') != nullptr || programPath.empty()) return name;
    // Two levels up from the executable: /usr/bin/prog looks in /usr/share/kordane02/name, and
    // falls back to the bare name if that file is missing.
    const std::filesystem::path installed =
        std::filesystem::path(programPath).parent_path().parent_path() / "share" / "kordane02" / name;
    return IsFile(installed) ? installed.string() : std::string(name);
}

std::string KordaneDataFilePath(const char* name) {
    std::error_code error;
    // This Linux link gives the running executable's path; on error an empty path makes the lookup
    // return the bare name.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return KordaneDataFilePathFor(name, error ? std::string() : program.string());
}
