#pragma once

#include <string>

#include "kvcore/KvEventType.h"
#include "kvcore/KvKey.h"
#include "kvcore/KvKeyboardModifier.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvRectF.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// One input or application event: a plain value, copied into queues.
class KVCORE_EXPORT KvEvent {
public:
    KvEvent();
    KvEvent(const KvEvent& objSrc);
    KvEvent& operator=(const KvEvent& objSrc);
    ~KvEvent();

    std::string m_strName;
    KvEventType m_objType;
    // KvKeyboardModifier bits, plus 0x100 / 0x200 / 0x400 for the left,
    // right and middle button held (moves and wheel only).
    int m_intModifiers;
    KvKey m_objKey;
    // Wheel notches, away from the user positive.
    int m_intWheelSteps;
    double m_dblReserved;
    KvPoint3DF m_objPos;
    // Motion since the previous move or wheel event of this thread.
    KvPoint3DF m_objDelta;
    KvRectF m_objRect;
    int m_intReserved;
};

// The event of a Win32 message; unrecognised messages give type EventUnknown.
KVCORE_EXPORT KvEvent CreateKvEvent(MSG objMsg);

// Whether the key or button is down at the moment of the call (the high bit
// of GetAsyncKeyState), whatever the events queued so far said.
KVCORE_EXPORT bool IsAsyncKeyDown(int intVirtualKey);

} // namespace KvCore
} // namespace KV
