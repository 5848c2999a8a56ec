#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Corner style of a pen.
enum KvPenJoinStyle : int {
    MiterJoin = 0,
    BevelJoin = 64,
    RoundJoin = 128
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values and names give BevelJoin.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvPenJoinStyle>(KV::KvCore::KvPenJoinStyle objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvPenJoinStyle>(const std::string& strIn, KV::KvCore::KvPenJoinStyle& objOut);

} // namespace KEL
