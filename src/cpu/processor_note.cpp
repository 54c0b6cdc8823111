// The processor description from the registry key of the first processor.
#include "cpu/processor_note.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr DWORD kValueBufferSize = 1024;

}  // namespace

// Builds " <name> ( <MHz>MHz ) " and two newlines from processor 0's registry key; a value that
// can't be read becomes a placeholder, and a key that can't be opened gives "Unknown" and the
// newlines only.
std::string ProcessorNote() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Hardware\\Description\\System\\CentralProcessor\\0", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return "Unknown\n\n";
    }
    // The note starts with one space before the name.
    std::string note(1, ' ');
    char value[kValueBufferSize] = {};
    DWORD size = kValueBufferSize;
    if (RegQueryValueExA(key, "ProcessorNameString", nullptr, nullptr, reinterpret_cast<LPBYTE>(value),
                         &size) == ERROR_SUCCESS) {
        // The text may come without its terminator: never read past
        // what the query returned.
        const std::size_t length = size < kValueBufferSize ? size : kValueBufferSize;
        note.append(value, strnlen(value, length));
    } else {
        note += "UnknownProc";
    }
    note += " ( ";
    std::memset(value, 0, sizeof value);
    // The first query set size to the bytes it returned, so size is reset to the full buffer
    // before the second query.
    size = kValueBufferSize;
    if (RegQueryValueExA(key, "~MHz", nullptr, nullptr, reinterpret_cast<LPBYTE>(value), &size) ==
        ERROR_SUCCESS) {
        int32_t mhz = 0;
        // The value's first four bytes are taken as a 32-bit integer, whatever registry type it
        // has.
        std::memcpy(&mhz, value, sizeof mhz);
        char text[kValueBufferSize] = {};
        _itoa_s(mhz, text, sizeof text, 10);
        note += text;
        note += "MHz";
    } else {
        note += "UnknownFreq";
    }
    note += " ) ";
    RegCloseKey(key);
    note += "\n\n";
    return note;
}
