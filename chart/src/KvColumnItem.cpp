/*
 * Holds the value, position, colour, name and rectangle of one column, starting red and empty, and
 * is saved and loaded through the same value record helpers as KvBarItem.
 */
#include "kvchart/KvColumnItem.h"

#include "KvValueRecord.h"

namespace KV {
namespace KvChart {

KvColumnItem::KvColumnItem() : KelBase(), m_dblVal(0), m_sngPos(0.0f), m_objColor(255, 0, 0, 255), m_strName(), m_objRect(0, 0, 0, 0)
{
}

KvColumnItem::~KvColumnItem() = default;

int KvColumnItem::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveValueRecord(*this, ptrElement, strName, blnRecursive);
}

int KvColumnItem::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadValueRecord(*this, ptrElement, strName);
}

} // namespace KvChart
} // namespace KV
