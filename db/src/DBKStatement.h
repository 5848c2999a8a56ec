#pragma once

#include <sqlite3.h>

#include <string>

namespace DBK {

class DBKField;

// A statement prepared for one use and finalized on every way out of scope.
class DBKStatement {
 public:
  DBKStatement(sqlite3* ptrDB, const std::string& strSql);
  ~DBKStatement();
  DBKStatement(const DBKStatement&) = delete;
  DBKStatement& operator=(const DBKStatement&) = delete;

  // SQLite's result of the prepare; a text without a statement counts as failed.
  bool Ready() const;
  sqlite3_stmt* Get() const;

  // Parameters count from 1. Each gives SQLite's result code.
  int BindText(int intIndex, const std::string& strText);
  int BindField(int intIndex, const DBKField& objField);
  int BindInt64(int intIndex, sqlite3_int64 lngValue);
  int Step();

 private:
  sqlite3_stmt* m_ptrStatement;
};

}  // namespace DBK
