#pragma once

#include "kelbase/Kel1DList.h"
#include "kvchart/KvPlot2DLegendItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvChart {

class KvPlot2DBase;

// The legend of one chart: a box with one row per canvas item, filled by
// UpdateLegend. Only its object part is archived. It owns its rows and
// destroys them with itself; nothing copies a legend.
class KVCHART_EXPORT KvPlot2DLegend : public KvCore::KvObject {
public:
    explicit KvPlot2DLegend(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DLegend(const KvPlot2DLegend& objSrc) = delete;
    KvPlot2DLegend& operator=(const KvPlot2DLegend& objSrc) = delete;
    ~KvPlot2DLegend() override;

    // Rebuilds the rows from the plot's canvas items, a new column each
    // time the rows reach past the maximum height.
    void UpdateLegend();
    // The box and the rows that fit in it whole; 0 when hidden or empty.
    int Draw(KvCore::KvPainter* ptrPainter);

    KvPlot2DLegendItem* AtItem(unsigned int uintIndex);
    unsigned int CountItems();

    // Unlike the setter, these leave the modified flag alone.
    void Show() { m_blnVisible = true; }
    void Hide() { m_blnVisible = false; }

    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_blnVisible(bool blnVisible);
    int Get_intMaxHeight() const { return m_intMaxHeight; }
    void Set_intMaxHeight(int intMaxHeight);
    int Get_intMaxWidth() const { return m_intMaxWidth; }
    void Set_intMaxWidth(int intMaxWidth);
    KvCore::KvPoint3DI Get_objPos() const { return m_objPos; }
    void Set_objPos(KvCore::KvPoint3DI objPos);
    int Get_intZOrder() const { return m_intZOrder; }
    void Set_intZOrder(int intZOrder);
    KvPlot2DBase* Get_ptrPlot() const { return m_ptrPlot; }
    void Set_ptrPlot(KvPlot2DBase* ptrPlot);
    KvCore::KvRectI Get_objFrame() const { return m_objFrame; }
    void Set_objFrame(const KvCore::KvRectI& objFrame);
    KvCore::KvColor Get_objForeColor() const { return m_objForeColor; }
    void Set_objForeColor(const KvCore::KvColor& objColor);
    KvCore::KvColor Get_objBackColor() const { return m_objBackColor; }
    void Set_objBackColor(const KvCore::KvColor& objColor);

protected:
    void AddItem(KvPlot2DLegendItem* ptrItem);
    void DeleteItem(unsigned int uintIndex);
    void DeleteAllItems();

    bool m_blnVisible;
    int m_intMaxHeight;
    int m_intMaxWidth;
    KvCore::KvPoint3DI m_objPos;
    int m_intZOrder;
    KvPlot2DBase* m_ptrPlot;
    KvCore::KvRectI m_objFrame;
    KvCore::KvColor m_objForeColor;
    KvCore::KvColor m_objBackColor;

public:
    KEL::KelSignal00 m_sigChanged;

protected:
    KEL::Kel1DList<KvPlot2DLegendItem*, -1> m_arrItems;
};

} // namespace KvChart
} // namespace KV
