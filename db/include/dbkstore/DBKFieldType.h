#pragma once

#include <cstdint>
#include <string>

#include "dbkstore/dbkstore_export.h"

namespace DBK {

// The type a field's text was written from. Signed: -1 marks a field without a
// valid type (its name is "UnknownType"); 11 to 19 are unused.
enum DBKFieldType : std::int32_t {
  DBK_BOOL = 0,
  DBK_CHAR = 1,
  DBK_UCHAR = 2,
  DBK_SHORT = 3,
  DBK_USHORT = 4,
  DBK_INT = 5,
  DBK_UINT = 6,
  DBK_LONG = 7,
  DBK_ULONG = 8,
  DBK_FLOAT = 9,
  DBK_DOUBLE = 10,
  SQL_STRING = 20,
  SQL_BLOB = 21
};

// Name of a type ("UnknownType" for -1 and any value without a name).
template <typename TEnum>
DBKSTORE_EXPORT void EnumToString(TEnum objType, std::string& strName);

// Type of a name, compared exactly; an empty or unknown name gives -1.
template <typename TEnum>
DBKSTORE_EXPORT void StringToEnum(const std::string& strName, TEnum& objType);

template <>
DBKSTORE_EXPORT void EnumToString<DBKFieldType>(DBKFieldType objType, std::string& strName);

template <>
DBKSTORE_EXPORT void StringToEnum<DBKFieldType>(const std::string& strName, DBKFieldType& objType);

}  // namespace DBK
