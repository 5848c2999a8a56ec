#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"

namespace KV {
namespace KvChart {

class KvAxisHorizontal;
class KvAxisVertical;
class KvPlot2DLegend;
class KvPlotCanvas;

// The base of the chart widgets: a windowless widget holding the plot
// canvas, the legend, the axes, four grid flags, a kind and a title, and the
// off-screen canvas the plot area is painted through. It paints the frame
// and the axes; the kinds add plot area, grid and legend.
//
// The chart owns its canvas, legend and axes and destroys them, and the
// off-screen memory, with itself. Nothing copies a chart.
class KVCHART_EXPORT KvPlot2DBase : public KvCore::KvWidget {
public:
    explicit KvPlot2DBase(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DBase(const KvPlot2DBase& objSrc) = delete;
    KvPlot2DBase& operator=(const KvPlot2DBase& objSrc) = delete;
    ~KvPlot2DBase() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Frame and axes; 0 without a painter or when hidden.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    // Appends the saved axes and items to those already held.
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    // Null is ignored.
    void AddHorizAxis(KvAxisHorizontal* ptrAxis);
    void AddVertAxis(KvAxisVertical* ptrAxis);
    KvAxisHorizontal* AtHorizAxis(unsigned int uintIndex);
    KvAxisVertical* AtVertAxis(unsigned int uintIndex);
    unsigned int CountHorizAxis();
    unsigned int CountVertAxis();
    // Destroy the axis after taking it from every item of the canvas.
    void DeleteHorizAxis(unsigned int uintIndex);
    void DeleteVertAxis(unsigned int uintIndex);
    void DeleteAllHorizAxis();
    void DeleteAllVertAxis();

    KvPlotCanvas* GetCanvasPtr() const { return m_ptrCanvas; }
    KvPlot2DLegend* GetLegendPtr() const { return m_ptrLegend; }

    bool Get_blnShowGridXMajor() const { return m_blnShowGridXMajor; }
    void Set_blnShowGridXMajor(bool blnShow);
    bool Get_blnShowGridXMinor() const { return m_blnShowGridXMinor; }
    void Set_blnShowGridXMinor(bool blnShow);
    bool Get_blnShowGridYMajor() const { return m_blnShowGridYMajor; }
    void Set_blnShowGridYMajor(bool blnShow);
    bool Get_blnShowGridYMinor() const { return m_blnShowGridYMinor; }
    void Set_blnShowGridYMinor(bool blnShow);
    // The chart kind, not the archive's type name.
    std::string Get_strType() const { return m_strType; }
    void Set_strType(const std::string& strType);
    std::string Get_strTitle() const { return m_strTitle; }
    void Set_strTitle(const std::string& strTitle);
    KvCore::KvCanvas Get_scrollCanvas() const { return m_scrollCanvas; }
    void Set_scrollCanvas(KvCore::KvCanvas& objCanvas);

protected:
    int DrawGrid(KvCore::KvPainter* ptrPainter);
    int DrawLegend(KvCore::KvPainter* ptrPainter);

    // The plot paint road of the axis charts, through the given off-screen
    // canvas; the bar and column kinds clear their grid flags before the
    // grid, the others may draw the legend after it. 1 when the plot area
    // was painted.
    int PaintPlot(KvCore::KvPainter* ptrPainter, KvCore::KvCanvas& objScroll, KvCore::KvRectI& objBitmapRect,
                  bool blnClearGridX, bool blnClearGridY, bool blnLegend);
    // The pie chart's road: the items from the widget's top-left, no frame,
    // axes, grid or legend.
    int PaintPie(KvCore::KvPainter* ptrPainter);
    // Draws the canvas through the off-screen canvas; a bitmap made for
    // another size (objBitmapRect) is freed first so that it is made anew.
    void PaintThrough(KvCore::KvPainter* ptrPainter, KvCore::KvCanvas& objScroll, KvCore::KvRectI& objBitmapRect);

    bool m_blnShowGridXMajor;
    bool m_blnShowGridXMinor;
    bool m_blnShowGridYMajor;
    bool m_blnShowGridYMinor;
    std::string m_strType;
    std::string m_strTitle;
    KvCore::KvCanvas m_scrollCanvas;

public:
    KEL::KelSignal00 m_sigChanged;

protected:
    KvPlotCanvas* m_ptrCanvas;
    KvPlot2DLegend* m_ptrLegend;
    KEL::Kel1DList<KvAxisHorizontal*, KEL::KEL_BASE_PTR> m_arrHorizAxis;
    KEL::Kel1DList<KvAxisVertical*, KEL::KEL_BASE_PTR> m_arrVertAxis;
    // The canvas rectangle the off-screen bitmap was made for.
    KvCore::KvRectI m_objBitmapRect;

private:
    template <class A>
    void DeleteAxisAt(KEL::Kel1DList<A*, KEL::KEL_BASE_PTR>& arrAxes, unsigned int uintIndex);
    template <class A>
    void DeleteAxes(KEL::Kel1DList<A*, KEL::KEL_BASE_PTR>& arrAxes);
    // Removes the axis from every item that converts through it.
    void ForgetAxis(KvAxisHorizontal* ptrAxis);
    void ForgetAxis(KvAxisVertical* ptrAxis);
};

} // namespace KvChart
} // namespace KV
