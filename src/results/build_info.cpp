/*
 * Reports what was fixed when the program was built: the version, build type and flags from macros
 * passed by CMake, with fallbacks when a macro is missing. It also reports the compiler and
 * whether NDEBUG was set.
 */
#include "results/build_info.h"

// CMake passes KORDANE_VERSION, KORDANE_BUILD_TYPE and KORDANE_CXX_FLAGS
// for this file only.
#ifndef KORDANE_VERSION
#define KORDANE_VERSION "unknown"
#endif
#ifndef KORDANE_BUILD_TYPE
#define KORDANE_BUILD_TYPE "unknown"
#endif
#ifndef KORDANE_CXX_FLAGS
#define KORDANE_CXX_FLAGS ""
#endif

const char* ProgramVersion() {
    return KORDANE_VERSION;
}

const char* BuildType() {
    return KORDANE_BUILD_TYPE;
}

// clang is tested first because clang also defines __GNUC__.
const char* CompilerName() {
#if defined(__clang__)
    return "clang " __clang_version__;
#elif defined(__GNUC__)
    return "g++ " __VERSION__;
#else
    return "unknown";
#endif
}

const char* CompilerFlags() {
    return KORDANE_CXX_FLAGS;
}

// Follows NDEBUG, not CMake's build type, so the two values can disagree.
const char* LibraryBuildType() {
#ifdef NDEBUG
    return "release";
#else
    return "debug";
#endif
}
