#include "kelbase/KelThreadData.h"

namespace KEL {

// A thread runs at its starter's priority until its owner sets another.
KelThreadData::KelThreadData()
    : m_hThread(nullptr), m_uintThreadID(0), m_objState(ThreadStopped), m_objPriority(InheritPriority)
{
    clear();
    m_objID.newID();
}

KelThreadData::~KelThreadData()
{
    m_objID.setNull();
}

} // namespace KEL
