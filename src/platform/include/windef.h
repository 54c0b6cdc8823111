/*
 * Gives the Windows base types their Windows widths through fixed-width integers, so LONG and
 * DWORD stay 32 bits on a 64-bit Linux build. The calling-convention macros expand to nothing.
 * Handles are distinct pointer types, and RECT, POINT, LARGE_INTEGER and GUID are given their
 * Windows layouts.
 */
#pragma once
// Basic Windows types, with the sizes they have on Windows (LONG and DWORD are
// 32 bits wide here too).
#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY
#define STDMETHODCALLTYPE

// BOOL is an int, not bool, and TRUE and FALSE are the ints 1 and 0.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef int32_t INT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef uint64_t UINT64;
typedef float FLOAT;
typedef char CHAR;
// On Linux wchar_t is 32 bits and holds a whole code point, so wide text here is UTF-32 and has no
// surrogate pairs.
typedef wchar_t WCHAR;
// HRESULT is signed, so a failure code, which has its top bit set, is negative.
typedef int32_t HRESULT;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* HANDLE;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
// These types are as wide as a pointer: 64 bits on a 64-bit build.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef LONG_PTR LPARAM;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LRESULT;
typedef uint32_t COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles: distinct pointer types, as on Windows.
#define DECLARE_HANDLE(name) \
    struct name##__ {        \
        int unused;          \
    };                       \
    typedef struct name##__* name
// Each handle is a pointer to its own struct type, so passing an HWND where an HICON is wanted
// does not compile.
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HMONITOR);
DECLARE_HANDLE(HDC);
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef void* HGDIOBJ;
typedef void* HLOCAL;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

typedef struct _RGNDATA RGNDATA;

// Only QuadPart is declared; the LowPart/HighPart view does not exist here.
typedef struct _LARGE_INTEGER_STANDIN {
    LONGLONG QuadPart;
} LARGE_INTEGER;

typedef struct _GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
} GUID, IID;
typedef const IID& REFIID;
typedef const GUID& REFGUID;
