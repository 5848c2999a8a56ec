/*
 * Wraps a SQLite savepoint in an object's lifetime: the constructor begins it, and the destructor
 * undoes it unless Release succeeded first.
 */
#include "DBKSavepoint.h"

namespace DBK {

namespace {
const char* const kBegin = "SAVEPOINT \"dbkstore\"";
const char* const kRelease = "RELEASE \"dbkstore\"";
const char* const kRollback = "ROLLBACK TO \"dbkstore\"";
}  // namespace

DBKSavepoint::DBKSavepoint(sqlite3* ptrDB)
    : m_ptrDB(ptrDB), m_blnOpen(sqlite3_exec(ptrDB, kBegin, nullptr, nullptr, nullptr) == SQLITE_OK) {}

DBKSavepoint::~DBKSavepoint() {
  if (!m_blnOpen) return;
  // ROLLBACK TO undoes the work but leaves the savepoint open, so the RELEASE after it is needed
  // to end it.
  sqlite3_exec(m_ptrDB, kRollback, nullptr, nullptr, nullptr);
  sqlite3_exec(m_ptrDB, kRelease, nullptr, nullptr, nullptr);
}

bool DBKSavepoint::Started() const { return m_blnOpen; }

bool DBKSavepoint::Release() {
  if (!m_blnOpen) return false;
  if (sqlite3_exec(m_ptrDB, kRelease, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  m_blnOpen = false;
  return true;
}

}  // namespace DBK
