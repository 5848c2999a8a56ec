#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Kinds of window (bits). "SpashScreen" is the name the archive uses.
enum KvWindowType : int {
    WidgetType = 0,
    MainWindow = 2,
    SubWindow = 4,
    DialogModal = 8,
    DialogModeless = 16,
    Popup = 32,
    SpashScreen = 64
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values (combinations of bits too) give "WidgetType",
// an empty or unlisted name gives WidgetType.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvWindowType>(KV::KvCore::KvWindowType objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvWindowType>(const std::string& strIn, KV::KvCore::KvWindowType& objOut);

} // namespace KEL
