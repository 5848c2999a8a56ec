/*
 * Converts the polygon fill rule to and from its name through one table, with OddEvenFill passed
 * as the extra enumerator in both directions.
 */
#include "kvcore/KvFillRule.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// Internal linkage lets other source files use the same table name without a clash.
const KvEnumName<KvFillRule> s_arrNames[] = {
    {OddEvenFill, "OddEvenFill"},
    {WindingFill, "WindingFill"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvFillRule>(KvFillRule objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, OddEvenFill, strOut);
}

template <>
void stringToEnum<KvFillRule>(const std::string& strIn, KvFillRule& objOut)
{
    NameToEnum(s_arrNames, strIn, OddEvenFill, objOut);
}

} // namespace KEL
