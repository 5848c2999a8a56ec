/*
 * Keeps a list of selected plot items in the order they were added. Items are told apart by
 * address alone and are not dereferenced here, so whoever deletes an item should take it out of
 * the selection first.
 */
#include "kvchart/KvPlotSelection.h"

namespace KV {
namespace KvChart {

KvPlotSelection::KvPlotSelection(KvCore::KvObject* ptrParent) : KvObject(ptrParent), m_arrSelItems() {}

KvPlotSelection::~KvPlotSelection()
{
    ClearSelection();
}

// Null is ignored, but duplicates are kept: an item added twice counts as two.
void KvPlotSelection::AddSelItem(KvPlotItem* ptrItem)
{
    if (ptrItem)
        m_arrSelItems.push_back(ptrItem);
}

void KvPlotSelection::RemoveSelItem(KvPlotItem* ptrItem)
{
    if (!ptrItem)
        return;
    const unsigned int uintCount = m_arrSelItems.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (m_arrSelItems.at(i) == ptrItem) {
            // Takes out the first match only, so an item added twice stays selected. Returning at
            // once matters, as uintCount no longer fits the shortened list.
            m_arrSelItems.erase(i);
            return;
        }
    }
}

bool KvPlotSelection::IsSelected(KvPlotItem* ptrItem)
{
    if (!ptrItem)
        return false;
    const unsigned int uintCount = m_arrSelItems.size();
    for (unsigned int i = 0; i < uintCount; ++i)
        if (m_arrSelItems.at(i) == ptrItem)
            return true;
    return false;
}

bool KvPlotSelection::HasSelection()
{
    return m_arrSelItems.size() != 0;
}

long KvPlotSelection::Count()
{
    return static_cast<long>(m_arrSelItems.size());
}

void KvPlotSelection::ClearSelection()
{
    m_arrSelItems.clear();
}

void KvPlotSelection::SortSelection() {}

} // namespace KvChart
} // namespace KV
