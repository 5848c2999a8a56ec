#include "dbkstore/DBKDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "DBKSql.h"
#include "DBKStatement.h"

namespace DBK {

namespace {

// The last share closes the connection. close_v2 never fails: a statement still
// prepared on it (a query set outliving its database) keeps it alive until that
// statement is finalized.
void CloseShare(sqlite3** ptrHandle) {
  sqlite3_close_v2(*ptrHandle);
  delete ptrHandle;
}

}  // namespace

DBKDatabase::DBKDatabase() : m_intPort(0), m_blnIsOpen(false) {}

DBKDatabase::DBKDatabase(const DBKDatabase& objOther) = default;

DBKDatabase& DBKDatabase::operator=(const DBKDatabase& objOther) {
  if (this == &objOther) return *this;
  try {
    DBKDatabase objCopy(objOther);
    std::swap(m_strUserName, objCopy.m_strUserName);
    std::swap(m_strPassword, objCopy.m_strPassword);
    std::swap(m_strDBPathName, objCopy.m_strDBPathName);
    std::swap(m_intPort, objCopy.m_intPort);
    std::swap(m_blnIsOpen, objCopy.m_blnIsOpen);
    std::swap(m_strError, objCopy.m_strError);
    std::swap(m_ptrShare, objCopy.m_ptrShare);
  } catch (...) {
    // Out of memory: this connection stays as it was.
  }
  return *this;
}

DBKDatabase::~DBKDatabase() = default;

std::string DBKDatabase::Get_strUserName() const { return m_strUserName; }
void DBKDatabase::Set_strUserName(std::string strUserName) { m_strUserName = std::move(strUserName); }
std::string DBKDatabase::Get_strPassword() const { return m_strPassword; }
void DBKDatabase::Set_strPassword(std::string strPassword) { m_strPassword = std::move(strPassword); }
std::string DBKDatabase::Get_strDBPathName() const { return m_strDBPathName; }
void DBKDatabase::Set_strDBPathName(std::string strDBPathName) { m_strDBPathName = std::move(strDBPathName); }
int DBKDatabase::Get_intPort() const { return m_intPort; }
void DBKDatabase::Set_intPort(int intPort) { m_intPort = intPort; }
bool DBKDatabase::Get_blnIsOpen() const { return m_blnIsOpen; }
void DBKDatabase::Set_blnIsOpen(bool blnIsOpen) { m_blnIsOpen = blnIsOpen; }
bool DBKDatabase::IsOpen() const { return m_blnIsOpen; }
std::string DBKDatabase::Get_strError() const { return m_strError; }
void DBKDatabase::Set_strError(std::string strError) { m_strError = std::move(strError); }

sqlite3* DBKDatabase::Get_ptrDB() const { return m_ptrShare ? *m_ptrShare : nullptr; }

int DBKDatabase::OpenDB() {
  // A handle left by Set_blnIsOpen(false) would be lost by a second open.
  if (m_blnIsOpen || m_ptrShare) return 0;
  sqlite3* ptrHandle = nullptr;
  const int intResult = sqlite3_open(m_strDBPathName.c_str(), &ptrHandle);
  try {
    if (intResult != SQLITE_OK) {
      // Even a failed open allocates a handle, which carries the message.
      m_strError = ptrHandle != nullptr ? sqlite3_errmsg(ptrHandle) : sqlite3_errstr(intResult);
    } else {
      m_ptrShare = std::shared_ptr<sqlite3*>(new sqlite3*(ptrHandle), CloseShare);
      m_blnIsOpen = true;
      return 1;
    }
  } catch (...) {
    // Out of memory: give the handle back below.
  }
  sqlite3_close(ptrHandle);
  m_blnIsOpen = false;
  return 0;
}

int DBKDatabase::CloseDB() {
  if (m_ptrShare && m_ptrShare.use_count() == 1) {
    const int intResult = sqlite3_close(*m_ptrShare);
    if (intResult != SQLITE_OK) {
      // Busy: a statement is still prepared; the caller may close again later.
      Set_strError(sqlite3_errmsg(*m_ptrShare));
      m_blnIsOpen = true;
      return 0;
    }
    *m_ptrShare = nullptr;
  }
  m_ptrShare.reset();
  m_blnIsOpen = false;
  return 1;
}

std::vector<std::string> DBKDatabase::GetTableNames() {
  std::vector<std::string> vecNames;
  sqlite3* ptrHandle = m_blnIsOpen ? Get_ptrDB() : nullptr;
  if (ptrHandle == nullptr) return vecNames;
  try {
    DBKStatement objStatement(ptrHandle, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    if (!objStatement.Ready()) {
      m_strError = sqlite3_errmsg(ptrHandle);
      return vecNames;
    }
    sqlite3_stmt* ptrStatement = objStatement.Get();
    int intNameColumn = -1;
    for (int intColumn = 0; intColumn < sqlite3_column_count(ptrStatement); ++intColumn) {
      if (ColumnName(ptrStatement, intColumn) == "name") intNameColumn = intColumn;
    }
    if (intNameColumn < 0) return vecNames;
    int intStep;
    while ((intStep = objStatement.Step()) == SQLITE_ROW) {
      const auto* chrName = reinterpret_cast<const char*>(sqlite3_column_text(ptrStatement, intNameColumn));
      const int intBytes = sqlite3_column_bytes(ptrStatement, intNameColumn);
      vecNames.emplace_back(chrName != nullptr ? chrName : "", chrName != nullptr ? intBytes : 0);
    }
    if (intStep != SQLITE_DONE) m_strError = sqlite3_errmsg(ptrHandle);
  } catch (...) {
    // Out of memory: the names read so far.
  }
  return vecNames;
}

}  // namespace DBK
