/*
 * Checks how a single record turns its fields into an insert, an update or a delete, and how it
 * reads its row again. The first field is the key that finds the row, the new and delete flags
 * choose the kind of commit, and the changed flag of a field tells whether an update writes it.
 * Records come from a query set or are put together by Build; those read by Execute need a
 * database pointer before they can commit on their own. After a failed commit the row and the
 * flags must be as before, so the caller can correct the values and try again.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "SqliteWatch.h"
#include "StoreFixture.h"
#include "dbkstore/DBKRecord.h"

using namespace DBK;
using Strings = std::vector<std::string>;

namespace {

class Record : public dbktest::StoreFixture {
 protected:
  // A record built by hand on table strTable with fields of the given names.
  void Build(DBKRecord& objRecord, const std::string& strTable, const Strings& vecNames) {
    // The first name becomes the key field. ASSERT_NE leaves by a plain return, which is why this
    // is a void function.
    objRecord.Set_ptrDatabase(&m_objDB);
    objRecord.Set_strTableName(strTable);
    for (const std::string& strName : vecNames) ASSERT_NE(objRecord.CreateField(strName, SQL_STRING), nullptr);
  }
  // Counts the rows changed since the connection was opened, so two equal readings mean that no
  // row was written in between.
  sqlite3_int64 Changes() const { return sqlite3_total_changes64(Raw()); }
};

// Names and values that would break or rewrite a statement pasted together as
// text go through insert, update and delete intact.
TEST_F(Record, HostileNamesAndValuesStayData) {
  Sql(R"(CREATE TABLE "my table"(k, "it's a ""name"""); CREATE TABLE x(a))");
  const std::string kColumn = "it's a \"name\"";
  // The quote and bracket would end a pasted literal and let DROP TABLE run as a statement of its
  // own; x exists to show whether that happened.
  const std::string kEvil = R"(O'Brien said "hi"'); DROP TABLE x; --)";
  // The bare table name and its quoted form are given apart, because the space in the name would
  // break the query text if it stood there unquoted.
  auto ptrSet = Query("my table", "\"my table\"");
  DBKRecord* ptrRecord = ptrSet->CreateRecord();
  ASSERT_NE(ptrRecord, nullptr);
  ASSERT_NE(ptrRecord->GetField(kColumn), nullptr);
  ptrRecord->GetField("k")->Set_strValue(kEvil);
  ptrRecord->GetField(kColumn)->Set_strValue(kEvil);
  ASSERT_EQ(ptrRecord->CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows(R"(k, "it's a ""name""")", "\"my table\""), (Strings{kEvil, kEvil}));

  // Only one column is changed, so this takes the update path while k keeps its value.
  ptrRecord->GetField(kColumn)->Set_strValue(kEvil + "2");
  ASSERT_EQ(ptrRecord->CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows(R"(k, "it's a ""name""")", "\"my table\""), (Strings{kEvil, kEvil + "2"}));

  ASSERT_EQ(ptrSet->DeleteCommitRecord(0), 1) << m_objDB.Get_strError();
  EXPECT_EQ(dbktest::Value(Raw(), "SELECT count(*) FROM \"my table\""), "0");
  // Table x is still listed, so the text inside the value was never run.
  EXPECT_EQ(m_objDB.GetTableNames(), (Strings{"my table", "x"}));
}

TEST_F(Record, KeyWithAQuoteIsMatchedIntact) {
  // The second key differs from the first just by the quote, so a key that lost its quote on the
  // way would hit the wrong row.
  Sql("CREATE TABLE q(k, v); INSERT INTO q VALUES ('it''s', 1), ('its', 2)");
  DBKQuerySet objSet;
  objSet.Set_ptrDatabase(&m_objDB);
  objSet.Set_strTableName("q");
  // The key here is k, the first column selected, and not the row id. The sort order makes the row
  // with the quote record 0.
  objSet.Set_strQuery("SELECT k, v FROM q ORDER BY v");
  ASSERT_EQ(objSet.Execute(), 1);
  ASSERT_EQ(objSet.AtRecord(0)->AtField(0)->Get_strValue(), "it's");
  objSet.AtRecord(0)->AtField(1)->Set_strValue(10);
  ASSERT_EQ(objSet.CommitRow(0), 0);  // built by Execute: no database yet
  // The commit of the set works where CommitRow has just failed, since the set brings its own
  // database.
  ASSERT_EQ(objSet.CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("k, v", "q"), (Strings{"it's", "10", "its", "2"}));
  ASSERT_EQ(objSet.DeleteCommitRecord(0), 1);
  EXPECT_EQ(Rows("k, v", "q"), (Strings{"its", "2"}));
}

// Only fields set since the row was read are written: NULLs stay NULL and
// numbers in untyped columns stay numbers.
TEST_F(Record, UntouchedColumnsKeepTheirStorage) {
  Sql("CREATE TABLE u(n, r, i, s); INSERT INTO u VALUES (NULL, 1.5, 7, 'x')");
  auto ptrSet = Query("u");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  DBKField* ptrNull = ptrRecord->GetField("n");
  // The text of a NULL is empty, so only this flag tells it from an empty string.
  EXPECT_TRUE(ptrNull->Get_blnIsNull());
  EXPECT_EQ(ptrNull->Get_strValue(), "");
  EXPECT_EQ(ptrNull->Get_objType(), SQL_STRING);

  const sqlite3_int64 lngBefore = Changes();
  EXPECT_EQ(ptrSet->CommitAll(), 1);  // nothing set: nothing runs
  EXPECT_EQ(Changes(), lngBefore);

  ptrRecord->GetField("s")->Set_strValue("y");
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  // typeof shows the storage. Had the record written its other fields back as text, r and i would
  // now say 'text' and n would no longer be NULL.
  EXPECT_EQ(Rows("typeof(n), typeof(r), typeof(i), s", "u"), (Strings{"null", "real", "integer", "y"}));
  EXPECT_FALSE(ptrRecord->GetField("s")->Get_blnChanged());

  // Setting the null flag is a change like setting a value, and the commit writes a real NULL.
  ptrRecord->GetField("r")->Set_blnIsNull(true);
  ASSERT_EQ(ptrSet->CommitAll(), 1);
  EXPECT_EQ(Rows("typeof(n), typeof(r), typeof(i), s", "u"), (Strings{"null", "null", "integer", "y"}));
}

TEST_F(Record, TextsKeepTheirLength) {
  Sql("CREATE TABLE b(s, t); INSERT INTO b VALUES (CAST(X'610062' AS TEXT), 'z')");
  auto ptrSet = Query("b");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  // The value is three bytes with a zero in the middle. Reading it as a C string would keep just
  // the "a".
  EXPECT_EQ(ptrRecord->GetField("s")->Get_strValue(), std::string("a\0b", 3));
  // The length is given explicitly, because a string built from the literal alone would stop at
  // the zero byte.
  ptrRecord->GetField("t")->Set_strValue(std::string("c\0d", 3));
  ASSERT_EQ(ptrSet->CommitAll(), 1);
  EXPECT_EQ(Rows("hex(s), hex(t)", "b"), (Strings{"610062", "630064"}));
}

// A failed insert must not let later statements land on an older row.
TEST_F(Record, FailedInsertChangesNothing) {
  Sql("CREATE TABLE nn(a NOT NULL, b); INSERT INTO nn VALUES (1, 'keep')");
  DBKRecord objRecord;
  // Column a is missing from the record, so the insert leaves it NULL and the NOT NULL rule fails.
  Build(objRecord, "nn", {"rowid", "b"});
  objRecord.Set_blnNewRecord(true);
  objRecord.AtField(1)->Set_strValue("new");
  EXPECT_EQ(objRecord.CommitAll(), 0);
  EXPECT_NE(m_objDB.Get_strError().find("NOT NULL"), std::string::npos) << m_objDB.Get_strError();
  // The last insert id still names row 1 here. Going on after the failed insert could write 'new'
  // over 'keep'.
  EXPECT_EQ(Rows("rowid, a, b", "nn"), (Strings{"1", "1", "keep"}));
  EXPECT_TRUE(objRecord.Get_blnNewRecord());
  EXPECT_EQ(objRecord.AtField(0)->Get_strValue(), "");
}

// A trigger that drops the new row leaves the last insert id naming an older
// row; nothing may be written there.
TEST_F(Record, SwallowedInsertIsAFailure) {
  // RAISE(IGNORE) skips the row without an error, so the result code alone does not show that
  // nothing was inserted.
  Sql("CREATE TABLE s(a); INSERT INTO s VALUES ('old');"
      "CREATE TRIGGER drop_new BEFORE INSERT ON s BEGIN SELECT RAISE(IGNORE); END");
  DBKRecord objRecord;
  Build(objRecord, "s", {"rowid", "a"});
  objRecord.Set_blnNewRecord(true);
  objRecord.AtField(1)->Set_strValue("new");
  EXPECT_EQ(objRecord.CommitAll(), 0);
  EXPECT_EQ(Rows("a", "s"), (Strings{"old"}));
  EXPECT_TRUE(objRecord.Get_blnNewRecord());
  EXPECT_EQ(objRecord.AtField(0)->Get_strValue(), "");
}

TEST_F(Record, CommittedNewRecordHoldsItsKeyAndIsNoLongerNew) {
  // The column made is not part of the record, so an insert must leave it out for its default to
  // apply.
  Sql("CREATE TABLE people(name, age, made DEFAULT 'today'); INSERT INTO people(name) VALUES ('first')");
  DBKRecord objRecord;
  Build(objRecord, "people", {"rowid", "name", "age"});
  objRecord.Set_blnNewRecord(true);
  objRecord.AtField(1)->Set_strValue("abc");
  objRecord.AtField(2)->Set_strValue(7);
  ASSERT_EQ(objRecord.CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_FALSE(objRecord.Get_blnNewRecord());
  // The commit stores the new row id in the key field, which lets the next commit find the same
  // row.
  EXPECT_EQ(objRecord.AtField(0)->Get_strValue(), "2");
  EXPECT_EQ(Rows("rowid, name, age, made", "people"),
            (Strings{"1", "first", "<null>", "today", "2", "abc", "7", "today"}));
  // Committing again does not insert again; a change updates the same row.
  EXPECT_EQ(objRecord.CommitAll(), 1);
  objRecord.AtField(1)->Set_strValue("renamed");
  ASSERT_EQ(objRecord.CommitAll(), 1);
  EXPECT_EQ(Rows("rowid, name", "people"), (Strings{"1", "first", "2", "renamed"}));
}

TEST_F(Record, NewRecordWithoutColumnsInsertsDefaults) {
  Sql("CREATE TABLE d(a DEFAULT 5)");
  DBKRecord objRecord;
  // Apart from the key there is no field to write, so the insert has no column to name and the
  // table fills in its defaults.
  Build(objRecord, "d", {"rowid"});
  objRecord.Set_blnNewRecord(true);
  ASSERT_EQ(objRecord.CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("rowid, a", "d"), (Strings{"1", "5"}));
  EXPECT_EQ(objRecord.AtField(0)->Get_strValue(), "1");
}

// With an INTEGER PRIMARY KEY the row id comes back under the key's name: the
// key is never written from the record.
TEST_F(Record, IntegerPrimaryKeyIsNeverWritten) {
  Sql("CREATE TABLE p(id INTEGER PRIMARY KEY, name); INSERT INTO p VALUES (40, 'old')");
  auto ptrSet = Query("p");
  // SQLite reports the row id under the name id here, and the star brings id a second time. Two
  // fields therefore share the name, and neither may be written.
  EXPECT_EQ(ptrSet->GetColumnNames(), (Strings{"id", "id", "name"}));
  DBKRecord* ptrRecord = ptrSet->CreateRecord();
  ptrRecord->GetField("name")->Set_strValue("new");
  ASSERT_EQ(ptrSet->CommitAll(), 1) << m_objDB.Get_strError();
  // Nobody set a key, so SQLite takes the highest one plus one, 41, and the column still holds an
  // integer.
  EXPECT_EQ(Rows("typeof(id), id, name", "p"), (Strings{"integer", "40", "old", "integer", "41", "new"}));
  EXPECT_EQ(ptrRecord->AtField(0)->Get_strValue(), "41");

  DBKRecord objByRowid;
  // The name rowid works as the key too, although the table calls that column id.
  Build(objByRowid, "p", {"rowid", "name"});
  objByRowid.Set_blnNewRecord(true);
  objByRowid.AtField(1)->Set_strValue("third");
  ASSERT_EQ(objByRowid.CommitAll(), 1) << m_objDB.Get_strError();
  EXPECT_EQ(objByRowid.AtField(0)->Get_strValue(), "42");
}

TEST_F(Record, FailedUpdateSaysWhyAndKeepsTheRow) {
  Sql("CREATE TABLE c(a, v CHECK (v <> 'bad')); INSERT INTO c VALUES (1, 'good')");
  auto ptrSet = Query("c");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  EXPECT_EQ(ptrRecord->CommitAll(), 0);  // built by Execute: no database yet
  ptrRecord->Set_ptrDatabase(&m_objDB);
  // The new value of a would be accepted on its own. It must not be stored, because v fails in the
  // same commit.
  ptrRecord->GetField("a")->Set_strValue(2);
  ptrRecord->GetField("v")->Set_strValue("bad");
  EXPECT_EQ(ptrRecord->CommitAll(), 0);
  EXPECT_NE(m_objDB.Get_strError().find("CHECK"), std::string::npos) << m_objDB.Get_strError();
  EXPECT_EQ(Rows("a, v", "c"), (Strings{"1", "good"}));
  // The field stays marked as changed, so the next commit tries it again and fails for the same
  // reason.
  EXPECT_TRUE(ptrRecord->GetField("v")->Get_blnChanged());
  EXPECT_EQ(ptrSet->CommitAll(), 0);
}

// An update changes exactly one row and a delete at most one; anything else
// is rolled back.
TEST_F(Record, KeyMatchingManyRowsChangesNone) {
  Sql("CREATE TABLE m(k, v); INSERT INTO m VALUES ('a', 1), ('a', 2)");
  DBKQuerySet objSet;
  objSet.Set_ptrDatabase(&m_objDB);
  objSet.Set_strTableName("m");
  objSet.Set_strQuery("SELECT k, v FROM m");
  ASSERT_EQ(objSet.Execute(), 1);
  // The key 'a' belongs to both rows, so this update would change two rows instead of one.
  objSet.AtRecord(0)->AtField(1)->Set_strValue(9);
  EXPECT_EQ(objSet.CommitAll(), 0);
  EXPECT_EQ(Rows("k, v", "m"), (Strings{"a", "1", "a", "2"}));
  // Takes the waiting update away, so the next commit fails because of the delete and not because
  // of the old change.
  objSet.AtRecord(0)->AtField(1)->Set_blnChanged(false);
  objSet.DeleteRecord(0);
  EXPECT_EQ(objSet.CommitAll(), 0);
  EXPECT_EQ(objSet.DeleteCommitRecord(0), 0);
  EXPECT_EQ(objSet.CountRecords(), 2);  // a record whose row stays is kept
  EXPECT_EQ(Rows("k, v", "m"), (Strings{"a", "1", "a", "2"}));
}

// SQLite reads a quoted name that is no column as a string, which can match
// every row.
TEST_F(Record, KeyNameThatIsNoColumnChangesNothing) {
  Sql("CREATE TABLE m(k, v); INSERT INTO m VALUES ('a', 1), ('b', 2)");
  DBKRecord objRecord;
  Build(objRecord, "m", {"nosuch", "v"});
  // The value equals the name on purpose. If "nosuch" were read as a string, the condition would
  // compare 'nosuch' with itself and hold for both rows.
  objRecord.AtField(0)->Set_strValue("nosuch");
  objRecord.AtField(1)->Set_strValue(9);
  EXPECT_EQ(objRecord.CommitAll(), 0);
  // Writing one field, and then deleting, must refuse the unknown key just as the update does.
  EXPECT_EQ(objRecord.CommitField(1), 0);
  objRecord.Set_blnDeleteRecord(true);
  EXPECT_EQ(objRecord.CommitAll(), 0);
  EXPECT_EQ(Rows("k, v", "m"), (Strings{"a", "1", "b", "2"}));
}

TEST_F(Record, NewAndDeletedIsDeletedNotInserted) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES ('x'), ('y')");
  auto ptrSet = Query("t");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  ptrRecord->Set_ptrDatabase(&m_objDB);
  ptrRecord->Set_blnNewRecord(true);
  // With both flags set the delete wins, and row 1 goes without another being inserted.
  ptrRecord->Set_blnDeleteRecord(true);
  ASSERT_EQ(ptrRecord->CommitAll(), 1);
  EXPECT_EQ(Rows("a", "t"), (Strings{"y"}));
  // Zero deleted rows is still a success, so a delete can be repeated.
  EXPECT_EQ(ptrRecord->CommitAll(), 1);  // already gone
}

TEST_F(Record, CommitFieldWritesTheGivenFieldOnly) {
  Sql("CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 2)");
  auto ptrSet = Query("t");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  ptrRecord->Set_ptrDatabase(&m_objDB);
  ptrRecord->AtField(1)->Set_strValue(10);
  ptrRecord->AtField(2)->Set_strValue(20);
  // Both fields were set, but field 1 keeps its changed flag and its old value in the table until
  // it is committed too.
  ASSERT_EQ(ptrRecord->CommitField(2), 1);
  EXPECT_EQ(Rows("a, b", "t"), (Strings{"1", "20"}));
  EXPECT_TRUE(ptrRecord->AtField(1)->Get_blnChanged());
  EXPECT_FALSE(ptrRecord->AtField(2)->Get_blnChanged());
  // This field was never set, so CommitField does not need the changed flag to report success.
  EXPECT_EQ(ptrRecord->CommitField(0), 1);  // the key column itself, same value
  EXPECT_EQ(Rows("rowid", "t"), (Strings{"1"}));
  EXPECT_EQ(ptrRecord->CommitField(3), 0);
}

TEST_F(Record, UpdateAllAndUpdateFieldReadTheRowAgain) {
  Sql("CREATE TABLE t(a, b); INSERT INTO t VALUES ('one', 'two')");
  auto ptrSet = Query("t");
  DBKRecord* ptrRecord = ptrSet->AtRecord(0);
  ptrRecord->Set_ptrDatabase(&m_objDB);
  Sql("UPDATE t SET a = NULL, b = 'three'");
  ptrRecord->AtField(2)->Set_strValue("edited");
  // Reading the field again throws away the local edit and its changed flag. Field 1 keeps its old
  // text until UpdateAll reads the whole row.
  ASSERT_EQ(ptrRecord->UpdateField(2), 1);
  EXPECT_EQ(ptrRecord->AtField(2)->Get_strValue(), "three");
  EXPECT_FALSE(ptrRecord->AtField(2)->Get_blnChanged());
  EXPECT_EQ(ptrRecord->AtField(1)->Get_strValue(), "one");
  EXPECT_EQ(ptrRecord->UpdateField(3), 0);  // past the result's columns
  ASSERT_EQ(ptrRecord->UpdateAll(), 1);
  EXPECT_TRUE(ptrRecord->AtField(1)->Get_blnIsNull());
  EXPECT_EQ(ptrRecord->AtField(1)->Get_strValue(), "");

  Sql("DELETE FROM t");
  ptrRecord->AtField(2)->Set_strValue("mine");
  // Without a row to read, the record keeps its own values, so an edit is not lost when the row
  // has been deleted by others.
  EXPECT_EQ(ptrRecord->UpdateAll(), 0);
  EXPECT_EQ(ptrRecord->AtField(2)->Get_strValue(), "mine");

  DBKRecord objEmpty;
  objEmpty.Set_ptrDatabase(&m_objDB);
  // A record without fields has no key to look for. The update calls say so with -1, apart from
  // the 0 of a failure, while the commit calls give 0.
  EXPECT_EQ(objEmpty.UpdateAll(), -1);
  EXPECT_EQ(objEmpty.UpdateField(0), -1);
  EXPECT_EQ(objEmpty.CommitAll(), 0);
  EXPECT_EQ(objEmpty.CommitField(0), 0);
}

// A closed or never opened database counts as none; nothing reaches SQLite.
TEST_F(Record, ClosedDatabaseIsRefused) {
  Sql("CREATE TABLE t(a); INSERT INTO t VALUES (1)");
  DBKDatabase objNever;
  DBKDatabase objClosed;
  // The second database is really opened and closed again, so a leftover from its open time would
  // show up here.
  objClosed.Set_strDBPathName(":memory:");
  ASSERT_EQ(objClosed.OpenDB(), 1);
  ASSERT_EQ(objClosed.CloseDB(), 1);
  for (DBKDatabase* ptrDB : {&objNever, &objClosed}) {
    DBKRecord objRecord;
    objRecord.Set_ptrDatabase(ptrDB);
    objRecord.Set_strTableName("t");
    // The record is complete, with a key matching a row and a changed value, so the closed
    // database is what makes the calls fail.
    objRecord.CreateField("rowid", SQL_STRING)->Set_strValue(1);
    objRecord.CreateField("a", SQL_STRING)->Set_strValue(2);
    EXPECT_EQ(objRecord.CommitAll(), 0);
    // The flags are added one after the other, so update, insert and delete are each refused in
    // turn.
    objRecord.Set_blnNewRecord(true);
    EXPECT_EQ(objRecord.CommitAll(), 0);
    objRecord.Set_blnDeleteRecord(true);
    EXPECT_EQ(objRecord.CommitAll(), 0);
    EXPECT_EQ(objRecord.CommitField(1), 0);
    EXPECT_EQ(objRecord.UpdateAll(), 0);
    EXPECT_EQ(objRecord.UpdateField(1), 0);
    EXPECT_TRUE(objRecord.Get_blnNewRecord());
  }
  // The table belongs to the open database of the fixture and must not have been reached.
  EXPECT_EQ(Rows("a", "t"), (Strings{"1"}));
}

TEST_F(Record, FieldsAndCursor) {
  DBKRecord objRecord;
  // In an empty list the begin and the end are the same position, so both comparisons hold.
  EXPECT_EQ(objRecord.BeginField(), objRecord.GetFieldCollPtr()->end());
  EXPECT_EQ(objRecord.EndField(), objRecord.GetFieldCollPtr()->begin());
  DBKField* ptrA = objRecord.CreateField("a", DBK_INT);
  objRecord.CreateField("b", SQL_STRING);
  objRecord.CreateField("a", SQL_STRING);  // a name may come again
  EXPECT_EQ(ptrA->Get_ptrParent(), &objRecord);
  EXPECT_EQ(ptrA->Get_objType(), DBK_INT);
  // Two fields are named "a", and the search by name gives the first.
  EXPECT_EQ(objRecord.GetField("a"), ptrA);
  EXPECT_EQ(objRecord.GetFieldLoc("b"), 1);
  // Names are compared with case, so "B" does not find "b".
  EXPECT_EQ(objRecord.GetFieldLoc("B"), -1);
  EXPECT_FALSE(objRecord.DoesFieldExist("c"));
  EXPECT_EQ(objRecord.Size(), 3);
  EXPECT_EQ(objRecord.GetFieldName(7), "");
  EXPECT_EQ(objRecord.AtField(3), nullptr);

  std::vector<DBKField*>& vecFields = *objRecord.GetFieldCollPtr();
  EXPECT_EQ(*objRecord.BeginField(), vecFields[0]);
  EXPECT_EQ(*objRecord.NextField(), vecFields[1]);
  EXPECT_EQ(*objRecord.EndField(), vecFields[2]);
  EXPECT_EQ(objRecord.NextField(), vecFields.end());
  EXPECT_EQ(objRecord.NextField(), vecFields.end());
  EXPECT_EQ(objRecord.EndField(), vecFields.end());  // stays at the end
  // Every change of the list puts the cursor back at the first field.
  EXPECT_EQ(objRecord.DeleteField("a"), 1);
  EXPECT_EQ(objRecord.GetCursor(), vecFields.begin());
  EXPECT_EQ(objRecord.DeleteField("zz"), 0);
  EXPECT_EQ(objRecord.CountFields(), 2);
  // Moves the cursor off the first field, so its return after CreateField can be seen.
  objRecord.NextField();
  objRecord.CreateField("c", SQL_STRING);
  EXPECT_EQ(objRecord.GetCursor(), vecFields.begin());

  // A field points back to the record that holds it, and a copied or assigned record starts
  // without fields.
  DBKRecord objCopy(objRecord);
  EXPECT_EQ(objCopy.CountFields(), 0);
  objCopy = objRecord;
  EXPECT_EQ(objCopy.CountFields(), 0);
  EXPECT_EQ(objRecord.DeleteAllFields(), 1);
  EXPECT_EQ(objRecord.CountFields(), 0);
}

}  // namespace
