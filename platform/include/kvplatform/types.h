/*
 * Gives code written against the Win32 API the scalar names, handle types, small structures and
 * packing macros it expects, so that it compiles on Linux. The typedefs fix widths first, the
 * handle types build on them, and the word macros then pack two 16-bit values into one message
 * parameter and take them apart again. Nothing here holds state or runs by itself.
 */
#pragma once
// Basic Win32 types, handles, structures and macros as the framework uses them.
// Widths follow 32-bit Windows where the framework depends on them: LONG and
// DWORD are 32 bits; WPARAM, LPARAM, LRESULT and handles are pointer-sized.

#include <cstddef>
#include <cstdint>

#include "kvplatform/kvplatform_export.h"

#define WINAPI
#define CALLBACK
#ifndef APIENTRY  // <GL/gl.h> defines it too
#define APIENTRY
#endif

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// An int, not a bool: GetMessageA returns -1 through it for a stale window, so a test for nonzero
// takes that failure as success.
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Not the built-in long, which is 64 bits wide on 64-bit Linux.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef unsigned int UINT;
typedef int INT;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef wchar_t WCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef void* PVOID;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef size_t SIZE_T;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

// Handles are opaque pointer-sized values; null means none or failure. The
// layer hands out tagged values, never addresses, so a stale handle is refused.
#define KVP_DECLARE_HANDLE(name) \
  struct name##__ {              \
    int unused;                  \
  };                             \
  typedef struct name##__* name

// Being void*, it accepts any declared handle type implicitly, but converting back needs a cast.
// Cutting a handle to a DWORD loses the kind and generation that HandleTable packs above bit 31.
typedef void* HANDLE;
typedef HANDLE* LPHANDLE;
typedef void* HGDIOBJ;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;
KVP_DECLARE_HANDLE(HWND);
KVP_DECLARE_HANDLE(HDC);
KVP_DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
KVP_DECLARE_HANDLE(HPEN);
KVP_DECLARE_HANDLE(HBRUSH);
KVP_DECLARE_HANDLE(HFONT);
KVP_DECLARE_HANDLE(HBITMAP);
KVP_DECLARE_HANDLE(HRGN);
KVP_DECLARE_HANDLE(HPALETTE);
KVP_DECLARE_HANDLE(HICON);
typedef HICON HCURSOR;
KVP_DECLARE_HANDLE(HMENU);
KVP_DECLARE_HANDLE(HGLRC);

// All bits set, so a null check does not catch it.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

typedef struct KVPLATFORM_EXPORT tagPOINT {
  LONG x;
  LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct KVPLATFORM_EXPORT tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct KVPLATFORM_EXPORT tagSIZE {
  LONG cx;
  LONG cy;
} SIZE, *PSIZE, *LPSIZE;

// LowPart comes first to match little-endian order: a QuadPart of 0x100000002 reads as HighPart 1
// and LowPart 2.
typedef union KVPLATFORM_EXPORT _LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  };
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
} LARGE_INTEGER;

typedef struct KVPLATFORM_EXPORT _GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;
static_assert(sizeof(GUID) == 16, "GUID layout");

#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define MAKEWORD(a, b) ((WORD)(((BYTE)(((DWORD_PTR)(a)) & 0xff)) | ((WORD)((BYTE)(((DWORD_PTR)(b)) & 0xff))) << 8))
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
// The DWORD cast stops sign extension into the upper half of a 64-bit LPARAM: MAKELPARAM(5, -3)
// gives 0xFFFD0005.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// Going through short restores the sign, since points left of or above the origin are negative:
// 0xFFFD becomes -3.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))

// True for null as well.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA

#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01

#ifndef MAX_PATH
#define MAX_PATH 260
#endif
