// Module handles of the loaded shared libraries: this program links the
// layer's shared library, as the framework's programs do.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kvplatform/win32.h"

TEST(Modules, LoadedLibrariesAreFoundByTheirWindowsName) {
  HMODULE layer = GetModuleHandleA("kvplatform.dll");
  ASSERT_NE(layer, nullptr);
  char path[PATH_MAX];
  DWORD length = GetModuleFileNameA(layer, path, sizeof path);
  ASSERT_GT(length, 0u);
  EXPECT_NE(std::string(path).find("libkvplatform.so"), std::string::npos) << path;

  SetLastError(0);
  EXPECT_EQ(GetModuleHandleA("nosuchmodule.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}
