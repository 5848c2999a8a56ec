#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dbkstore/DBKRecord.h"
#include "dbkstore/dbkstore_export.h"

struct sqlite3_stmt;

namespace DBK {

class DBKDatabase;

// The rows of one SELECT as records of text fields, edited and committed back
// to the named table. Owns its records and its prepared statement.
class DBKSTORE_EXPORT DBKQuerySet {
 public:
  using RecordCursor = std::vector<DBKRecord*>::iterator;

  DBKQuerySet();
  // A set like a new one; nothing is copied.
  DBKQuerySet(const DBKQuerySet& objOther);
  // Changes nothing.
  DBKQuerySet& operator=(const DBKQuerySet& objOther);
  virtual ~DBKQuerySet();

  std::string Get_strQuery() const;
  void Set_strQuery(std::string strQuery);
  int Get_intResult() const;
  void Set_intResult(int intResult);
  std::string Get_strTableName() const;
  void Set_strTableName(std::string strTableName);
  sqlite3_stmt* Get_ptrStatement() const;
  // The set takes the statement over, finalizing the one it held.
  void Set_ptrStatement(sqlite3_stmt* ptrStatement);
  DBKDatabase* Get_ptrDatabase() const;
  void Set_ptrDatabase(DBKDatabase* ptrDatabase);
  void Set_AllDatabasePtrs(DBKDatabase* ptrDatabase);
  void Set_AllTableNames(std::string strTableName);

  // 1 done, 0 refused or failed (the database's error text says why).
  int Execute();
  int UpdateAll();
  int UpdateRow(unsigned int uintIndex);
  // All records in one transaction: every one committed, or none.
  int CommitAll();
  int CommitRow(unsigned int uintIndex);

  std::vector<DBKRecord*>* GetRecordCollPtr();
  DBKRecord* AtRecord(unsigned int uintIndex) const;
  int CountRecords() const;
  int Size() const;
  DBKRecord* CreateRecord();
  // Takes ownership; refuses null and a record the set already holds.
  int InsertRecord(DBKRecord* ptrRecord);
  int DeleteRecord(unsigned int uintIndex);
  int UnDeleteRecord(unsigned int uintIndex);
  int DeleteAllRecords();
  int UnDeleteAllRecords();
  int RemoveRecord(unsigned int uintIndex);
  int RemoveAllRecords();
  int DeleteCommitRecord(unsigned int uintIndex);
  int DeleteCommitAllRecords();

  int CountColumns() const;
  std::string GetColumnName(int intIndex) const;
  std::vector<std::string> GetColumnNames() const;

  // The cursor goes back to the first record whenever the record list changes.
  RecordCursor BeginRecord();
  RecordCursor EndRecord();
  RecordCursor NextRecord();
  RecordCursor GetCursor();

 private:
  std::string m_strQuery;
  int m_intResult;
  std::string m_strTableName;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_ptrStatement;
  std::vector<std::string> m_vecColumnNames;
  DBKDatabase* m_ptrDatabase;
  std::vector<DBKRecord*>::size_type m_uintCursor;
  std::vector<DBKRecord*> m_vecRecords;
};

}  // namespace DBK
