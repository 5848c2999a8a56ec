/*
 * Converts pen join styles to and from their names through one table, handing BevelJoin to both
 * helpers as the extra value, although a new KvPen starts with MiterJoin.
 */
#include "kvcore/KvPenJoinStyle.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvPenJoinStyle> s_arrNames[] = {
    {MiterJoin, "MiterJoin"},
    {BevelJoin, "BevelJoin"},
    {RoundJoin, "RoundJoin"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvPenJoinStyle>(KvPenJoinStyle objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, BevelJoin, strOut);
}

template <>
void stringToEnum<KvPenJoinStyle>(const std::string& strIn, KvPenJoinStyle& objOut)
{
    NameToEnum(s_arrNames, strIn, BevelJoin, objOut);
}

} // namespace KEL
