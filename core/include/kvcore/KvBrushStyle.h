#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Fill pattern of a brush. 17 to 19 have no name.
enum KvBrushStyle : int {
    NoBrush = 0,
    SolidPattern = 1,
    Dense1Pattern = 2,
    Dense2Pattern = 3,
    Dense3Pattern = 4,
    Dense4Pattern = 5,
    Dense5Pattern = 6,
    Dense6Pattern = 7,
    Dense7Pattern = 8,
    HorzontalPattern = 9,
    VerticalPattern = 10,
    CrossPattern = 11,
    BackDiagPattern = 12,
    ForeDiagPattern = 13,
    DiagCrossPattern = 14,
    LinearGradientPattern = 15,
    RadialGradientPattern = 16,
    TexturePattern = 20
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values and names give SolidPattern.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvBrushStyle>(KV::KvCore::KvBrushStyle objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvBrushStyle>(const std::string& strIn, KV::KvCore::KvBrushStyle& objOut);

} // namespace KEL
