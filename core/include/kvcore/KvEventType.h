#pragma once

#include <string>

#include "kelbase/KelObjectType.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// What an event reports. 9 and 10 (middle button press and release) and 11
// have no enumerator.
enum KvEventType : int {
    EventUnknown = -1,
    EventBase = 0,
    KeyPress = 1,
    KeyRelease = 2,
    MouseLeftPress = 3,
    MouseLeftRelease = 4,
    MouseLeftDoubleClick = 5,
    MouseRightPress = 6,
    MouseRightRelease = 7,
    MouseRightDoubleClick = 8,
    MouseWheel = 12,
    MouseWheelPress = 13,
    MouseWheelRelease = 14,
    MouseMove = 15,
    MouseHover = 16,
    DragEnter = 17,
    DragLeave = 18,
    DragMove = 19,
    DragDrop = 20,
    ActionAdd = 21,
    ActionChanged = 22,
    ActionRemove = 23,
    MenuAdd = 24,
    MenuChanged = 25,
    MenuRemove = 26,
    ContextMenu = 27,
    SystemClipboard = 28,
    SystemCursorChange = 29,
    SystemClose = 30,
    SystemOpen = 31,
    SystemHelp = 32,
    SystemScroll = 33,
    SystemTimer = 34,
    FocusEnter = 35,
    FocusLeave = 36,
    PaintEvent = 37,
    TouchMove = 38,
    TouchPress = 39,
    TouchRelease = 40,
    TouchEnter = 41,
    TouchLeave = 42,
    TabletMove = 43,
    TabletPress = 44,
    TabletRelease = 45,
    TabletOrientation = 46,
    WindowActivate = 47,
    WindowBlocked = 48,
    WindowDeactivate = 49,
    WindowStateChange = 50,
    WindowTitleChange = 51,
    WindowUnblocked = 52,
    WindowIdChange = 53,
    WindowSize = 54
};

} // namespace KvCore
} // namespace KV

namespace KEL {

// Archive names; a value without a name gives "EventUnknown", an empty or
// unlisted name gives EventUnknown.
template <>
KVCORE_EXPORT void enumToString<KV::KvCore::KvEventType>(KV::KvCore::KvEventType objValue, std::string& strOut);
template <>
KVCORE_EXPORT void stringToEnum<KV::KvCore::KvEventType>(const std::string& strIn, KV::KvCore::KvEventType& objOut);

} // namespace KEL
