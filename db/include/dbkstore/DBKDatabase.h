#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dbkstore/dbkstore_export.h"

struct sqlite3;

namespace DBK {

// One SQLite connection. Copies share it: closing or destroying one copy
// releases that copy's share, and the last holder closes the connection.
class DBKSTORE_EXPORT DBKDatabase {
 public:
  DBKDatabase();
  DBKDatabase(const DBKDatabase& objOther);
  DBKDatabase& operator=(const DBKDatabase& objOther);
  ~DBKDatabase();

  std::string Get_strUserName() const;
  void Set_strUserName(std::string strUserName);
  std::string Get_strPassword() const;
  void Set_strPassword(std::string strPassword);
  std::string Get_strDBPathName() const;
  void Set_strDBPathName(std::string strDBPathName);
  int Get_intPort() const;
  void Set_intPort(int intPort);
  bool Get_blnIsOpen() const;
  void Set_blnIsOpen(bool blnIsOpen);
  bool IsOpen() const;
  // SQLite's message of the last failure of this connection's objects.
  std::string Get_strError() const;
  void Set_strError(std::string strError);
  sqlite3* Get_ptrDB() const;

  // 1 opened (a missing file is created); 0 when open, when a handle is still
  // held, or when SQLite cannot open the path.
  int OpenDB();
  // 1 closed or share released; 0 while SQLite refuses (a statement is still
  // prepared on the connection), which leaves it open.
  int CloseDB();
  std::vector<std::string> GetTableNames();

 private:
  std::string m_strUserName;
  std::string m_strPassword;
  std::string m_strDBPathName;
  int m_intPort;
  bool m_blnIsOpen;
  std::string m_strError;
  std::shared_ptr<sqlite3*> m_ptrShare;
};

}  // namespace DBK
