/*
 * Checks how a query set runs its SELECT, holds the rows as records and writes changes back to the
 * table. A typical test prepares tables through Sql, loads a set with Query, works on the records
 * in memory and reads the table again with Rows, so memory and storage are compared apart. Records
 * read by Execute start without a database pointer: CommitAll on the set still works for them,
 * while UpdateRow and CommitRow need the pointer on the record. The set owns its records, and its
 * cursor goes back to the first one when the list changes through the set.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "SqliteWatch.h"
#include "StoreFixture.h"

using namespace DBK;
using Strings = std::vector<std::string>;

namespace {

class QuerySet : public dbktest::StoreFixture {};

TEST_F(QuerySet, ExecuteReadsRowsAsTextFields) {
  Sql("CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 'x'), (2.5, NULL)");
  auto ptrSet = Query("t");
  ASSERT_EQ(ptrSet->CountRecords(), 2);
  EXPECT_EQ(ptrSet->Size(), 2);
  EXPECT_EQ(ptrSet->Get_intResult(), SQLITE_OK);
  // The row id comes first, so column a is at index 1 and b at index 2.
  EXPECT_EQ(ptrSet->CountColumns(), 3);
  EXPECT_EQ(ptrSet->GetColumnNames(), (Strings{"rowid", "a", "b"}));
  EXPECT_EQ(ptrSet->GetColumnName(1), "a");
  // A position outside the names, above or below, gives an empty string, so callers need no range
  // check of their own.
  EXPECT_EQ(ptrSet->GetColumnName(3), "");
  EXPECT_EQ(ptrSet->GetColumnName(-1), "");
  DBKRecord* ptrSecond = ptrSet->AtRecord(1);
  EXPECT_EQ(ptrSecond->AtField(0)->Get_strValue(), "2");
  EXPECT_EQ(ptrSecond->AtField(1)->Get_strValue(), "2.5");
  EXPECT_TRUE(ptrSecond->AtField(2)->Get_blnIsNull());
  for (DBKRecord* ptrRecord : *ptrSet->GetRecordCollPtr()) {
    EXPECT_EQ(ptrRecord->Get_strTableName(), "t");
    // Execute leaves the database pointer null, unlike CreateRecord, which hands on the pointer of
    // the set.
    EXPECT_EQ(ptrRecord->Get_ptrDatabase(), nullptr);
    EXPECT_FALSE(ptrRecord->Get_blnNewRecord());
    for (DBKField* ptrField : *ptrRecord->GetFieldCollPtr()) {
      EXPECT_EQ(ptrField->Get_objType(), SQL_STRING);
      // Loading a value must not count as a change, or a later commit would write back columns
      // nobody touched.
      EXPECT_FALSE(ptrField->Get_blnChanged());
    }
  }
  EXPECT_EQ(ptrSet->AtRecord(2), nullptr);
}

TEST_F(QuerySet, FailuresGiveZeroAndSayWhy) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1)");
  auto ptrSet = Query("t");
  // One record is held before the failures start, so the zero count in the loop shows that a
  // failed Execute drops the old rows.
  ASSERT_EQ(ptrSet->CountRecords(), 1);
  const struct {
    const char* chrQuery;
    int intResult;
  } kRows[] = {
      {"SELECT * FROM missing", SQLITE_ERROR},
      {"SELEC 1", SQLITE_ERROR},
      {"SELECT abs(-9223372036854775807 - 1)", SQLITE_ERROR},  // fails at its step, not at prepare
  };
  // The third query prepares well and fails only when stepped: its argument is
  // -9223372036854775808, whose absolute value does not fit in 64 bits.
  for (const auto& objRow : kRows) {
    // The message is emptied first, so a text found after Execute must come from this query and
    // not from the one before.
    m_objDB.Set_strError("");
    ptrSet->Set_strQuery(objRow.chrQuery);
    EXPECT_EQ(ptrSet->Execute(), 0) << objRow.chrQuery;
    EXPECT_EQ(ptrSet->Get_intResult(), objRow.intResult) << objRow.chrQuery;
    EXPECT_NE(m_objDB.Get_strError(), "") << objRow.chrQuery;
    EXPECT_EQ(ptrSet->CountRecords(), 0);
  }
  // SQLite prepares a text holding just a comment without an error but yields a null statement,
  // which Execute has to report as 0.
  ptrSet->Set_strQuery("-- nothing to run");
  EXPECT_EQ(ptrSet->Execute(), 0);
  EXPECT_EQ(ptrSet->Get_ptrStatement(), nullptr);
  // The columns of the last good query stay.
  EXPECT_EQ(ptrSet->GetColumnNames(), (Strings{"abs(-9223372036854775807 - 1)"}));
}

TEST_F(QuerySet, QueryWithoutRowsStillKnowsItsColumns) {
  Sql("CREATE TABLE t(a, b)");
  auto ptrSet = Query("t");
  EXPECT_EQ(ptrSet->CountRecords(), 0);
  // The column count is 0 without records although three names are known. To learn the shape of an
  // empty result, use the names.
  EXPECT_EQ(ptrSet->CountColumns(), 0);
  EXPECT_EQ(ptrSet->GetColumnNames(), (Strings{"rowid", "a", "b"}));
  EXPECT_EQ(ptrSet->GetColumnName(2), "b");
  // The new record gets one field for each column name, here three, so a set whose query found no
  // rows can still be used for inserting.
  DBKRecord* ptrRecord = ptrSet->CreateRecord();
  ASSERT_NE(ptrRecord, nullptr);
  EXPECT_TRUE(ptrRecord->Get_blnNewRecord());
  EXPECT_EQ(ptrRecord->Get_ptrDatabase(), &m_objDB);
  EXPECT_EQ(ptrRecord->Get_strTableName(), "t");
  ASSERT_EQ(ptrRecord->CountFields(), 3);
  EXPECT_EQ(ptrRecord->AtField(2)->Get_strValue(), "");
  EXPECT_EQ(ptrRecord->AtField(2)->Get_objType(), SQL_STRING);
}

TEST_F(QuerySet, UpdateAllPassesExecuteOn) {
  DBKQuerySet objFresh;
  objFresh.Set_ptrDatabase(&m_objDB);
  EXPECT_EQ(objFresh.UpdateAll(), 0);  // no statement yet
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1)");
  auto ptrSet = Query("t");
  // This row is added without the set knowing; its count goes from 1 to 2 only once UpdateAll has
  // run the query again.
  Sql("INSERT INTO t VALUES (2)");
  ASSERT_EQ(ptrSet->UpdateAll(), 1);
  EXPECT_EQ(ptrSet->CountRecords(), 2);
  // Frees the first set before the next one is built. A plain assignment would keep both alive
  // while Query runs.
  ptrSet.reset();
  ptrSet = Query("t");
  // With the table gone the repeated query fails, and the record read earlier is dropped as well.
  Sql("DROP TABLE t");
  EXPECT_EQ(ptrSet->UpdateAll(), 0);
  EXPECT_EQ(ptrSet->CountRecords(), 0);
}

TEST_F(QuerySet, UpdateRowPassesTheRecordsResultOn) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1)");
  auto ptrSet = Query("t");
  EXPECT_EQ(ptrSet->UpdateRow(0), 0);  // no database on the record yet
  // Setting the pointer on the set also reaches the records it already holds: the same
  // UpdateRow(0) that gave 0 now gives 1.
  ptrSet->Set_ptrDatabase(&m_objDB);
  Sql("UPDATE t SET a = 5");
  EXPECT_EQ(ptrSet->UpdateRow(0), 1);
  EXPECT_EQ(ptrSet->AtRecord(0)->AtField(1)->Get_strValue(), "5");
  // The set holds one record, so index 1 is already out of range.
  EXPECT_EQ(ptrSet->UpdateRow(1), 0);
  Sql("DELETE FROM t");
  EXPECT_EQ(ptrSet->UpdateRow(0), 0);
}

// Results are 1 for done whatever kind of commit each record needs.
TEST_F(QuerySet, CommitAllOfNewChangedAndDeletedRecords) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES ('keep'), ('change'), ('drop')");
  auto ptrSet = Query("t");
  // Nothing has been touched, and having nothing to write counts as done.
  EXPECT_EQ(ptrSet->CommitAll(), 1);
  ptrSet->AtRecord(1)->AtField(1)->Set_strValue("changed");
  ptrSet->DeleteRecord(2);
  EXPECT_EQ(Rows("a", "t"), (Strings{"keep", "change", "drop"}));  // flags only
  ptrSet->CreateRecord()->AtField(1)->Set_strValue("new");
  // This single call needs an update for record 1, a delete for record 2 and an insert for record
  // 3.
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("a", "t"), (Strings{"keep", "changed", "new"}));
  // The flagged record is still in the set after the commit, so the new one is at index 3. Its row
  // was deleted before the insert, leaving 2 as the highest row id, and SQLite takes the next one,
  // 3. Inserting first would have given 4.
  EXPECT_EQ(ptrSet->AtRecord(3)->AtField(0)->Get_strValue(), "3");  // after the delete
  // A set that never ran a query gives 0, unlike a filled set without changes.
  DBKQuerySet objEmpty;
  objEmpty.Set_ptrDatabase(&m_objDB);
  EXPECT_EQ(objEmpty.CommitAll(), 0);
}

// One transaction for the whole set: all records or none, and no record
// changes until the transaction is committed.
TEST_F(QuerySet, CommitAllIsAllOrNothing) {
  Sql("CREATE TABLE u(name UNIQUE); INSERT INTO u VALUES ('taken')");
  auto ptrSet = Query("u");
  // Drops the records from memory only. The row 'taken' stays in the table, and the column names
  // stay too, so CreateRecord still knows its fields.
  ptrSet->RemoveAllRecords();
  for (const char* chrName : {"one", "taken", "three"}) ptrSet->CreateRecord()->AtField(1)->Set_strValue(chrName);
  // The insert of 'one' succeeds, then 'taken' breaks the UNIQUE rule, and the rollback has to
  // remove 'one' again.
  EXPECT_EQ(ptrSet->CommitAll(), 0);
  EXPECT_NE(m_objDB.Get_strError().find("UNIQUE"), std::string::npos) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("name", "u"), (Strings{"taken"}));
  // The record 'one' is checked too: although its insert ran, it must still be new, changed and
  // without a key, or a second commit would take it for stored.
  for (DBKRecord* ptrRecord : *ptrSet->GetRecordCollPtr()) {
    EXPECT_TRUE(ptrRecord->Get_blnNewRecord());
    EXPECT_EQ(ptrRecord->AtField(0)->Get_strValue(), "");
    EXPECT_TRUE(ptrRecord->AtField(1)->Get_blnChanged());
  }
  ptrSet->AtRecord(1)->AtField(1)->Set_strValue("two");
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  // The row ids go on at 2, so the rolled back attempt has used up none.
  EXPECT_EQ(Rows("rowid, name", "u"), (Strings{"1", "taken", "2", "one", "3", "two", "4", "three"}));
  const Strings kKeys = {"2", "3", "4"};
  for (unsigned int uintIndex = 0; uintIndex < 3; ++uintIndex) {
    EXPECT_FALSE(ptrSet->AtRecord(uintIndex)->Get_blnNewRecord());
    EXPECT_EQ(ptrSet->AtRecord(uintIndex)->AtField(0)->Get_strValue(), kKeys[uintIndex]);
  }
}

// Many records cost one transaction, not one per record or per field.
TEST_F(QuerySet, CommitAllCommitsOnce) {
  Sql("CREATE TABLE t(a, b)");
  auto ptrSet = Query("t");
  for (int intIndex = 0; intIndex < 100; ++intIndex) {
    DBKRecord* ptrRecord = ptrSet->CreateRecord();
    ptrRecord->AtField(1)->Set_strValue(intIndex);
    ptrRecord->AtField(2)->Set_strValue(-intIndex);
  }
  int intCommits = 0;
  // The lambda captures nothing, so it converts to the C function pointer SQLite expects, and the
  // counter travels through the void pointer. Returning 0 lets the commit go on; another value
  // would turn it into a rollback.
  const auto CountCommit = [](void* ptrCount) {
    ++*static_cast<int*>(ptrCount);
    return 0;
  };
  // Installed after the table was created, so that commit is not counted.
  sqlite3_commit_hook(Raw(), CountCommit, &intCommits);
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  for (DBKRecord* ptrRecord : *ptrSet->GetRecordCollPtr()) ptrRecord->AtField(2)->Set_strValue("changed");
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  // The hook holds the address of a local variable, so it is taken off while that variable still
  // exists.
  sqlite3_commit_hook(Raw(), nullptr, nullptr);
  // One commit for 100 inserts and one for 100 updates. A transaction for each record would have
  // given 200.
  EXPECT_EQ(intCommits, 2);
  EXPECT_EQ(dbktest::Value(Raw(), "SELECT count(*) FROM t WHERE b = 'changed'"), "100");
}

TEST_F(QuerySet, CommitAllRunsInsideACallersTransaction) {
  Sql("CREATE TABLE t(a)");
  auto ptrSet = Query("t");
  // SQLite refuses a BEGIN inside a transaction, so CommitAll has to work within the one already
  // open and must leave ending it to the caller. If it committed, the later ROLLBACK could not
  // take the row away.
  Sql("BEGIN");
  ptrSet->CreateRecord()->AtField(1)->Set_strValue("inside");
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  Sql("ROLLBACK");
  EXPECT_EQ(Rows("a", "t"), Strings{});
}

TEST_F(QuerySet, DeleteCommitRecordRemovesOnlyWhatIsGone) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES ('x'), ('y');"
      "CREATE TABLE guarded(a); INSERT INTO guarded VALUES ('z');"
      "CREATE TRIGGER no_delete BEFORE DELETE ON guarded BEGIN SELECT RAISE(ABORT, 'kept'); END");
  auto ptrSet = Query("t");
  EXPECT_EQ(ptrSet->DeleteCommitRecord(2), 0);
  // Once the row is deleted its record leaves the set, so the record of 'y' moves to index 0.
  ASSERT_EQ(ptrSet->DeleteCommitRecord(0), 1);
  EXPECT_EQ(ptrSet->CountRecords(), 1);
  EXPECT_EQ(Rows("a", "t"), (Strings{"y"}));
  // A record without fields has no row to delete; it is only removed.
  ptrSet->AtRecord(0)->DeleteAllFields();
  EXPECT_EQ(ptrSet->DeleteCommitRecord(0), 1);
  EXPECT_EQ(ptrSet->CountRecords(), 0);

  auto ptrGuarded = Query("guarded");
  // The trigger aborts the delete, so the record must stay: a set without it would claim that the
  // row is gone. The text given to RAISE arrives as the error of the database.
  EXPECT_EQ(ptrGuarded->DeleteCommitRecord(0), 0);
  EXPECT_EQ(m_objDB.Get_strError(), "kept");
  EXPECT_EQ(ptrGuarded->CountRecords(), 1);
  EXPECT_EQ(ptrGuarded->DeleteCommitAllRecords(), 0);
  EXPECT_EQ(ptrGuarded->CountRecords(), 1);
  EXPECT_EQ(Rows("a", "guarded"), (Strings{"z"}));
}

TEST_F(QuerySet, DeleteCommitAllRecordsEmptiesTheTable) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), (3)");
  auto ptrSet = Query("t");
  // The set is narrowed to one of the three rows. DeleteCommitAllRecords still empties the whole
  // table, so the rows with 2 and 3, which the set does not hold, go as well.
  ptrSet->Set_strQuery("SELECT rowid,* FROM t WHERE a = 1");
  ASSERT_EQ(ptrSet->Execute(), 1);
  ASSERT_EQ(ptrSet->DeleteCommitAllRecords(), 1);
  EXPECT_EQ(ptrSet->CountRecords(), 0);
  EXPECT_EQ(Rows("a", "t"), Strings{});
}

TEST_F(QuerySet, ClosedDatabaseIsRefused) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1)");
  auto ptrSet = Query("t");
  DBKDatabase objClosed;
  ptrSet->Set_ptrDatabase(&objClosed);
  // Leaves a change waiting, so that CommitAll and CommitRow have something to write and their 0
  // means a refusal.
  ptrSet->AtRecord(0)->AtField(1)->Set_strValue(2);
  EXPECT_EQ(ptrSet->CommitAll(), 0);
  EXPECT_EQ(ptrSet->CommitRow(0), 0);
  EXPECT_EQ(ptrSet->DeleteCommitRecord(0), 0);
  EXPECT_EQ(ptrSet->DeleteCommitAllRecords(), 0);
  EXPECT_EQ(ptrSet->CountRecords(), 1);
  EXPECT_EQ(ptrSet->UpdateAll(), 0);
  EXPECT_EQ(ptrSet->Execute(), 0);
  // Rows reads through the database of the fixture, which is still open, and finds the old value.
  EXPECT_EQ(Rows("a", "t"), (Strings{"1"}));
  ptrSet->Set_ptrDatabase(nullptr);
  EXPECT_EQ(ptrSet->Execute(), 0);
}

TEST_F(QuerySet, CursorReturnsToTheBeginOnEveryChange) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2), (3)");
  auto ptrSet = Query("t");
  // A reference to the list of the set itself, not a copy, so iterators taken from it can be
  // compared with the cursor.
  std::vector<DBKRecord*>& vecRecords = *ptrSet->GetRecordCollPtr();
  EXPECT_EQ(*ptrSet->BeginRecord(), vecRecords[0]);
  EXPECT_EQ(*ptrSet->NextRecord(), vecRecords[1]);
  EXPECT_EQ(*ptrSet->EndRecord(), vecRecords[2]);
  EXPECT_EQ(ptrSet->NextRecord(), vecRecords.end());
  EXPECT_EQ(ptrSet->NextRecord(), vecRecords.end());
  // EndRecord goes to the last record, but a cursor already past the end stays there.
  EXPECT_EQ(ptrSet->EndRecord(), vecRecords.end());

  ptrSet->RemoveRecord(2);
  EXPECT_EQ(ptrSet->GetCursor(), vecRecords.begin());
  // The cursor is moved off the first record before each change; otherwise its return could not be
  // seen.
  ptrSet->NextRecord();
  ptrSet->CreateRecord();
  EXPECT_EQ(ptrSet->GetCursor(), vecRecords.begin());
  ptrSet->NextRecord();
  ASSERT_EQ(ptrSet->Execute(), 1);
  EXPECT_EQ(ptrSet->GetCursor(), vecRecords.begin());
  ptrSet->EndRecord();
  ASSERT_EQ(ptrSet->InsertRecord(new DBKRecord), 1);
  EXPECT_EQ(ptrSet->GetCursor(), vecRecords.begin());
  // Changed behind the set's back: the cursor still stays inside the list.
  ptrSet->EndRecord();
  // The set owns its records and pop_back drops only the pointer, so the record is deleted by
  // hand. The cursor was at index 3 of four records; with three left, that position is the end.
  delete vecRecords.back();
  vecRecords.pop_back();
  EXPECT_EQ(ptrSet->GetCursor(), vecRecords.end());
  ptrSet->RemoveAllRecords();
  EXPECT_EQ(ptrSet->EndRecord(), vecRecords.begin());
  EXPECT_EQ(ptrSet->NextRecord(), vecRecords.end());
}

TEST_F(QuerySet, InsertRecordRefusesNullAndAHeldRecord) {
  Sql("CREATE TABLE t(a)");
  auto ptrSet = Query("t");
  EXPECT_EQ(ptrSet->InsertRecord(nullptr), 0);
  auto* ptrRecord = new DBKRecord;
  // The row id must be the first field, because a record takes its first field as the key.
  ptrRecord->CreateField("rowid", SQL_STRING);
  ptrRecord->CreateField("a", SQL_STRING)->Set_strValue("given");
  ASSERT_EQ(ptrSet->InsertRecord(ptrRecord), 1);
  EXPECT_EQ(ptrSet->InsertRecord(ptrRecord), 0);  // owned once, freed once
  EXPECT_EQ(ptrSet->CountRecords(), 1);
  EXPECT_EQ(ptrRecord->Get_ptrDatabase(), &m_objDB);
  EXPECT_EQ(ptrRecord->Get_strTableName(), "t");
  // Inserting into the set does not mark a record as new. The caller sets the flag when the commit
  // should create a row.
  EXPECT_FALSE(ptrRecord->Get_blnNewRecord());
  ptrRecord->Set_blnNewRecord(true);
  ASSERT_EQ(ptrSet->CommitRow(0), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("a", "t"), (Strings{"given"}));
}

TEST_F(QuerySet, FlagsCopiesAndNames) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1), (2)");
  auto ptrSet = Query("t");
  // Sets a flag on each record and leaves the rows alone, so it can still be taken back, for one
  // record or for all.
  EXPECT_EQ(ptrSet->DeleteAllRecords(), 1);
  EXPECT_TRUE(ptrSet->AtRecord(1)->Get_blnDeleteRecord());
  EXPECT_EQ(ptrSet->UnDeleteRecord(1), 1);
  EXPECT_FALSE(ptrSet->AtRecord(1)->Get_blnDeleteRecord());
  EXPECT_EQ(ptrSet->UnDeleteAllRecords(), 1);
  EXPECT_FALSE(ptrSet->AtRecord(0)->Get_blnDeleteRecord());
  EXPECT_EQ(ptrSet->DeleteRecord(2), 0);
  EXPECT_EQ(ptrSet->UnDeleteRecord(2), 0);
  EXPECT_EQ(ptrSet->RemoveRecord(2), 0);
  EXPECT_EQ(ptrSet->CommitRow(2), 0);
  ptrSet->Set_AllTableNames("other");
  EXPECT_EQ(ptrSet->Get_strTableName(), "other");
  EXPECT_EQ(ptrSet->AtRecord(1)->Get_strTableName(), "other");
  ptrSet->Set_AllDatabasePtrs(&m_objDB);
  EXPECT_EQ(ptrSet->AtRecord(1)->Get_ptrDatabase(), &m_objDB);

  // Copying and assigning give a set without records, so no record ever gets two owners.
  DBKQuerySet objCopy(*ptrSet);
  EXPECT_EQ(objCopy.CountRecords(), 0);
  EXPECT_EQ(objCopy.Get_ptrDatabase(), nullptr);
  EXPECT_EQ(objCopy.Get_ptrStatement(), nullptr);
  DBKQuerySet objAssigned;
  objAssigned = *ptrSet;
  EXPECT_EQ(objAssigned.CountRecords(), 0);
  EXPECT_EQ(objAssigned.Get_strQuery(), "");
}

}  // namespace
