#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// The kinds of scale an axis may hold.
enum KvScaleType : int {
    ScaleLinear = 0,
    ScaleLogarithm = 1,
    ScalePower = 2,
    ScaleDate = 3,
    ScaleCustom = 4
};

} // namespace KvChart
} // namespace KV

namespace KEL {

// Archive names, compared exactly; unlisted values and names give ScaleLinear.
template <>
KVCHART_EXPORT void enumToString<KV::KvChart::KvScaleType>(KV::KvChart::KvScaleType objValue, std::string& strOut);
template <>
KVCHART_EXPORT void stringToEnum<KV::KvChart::KvScaleType>(const std::string& strIn, KV::KvChart::KvScaleType& objOut);

} // namespace KEL
