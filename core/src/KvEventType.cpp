/*
 * Ties the event type enumeration to its textual names, so that one table serves both directions
 * of the conversion. Each conversion is a specialization of a KEL template, so generic code
 * working on the enum type picks it up at compile time. Both hand the table and EventUnknown to a
 * shared helper and hold no state of their own.
 */
#include "kvcore/KvEventType.h"

#include "KvEnumNames.h"

using namespace KV::KvCore;

namespace {

// Each row pairs an enumerator with its spelling as text. A changed string alters both the text
// produced and the text looked for, so text stored earlier would no longer match that row. A new
// event type needs a row here; the array takes its length from the rows.
const KvEnumName<KvEventType> s_arrNames[] = {
    {EventUnknown, "EventUnknown"},
    {EventBase, "EventBase"},
    {KeyPress, "KeyPress"},
    {KeyRelease, "KeyRelease"},
    {MouseLeftPress, "MouseLeftPress"},
    {MouseLeftRelease, "MouseLeftRelease"},
    {MouseLeftDoubleClick, "MouseLeftDoubleClick"},
    {MouseRightPress, "MouseRightPress"},
    {MouseRightRelease, "MouseRightRelease"},
    {MouseRightDoubleClick, "MouseRightDoubleClick"},
    {MouseWheel, "MouseWheel"},
    {MouseWheelPress, "MouseWheelPress"},
    {MouseWheelRelease, "MouseWheelRelease"},
    {MouseMove, "MouseMove"},
    {MouseHover, "MouseHover"},
    {DragEnter, "DragEnter"},
    {DragLeave, "DragLeave"},
    {DragMove, "DragMove"},
    {DragDrop, "DragDrop"},
    {ActionAdd, "ActionAdd"},
    {ActionChanged, "ActionChanged"},
    {ActionRemove, "ActionRemove"},
    {MenuAdd, "MenuAdd"},
    {MenuChanged, "MenuChanged"},
    {MenuRemove, "MenuRemove"},
    {ContextMenu, "ContextMenu"},
    {SystemClipboard, "SystemClipboard"},
    {SystemCursorChange, "SystemCursorChange"},
    {SystemClose, "SystemClose"},
    {SystemOpen, "SystemOpen"},
    {SystemHelp, "SystemHelp"},
    {SystemScroll, "SystemScroll"},
    {SystemTimer, "SystemTimer"},
    {FocusEnter, "FocusEnter"},
    {FocusLeave, "FocusLeave"},
    {PaintEvent, "PaintEvent"},
    {TouchMove, "TouchMove"},
    {TouchPress, "TouchPress"},
    {TouchRelease, "TouchRelease"},
    {TouchEnter, "TouchEnter"},
    {TouchLeave, "TouchLeave"},
    {TabletMove, "TabletMove"},
    {TabletPress, "TabletPress"},
    {TabletRelease, "TabletRelease"},
    {TabletOrientation, "TabletOrientation"},
    {WindowActivate, "WindowActivate"},
    {WindowBlocked, "WindowBlocked"},
    {WindowDeactivate, "WindowDeactivate"},
    {WindowStateChange, "WindowStateChange"},
    {WindowTitleChange, "WindowTitleChange"},
    {WindowUnblocked, "WindowUnblocked"},
    {WindowIdChange, "WindowIdChange"},
    {WindowSize, "WindowSize"},
};

} // namespace

namespace KEL {

template <>
void enumToString<KvEventType>(KvEventType objValue, std::string& strOut)
{
    // The result goes out through strOut; nothing is returned to the caller.
    EnumToName(s_arrNames, objValue, EventUnknown, strOut);
}

template <>
void stringToEnum<KvEventType>(const std::string& strIn, KvEventType& objOut)
{
    // Uses the same enumerator beside the table as the opposite direction, so the two must be
    // changed together.
    NameToEnum(s_arrNames, strIn, EventUnknown, objOut);
}

} // namespace KEL
