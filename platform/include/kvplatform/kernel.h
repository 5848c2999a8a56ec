#pragma once
// KERNEL32: threads, timing, files and directories, modules, errors and global memory.

#include <cstdarg>

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

// ---- errors ----

// Last-error value of the calling thread.
KVPLATFORM_EXPORT DWORD GetLastError();
KVPLATFORM_EXPORT void SetLastError(DWORD code);

#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_NOT_SAME_DEVICE 17L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_GEN_FAILURE 31L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_SIGNAL_REFUSED 156L
#define ERROR_NOT_LOCKED 158L
#define ERROR_BUSY 170L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_CANCELLED 1223L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_PIXEL_FORMAT 2000L

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FF

// The layer's own text for an error code (FORMAT_MESSAGE_FROM_SYSTEM only; the
// language is ignored, texts are English). Each text ends in this system's line
// end, "\n" (Windows ends them in "\r\n"). With FORMAT_MESSAGE_ALLOCATE_BUFFER,
// buffer is really a char** that receives a block to release with LocalFree.
// Returns the number of characters without the terminating NUL, 0 on failure
// (ERROR_MR_MID_NOT_FOUND for an unknown code). Inserts are never expanded.
KVPLATFORM_EXPORT DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                     va_list* arguments);
// Releases a block from FormatMessageA. Returns NULL when done, the block itself
// (ERROR_INVALID_HANDLE) for a pointer the layer did not hand out.
KVPLATFORM_EXPORT HLOCAL LocalFree(HLOCAL block);

// ---- global memory ----

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// Every block is handed out as a handle, also with GMEM_FIXED (Windows returns the
// address itself for fixed blocks); GlobalLock gives the address. Blocks are
// always zero-filled and keep exactly the size asked for (at least one byte).
KVPLATFORM_EXPORT HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's address; counts the lock. NULL for an unknown handle.
KVPLATFORM_EXPORT LPVOID GlobalLock(HGLOBAL block);
// TRUE while the block stays locked; FALSE with NO_ERROR once unlocked, FALSE with
// ERROR_NOT_LOCKED when it was not locked.
KVPLATFORM_EXPORT BOOL GlobalUnlock(HGLOBAL block);
// The size given to GlobalAlloc; 0 for an unknown handle.
KVPLATFORM_EXPORT SIZE_T GlobalSize(HGLOBAL block);
// NULL when freed; the handle itself on failure.
KVPLATFORM_EXPORT HGLOBAL GlobalFree(HGLOBAL block);

// ---- threads ----

typedef struct KVPLATFORM_EXPORT _SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef DWORD(WINAPI* PTHREAD_START_ROUTINE)(LPVOID parameter);
typedef PTHREAD_START_ROUTINE LPTHREAD_START_ROUTINE;

#define CREATE_SUSPENDED 0x00000004
#define STACK_SIZE_PARAM_IS_A_RESERVATION 0x00010000
#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_ABANDONED 0x00000080L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)
#define STILL_ACTIVE 259
#define MAXIMUM_SUSPEND_COUNT 0x7F

#define THREAD_PRIORITY_IDLE (-15)
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define THREAD_PRIORITY_ERROR_RETURN 0x7FFFFFFF

// Starts fn(parameter) on a new thread; with CREATE_SUSPENDED the thread waits at
// its start until ResumeThread. The 32-bit thread id (never 0, never reused) is
// stored before the call returns. Security attributes are ignored. NULL on
// failure (*threadId is then 0).
KVPLATFORM_EXPORT HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stackSize, LPTHREAD_START_ROUTINE fn, LPVOID parameter,
                    DWORD flags, LPDWORD threadId);
