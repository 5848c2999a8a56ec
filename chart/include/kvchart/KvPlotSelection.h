#pragma once

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvChart {

// An ordered list of selected plot items; an item may be in it more than
// once. The selection refers to items only: it never creates or destroys
// them, and a copy refers to the same items.
class KVCHART_EXPORT KvPlotSelection : public KvCore::KvObject {
public:
    explicit KvPlotSelection(KvCore::KvObject* ptrParent = nullptr);
    KvPlotSelection(const KvPlotSelection& objSrc) = default;
    KvPlotSelection& operator=(const KvPlotSelection& objSrc) = default;
    ~KvPlotSelection() override;

    // Null is ignored; an item already present is added again.
    void AddSelItem(KvPlotItem* ptrItem);
    // The first entry of the item, if any.
    void RemoveSelItem(KvPlotItem* ptrItem);
    bool IsSelected(KvPlotItem* ptrItem);
    bool HasSelection();
    long Count();
    void ClearSelection();
    // The order stays the order of addition.
    void SortSelection();
    KEL::Kel1DList<KvPlotItem*, KEL::KEL_BASE_PTR>* GetSelItemsPtr() { return &m_arrSelItems; }

protected:
    KEL::Kel1DList<KvPlotItem*, KEL::KEL_BASE_PTR> m_arrSelItems;
};

} // namespace KvChart
} // namespace KV
