#pragma once

#include <string>

#include "dbkstore/DBKFieldType.h"
#include "dbkstore/dbkstore_export.h"

namespace DBK {

class DBKRecord;

// One column value of a row, always held as text. Typed setters format a value
// into the text and record its type; typed getters parse it back and give 0 when
// the field holds another type or text that does not parse into the type.
// SQL NULL is an empty text marked null. Every setter marks the field changed,
// so a record's update writes only what was set since it was read or committed.
class DBKSTORE_EXPORT DBKField {
 public:
  DBKField();
  // Copies name, value, null mark and type; the parent is null.
  DBKField(const DBKField& objOther);
  // Copies name, value and null mark and marks the field changed; parent and
  // type stay.
  DBKField& operator=(const DBKField& objOther);
  virtual ~DBKField();

  std::string Get_strName() const;
  void Set_strName(std::string strName);

  DBKRecord* Get_ptrParent() const;
  void Set_ptrParent(DBKRecord* ptrParent);

  DBKFieldType Get_objType() const;
  void Set_objType(DBKFieldType objType);

  // True for SQL NULL. Setting it true empties the text; either way the field
  // counts as changed.
  bool Get_blnIsNull() const;
  void Set_blnIsNull(bool blnIsNull);

  // Set since the field was read from or committed to the database.
  bool Get_blnChanged() const;
  void Set_blnChanged(bool blnChanged);

  // A null character pointer makes the field SQL NULL.
  void Set_strValue(const std::string& strValue);
  void Set_strValue(const char* chrValue);
  void Set_strValue(bool blnValue);
  void Set_strValue(char chrValue);
  void Set_strValue(unsigned char uchrValue);
  void Set_strValue(short shtValue);
  void Set_strValue(unsigned short ushtValue);
  void Set_strValue(int intValue);
  void Set_strValue(unsigned int uintValue);
  void Set_strValue(long lngValue);
  void Set_strValue(unsigned long ulngValue);
  void Set_strValue(float fltValue);
  void Set_strValue(double dblValue);

  std::string Get_strValue() const;
  void Get_strValue(std::string& strValue) const;
  void Get_strValue(bool& blnValue) const;
  void Get_strValue(char& chrValue) const;
  void Get_strValue(unsigned char& uchrValue) const;
  void Get_strValue(short& shtValue) const;
  void Get_strValue(unsigned short& ushtValue) const;
  void Get_strValue(int& intValue) const;
  void Get_strValue(unsigned int& uintValue) const;
  void Get_strValue(long& lngValue) const;
  void Get_strValue(unsigned long& ulngValue) const;
  void Get_strValue(float& fltValue) const;
  void Get_strValue(double& dblValue) const;

 private:
  // Whether a getter of objType may parse the text.
  bool Readable(DBKFieldType objType) const;
  void Store(std::string&& strText, DBKFieldType objType);

  std::string m_strName;
  DBKRecord* m_ptrParent;
  DBKFieldType m_objType;
  std::string m_strValue;
  bool m_blnIsNull;
  bool m_blnChanged;
};

}  // namespace DBK
