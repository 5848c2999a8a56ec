#pragma once

#include <sqlite3.h>

#include <string>

namespace DBK {

class DBKDatabase;
class DBKField;

// A table or column name as one SQL identifier: in double quotes, inner quotes
// doubled, so no name can end the identifier early.
std::string QuoteName(const std::string& strName);

// The handle to run statements on; null when there is no database or it is
// closed, so nothing reaches SQLite without a live connection.
sqlite3* LiveHandle(const DBKDatabase* ptrDatabase);

// SQLite compares column names without regard to ASCII case.
bool SameName(const std::string& strA, const std::string& strB);

// A result column's name; empty when SQLite runs out of memory building it.
std::string ColumnName(sqlite3_stmt* ptrStatement, int intColumn);

// Column intColumn of the current row into a field: the text with its length, or
// an empty text marked null; type SQL_STRING, not changed.
void ReadColumn(sqlite3_stmt* ptrStatement, int intColumn, DBKField& objField);

// The error text is the caller's only way to learn why a call gave 0.
void ReportError(DBKDatabase* ptrDatabase, sqlite3* ptrDB);
void ReportError(DBKDatabase* ptrDatabase, const char* chrMessage);

}  // namespace DBK
