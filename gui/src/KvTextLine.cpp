/*
 * A plain record of one line of text, its rectangle and its start and end, that begins at zero and
 * needs no self-check on assignment because only values are copied.
 */
#include "kvgui/KvTextLine.h"

namespace KV {
namespace KvGui {

KvTextLine::KvTextLine()
    : m_objRect(0, 0, 0, 0), m_objHighRect(0, 0, 0, 0), m_lngLine(0), m_lngStart(0), m_lngEnd(0), m_lngHighStart(0),
      m_lngHighEnd(0)
{
}

KvTextLine& KvTextLine::operator=(const KvTextLine& objSrc)
{
    m_objRect = objSrc.m_objRect;
    m_lngLine = objSrc.m_lngLine;
    m_lngStart = objSrc.m_lngStart;
    m_lngEnd = objSrc.m_lngEnd;
    m_lngHighStart = objSrc.m_lngHighStart;
    m_lngHighEnd = objSrc.m_lngHighEnd;
    return *this;
}

} // namespace KvGui
} // namespace KV
