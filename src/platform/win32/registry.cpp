// The read-only registry: one key, the first processor's description, with
// its name and clock. Everything else is missing, as on a Windows machine
// that lacks it. The key holds a snapshot taken when it is opened.
#include <windows.h>

#include <cstring>
#include <new>
#include <set>
#include <string>

#include "kordane_processor_facts.h"

namespace {

// The backslashes are key separators. Callers' paths are compared case-insensitively against this
// one.
const char processorKey[] = "Hardware\\Description\\System\\CentralProcessor\\0";

struct OpenKey {
    ProcessorFacts facts;
};

// An open key's handle is the address of its OpenKey. FindKey accepts only addresses in this set,
// so HKEY_LOCAL_MACHINE itself, closed keys and stray values all give ERROR_INVALID_HANDLE.
std::set<OpenKey*> openKeys;

bool EqualIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? *a - 'A' + 'a' : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? *b - 'A' + 'a' : *b;
        if (ca != cb) return false;
    }
    // Both strings must end together, so a prefix of the key path does not match.
    return *a == *b;
}

OpenKey* FindKey(HKEY hKey) {
    auto* key = reinterpret_cast<OpenKey*>(hKey);
    return openKeys.count(key) ? key : nullptr;
}

// Hands out one value: the size in *lpcbData, the bytes when they fit.
LSTATUS ReturnValue(DWORD type, const void* bytes, DWORD size, LPDWORD lpType, LPBYTE lpData,
                    LPDWORD lpcbData) {
    // With lpData null the call is a size query. If the buffer is too small, nothing is copied,
    // ERROR_MORE_DATA is returned and *lpcbData receives the needed size.
    if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
    if (lpType) *lpType = type;
    LSTATUS status = ERROR_SUCCESS;
    if (lpData) {
        if (*lpcbData < size)
            status = ERROR_MORE_DATA;
        else
            std::memcpy(lpData, bytes, size);
    }
    if (lpcbData) *lpcbData = size;
    return status;
}

}  // namespace

LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    if (hKey != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
    if (!lpSubKey || !EqualIgnoringCase(lpSubKey, processorKey)) return ERROR_FILE_NOT_FOUND;
    // Each open re-reads the processor files, so a key holds the facts from the moment it was
    // opened.
    auto facts = ReadProcessorFacts();
    if (!facts) return ERROR_FILE_NOT_FOUND;
    auto* key = new (std::nothrow) OpenKey{*facts};
    if (!key) return ERROR_NOT_ENOUGH_MEMORY;
    openKeys.insert(key);
    *phkResult = reinterpret_cast<HKEY>(key);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
    OpenKey* key = FindKey(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    if (lpReserved) return ERROR_INVALID_PARAMETER;
    // A value absent from the snapshot gives ERROR_FILE_NOT_FOUND, just as an unknown name does.
    if (lpValueName && EqualIgnoringCase(lpValueName, "ProcessorNameString") && key->facts.name) {
        const std::string& name = *key->facts.name;
        // The size counts the terminator: a 10-character name needs 11 bytes.
        return ReturnValue(REG_SZ, name.c_str(), static_cast<DWORD>(name.size() + 1), lpType, lpData,
                           lpcbData);
    }
    if (lpValueName && EqualIgnoringCase(lpValueName, "~MHz") && key->facts.mhz) {
        DWORD mhz = static_cast<DWORD>(*key->facts.mhz);
        return ReturnValue(REG_DWORD, &mhz, sizeof mhz, lpType, lpData, lpcbData);
    }
    return ERROR_FILE_NOT_FOUND;
}

LSTATUS RegCloseKey(HKEY hKey) {
    OpenKey* key = FindKey(hKey);
    if (!key) return ERROR_INVALID_HANDLE;
    // The key leaves the set before it is freed, so closing it a second time returns
    // ERROR_INVALID_HANDLE.
    openKeys.erase(key);
    delete key;
    return ERROR_SUCCESS;
}
