#pragma once

#include <sqlite3.h>

namespace DBK {

// One savepoint: nests inside any transaction already open, and rolls back
// everything since it began unless released.
class DBKSavepoint {
 public:
  explicit DBKSavepoint(sqlite3* ptrDB);
  ~DBKSavepoint();
  DBKSavepoint(const DBKSavepoint&) = delete;
  DBKSavepoint& operator=(const DBKSavepoint&) = delete;

  bool Started() const;
  // True once released; when this was the outermost savepoint, that is the
  // commit. A failed release rolls back.
  bool Release();

 private:
  sqlite3* m_ptrDB;
  bool m_blnOpen;
};

}  // namespace DBK
