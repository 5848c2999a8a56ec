/*
 * Holds a text, a number, a rectangle and a colour as a plain value; a new one has zero data and
 * all four colour components at 255.
 */
#include "kvcore/KvTreeData.h"

namespace KV {
namespace KvCore {

KvTreeData::KvTreeData() : m_strText(), m_intData(0), m_objRect(0, 0, 0, 0), m_objColor(255, 255, 255, 255) {}

KvTreeData::KvTreeData(const KvTreeData& objSrc) = default;

KvTreeData& KvTreeData::operator=(const KvTreeData& objSrc)
{
    if (this != &objSrc) {
        m_strText = objSrc.m_strText;
        m_intData = objSrc.m_intData;
        m_objRect = objSrc.m_objRect;
        m_objColor = objSrc.m_objColor;
    }
    return *this;
}

KvTreeData::~KvTreeData() = default;

} // namespace KvCore
} // namespace KV
