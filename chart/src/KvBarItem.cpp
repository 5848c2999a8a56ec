/*
 * Holds the value, position, colour, name and rectangle of one bar, starting red and empty, and
 * passes itself to the shared value record helpers to be saved and loaded.
 */
#include "kvchart/KvBarItem.h"

#include "KvValueRecord.h"

namespace KV {
namespace KvChart {

KvBarItem::KvBarItem() : KelBase(), m_dblVal(0), m_sngPos(0.0f), m_objColor(255, 0, 0, 255), m_strName(), m_objRect(0, 0, 0, 0)
{
}

KvBarItem::~KvBarItem() = default;

int KvBarItem::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    return SaveValueRecord(*this, ptrElement, strName, blnRecursive);
}

int KvBarItem::Load(KEL::KelElement* ptrElement, std::string strName)
{
    return LoadValueRecord(*this, ptrElement, strName);
}

} // namespace KvChart
} // namespace KV
