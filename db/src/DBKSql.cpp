/*
 * Helpers that sit between the store's objects and SQLite. Names go in quoted, calls start from a
 * live handle, and result columns come back as field texts. Error text lands on the database
 * object, if there is one.
 */
#include "DBKSql.h"

#include "dbkstore/DBKDatabase.h"
#include "dbkstore/DBKField.h"

namespace DBK {

std::string QuoteName(const std::string& strName) {
  std::string strQuoted;
  strQuoted.reserve(strName.size() + 2);
  strQuoted += '"';
  for (char chr : strName) {
    // A name such as a"b becomes "a""b".
    if (chr == '"') strQuoted += '"';
    strQuoted += chr;
  }
  strQuoted += '"';
  return strQuoted;
}

sqlite3* LiveHandle(const DBKDatabase* ptrDatabase) {
  if (ptrDatabase == nullptr || !ptrDatabase->IsOpen()) return nullptr;
  return ptrDatabase->Get_ptrDB();
}

bool SameName(const std::string& strA, const std::string& strB) {
  // sqlite3_stricmp stops at the first zero byte, so the sizes must match too for names that
  // contain one.
  return sqlite3_stricmp(strA.c_str(), strB.c_str()) == 0 && strA.size() == strB.size();
}

std::string ColumnName(sqlite3_stmt* ptrStatement, int intColumn) {
  const char* chrName = sqlite3_column_name(ptrStatement, intColumn);
  return chrName != nullptr ? chrName : "";
}

void ReadColumn(sqlite3_stmt* ptrStatement, int intColumn, DBKField& objField) {
  if (sqlite3_column_type(ptrStatement, intColumn) == SQLITE_NULL) {
    objField.Set_blnIsNull(true);
  } else {
    // Text first, then its length: the order SQLite asks for.
    const auto* chrText = reinterpret_cast<const char*>(sqlite3_column_text(ptrStatement, intColumn));
    const int intBytes = sqlite3_column_bytes(ptrStatement, intColumn);
    if (chrText == nullptr) {  // out of memory while converting
      objField.Set_blnIsNull(true);
    } else {
      objField.Set_strValue(std::string(chrText, static_cast<std::size_t>(intBytes)));
    }
  }
  // Type and flag go last: setting a value changes both, and a value just read must not count as
  // an edit.
  objField.Set_objType(SQL_STRING);
  objField.Set_blnChanged(false);
}

void ReportError(DBKDatabase* ptrDatabase, sqlite3* ptrDB) { ReportError(ptrDatabase, sqlite3_errmsg(ptrDB)); }

void ReportError(DBKDatabase* ptrDatabase, const char* chrMessage) {
  if (ptrDatabase != nullptr) ptrDatabase->Set_strError(chrMessage);
}

}  // namespace DBK
