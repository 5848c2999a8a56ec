#pragma once

#include <string>
#include <vector>

#include "dbkstore/DBKField.h"
#include "dbkstore/DBKFieldType.h"
#include "dbkstore/dbkstore_export.h"

namespace DBK {

class DBKDatabase;
class DBKQuerySet;

// One row of a table: owned fields in column order, field 0 being the row's
// key. Every commit runs in one transaction: the row is written whole or not at
// all, and the record's flags, key and change marks move only once it is
// committed. Values are bound, table and field names quoted.
class DBKSTORE_EXPORT DBKRecord {
 public:
  using FieldCursor = std::vector<DBKField*>::iterator;

  DBKRecord();
  // An empty record; nothing is copied.
  DBKRecord(const DBKRecord& objOther);
  // Changes nothing.
  DBKRecord& operator=(const DBKRecord& objOther);
  virtual ~DBKRecord();

  bool Get_blnNewRecord() const;
  void Set_blnNewRecord(bool blnNewRecord);
  bool Get_blnDeleteRecord() const;
  void Set_blnDeleteRecord(bool blnDeleteRecord);
  bool Get_blnModified() const;
  void Set_blnModified(bool blnModified);

  std::string Get_strTableName() const;
  void Set_strTableName(std::string strTableName);

  DBKDatabase* Get_ptrDatabase() const;
  void Set_ptrDatabase(DBKDatabase* ptrDatabase);

  // Appended; null when it cannot be made.
  DBKField* CreateField(std::string strName, DBKFieldType objType);
  DBKField* GetField(const std::string& strName) const;
  int GetFieldLoc(const std::string& strName) const;
  bool DoesFieldExist(const std::string& strName) const;
  DBKField* AtField(unsigned int uintIndex) const;
  int CountFields() const;
  int Size() const;
  std::string GetFieldName(unsigned int uintIndex) const;
  std::vector<DBKField*>* GetFieldCollPtr();
  int DeleteField(const std::string& strName);
  int DeleteAllFields();

  // The cursor goes back to the first field whenever the field list changes.
  FieldCursor BeginField();
  FieldCursor EndField();
  FieldCursor NextField();
  FieldCursor GetCursor();

  // 1 done, 0 refused or failed (the database's error text says why).
  int CommitAll();
  int CommitField(unsigned int uintIndex);
  // -1 without fields, 0 without a database or row, 1 read.
  int UpdateAll();
  int UpdateField(unsigned int uintIndex);

 private:
  friend class DBKQuerySet;

  // The statements of CommitAll on the record's database, run inside the
  // caller's transaction. What the record takes on once that transaction
  // commits goes to vecRead.
  int WriteCommit(std::vector<DBKField>& vecRead);
  void ApplyCommit(const std::vector<DBKField>& vecRead);
  int WriteInsert(std::vector<DBKField>& vecRead);
  int WriteUpdate();
  // At most one row of the table goes; failures are told to ptrDatabase.
  int WriteDelete(DBKDatabase* ptrDatabase, const std::string& strTableName);
  // Fields a whole-record commit may write: from index 1 on, neither the row id
  // nor a second copy of the key column.
  bool Writable(std::size_t uintIndex) const;

  bool m_blnNewRecord;
  bool m_blnDeleteRecord;
  bool m_blnModified;
  std::string m_strTableName;
  DBKDatabase* m_ptrDatabase;
  std::vector<DBKField*>::size_type m_uintCursor;
  std::vector<DBKField*> m_vecFields;
};

}  // namespace DBK
