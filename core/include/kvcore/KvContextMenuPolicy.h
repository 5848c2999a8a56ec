#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// How a widget offers a context menu; not read by the widget base.
enum KvContextMenuPolicy : int {
    NoContextMenu = 0,
    DefaultContextMenu = 1,
    ActionsContextMenu = 2,
    CustomContextMenu = 3,
    PreventContextMenu = 4
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; unlisted values (combinations of bits too) give "NoContextMenu",
// an empty or unlisted name gives NoContextMenu.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvContextMenuPolicy>(KV::KvCore::KvContextMenuPolicy objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvContextMenuPolicy>(const std::string& strIn, KV::KvCore::KvContextMenuPolicy& objOut);

} // namespace KEL
