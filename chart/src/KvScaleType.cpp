/*
 * Converts scale kinds to their text names and back through one shared table, so both directions
 * agree.
 */
#include "kvchart/KvScaleType.h"

#include "KvEnumNames.h"

using namespace KV::KvChart;
using KV::KvCore::KvEnumName;

namespace {

// A kind needs a row here to have its own name; changing a string stops text written earlier from
// matching.
const KvEnumName<KvScaleType> s_arrNames[] = {
    {ScaleLinear, "ScaleLinear"}, {ScaleLogarithm, "ScaleLogarithm"}, {ScalePower, "ScalePower"},
    {ScaleDate, "ScaleDate"},     {ScaleCustom, "ScaleCustom"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvScaleType>(KvScaleType objValue, std::string& strOut)
{
    KV::KvCore::EnumToName(s_arrNames, objValue, ScaleLinear, strOut);
}

template <>
void stringToEnum<KvScaleType>(const std::string& strIn, KvScaleType& objOut)
{
    KV::KvCore::NameToEnum(s_arrNames, strIn, ScaleLinear, objOut);
}

} // namespace KEL
