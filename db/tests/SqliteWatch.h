#pragma once

// Included by exactly one source of each test program: installs a log hook
// before SQLite starts, counts its misuse reports and checks, once every test
// has run, that none came and that every SQLite allocation was given back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

namespace dbktest {

inline std::atomic<int> g_intMisuses{0};

class SqliteWatch : public ::testing::Environment {
 public:
  static void Log(void*, int intCode, const char*) {
    if ((intCode & 0xff) == SQLITE_MISUSE) ++g_intMisuses;
  }
  void SetUp() override {
    sqlite3_shutdown();
    ASSERT_EQ(sqlite3_config(SQLITE_CONFIG_LOG, &SqliteWatch::Log, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1), SQLITE_OK);
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
  }
  void TearDown() override {
    EXPECT_EQ(g_intMisuses.load(), 0);
    EXPECT_EQ(sqlite3_memory_used(), 0);
  }
};

inline ::testing::Environment* const g_ptrWatch = ::testing::AddGlobalTestEnvironment(new SqliteWatch);

}  // namespace dbktest
