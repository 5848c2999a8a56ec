#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Modifier bits of an event. Bit 1 is unused; the mouse-button bits 0x100
// (left), 0x200 (right) and 0x400 (middle) share the field without names.
enum KvKeyboardModifier : int {
    NoModifier = 0,
    ShiftModifier = 2,
    ControlModifier = 4,
    AltModifier = 8,
    MetaModifier = 16,
    KeypadModifier = 32,
    FunctionModifier = 64
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; combinations and unlisted values give "NoModifier", an
// empty or unlisted name gives NoModifier.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvKeyboardModifier>(KV::KvCore::KvKeyboardModifier objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvKeyboardModifier>(const std::string& strIn,
                                                  KV::KvCore::KvKeyboardModifier& objOut);

} // namespace KEL
