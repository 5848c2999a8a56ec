#include <gtest/gtest.h>

#include <thread>

#include "kvplatform/win32.h"

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_NO_MORE_FILES);
  DWORD other = 1;
  std::thread([&] { other = GetLastError(); }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
}
