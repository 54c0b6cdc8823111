/*
 * Writes results files through a temporary beside the target, and checks at start that such a
 * temporary can be made.
 */
#include "results/results_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

std::string TemporaryPathFor(const std::string& path) {
    // The process id in the name keeps two runs aimed at the same target from sharing one
    // temporary.
    return path + ".tmp" + std::to_string(static_cast<long>(getpid()));
}

bool ResultsFileCreatable(const std::string& path) {
    if (path.empty()) return false;
    struct stat info {};
    // A folder is refused because the final rename onto it would fail only at the end of the run.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
    const std::string temporary = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    std::fclose(file);
    std::remove(temporary.c_str());
    return true;
}

bool WriteFileWhole(const std::string& path, const std::string& text) {
    const std::string temporary = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    // Renames only after both the write and the close succeeded; any failure removes the
    // temporary.
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
