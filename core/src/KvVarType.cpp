/*
 * Translates KvVarType values to names and back through one table, so both directions always
 * agree.
 */
#include "kvcore/KvVarType.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// KvVariant saves these names as its type tag. Changing one means data saved under the old name no
// longer matches, and a new type needs a row here.
const KvEnumName<KvVarType> s_arrNames[] = {
    {VarUnknown, "VarUnknown"},
    {CppChar, "CppChar"},
    {CppUChar, "CppUChar"},
    {CppShort, "CppShort"},
    {CppUShort, "CppUShort"},
    {CppInt, "CppInt"},
    {CppUInt, "CppUInt"},
    {CppLong, "CppLong"},
    {CppULong, "CppULong"},
    {CppLongLong, "CppLongLong"},
    {CppULongLong, "CppULongLong"},
    {CppFloat, "CppFloat"},
    {CppDouble, "CppDouble"},
    {KvObjPtr, "KvObjPtr"},
    {VoidObjPtr, "VoidObjPtr"},
    {CppString, "CppString"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvVarType>(KvVarType objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, VarUnknown, strOut);
}

template <>
void stringToEnum<KvVarType>(const std::string& strIn, KvVarType& objOut)
{
    NameToEnum(s_arrNames, strIn, VarUnknown, objOut);
}

} // namespace KEL
