#pragma once

// Plain SQLite calls for the tests: set tables up and read rows back without
// going through the library under test.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace dbktest {

inline int Exec(sqlite3* ptrDB, const std::string& strSql) {
  return sqlite3_exec(ptrDB, strSql.c_str(), nullptr, nullptr, nullptr);
}

// Every value of every row, row after row; "<null>" for SQL NULL.
inline std::vector<std::string> Values(sqlite3* ptrDB, const std::string& strSql) {
  std::vector<std::string> vecValues;
  sqlite3_stmt* ptrStatement = nullptr;
  if (sqlite3_prepare_v2(ptrDB, strSql.c_str(), -1, &ptrStatement, nullptr) != SQLITE_OK) {
    vecValues.push_back("<prepare failed: " + std::string(sqlite3_errmsg(ptrDB)) + ">");
    return vecValues;
  }
  while (sqlite3_step(ptrStatement) == SQLITE_ROW) {
    for (int intColumn = 0; intColumn < sqlite3_column_count(ptrStatement); ++intColumn) {
      const auto* chrText = reinterpret_cast<const char*>(sqlite3_column_text(ptrStatement, intColumn));
      vecValues.push_back(chrText == nullptr ? std::string("<null>")
                                             : std::string(chrText, static_cast<std::size_t>(sqlite3_column_bytes(
                                                                        ptrStatement, intColumn))));
    }
  }
  sqlite3_finalize(ptrStatement);
  return vecValues;
}

// The first value of the first row, "<none>" without rows.
inline std::string Value(sqlite3* ptrDB, const std::string& strSql) {
  const std::vector<std::string> vecValues = Values(ptrDB, strSql);
  return vecValues.empty() ? std::string("<none>") : vecValues.front();
}

}  // namespace dbktest
