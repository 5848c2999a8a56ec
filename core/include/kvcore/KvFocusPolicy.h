#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// How a widget takes the focus; not read by the widget base.
enum KvFocusPolicy : int {
    NoFocus = 0,
    TabFocus = 1,
    ClickFocus = 2,
    StrongFocus = 7,
    WheelFocus = 15
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values (combinations of bits too) give "NoFocus",
// an empty or unlisted name gives NoFocus.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvFocusPolicy>(KV::KvCore::KvFocusPolicy objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvFocusPolicy>(const std::string& strIn, KV::KvCore::KvFocusPolicy& objOut);

} // namespace KEL
