// The random input matrix: an augmented system of `height` equations.
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "run_configuration.h"
#include "input_files.h"
#include "report.h"

namespace {

// One draw from 0 to 32767. The C library's generator reaches 2^31 - 1
// here; its upper bits are its best ones.
int Draw() {
    static_assert(RAND_MAX == INT_MAX, "a generator of 31 bits is expected");
    return std::rand() >> 16;
}

[[noreturn]] void CannotGenerate() {
    Error("Can't generate input.txt", true, 0);
    std::exit(-1);  // Error with `end` set does not return
}

// Writes the matrix to `file`; false when a write failed (a full disk).
bool WriteMatrix(std::FILE* file, int width, int height) {
    std::fprintf(file, "%d %d\n", width, height);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) std::fprintf(file, "%d ", Draw() * 1000 / 32767 + 1);
        std::fputs("\n", file);
    }
    const bool failed = std::ferror(file) != 0;
    return std::fclose(file) == 0 && !failed;
}

// The bytes the file will take: about 3.9 per value (1 to 4 digits and a
// space, mostly 3 digits) and a newline per row.
double ExpectedBytes(int width, int height) {
    return 16.0 + static_cast<double>(height) * (static_cast<double>(width) * 3.89 + 1.0);
}

bool FitsFreeSpace(const std::filesystem::path& target, double bytes) {
    struct statvfs fs;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (statvfs(folder.c_str(), &fs) != 0) return true;  // no answer: the writes will tell
    return bytes <= static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
}

}  // namespace

void GenerateRandomInput(int height) {
    // A size beyond the int range reads as INT_MAX; its width, height + 1,
    // has no int value, and such a file would only fill the disk.
    if (height >= INT_MAX) CannotGenerate();
    int width = height + 1;
    std::error_code error;
    const std::filesystem::path name = fileNameIn;
    // Through a link, the file it names is replaced.
    std::filesystem::path target = std::filesystem::weakly_canonical(name, error);
    if (error) target = name;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    const bool special = std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);

    // A size whose file cannot fit is refused before anything is written (a
    // mistyped 100000 asks for about 40 GB).
    if (!special && !FitsFreeSpace(target, ExpectedBytes(width, height))) CannotGenerate();
    std::srand(GetTickCount());
    if (special) {
        // A device or a pipe is written as it is, in place.
        std::FILE* file = std::fopen(fileNameIn, "w");
        if (!file || !WriteMatrix(file, width, height)) CannotGenerate();
        return;
    }
    // Written beside the target and renamed into place only when complete,
    // so that a full disk leaves the previous input as it was, never a
    // truncated matrix that a later run would read.
    const std::filesystem::path partial = target.string() + ".partial-" + std::to_string(getpid());
    std::FILE* file = std::fopen(partial.c_str(), "wx");
    if (!file) CannotGenerate();
    if (!WriteMatrix(file, width, height)) {
        std::filesystem::remove(partial, error);
        CannotGenerate();
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        CannotGenerate();
    }
}
