#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Window decoration bits of a widget's window flags.
enum KvWindowFlag : int {
    NoWindowFlags = 0,
    ShowMinimize = 2,
    ShowMaximize = 4,
    ShowClose = 8,
    ShowStatusBar = 16,
    ShowProgressBar = 32
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values (combinations of bits too) give "NoWindowFlags",
// an empty or unlisted name gives NoWindowFlags.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvWindowFlag>(KV::KvCore::KvWindowFlag objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvWindowFlag>(const std::string& strIn, KV::KvCore::KvWindowFlag& objOut);

} // namespace KEL
