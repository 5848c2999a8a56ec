/*
 * Tests a database object's connection: opening, refused and failed opens, closing, table names,
 * copies that share a handle, and data in a file. The tests drive it through its public calls and
 * use plain SQLite on Get_ptrDB to set tables up and check results. Two rules run through them: an
 * object holding a handle refuses another open, and CloseDB is refused while a set still holds a
 * statement on the connection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "RawSql.h"
#include "SqliteWatch.h"
#include "dbkstore/DBKDatabase.h"
#include "dbkstore/DBKQuerySet.h"
#include "kvtest/TempDir.h"

using namespace DBK;
using dbktest::Exec;
using dbktest::Value;

namespace {

// SQLite creates a missing file but not a missing directory, so this path fails to open.
const char* const kMissingDir = "/nonexistent-dbk-dir/x.db";

void Open(DBKDatabase& objDB, const std::string& strPath) {
  objDB.Set_strDBPathName(strPath);
  // A failed ASSERT returns from this helper only; the calling test runs on.
  ASSERT_EQ(objDB.OpenDB(), 1) << objDB.Get_strError();
}

TEST(DatabaseOpen, NewConnectionIsClosed) {
  DBKDatabase objDB;
  EXPECT_FALSE(objDB.IsOpen());
  EXPECT_FALSE(objDB.Get_blnIsOpen());
  EXPECT_EQ(objDB.Get_ptrDB(), nullptr);
  EXPECT_EQ(objDB.Get_strDBPathName(), "");
  EXPECT_EQ(objDB.Get_strError(), "");
}

TEST(DatabaseOpen, SecondOpenIsRefusedAndFirstHandleStays) {
  DBKDatabase objDB;
  Open(objDB, ":memory:");
  sqlite3* ptrFirst = objDB.Get_ptrDB();
  EXPECT_EQ(objDB.OpenDB(), 0);
  EXPECT_EQ(objDB.Get_ptrDB(), ptrFirst);
  EXPECT_TRUE(objDB.IsOpen());
  // The refused open must leave the first connection usable, not just its pointer unchanged.
  EXPECT_EQ(Exec(ptrFirst, "CREATE TABLE t(a)"), SQLITE_OK);
}

TEST(DatabaseOpen, MissingFileIsCreated) {
  kvtest::TempDir objDir;
  DBKDatabase objDB;
  Open(objDB, objDir.file("new.db"));
  EXPECT_TRUE(objDir.exists("new.db"));
}

TEST(DatabaseOpen, FailedOpenHoldsNoHandleAndSaysWhy) {
  DBKDatabase objDB;
  objDB.Set_strDBPathName(kMissingDir);
  EXPECT_EQ(objDB.OpenDB(), 0);
  EXPECT_FALSE(objDB.IsOpen());
  EXPECT_EQ(objDB.Get_ptrDB(), nullptr);
  EXPECT_NE(objDB.Get_strError(), "");
  // Nothing held, so a good path opens next.
  objDB.Set_strDBPathName(":memory:");
  EXPECT_EQ(objDB.OpenDB(), 1);
}

TEST(DatabaseOpen, UserPasswordAndPortChangeNothing) {
  DBKDatabase objDB;
  objDB.Set_strUserName("nobody");
  objDB.Set_strPassword("secret");
  // Even a port out of range is only stored and read back; the open still succeeds.
  objDB.Set_intPort(-7);
  Open(objDB, ":memory:");
  EXPECT_EQ(objDB.Get_strUserName(), "nobody");
  EXPECT_EQ(objDB.Get_strPassword(), "secret");
  EXPECT_EQ(objDB.Get_intPort(), -7);
}

TEST(DatabaseOpen, ClearedFlagDoesNotLoseTheHandle) {
  DBKDatabase objDB;
  Open(objDB, ":memory:");
  sqlite3* ptrHandle = objDB.Get_ptrDB();
  objDB.Set_blnIsOpen(false);
  EXPECT_EQ(objDB.OpenDB(), 0);  // a handle is still held
  EXPECT_EQ(objDB.Get_ptrDB(), ptrHandle);
  // Closing goes by the held handle as well, so the cleared flag does not keep the connection
  // open.
  EXPECT_EQ(objDB.CloseDB(), 1);
  EXPECT_EQ(objDB.Get_ptrDB(), nullptr);
  EXPECT_EQ(objDB.OpenDB(), 1);
}

TEST(DatabaseClose, CloseTwiceGivesOneBothTimes) {
  DBKDatabase objDB;
  Open(objDB, ":memory:");
  EXPECT_EQ(objDB.CloseDB(), 1);
  EXPECT_FALSE(objDB.IsOpen());
  EXPECT_EQ(objDB.Get_ptrDB(), nullptr);
  EXPECT_EQ(objDB.CloseDB(), 1);
}

TEST(DatabaseClose, BusyWhileASetHoldsItsStatement) {
  DBKDatabase objDB;
  Open(objDB, ":memory:");
  ASSERT_EQ(Exec(objDB.Get_ptrDB(), "CREATE TABLE t(a); INSERT INTO t VALUES (1)"), SQLITE_OK);
  {
    DBKQuerySet objSet;
    objSet.Set_ptrDatabase(&objDB);
    objSet.Set_strQuery("SELECT rowid,* FROM t");
    ASSERT_EQ(objSet.Execute(), 1);
    // The set's statement is not finalized, so SQLite reports the connection busy and it stays
    // open.
    EXPECT_EQ(objDB.CloseDB(), 0);
    EXPECT_TRUE(objDB.IsOpen());
    EXPECT_NE(objDB.Get_ptrDB(), nullptr);
    EXPECT_NE(objDB.Get_strError(), "");
    // Still usable: the set re-runs its statement.
    EXPECT_EQ(objSet.UpdateAll(), 1);
    EXPECT_EQ(objSet.CountRecords(), 1);
  }
  // The set died at the end of the block and finalized its statement, so now the close succeeds.
  EXPECT_EQ(objDB.CloseDB(), 1);
}

TEST(DatabaseTables, NamesInOrder) {
  DBKDatabase objDB;
  EXPECT_TRUE(objDB.GetTableNames().empty());  // closed
  Open(objDB, ":memory:");
  EXPECT_TRUE(objDB.GetTableNames().empty());
  ASSERT_EQ(Exec(objDB.Get_ptrDB(),
                 "CREATE TABLE b(x); CREATE TABLE a(x); CREATE TABLE \"my table\"(x); "
                 "CREATE VIEW v AS SELECT 1"),
            SQLITE_OK);
  // Created as b, a, my table; listed by name, with the view v left out.
  EXPECT_EQ(objDB.GetTableNames(), (std::vector<std::string>{"a", "b", "my table"}));
}

TEST(DatabaseCopies, ShareOneConnection) {
  DBKDatabase objOriginal;
  Open(objOriginal, ":memory:");
  ASSERT_EQ(Exec(objOriginal.Get_ptrDB(), "CREATE TABLE t(a)"), SQLITE_OK);
  {
    DBKDatabase objCopy(objOriginal);
    EXPECT_EQ(objCopy.Get_ptrDB(), objOriginal.Get_ptrDB());
    EXPECT_TRUE(objCopy.IsOpen());
    // The shared handle counts as held, so a copy cannot open a second connection over it.
    EXPECT_EQ(objCopy.OpenDB(), 0);
    EXPECT_EQ(objCopy.GetTableNames(), std::vector<std::string>{"t"});
    EXPECT_EQ(objCopy.CloseDB(), 1);  // releases the copy's share only
    EXPECT_EQ(objCopy.Get_ptrDB(), nullptr);
    EXPECT_FALSE(objCopy.IsOpen());
  }
  EXPECT_EQ(objOriginal.GetTableNames(), std::vector<std::string>{"t"});
  DBKDatabase objAssigned;
  Open(objAssigned, ":memory:");  // its own connection goes at the assignment
  objAssigned = objOriginal;
  EXPECT_EQ(objAssigned.Get_ptrDB(), objOriginal.Get_ptrDB());
  // Self-assignment must not release the share before taking it again.
  objAssigned = objAssigned;
  EXPECT_EQ(objAssigned.Get_ptrDB(), objOriginal.Get_ptrDB());
  EXPECT_EQ(objOriginal.CloseDB(), 1);
  // The last holder still works, then closes the connection for good.
  EXPECT_EQ(objAssigned.GetTableNames(), std::vector<std::string>{"t"});
  EXPECT_EQ(objAssigned.CloseDB(), 1);
}

TEST(DatabaseFiles, CommittedValueSeenByASecondConnection) {
  kvtest::TempDir objDir;
  // A file is needed: each connection to :memory: gets a private database, so a second one would
  // not see the table.
  const std::string strPath = objDir.file("shared.db");
  DBKDatabase objWriter;
  Open(objWriter, strPath);
  ASSERT_EQ(Exec(objWriter.Get_ptrDB(), "CREATE TABLE t(name)"), SQLITE_OK);
  {
    DBKQuerySet objSet;
    objSet.Set_ptrDatabase(&objWriter);
    objSet.Set_strTableName("t");
    objSet.Set_strQuery("SELECT rowid,* FROM t");
    ASSERT_EQ(objSet.Execute(), 1);
    DBKRecord* ptrRecord = objSet.CreateRecord();
    // Field 0 is the rowid the query selects first, so field 1 is name.
    ptrRecord->AtField(1)->Set_strValue("written");
    ASSERT_EQ(objSet.CommitAll(), 1);
  }
  DBKDatabase objReader;
  Open(objReader, strPath);
  EXPECT_EQ(Value(objReader.Get_ptrDB(), "SELECT name FROM t"), "written");
}

}  // namespace
