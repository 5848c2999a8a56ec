#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvChart {

class KvPlot2DBase;

// The drawing surface of one chart: its plot items, in the order they were
// added or loaded, and a frame taken from their extent. The canvas owns its
// items and destroys them with itself; nothing copies a canvas.
class KVCHART_EXPORT KvPlotCanvas : public KvCore::KvObject {
public:
    // The plot is the parent when that is a chart widget.
    explicit KvPlotCanvas(KvCore::KvObject* ptrParent = nullptr);
    KvPlotCanvas(const KvPlotCanvas& objSrc) = delete;
    KvPlotCanvas& operator=(const KvPlotCanvas& objSrc) = delete;
    ~KvPlotCanvas() override;

    // Fills the frame white and draws the items in list order; always 0.
    virtual int Draw(KvCore::KvPainter* ptrPainter);

    // Null is ignored; otherwise the frame is recomputed.
    void AddItem(KvPlotItem* ptrItem);
    KvPlotItem* AtItem(unsigned int uintIndex);
    unsigned int CountItems();
    // Destroy what they remove; the frame stays.
    void DeleteItem(unsigned int uintIndex);
    void DeleteAllItems();
    // The items' extent from the canvas origin, 100 pixels beyond the
    // rightmost and lowest item.
    void ResizeCanvas();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    // Appends the saved items, of the class the owning chart's kind shows.
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    int LoadBarItems(KEL::KelElement* ptrElement, std::string strName);
    int LoadColumnItems(KEL::KelElement* ptrElement, std::string strName);
    int LoadCurveItems(KEL::KelElement* ptrElement, std::string strName);
    int LoadPieItems(KEL::KelElement* ptrElement, std::string strName);
    int LoadScatterItems(KEL::KelElement* ptrElement, std::string strName);

    KvCore::KvRectI Get_objFrame() const { return m_objFrame; }
    void Set_objFrame(KvCore::KvRectI objFrame);
    KvPlot2DBase* Get_ptrPlot() const { return m_ptrPlot; }
    void Set_ptrPlot(KvPlot2DBase* ptrPlot);

protected:
    KvPlot2DBase* m_ptrPlot;
    KvCore::KvRectI m_objFrame;

public:
    KEL::KelSignal00 m_sigChanged;

protected:
    KEL::Kel1DList<KvPlotItem*, KEL::KEL_BASE_PTR> m_arrItems;

private:
    // fnMake gives the item for one item element, or null to skip it.
    template <class F>
    int LoadItemsWith(KEL::KelElement* ptrElement, F&& fnMake);
    template <class I>
    int LoadItemsOf(KEL::KelElement* ptrElement);
    // A generic chart's items, each of the class its element names.
    int LoadNamedItems(KEL::KelElement* ptrElement);
};

} // namespace KvChart
} // namespace KV
