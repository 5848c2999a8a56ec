/*
 * Holds one table row as a list of owned fields, where field 0 is the key that every update,
 * delete and re-read looks the row up by. A commit has two halves: WriteCommit picks insert,
 * update or delete and runs the SQL without changing the record, and ApplyCommit brings the record
 * into line once the savepoint is released. A query set uses the same halves to commit many
 * records under one savepoint. Re-reads go through ReadKeyRow, which fetches the row, and
 * DeliverColumn, which matches result columns to fields by name.
 */
#include "dbkstore/DBKRecord.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "DBKSavepoint.h"
#include "DBKSql.h"
#include "DBKStatement.h"
#include "dbkstore/DBKDatabase.h"

namespace DBK {

namespace {

const char* const kNoRow = "the key matched no row";
const char* const kManyRows = "the key matched more than one row";

// Result column intColumn to every field of its name. A key field named
// "rowid" also takes column 0 when an INTEGER PRIMARY KEY lends the row id its
// own column name.
void DeliverColumn(sqlite3_stmt* ptrStatement, int intColumn, const std::vector<DBKField*>& vecFields) {
  // Fields that match no column keep their value, and two fields with the same name both receive
  // it.
  const std::string strColumn = ColumnName(ptrStatement, intColumn);
  for (DBKField* ptrField : vecFields) {
    if (ptrField->Get_strName() == strColumn) ReadColumn(ptrStatement, intColumn, *ptrField);
  }
  // With a column id declared INTEGER PRIMARY KEY, SQLite names column 0 of "SELECT rowid,*" id,
  // so a key field called rowid would otherwise get nothing.
  if (intColumn == 0 && !vecFields.empty() && vecFields[0]->Get_strName() != strColumn &&
      SameName(vecFields[0]->Get_strName(), "rowid")) {
    ReadColumn(ptrStatement, 0, *vecFields[0]);
  }
}

// Columns go in order, so if two share a name the later one has the last word.
void DeliverRow(sqlite3_stmt* ptrStatement, const std::vector<DBKField*>& vecFields) {
  for (int intColumn = 0; intColumn < sqlite3_column_count(ptrStatement); ++intColumn) {
    DeliverColumn(ptrStatement, intColumn, vecFields);
  }
}

// Steps a statement that changes rows and checks how many it changed.
bool RunChange(DBKDatabase* ptrDatabase, DBKStatement& objStatement, sqlite3_int64 lngMin, sqlite3_int64 lngMax) {
  sqlite3* ptrDB = ptrDatabase->Get_ptrDB();
  if (objStatement.Step() != SQLITE_DONE) {
    ReportError(ptrDatabase, ptrDB);
    return false;
  }
  // The count belongs to the statement that has just finished, so it is read before anything else
  // runs. The rows are already changed by now, which is why callers work inside a savepoint and
  // skip its release when this returns false.
  const sqlite3_int64 lngChanged = sqlite3_changes64(ptrDB);
  if (lngChanged < lngMin) ReportError(ptrDatabase, kNoRow);
  if (lngChanged > lngMax) ReportError(ptrDatabase, kManyRows);
  return lngChanged >= lngMin && lngChanged <= lngMax;
}

// Reports a failure and passes the outcome on, so callers can chain it with Bound by || and never
// bind to a statement that failed to prepare.
bool Prepared(DBKDatabase* ptrDatabase, const DBKStatement& objStatement) {
  if (!objStatement.Ready()) ReportError(ptrDatabase, ptrDatabase->Get_ptrDB());
  return objStatement.Ready();
}

bool Bound(DBKDatabase* ptrDatabase, int intResult) {
  if (intResult != SQLITE_OK) ReportError(ptrDatabase, ptrDatabase->Get_ptrDB());
  return intResult == SQLITE_OK;
}

// Reads the key's row and hands it to objTake, whose result is returned; 0 when
// there is no database or no such row.
template <typename TTake>
int ReadKeyRow(DBKDatabase* ptrDatabase, const std::string& strTableName, const DBKField& objKey, TTake objTake) {
  sqlite3* ptrDB = LiveHandle(ptrDatabase);
  if (ptrDB == nullptr) return 0;
  try {
    // Selecting rowid first puts the row id in column 0 and the table's own columns from 1 on;
    // DeliverColumn and UpdateField rely on that layout.
    DBKStatement objRead(
        ptrDB, "SELECT rowid,* FROM " + QuoteName(strTableName) + " WHERE " + QuoteName(objKey.Get_strName()) + " = ?");
    if (!Prepared(ptrDatabase, objRead) || !Bound(ptrDatabase, objRead.BindField(1, objKey))) return 0;
    // One step only: if the key matches several rows, the first one is taken.
    const int intStep = objRead.Step();
    if (intStep != SQLITE_ROW) {
      ReportError(ptrDatabase, intStep == SQLITE_DONE ? kNoRow : sqlite3_errmsg(ptrDB));
      return 0;
    }
    // objTake runs while the statement still stands on its row; the pointer is of no use after
    // objRead is destroyed.
    return objTake(objRead.Get());
  } catch (...) {
    return 0;
  }
}

}  // namespace

DBKRecord::DBKRecord()
    : m_blnNewRecord(false), m_blnDeleteRecord(false), m_blnModified(false), m_ptrDatabase(nullptr), m_uintCursor(0) {}

// A copy is an empty record, because the fields are owned raw pointers and sharing them would
// delete them twice.
DBKRecord::DBKRecord(const DBKRecord&) : DBKRecord() {}

DBKRecord& DBKRecord::operator=(const DBKRecord&) { return *this; }

DBKRecord::~DBKRecord() { DeleteAllFields(); }

bool DBKRecord::Get_blnNewRecord() const { return m_blnNewRecord; }
void DBKRecord::Set_blnNewRecord(bool blnNewRecord) { m_blnNewRecord = blnNewRecord; }
bool DBKRecord::Get_blnDeleteRecord() const { return m_blnDeleteRecord; }
void DBKRecord::Set_blnDeleteRecord(bool blnDeleteRecord) { m_blnDeleteRecord = blnDeleteRecord; }
bool DBKRecord::Get_blnModified() const { return m_blnModified; }
void DBKRecord::Set_blnModified(bool blnModified) { m_blnModified = blnModified; }
std::string DBKRecord::Get_strTableName() const { return m_strTableName; }
void DBKRecord::Set_strTableName(std::string strTableName) { m_strTableName = std::move(strTableName); }
DBKDatabase* DBKRecord::Get_ptrDatabase() const { return m_ptrDatabase; }
void DBKRecord::Set_ptrDatabase(DBKDatabase* ptrDatabase) { m_ptrDatabase = ptrDatabase; }

// Adds an owned field at the end, without looking for one of the same name. The first field
// created becomes the key. Returns null when memory runs out, with the list unchanged.
DBKField* DBKRecord::CreateField(std::string strName, DBKFieldType objType) {
  try {
    auto ptrField = std::make_unique<DBKField>();
    ptrField->Set_strName(std::move(strName));
    ptrField->Set_objType(objType);
    ptrField->Set_ptrParent(this);
    m_vecFields.push_back(ptrField.get());
    m_uintCursor = 0;
    return ptrField.release();
  } catch (...) {
    return nullptr;
  }
}

DBKField* DBKRecord::GetField(const std::string& strName) const {
  const int intIndex = GetFieldLoc(strName);
  return intIndex < 0 ? nullptr : m_vecFields[static_cast<std::size_t>(intIndex)];
}

// The comparison is exact, and the first field of that name wins; -1 means there is none.
int DBKRecord::GetFieldLoc(const std::string& strName) const {
  for (std::size_t uintIndex = 0; uintIndex < m_vecFields.size(); ++uintIndex) {
    if (m_vecFields[uintIndex]->Get_strName() == strName) return static_cast<int>(uintIndex);
  }
  return -1;
}

bool DBKRecord::DoesFieldExist(const std::string& strName) const { return GetFieldLoc(strName) >= 0; }

DBKField* DBKRecord::AtField(unsigned int uintIndex) const {
  return uintIndex < m_vecFields.size() ? m_vecFields[uintIndex] : nullptr;
}

int DBKRecord::CountFields() const { return static_cast<int>(m_vecFields.size()); }
int DBKRecord::Size() const { return CountFields(); }

std::string DBKRecord::GetFieldName(unsigned int uintIndex) const {
  return uintIndex < m_vecFields.size() ? m_vecFields[uintIndex]->Get_strName() : std::string();
}

std::vector<DBKField*>* DBKRecord::GetFieldCollPtr() { return &m_vecFields; }

// Removes the field from memory only. Deleting field 0 makes the next field the key: with id and
// name, the record would afterwards look its row up by name.
int DBKRecord::DeleteField(const std::string& strName) {
  const int intIndex = GetFieldLoc(strName);
  if (intIndex < 0) return 0;
  delete m_vecFields[static_cast<std::size_t>(intIndex)];
  m_vecFields.erase(m_vecFields.begin() + intIndex);
  m_uintCursor = 0;
  return 1;
}

int DBKRecord::DeleteAllFields() {
  for (DBKField* ptrField : m_vecFields) delete ptrField;
  m_vecFields.clear();
  m_uintCursor = 0;
  return 1;
}

DBKRecord::FieldCursor DBKRecord::BeginField() {
  m_uintCursor = 0;
  return GetCursor();
}

// Moves to the last field and not past it, except that a cursor already past the end stays there.
DBKRecord::FieldCursor DBKRecord::EndField() {
  if (m_vecFields.empty()) {
    m_uintCursor = 0;
  } else if (m_uintCursor < m_vecFields.size()) {
    m_uintCursor = m_vecFields.size() - 1;
  }
  return GetCursor();
}

DBKRecord::FieldCursor DBKRecord::NextField() {
  if (m_uintCursor < m_vecFields.size()) ++m_uintCursor;
  return GetCursor();
}

DBKRecord::FieldCursor DBKRecord::GetCursor() {
  // Kept as a position, so a list changed through GetFieldCollPtr cannot leave
  // it pointing at freed memory.
  return m_vecFields.begin() + static_cast<std::ptrdiff_t>(std::min(m_uintCursor, m_vecFields.size()));
}

// Tells whether an insert or update may set the field; uintIndex must be in range. The key is left
// out, and so is a repeat of it: a query that yields id, id, name gives only name as writable.
bool DBKRecord::Writable(std::size_t uintIndex) const {
  const std::string strName = m_vecFields[uintIndex]->Get_strName();
  return uintIndex >= 1 && !SameName(strName, "rowid") && !SameName(strName, m_vecFields[0]->Get_strName());
}

int DBKRecord::CommitAll() {
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (m_vecFields.empty() || ptrDB == nullptr) return 0;
  try {
    DBKSavepoint objSavepoint(ptrDB);
    if (!objSavepoint.Started()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // Stays empty for an update or delete; only WriteInsert fills it.
    std::vector<DBKField> vecRead;
    if (WriteCommit(vecRead) != 1) return 0;
    if (!objSavepoint.Release()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // Comes after the release, so a failed commit leaves values and marks as they were and can be
    // tried again.
    ApplyCommit(vecRead);
    return 1;
  } catch (...) {
    return 0;
  }
}

// Needs a live database, which the callers check, and an open savepoint. Changes nothing in the
// record itself.
int DBKRecord::WriteCommit(std::vector<DBKField>& vecRead) {
  if (m_vecFields.empty()) return 0;
  // The delete mark is tested before the new mark, so a record with both runs a DELETE by its key
  // and is never inserted.
  if (m_blnDeleteRecord) return WriteDelete(m_ptrDatabase, m_strTableName);
  if (m_blnNewRecord) return WriteInsert(vecRead);
  return WriteUpdate();
}

// Call only after the savepoint is released, with the vecRead that WriteCommit filled. A deleted
// record keeps its fields and its mark; committing it again is accepted, because WriteDelete
// allows zero matching rows.
void DBKRecord::ApplyCommit(const std::vector<DBKField>& vecRead) {
  if (m_blnDeleteRecord) return;
  if (m_blnNewRecord && vecRead.size() == m_vecFields.size()) {
    // Assignment copies name, value and null flag but not the type, so the type follows by hand.
    // It also marks the field changed, which is why the marks are cleared in the loop after this
    // block.
    for (std::size_t uintIndex = 0; uintIndex < m_vecFields.size(); ++uintIndex) {
      *m_vecFields[uintIndex] = vecRead[uintIndex];
      m_vecFields[uintIndex]->Set_objType(vecRead[uintIndex].Get_objType());
    }
    m_blnNewRecord = false;
  }
  for (DBKField* ptrField : m_vecFields) ptrField->Set_blnChanged(false);
}

// Writes all writable fields, changed or not, and leaves the key to the database. Fields id, name
// and age give an INSERT of name and age with two parameters.
int DBKRecord::WriteInsert(std::vector<DBKField>& vecRead) {
  std::vector<std::size_t> vecWritten;
  std::string strColumns;
  std::string strValues;
  for (std::size_t uintIndex = 1; uintIndex < m_vecFields.size(); ++uintIndex) {
    if (!Writable(uintIndex)) continue;
    if (!vecWritten.empty()) {
      strColumns += ", ";
      strValues += ", ";
    }
    strColumns += QuoteName(m_vecFields[uintIndex]->Get_strName());
    strValues += "?";
    vecWritten.push_back(uintIndex);
  }
  std::string strSql = "INSERT INTO " + QuoteName(m_strTableName);
  // With only a key field there are no columns to list, so the row is made from the table's
  // defaults.
  strSql += vecWritten.empty() ? std::string(" DEFAULT VALUES") : " (" + strColumns + ") VALUES (" + strValues + ")";
  DBKStatement objInsert(m_ptrDatabase->Get_ptrDB(), strSql);
  if (!Prepared(m_ptrDatabase, objInsert)) return 0;
  // SQLite numbers parameters from 1 while vecWritten counts from 0, so entry 0 is bound to
  // parameter 1.
  for (std::size_t uintParam = 0; uintParam < vecWritten.size(); ++uintParam) {
    if (!Bound(m_ptrDatabase,
               objInsert.BindField(static_cast<int>(uintParam + 1), *m_vecFields[vecWritten[uintParam]]))) {
      return 0;
    }
  }
  // A trigger may swallow the row; then the last insert id names an older one.
  if (!RunChange(m_ptrDatabase, objInsert, 1, 1)) return 0;
  // Must be read before any other insert on this connection, which would replace it.
  const sqlite3_int64 lngRowId = sqlite3_last_insert_rowid(m_ptrDatabase->Get_ptrDB());

  // The row as stored, defaults and key included, for the fields to take on
  // once committed.
  DBKStatement objRead(m_ptrDatabase->Get_ptrDB(),
                       "SELECT rowid,* FROM " + QuoteName(m_strTableName) + " WHERE rowid = ?");
  if (!Prepared(m_ptrDatabase, objRead) || !Bound(m_ptrDatabase, objRead.BindInt64(1, lngRowId))) return 0;
  if (objRead.Step() != SQLITE_ROW) {
    ReportError(m_ptrDatabase, m_ptrDatabase->Get_ptrDB());
    return 0;
  }
  // The stored row goes into copies and not into the live fields, so a later failure in the same
  // commit leaves this record untouched.
  vecRead.clear();
  for (const DBKField* ptrField : m_vecFields) vecRead.push_back(*ptrField);
  // The addresses are taken only when vecRead has its full size; a push_back after that could move
  // the fields and leave the pointers dangling.
  std::vector<DBKField*> vecTargets;
  for (DBKField& objField : vecRead) vecTargets.push_back(&objField);
  DeliverRow(objRead.Get(), vecTargets);
  return 1;
}

// Sends only the changed writable fields. With id 7, a new name and an untouched age, the
// statement sets name alone, with the name as parameter 1 and 7 as parameter 2.
int DBKRecord::WriteUpdate() {
  std::vector<std::size_t> vecWritten;
  std::string strSet;
  for (std::size_t uintIndex = 1; uintIndex < m_vecFields.size(); ++uintIndex) {
    if (!Writable(uintIndex) || !m_vecFields[uintIndex]->Get_blnChanged()) continue;
    if (!vecWritten.empty()) strSet += ", ";
    strSet += QuoteName(m_vecFields[uintIndex]->Get_strName()) + " = ?";
    vecWritten.push_back(uintIndex);
  }
  // Nothing set since the row was read: nothing to write, and no untouched
  // column is rewritten as text.
  if (vecWritten.empty()) return 1;
  DBKStatement objUpdate(m_ptrDatabase->Get_ptrDB(), "UPDATE " + QuoteName(m_strTableName) + " SET " + strSet +
                                                         " WHERE " + QuoteName(m_vecFields[0]->Get_strName()) + " = ?");
  if (!Prepared(m_ptrDatabase, objUpdate)) return 0;
  int intParam = 1;
  for (std::size_t uintIndex : vecWritten) {
    if (!Bound(m_ptrDatabase, objUpdate.BindField(intParam++, *m_vecFields[uintIndex]))) return 0;
  }
  // After the loop intParam is one past the last SET value, which is the place of the key. The
  // key's current value is used, so changing field 0 picks another row and does not renumber this
  // one.
  if (!Bound(m_ptrDatabase, objUpdate.BindField(intParam, *m_vecFields[0]))) return 0;
  // Exactly one row must change; a key that matches none or several makes the commit fail.
  return RunChange(m_ptrDatabase, objUpdate, 1, 1) ? 1 : 0;
}

// Database and table are parameters because DBKQuerySet::DeleteCommitRecord passes the set's own.
// The record must have at least one field, which both callers check.
int DBKRecord::WriteDelete(DBKDatabase* ptrDatabase, const std::string& strTableName) {
  DBKStatement objDelete(ptrDatabase->Get_ptrDB(), "DELETE FROM " + QuoteName(strTableName) + " WHERE " +
                                                       QuoteName(m_vecFields[0]->Get_strName()) + " = ?");
  if (!Prepared(ptrDatabase, objDelete) || !Bound(ptrDatabase, objDelete.BindField(1, *m_vecFields[0]))) return 0;
  // No row matched: already gone, which is what a delete asks for.
  return RunChange(ptrDatabase, objDelete, 0, 1) ? 1 : 0;
}

// Writes one field at once with an UPDATE, whether or not it is marked changed and whatever the
// new and delete marks say. The other fields keep their changed marks for a later commit.
int DBKRecord::CommitField(unsigned int uintIndex) {
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (uintIndex >= m_vecFields.size() || ptrDB == nullptr) return 0;
  try {
    DBKSavepoint objSavepoint(ptrDB);
    if (!objSavepoint.Started()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    DBKField& objField = *m_vecFields[uintIndex];
    DBKStatement objUpdate(ptrDB, "UPDATE " + QuoteName(m_strTableName) + " SET " + QuoteName(objField.Get_strName()) +
                                      " = ? WHERE " + QuoteName(m_vecFields[0]->Get_strName()) + " = ?");
    if (!Prepared(m_ptrDatabase, objUpdate) || !Bound(m_ptrDatabase, objUpdate.BindField(1, objField)) ||
        !Bound(m_ptrDatabase, objUpdate.BindField(2, *m_vecFields[0])) || !RunChange(m_ptrDatabase, objUpdate, 1, 1)) {
      return 0;
    }
    if (!objSavepoint.Release()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // Cleared only after the release, so a failed write is still sent by the next CommitAll.
    objField.Set_blnChanged(false);
    return 1;
  } catch (...) {
    return 0;
  }
}

// Re-reads the row by the current key. Returns 1 on success, 0 when there is no database or no
// such row, and -1 for a record without fields, so test for 1 and not just for nonzero.
int DBKRecord::UpdateAll() {
  if (m_vecFields.empty()) return -1;
  return ReadKeyRow(m_ptrDatabase, m_strTableName, *m_vecFields[0], [this](sqlite3_stmt* ptrStatement) {
    DeliverRow(ptrStatement, m_vecFields);
    return 1;
  });
}

int DBKRecord::UpdateField(unsigned int uintIndex) {
  if (m_vecFields.empty()) return -1;
  return ReadKeyRow(m_ptrDatabase, m_strTableName, *m_vecFields[0], [this, uintIndex](sqlite3_stmt* ptrStatement) {
    // uintIndex is a column of the result and not a place in the field list: 0 is the row id and 1
    // the table's first column. The value then goes to the fields of that column's name.
    if (uintIndex >= static_cast<unsigned int>(sqlite3_column_count(ptrStatement))) return 0;
    DeliverColumn(ptrStatement, static_cast<int>(uintIndex), m_vecFields);
    return 1;
  });
}

}  // namespace DBK
