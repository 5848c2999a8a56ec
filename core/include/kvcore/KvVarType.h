#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Tag of a variant: which reading of its bytes is meaningful.
enum KvVarType : int {
    VarUnknown = -1,
    CppChar = 0,
    CppUChar = 1,
    CppShort = 2,
    CppUShort = 3,
    CppInt = 4,
    CppUInt = 5,
    CppLong = 6,
    CppULong = 7,
    CppLongLong = 8,
    CppULongLong = 9,
    CppFloat = 10,
    CppDouble = 11,
    KvObjPtr = 12,
    VoidObjPtr = 13,
    CppString = 14
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names "VarUnknown" … "VoidObjPtr" and "CppString" (so that a text
// variant survives a save); an unlisted value gives "VarUnknown", an empty
// or unlisted name (compared exactly) gives VarUnknown.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvVarType>(KV::KvCore::KvVarType objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvVarType>(const std::string& strIn, KV::KvCore::KvVarType& objOut);

} // namespace KEL
