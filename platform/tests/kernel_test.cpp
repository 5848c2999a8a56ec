/*
 * Exercises the layer's last-error values, message texts, global memory blocks and module handles.
 * Several cases preset the last error to a known value and read it straight after the call under
 * test, because a later call may replace it. SystemText takes a code through the allocate, copy
 * and free path for the FormatMessage cases. ProgramPath asks the system for the executable, which
 * gives the module cases an answer that does not come from the layer.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <thread>

#include "internal.h"
#include "kvplatform/testing_services.h"
#include "kvplatform/win32.h"

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_NO_MORE_FILES);
  // Starts at 1 so that the 0 expected below must have been written by the new thread, whose own
  // last error starts at zero.
  DWORD other = 1;
  std::thread([&] { other = GetLastError(); }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
}

// What the 3-D views' last-error text does: allocate, copy the returned count, free.
std::string SystemText(DWORD code) {
  char* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of a pointer that
  // receives the new block, hence the cast of &text. The size is then only a minimum, so 0 will
  // do.
  DWORD count = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
                               nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&text),
                               0, nullptr);
  // A zero count means failure: there is no text to copy or free, and the marker lets callers tell
  // this from a real text.
  if (count == 0) return "<none>";
  std::string out(text, count);
  // The count leaves out the terminating null, so it must equal the string length.
  EXPECT_EQ(std::strlen(text), count);
  EXPECT_EQ(LocalFree(text), nullptr);
  return out;
}

TEST(FormatMessage, GivesTheLayersTextEndingInTheLineEnd) {
  // The sublanguage sits above the low ten bits: (1 << 10) | 0 = 0x400.
  EXPECT_EQ(MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), 0x400);
  EXPECT_EQ(SystemText(ERROR_FILE_NOT_FOUND), "The system cannot find the file specified.\n");
  EXPECT_EQ(SystemText(ERROR_INVALID_PIXEL_FORMAT), "The pixel format is invalid.\n");
  EXPECT_EQ(SystemText(ERROR_SUCCESS), "The operation completed successfully.\n");
}

TEST(FormatMessage, EveryCodeTheLayerSetsHasAText) {
  for (DWORD code : {ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_INVALID_HANDLE, ERROR_NOT_ENOUGH_MEMORY,
                     ERROR_NO_MORE_FILES, ERROR_NOT_SUPPORTED, ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER,
                     ERROR_INVALID_NAME, ERROR_MOD_NOT_FOUND, ERROR_DIR_NOT_EMPTY, ERROR_SIGNAL_REFUSED,
                     ERROR_NOT_LOCKED, ERROR_BUSY, ERROR_ALREADY_EXISTS, ERROR_CANCELLED, ERROR_INVALID_WINDOW_HANDLE,
                     ERROR_CLASS_ALREADY_EXISTS, ERROR_CLASS_DOES_NOT_EXIST, ERROR_CLASS_HAS_WINDOWS,
                     ERROR_CLIPBOARD_NOT_OPEN}) {
    std::string text = SystemText(code);
    EXPECT_NE(text, "<none>") << code;
    EXPECT_EQ(text.back(), '\n') << code;
  }
}

TEST(FormatMessage, UnknownCodesAndSmallBuffersFail) {
  SetLastError(0);
  // SystemText returns before LocalFree here, so the error read next is the one FormatMessageA
  // left.
  EXPECT_EQ(SystemText(0xDEAD), "<none>");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));

  char small[8];
  // The text has 18 characters and needs 19 bytes with its null, so 8 bytes fail outright instead
  // of giving a shortened text.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, small, sizeof small, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  char fits[64];
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, fits, sizeof fits, nullptr), 18u);
  EXPECT_STREQ(fits, "Access is denied.\n");
}

TEST(FormatMessage, LocalFreeRefusesForeignBlocks) {
  EXPECT_EQ(LocalFree(nullptr), nullptr);
  int local = 0;
  SetLastError(0);
  // LocalFree gives null on success and hands the pointer back on failure; a stack address was
  // never allocated by the layer.
  EXPECT_EQ(LocalFree(&local), &local);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(GlobalMemory, MoveableBlockAsTheClipboardWritersUseIt) {
  const char text[] = "a\tb\nc";
  // Taken as a baseline, since blocks may already exist when this test starts.
  size_t before = kvp::testing::GlobalBlockCount();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), sizeof text);
  char* bytes = static_cast<char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[0], 0) << "blocks start zeroed";
  std::memcpy(bytes, text, sizeof text);
  // Unlocking the last lock returns FALSE as a failure would, and only NO_ERROR tells them apart.
  // Presetting another code proves that the call writes it.
  SetLastError(ERROR_BUSY);
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
  EXPECT_STREQ(static_cast<char*>(GlobalLock(block)), text);
  EXPECT_EQ(kvp::testing::GlobalBlockCount(), before + 1);
  // The block still holds the lock taken for the comparison above; freeing it is expected to
  // succeed all the same.
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(kvp::testing::GlobalBlockCount(), before);
}

TEST(GlobalMemory, LocksNestAndStaleHandlesFail) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  ASSERT_NE(block, nullptr);
  void* first = GlobalLock(block);
  EXPECT_EQ(GlobalLock(block), first);
  // Two locks are held: the first unlock leaves one and returns TRUE, the second leaves none and
  // returns FALSE, and a third has nothing to undo and reports ERROR_NOT_LOCKED.
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  SetLastError(0);
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
  EXPECT_EQ(GlobalFree(block), nullptr);

  for (HGLOBAL bad : {block, static_cast<HGLOBAL>(nullptr)}) {
    EXPECT_EQ(GlobalLock(bad), nullptr);
    EXPECT_EQ(GlobalSize(bad), 0u);
    EXPECT_FALSE(GlobalUnlock(bad));
    // GlobalFree reports failure by returning the handle it was given.
    EXPECT_EQ(GlobalFree(bad), bad);
  }
}

TEST(GlobalMemory, InjectedFailures) {
  // The next two allocations fail and the third succeeds, so the injection is used up before the
  // test ends.
  kvp::testing::FailGlobalAlloc(2);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 4), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 4), nullptr);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  EXPECT_NE(block, nullptr);
  GlobalFree(block);
}

std::string ProgramPath() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length; a failure
  // gives an empty string.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

TEST(Modules, ProgramPathAndTruncation) {
  char buffer[260];
  DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  std::string expected = ProgramPath();
  // Strictly less, to leave room for the null; a longer path would be truncated and the
  // comparisons below would mean nothing.
  ASSERT_LT(expected.size(), sizeof buffer);
  EXPECT_EQ(length, expected.size());
  EXPECT_EQ(std::string(buffer), expected);
  EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, sizeof buffer), length);

  char small[10];
  SetLastError(0);
  // On truncation the return value is the buffer size, 10, while the text holds 9 characters and a
  // null.
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(std::string(small), expected.substr(0, 9));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(Modules, ProgramModuleIsStableAndNamedEmpty) {
  HMODULE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(GetModuleHandleA(nullptr), program);
  EXPECT_EQ(kvp::ModuleName(program), "");
  EXPECT_EQ(kvp::ModuleName(nullptr), "");
  EXPECT_EQ(kvp::RegisterModule(""), program);
  // Keeps what follows the last slash; without a slash, npos + 1 wraps to 0 and the whole string
  // stays.
  std::string exe = ProgramPath().substr(ProgramPath().rfind('/') + 1);
  EXPECT_EQ(GetModuleHandleA((exe + ".exe").c_str()), program);
}

TEST(Modules, RegisteredNamesMatchWithoutCaseOrSuffix) {
  HMODULE gui = kvp::RegisterModule("KvTestRes.dll");
  ASSERT_NE(gui, nullptr);
  // Registering the same name in another case gives the existing handle, and the first spelling is
  // the one ModuleName returns below.
  EXPECT_EQ(kvp::RegisterModule("kvtestres.DLL"), gui);
  EXPECT_EQ(GetModuleHandleA("kvtestres.dll"), gui);
  EXPECT_EQ(GetModuleHandleA("libkvtestres.so"), gui);
  EXPECT_EQ(kvp::ModuleName(gui), "KvTestRes.dll");
  EXPECT_NE(gui, GetModuleHandleA(nullptr));
}
