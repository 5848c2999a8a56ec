/*
 * Runs a query, keeps each result row as a heap record in a list the set owns, and writes changes
 * to those records back to the database. Execute fills the list and remembers the column names,
 * which CreateRecord uses to shape new rows. Edits and delete marks stay in memory until a commit,
 * which does its SQL inside a savepoint and touches the records only after the release. Calls that
 * free records, Execute among them, leave pointers handed out earlier dangling. The cursor is a
 * position shared by the Begin, End and Next calls, and most changes to the list put it back to 0.
 */
#include "dbkstore/DBKQuerySet.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "DBKSavepoint.h"
#include "DBKSql.h"
#include "DBKStatement.h"
#include "dbkstore/DBKDatabase.h"

namespace DBK {

DBKQuerySet::DBKQuerySet()
    : m_intResult(SQLITE_OK), m_ptrStatement(nullptr, &sqlite3_finalize), m_ptrDatabase(nullptr), m_uintCursor(0) {}

// A copy starts empty. The list holds owning raw pointers, so copying it would have two sets
// delete the same records.
DBKQuerySet::DBKQuerySet(const DBKQuerySet&) : DBKQuerySet() {}

// Assignment leaves the target with its own records and query, for the same ownership reason.
DBKQuerySet& DBKQuerySet::operator=(const DBKQuerySet&) { return *this; }

DBKQuerySet::~DBKQuerySet() { RemoveAllRecords(); }

std::string DBKQuerySet::Get_strQuery() const { return m_strQuery; }
void DBKQuerySet::Set_strQuery(std::string strQuery) { m_strQuery = std::move(strQuery); }
int DBKQuerySet::Get_intResult() const { return m_intResult; }
void DBKQuerySet::Set_intResult(int intResult) { m_intResult = intResult; }
std::string DBKQuerySet::Get_strTableName() const { return m_strTableName; }
void DBKQuerySet::Set_strTableName(std::string strTableName) { m_strTableName = std::move(strTableName); }
sqlite3_stmt* DBKQuerySet::Get_ptrStatement() const { return m_ptrStatement.get(); }

// Takes ownership: the old statement is finalized. Resetting to the pointer already held would
// finalize the very statement being kept, hence the comparison.
void DBKQuerySet::Set_ptrStatement(sqlite3_stmt* ptrStatement) {
  if (ptrStatement != m_ptrStatement.get()) m_ptrStatement.reset(ptrStatement);
}

DBKDatabase* DBKQuerySet::Get_ptrDatabase() const { return m_ptrDatabase; }

void DBKQuerySet::Set_ptrDatabase(DBKDatabase* ptrDatabase) {
  m_ptrDatabase = ptrDatabase;
  // Each record commits and re-reads through its own pointer, so the held records must follow a
  // change of database.
  for (DBKRecord* ptrRecord : m_vecRecords) ptrRecord->Set_ptrDatabase(ptrDatabase);
}

void DBKQuerySet::Set_AllDatabasePtrs(DBKDatabase* ptrDatabase) { Set_ptrDatabase(ptrDatabase); }

void DBKQuerySet::Set_AllTableNames(std::string strTableName) {
  m_strTableName = std::move(strTableName);
  for (DBKRecord* ptrRecord : m_vecRecords) ptrRecord->Set_strTableName(m_strTableName);
}

// Returns 1 when the query ran to its end, otherwise 0. The old records are freed first, so they
// are gone even when there is no database or the query fails.
int DBKQuerySet::Execute() {
  RemoveAllRecords();
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (ptrDB == nullptr) return 0;
  try {
    m_ptrStatement.reset();
    sqlite3_stmt* ptrStatement = nullptr;
    // The v2 prepare: a failing step gives its real code at once, and a schema
    // change re-prepares instead of failing.
    m_intResult = sqlite3_prepare_v2(ptrDB, m_strQuery.c_str(), -1, &ptrStatement, nullptr);
    m_ptrStatement.reset(ptrStatement);
    if (m_intResult != SQLITE_OK) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // Empty text or a lone comment prepares with SQLITE_OK but yields no statement to step.
    if (ptrStatement == nullptr) {
      ReportError(m_ptrDatabase, "the query holds no statement");
      return 0;
    }
    // The names are gathered before the first step, so a query without rows still tells
    // CreateRecord its columns. The swap keeps the old names intact if building the list fails.
    std::vector<std::string> vecNames;
    for (int intColumn = 0; intColumn < sqlite3_column_count(ptrStatement); ++intColumn) {
      vecNames.push_back(ColumnName(ptrStatement, intColumn));
    }
    m_vecColumnNames.swap(vecNames);

    int intStep;
    while ((intStep = sqlite3_step(ptrStatement)) == SQLITE_ROW) {
      auto ptrRecord = std::make_unique<DBKRecord>();
      for (int intColumn = 0; intColumn < static_cast<int>(m_vecColumnNames.size()); ++intColumn) {
        DBKField* ptrField = ptrRecord->CreateField(m_vecColumnNames[static_cast<std::size_t>(intColumn)], SQL_STRING);
        // CreateField signals failure with null; throwing sends it down the same path as the other
        // allocation failures.
        if (ptrField == nullptr) throw std::bad_alloc();
        ReadColumn(ptrStatement, intColumn, *ptrField);
      }
      // The unique_ptr lets go only after the list has taken the pointer, so a push_back that
      // throws does not leak the record.
      m_vecRecords.push_back(ptrRecord.get());
      ptrRecord.release();
    }
    Set_AllTableNames(m_strTableName);
    m_uintCursor = 0;
    // Rows read before a failing step stay in the list, and m_intResult holds the code of that
    // step.
    if (intStep != SQLITE_DONE) {
      m_intResult = intStep;
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    return 1;
  } catch (...) {
    m_uintCursor = 0;
    return 0;
  }
}

// Runs the current query text again, which needs an earlier statement to exist. Edits not yet
// committed are lost, since Execute frees the records.
int DBKQuerySet::UpdateAll() {
  if (!m_ptrStatement || LiveHandle(m_ptrDatabase) == nullptr) return 0;
  sqlite3_reset(m_ptrStatement.get());
  return Execute();
}

int DBKQuerySet::UpdateRow(unsigned int uintIndex) {
  if (uintIndex >= m_vecRecords.size()) return 0;
  return m_vecRecords[uintIndex]->UpdateAll();
}

// Commits all records or applies none. If the second of three fails, the third is not tried, and
// the first keeps its marks because ApplyCommit is never reached. An empty list returns 0.
int DBKQuerySet::CommitAll() {
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (m_vecRecords.empty() || ptrDB == nullptr) return 0;
  // WriteCommit uses the record's own pointer, and Execute does not set it on the rows it reads.
  for (DBKRecord* ptrRecord : m_vecRecords) ptrRecord->Set_ptrDatabase(m_ptrDatabase);
  try {
    DBKSavepoint objSavepoint(ptrDB);
    if (!objSavepoint.Started()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // One slot for each record; only an insert fills its slot, with the row as stored.
    std::vector<std::vector<DBKField>> vecReads(m_vecRecords.size());
    for (std::size_t uintIndex = 0; uintIndex < m_vecRecords.size(); ++uintIndex) {
      if (m_vecRecords[uintIndex]->WriteCommit(vecReads[uintIndex]) != 1) return 0;
    }
    if (!objSavepoint.Release()) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
    // Only now is every row in the database: records take on keys and lose
    // their marks.
    for (std::size_t uintIndex = 0; uintIndex < m_vecRecords.size(); ++uintIndex) {
      m_vecRecords[uintIndex]->ApplyCommit(vecReads[uintIndex]);
    }
    return 1;
  } catch (...) {
    return 0;
  }
}

int DBKQuerySet::CommitRow(unsigned int uintIndex) {
  if (uintIndex >= m_vecRecords.size()) return 0;
  return m_vecRecords[uintIndex]->CommitAll();
}

std::vector<DBKRecord*>* DBKQuerySet::GetRecordCollPtr() { return &m_vecRecords; }

DBKRecord* DBKQuerySet::AtRecord(unsigned int uintIndex) const {
  return uintIndex < m_vecRecords.size() ? m_vecRecords[uintIndex] : nullptr;
}

int DBKQuerySet::CountRecords() const { return static_cast<int>(m_vecRecords.size()); }
int DBKQuerySet::Size() const { return CountRecords(); }

// The set owns the returned record. Before any Execute there are no column names, so the record
// has no fields; the caller must then add some, because WriteCommit returns 0 for a record without
// fields.
DBKRecord* DBKQuerySet::CreateRecord() {
  try {
    auto ptrRecord = std::make_unique<DBKRecord>();
    ptrRecord->Set_ptrDatabase(m_ptrDatabase);
    ptrRecord->Set_strTableName(m_strTableName);
    ptrRecord->Set_blnNewRecord(true);
    for (const std::string& strName : m_vecColumnNames) {
      if (ptrRecord->CreateField(strName, SQL_STRING) == nullptr) return nullptr;
    }
    m_vecRecords.push_back(ptrRecord.get());
    m_uintCursor = 0;
    return ptrRecord.release();
  } catch (...) {
    return nullptr;
  }
}

// On 1 the set owns the record and will delete it, so it must come from new. The new mark is left
// as it is: without it, a commit attempts an update and not an insert.
int DBKQuerySet::InsertRecord(DBKRecord* ptrRecord) {
  // Owning a record twice would free it twice.
  if (ptrRecord == nullptr || std::find(m_vecRecords.begin(), m_vecRecords.end(), ptrRecord) != m_vecRecords.end()) {
    return 0;
  }
  try {
    m_vecRecords.push_back(ptrRecord);
  } catch (...) {
    return 0;
  }
  ptrRecord->Set_ptrDatabase(m_ptrDatabase);
  ptrRecord->Set_strTableName(m_strTableName);
  m_uintCursor = 0;
  return 1;
}

// Only marks the record; the row goes at the next commit, and UnDeleteRecord can take the mark
// back until then.
int DBKQuerySet::DeleteRecord(unsigned int uintIndex) {
  if (uintIndex >= m_vecRecords.size()) return 0;
  m_vecRecords[uintIndex]->Set_blnDeleteRecord(true);
  return 1;
}

int DBKQuerySet::UnDeleteRecord(unsigned int uintIndex) {
  if (uintIndex >= m_vecRecords.size()) return 0;
  m_vecRecords[uintIndex]->Set_blnDeleteRecord(false);
  return 1;
}

int DBKQuerySet::DeleteAllRecords() {
  for (DBKRecord* ptrRecord : m_vecRecords) ptrRecord->Set_blnDeleteRecord(true);
  return 1;
}

int DBKQuerySet::UnDeleteAllRecords() {
  for (DBKRecord* ptrRecord : m_vecRecords) ptrRecord->Set_blnDeleteRecord(false);
  return 1;
}

// Frees the record without touching the database. Later records move down, so after removing index
// 1 the former index 2 is found at 1.
int DBKQuerySet::RemoveRecord(unsigned int uintIndex) {
  if (uintIndex >= m_vecRecords.size()) return 0;
  delete m_vecRecords[uintIndex];
  m_vecRecords.erase(m_vecRecords.begin() + uintIndex);
  m_uintCursor = 0;
  return 1;
}

int DBKQuerySet::RemoveAllRecords() {
  for (DBKRecord* ptrRecord : m_vecRecords) delete ptrRecord;
  m_vecRecords.clear();
  m_uintCursor = 0;
  return 1;
}

// Deletes the row at once, using the set's database and table name and not the record's. A record
// without fields has no key to delete by and is simply removed from the list.
int DBKQuerySet::DeleteCommitRecord(unsigned int uintIndex) {
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (ptrDB == nullptr || uintIndex >= m_vecRecords.size()) return 0;
  DBKRecord* ptrRecord = m_vecRecords[uintIndex];
  if (ptrRecord->CountFields() > 0) {
    try {
      DBKSavepoint objSavepoint(ptrDB);
      if (!objSavepoint.Started()) {
        ReportError(m_ptrDatabase, ptrDB);
        return 0;
      }
      // A row that is still there keeps its record.
      if (ptrRecord->WriteDelete(m_ptrDatabase, m_strTableName) != 1) return 0;
      if (!objSavepoint.Release()) {
        ReportError(m_ptrDatabase, ptrDB);
        return 0;
      }
    } catch (...) {
      return 0;
    }
  }
  return RemoveRecord(uintIndex);
}

// The statement has no WHERE, so it empties the whole table and not just the rows held: a set with
// 2 of 10 rows deletes all 10. The records are freed only once that succeeded.
int DBKQuerySet::DeleteCommitAllRecords() {
  sqlite3* ptrDB = LiveHandle(m_ptrDatabase);
  if (ptrDB == nullptr) return 0;
  try {
    DBKStatement objDelete(ptrDB, "DELETE FROM " + QuoteName(m_strTableName));
    if (!objDelete.Ready() || objDelete.Step() != SQLITE_DONE) {
      ReportError(m_ptrDatabase, ptrDB);
      return 0;
    }
  } catch (...) {
    return 0;
  }
  return RemoveAllRecords();
}

int DBKQuerySet::CountColumns() const { return m_vecRecords.empty() ? 0 : m_vecRecords.front()->CountFields(); }

std::string DBKQuerySet::GetColumnName(int intIndex) const {
  if (intIndex < 0) return std::string();
  const auto uintIndex = static_cast<unsigned int>(intIndex);
  // The first record speaks for the set, including fields added or deleted since the query; the
  // remembered names serve when there are no records.
  if (!m_vecRecords.empty()) return m_vecRecords.front()->GetFieldName(uintIndex);
  return uintIndex < m_vecColumnNames.size() ? m_vecColumnNames[uintIndex] : std::string();
}

std::vector<std::string> DBKQuerySet::GetColumnNames() const {
  if (m_vecRecords.empty()) return m_vecColumnNames;
  std::vector<std::string> vecNames;
  const DBKRecord* ptrFirst = m_vecRecords.front();
  for (int intIndex = 0; intIndex < ptrFirst->CountFields(); ++intIndex) {
    vecNames.push_back(ptrFirst->GetFieldName(static_cast<unsigned int>(intIndex)));
  }
  return vecNames;
}

DBKQuerySet::RecordCursor DBKQuerySet::BeginRecord() {
  m_uintCursor = 0;
  return GetCursor();
}

// Moves to the last record and not past it: with three records the cursor goes from 0 to 2. A
// cursor already past the end, at 3, stays there.
DBKQuerySet::RecordCursor DBKQuerySet::EndRecord() {
  if (m_vecRecords.empty()) {
    m_uintCursor = 0;
  } else if (m_uintCursor < m_vecRecords.size()) {
    m_uintCursor = m_vecRecords.size() - 1;
  }
  return GetCursor();
}

// Stops one past the last record, where the result equals the list's end() and must not be
// dereferenced.
DBKQuerySet::RecordCursor DBKQuerySet::NextRecord() {
  if (m_uintCursor < m_vecRecords.size()) ++m_uintCursor;
  return GetCursor();
}

DBKQuerySet::RecordCursor DBKQuerySet::GetCursor() {
  // Kept as a position, so a list changed through GetRecordCollPtr cannot leave
  // it pointing at freed memory.
  return m_vecRecords.begin() + static_cast<std::ptrdiff_t>(std::min(m_uintCursor, m_vecRecords.size()));
}

}  // namespace DBK
