/*
 * Tests that connections, sets, records and statements can end in different orders without leaking
 * or misusing SQLite. Copies share a connection, sets hold prepared statements, and failed calls
 * must leave nothing behind. After each test the fixture checks SQLite's memory count and the
 * misuse count that the log hook keeps, so a statement never finalized shows up even when every
 * result code was right.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "RawSql.h"
#include "SqliteWatch.h"
#include "dbkstore/DBKDatabase.h"
#include "dbkstore/DBKQuerySet.h"
#include "kvtest/TempDir.h"

using namespace DBK;
using dbktest::Exec;
using Strings = std::vector<std::string>;

namespace {

// Each test builds its objects in an inner scope; once they are gone SQLite
// must hold no memory and have seen no misuse.
class Lifecycle : public ::testing::Test {
 protected:
  // Runs after the test body's locals are destroyed, so objects declared there must have given
  // everything back.
  void TearDown() override {
    EXPECT_EQ(sqlite3_memory_used(), 0);
    EXPECT_EQ(dbktest::g_intMisuses.load(), 0);
  }

  static void OpenWithTable(DBKDatabase& objDB, const std::string& strPath) {
    objDB.Set_strDBPathName(strPath);
    ASSERT_EQ(objDB.OpenDB(), 1);
    // Each call adds one row, also when a file already has the table.
    ASSERT_EQ(Exec(objDB.Get_ptrDB(), "CREATE TABLE IF NOT EXISTS t(a); INSERT INTO t VALUES ('row')"), SQLITE_OK);
  }

  // Adds a row through a set and gives the set's row count, or -1 if a call fails; with one row in
  // the table it gives 2.
  static int RunSet(DBKDatabase& objDB) {
    DBKQuerySet objSet;
    objSet.Set_ptrDatabase(&objDB);
    objSet.Set_strTableName("t");
    objSet.Set_strQuery("SELECT rowid,* FROM t");
    if (objSet.Execute() != 1) return -1;
    objSet.CreateRecord()->AtField(1)->Set_strValue("more");
    if (objSet.CommitAll() != 1) return -1;
    return objSet.CountRecords();
  }
};

TEST_F(Lifecycle, CopiesLeaveTheOriginalWorking) {
  kvtest::TempDir objDir;
  {
    DBKDatabase objOriginal;
    OpenWithTable(objOriginal, objDir.file("copies.db"));
    {
      DBKDatabase objCopy(objOriginal);
      EXPECT_EQ(RunSet(objCopy), 2);
      DBKDatabase objAssigned;
      objAssigned = objOriginal;
      EXPECT_EQ(objAssigned.CloseDB(), 1);
      EXPECT_EQ(objCopy.CloseDB(), 1);
      EXPECT_EQ(objCopy.CloseDB(), 1);
    }
    // The first row, the one added through the copy and the one added now make 3.
    EXPECT_EQ(RunSet(objOriginal), 3);
    EXPECT_EQ(objOriginal.GetTableNames(), Strings{"t"});
    EXPECT_EQ(objOriginal.CloseDB(), 1);
  }
}

TEST_F(Lifecycle, CloseAfterFailedUpdates) {
  DBKDatabase objDB;
  OpenWithTable(objDB, ":memory:");
  {
    DBKQuerySet objSet;
    objSet.Set_ptrDatabase(&objDB);
    objSet.Set_strTableName("t");
    objSet.Set_strQuery("SELECT rowid,* FROM t");
    ASSERT_EQ(objSet.Execute(), 1);
    objSet.Set_ptrDatabase(&objDB);
    ASSERT_EQ(Exec(objDB.Get_ptrDB(), "DELETE FROM t"), SQLITE_OK);
    EXPECT_EQ(objSet.UpdateRow(0), 0);  // the record's row is gone
    ASSERT_EQ(Exec(objDB.Get_ptrDB(), "DROP TABLE t"), SQLITE_OK);
    EXPECT_EQ(objSet.UpdateAll(), 0);  // the query no longer prepares
  }
  // This would give 0 if either failed update had leaked a statement.
  EXPECT_EQ(objDB.CloseDB(), 1);
}

TEST_F(Lifecycle, RecordReadOfMissingRowLeavesNoStatement) {
  DBKDatabase objDB;
  OpenWithTable(objDB, ":memory:");
  {
    DBKRecord objRecord;
    objRecord.Set_ptrDatabase(&objDB);
    objRecord.Set_strTableName("t");
    // The table's one row has rowid 1, so 99 matches nothing.
    objRecord.CreateField("rowid", SQL_STRING)->Set_strValue(99);
    EXPECT_EQ(objRecord.UpdateAll(), 0);
    EXPECT_EQ(objRecord.UpdateField(0), 0);
    // The record is still alive here, so the close succeeds only if both failed reads finalized
    // their statements.
    EXPECT_EQ(objDB.CloseDB(), 1);
  }
}

TEST_F(Lifecycle, DatabaseDestroyedBeforeItsSet) {
  auto ptrSet = std::make_unique<DBKQuerySet>();
  {
    DBKDatabase objDB;
    OpenWithTable(objDB, ":memory:");
    ptrSet->Set_ptrDatabase(&objDB);
    ptrSet->Set_strQuery("SELECT rowid,* FROM t");
    ASSERT_EQ(ptrSet->Execute(), 1);
    ASSERT_NE(ptrSet->Get_ptrStatement(), nullptr);
  }
  // The connection waits for the set's statement, then goes with it.
  EXPECT_GT(sqlite3_memory_used(), 0);
  // The records live in the set and stay countable after the database object is gone.
  EXPECT_EQ(ptrSet->CountRecords(), 1);
  ptrSet.reset();
}

TEST_F(Lifecycle, TwoFailedOpensThenAGoodOne) {
  kvtest::TempDir objDir;
  {
    DBKDatabase objDB;
    objDB.Set_strDBPathName("/nonexistent-dbk-dir/a.db");
    EXPECT_EQ(objDB.OpenDB(), 0);
    objDB.Set_strDBPathName(objDir.path());  // a directory is no database
    EXPECT_EQ(objDB.OpenDB(), 0);
    EXPECT_EQ(objDB.Get_ptrDB(), nullptr);
    EXPECT_FALSE(objDB.IsOpen());
    // The failed opens left no handle behind, which would make this open refused.
    OpenWithTable(objDB, objDir.file("good.db"));
    EXPECT_EQ(RunSet(objDB), 2);
  }
}

TEST_F(Lifecycle, SetHoldsItsStatementUntilItGoes) {
  DBKDatabase objDB;
  OpenWithTable(objDB, ":memory:");
  {
    DBKQuerySet objSet;
    objSet.Set_ptrDatabase(&objDB);
    objSet.Set_strQuery("SELECT rowid,* FROM t");
    ASSERT_EQ(objSet.Execute(), 1);
    EXPECT_EQ(objDB.CloseDB(), 0);
    EXPECT_EQ(objSet.UpdateAll(), 1);
    // A statement handed over replaces, and finalizes, the one held.
    sqlite3_stmt* ptrOther = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(objDB.Get_ptrDB(), "SELECT 1", -1, &ptrOther, nullptr), SQLITE_OK);
    objSet.Set_ptrStatement(ptrOther);
    // Handing over the same statement again must not finalize it, or the set would keep a dead
    // pointer.
    objSet.Set_ptrStatement(ptrOther);
    EXPECT_EQ(objSet.Get_ptrStatement(), ptrOther);
  }
  EXPECT_EQ(objDB.CloseDB(), 1);
}

}  // namespace
