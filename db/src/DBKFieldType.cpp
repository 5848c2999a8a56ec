/*
 * Translates field types to their names and back by searching one shared table, so both directions
 * agree on the listed types.
 */
#include "dbkstore/DBKFieldType.h"

namespace DBK {

namespace {

struct TypeName {
  DBKFieldType objType;
  const char* chrName;
};

// In the order StringToEnum compares them.
const TypeName kTypeNames[] = {
    {DBK_BOOL, "DBK_BOOL"},     {DBK_CHAR, "DBK_CHAR"},   {DBK_UCHAR, "DBK_UCHAR"},   {DBK_SHORT, "DBK_SHORT"},
    {DBK_USHORT, "DBK_USHORT"}, {DBK_INT, "DBK_INT"},     {DBK_UINT, "DBK_UINT"},     {DBK_LONG, "DBK_LONG"},
    {DBK_ULONG, "DBK_ULONG"},   {DBK_FLOAT, "DBK_FLOAT"}, {DBK_DOUBLE, "DBK_DOUBLE"}, {SQL_STRING, "SQL_STRING"},
    {SQL_BLOB, "SQL_BLOB"},
};

// The answer for a name that is not in the table, "UnknownType" included.
const DBKFieldType kUnknownType = static_cast<DBKFieldType>(-1);

}  // namespace

template <>
void EnumToString<DBKFieldType>(DBKFieldType objType, std::string& strName) {
  const char* chrName = "UnknownType";
  for (const TypeName& objEntry : kTypeNames) {
    if (objEntry.objType == objType) chrName = objEntry.chrName;
  }
  // If the copy fails, the caller gets an empty name and no exception.
  try {
    strName = chrName;
  } catch (...) {
    strName.clear();
  }
}

// The match is exact, so "dbk_int" gives the unknown type.
template <>
void StringToEnum<DBKFieldType>(const std::string& strName, DBKFieldType& objType) {
  objType = kUnknownType;
  for (const TypeName& objEntry : kTypeNames) {
    if (strName == objEntry.chrName) {
      objType = objEntry.objType;
      return;
    }
  }
}

}  // namespace DBK
