/*
 * Converts pen styles to and from their names, using one table for both directions so that they
 * cannot drift apart. SolidLine, also the style of a default KvPen, is handed to both helpers.
 */
#include "kvcore/KvPenStyle.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

const KvEnumName<KvPenStyle> s_arrNames[] = {
    {NoPen, "NoPen"},
    {SolidLine, "SolidLine"},
    {DashLine, "DashLine"},
    {DotLine, "DotLine"},
    {DashDotLine, "DashDotLine"},
    {DashDotDotLine, "DashDotDotLine"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvPenStyle>(KvPenStyle objValue, std::string& strOut)
{
    EnumToName(s_arrNames, objValue, SolidLine, strOut);
}

template <>
void stringToEnum<KvPenStyle>(const std::string& strIn, KvPenStyle& objOut)
{
    NameToEnum(s_arrNames, strIn, SolidLine, objOut);
}

} // namespace KEL
