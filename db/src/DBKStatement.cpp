/*
 * Owns one prepared SQLite statement from prepare to finalize. Check Ready first, then bind, step
 * and read through Get.
 */
#include "DBKStatement.h"

#include "dbkstore/DBKField.h"

namespace DBK {

DBKStatement::DBKStatement(sqlite3* ptrDB, const std::string& strSql) : m_ptrStatement(nullptr) {
  // The v2 prepare reports a failing step's real code at once and re-prepares
  // after a schema change.
  if (sqlite3_prepare_v2(ptrDB, strSql.c_str(), -1, &m_ptrStatement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_ptrStatement);
    m_ptrStatement = nullptr;
  }
}

// Finalizing null does nothing, so a failed prepare needs no check here.
DBKStatement::~DBKStatement() { sqlite3_finalize(m_ptrStatement); }

bool DBKStatement::Ready() const { return m_ptrStatement != nullptr; }

sqlite3_stmt* DBKStatement::Get() const { return m_ptrStatement; }

int DBKStatement::BindText(int intIndex, const std::string& strText) {
  // SQLITE_TRANSIENT has SQLite copy the text, so strText may go away before Step. The explicit
  // size keeps zero bytes inside it.
  return sqlite3_bind_text64(m_ptrStatement, intIndex, strText.data(), strText.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int DBKStatement::BindField(int intIndex, const DBKField& objField) {
  // SQL NULL is bound apart from text, so an empty value stays an empty string.
  if (objField.Get_blnIsNull()) return sqlite3_bind_null(m_ptrStatement, intIndex);
  return BindText(intIndex, objField.Get_strValue());
}

int DBKStatement::BindInt64(int intIndex, sqlite3_int64 lngValue) {
  return sqlite3_bind_int64(m_ptrStatement, intIndex, lngValue);
}

int DBKStatement::Step() { return sqlite3_step(m_ptrStatement); }

}  // namespace DBK