// Previous suspend count; (DWORD)-1 for an unknown handle.
KVPLATFORM_EXPORT DWORD ResumeThread(HANDLE thread);
// Raises the suspend count and returns the previous one. Differs from Windows:
// stopping a thread at an arbitrary instruction is unsafe on Linux (it may hold
// the allocator's or the C library's locks), so a thread stops only at a safe
// point: at once when it suspends itself, before its function when it has not
// started yet, and otherwise when it next calls Sleep or WaitForSingleObject.
KVPLATFORM_EXPORT DWORD SuspendThread(HANDLE thread);
// Differs from Windows: a thread cannot be killed safely on Linux, so the thread
// is marked ended with the exit code at once (its handle is signalled and
// GetExitCodeThread reports the code); a thread that has not started never runs
// its function, one stopped at a safe point never runs again, and one that is
// running continues until its function returns, its result then discarded.
KVPLATFORM_EXPORT BOOL TerminateThread(HANDLE thread, DWORD exitCode);
// The Windows priority (THREAD_PRIORITY_*) is recorded and read back. Differs
// from Windows: the OS scheduling priority is not changed, because Linux does not
// let an unprivileged process raise a thread's priority again after lowering it.
KVPLATFORM_EXPORT BOOL SetThreadPriority(HANDLE thread, int priority);
KVPLATFORM_EXPORT int GetThreadPriority(HANDLE thread);
// The pseudo-handle (HANDLE)-2 that always means the calling thread.
KVPLATFORM_EXPORT HANDLE GetCurrentThread();
KVPLATFORM_EXPORT DWORD GetCurrentThreadId();
KVPLATFORM_EXPORT DWORD GetCurrentProcessId();
// STILL_ACTIVE while the thread runs, then its exit code.
KVPLATFORM_EXPORT BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// Thread handles only: WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT after
// the time-out (INFINITE waits for ever), WAIT_FAILED for an unknown handle.
KVPLATFORM_EXPORT DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
// Closes a thread handle (the thread itself runs on).
KVPLATFORM_EXPORT BOOL CloseHandle(HANDLE object);

// ---- timing ----

// Sleeps at least the given time (INFINITE: for ever); Sleep(0) yields.
KVPLATFORM_EXPORT void Sleep(DWORD milliseconds);
// Milliseconds since an arbitrary start, wrapping at 2^32.
KVPLATFORM_EXPORT DWORD GetTickCount();
// CLOCK_MONOTONIC in nanoseconds; the frequency is always 1000000000.
KVPLATFORM_EXPORT BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
KVPLATFORM_EXPORT BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);

// ---- files and directories ----
// Paths may use "\" or "/" as separator; "\" is read as "/". Drive letters have
// no meaning on Linux and are not interpreted.

typedef struct KVPLATFORM_EXPORT _FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
} FILETIME, *PFILETIME, *LPFILETIME;

typedef struct KVPLATFORM_EXPORT _WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  CHAR cFileName[MAX_PATH];
  CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *PWIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

// Lists the entries of a directory whose names match the last component of the
// pattern ("*" and "?", without regard to case; "*.*" matches every name). The
// entries "." and ".." come first when they match, the others follow in name
// order. A pattern without wildcards finds that one entry. INVALID_HANDLE_VALUE
// with ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND when nothing matches.
KVPLATFORM_EXPORT HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
// FALSE with ERROR_NO_MORE_FILES after the last entry.
KVPLATFORM_EXPORT BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
KVPLATFORM_EXPORT BOOL FindClose(HANDLE search);
// FILE_ATTRIBUTE_DIRECTORY for directories, FILE_ATTRIBUTE_NORMAL for other
// entries (with FILE_ATTRIBUTE_READONLY when the owner may not write);
// INVALID_FILE_ATTRIBUTES on failure.
KVPLATFORM_EXPORT DWORD GetFileAttributesA(LPCSTR path);
KVPLATFORM_EXPORT BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
KVPLATFORM_EXPORT BOOL RemoveDirectoryA(LPCSTR path);
KVPLATFORM_EXPORT BOOL DeleteFileA(LPCSTR path);
// Fails with ERROR_ALREADY_EXISTS when the new name exists, as on Windows.
KVPLATFORM_EXPORT BOOL MoveFileA(LPCSTR existingName, LPCSTR newName);

// ---- modules ----

// NULL: the program. Otherwise a module registered under that name, or a shared
// library loaded in the process ("kvgui.dll" finds libkvgui.so); names are matched
// without regard to case, "lib" and ".dll"/".so"/".exe" being optional. NULL with
// ERROR_MOD_NOT_FOUND when there is none.
KVPLATFORM_EXPORT HMODULE GetModuleHandleA(LPCSTR moduleName);
// The full path of the program (module NULL) or of a loaded library. A path that
// does not fit is cut to size - 1 characters plus NUL; the result is then size,
// with ERROR_INSUFFICIENT_BUFFER. Otherwise the length without the NUL.
KVPLATFORM_EXPORT DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
