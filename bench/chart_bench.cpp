// Charts: a curve chart with both axes (ticks, labels, major grid) and one
// sine curve painted by the GDI painter, through the chart's own nested
// canvas, beside the same lines, labels and polyline stroked on cairo.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlotCanvas.h"
#include "kvchart/KvPlotCurve.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvplatform/win32.h"

#include "bench_main.h"

using namespace KV::KvCore;
using namespace KV::KvChart;

namespace {

constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;
// The chart's frame and its axes' frames inside the picture.
const KvRectI s_objChart(60, 990, 10, 540);
// Shares the chart's horizontal range and starts at its bottom edge, y = 540. The vertical axis
// frame likewise shares the y range and ends at x = 60, so ticks and grid lines meet. The
// arguments are the x pair, then the y pair.
const KvRectI s_objXFrame(60, 990, 540, 565);
const KvRectI s_objYFrame(10, 60, 10, 540);
constexpr float s_sngXMax = 10.0f;

int PointCount() { return kvbench::Smoke() ? 100 : 10000; }

// Spreads n points evenly from 0 to 10, both ends included. With n = 100, point 1 lies at about
// 0.101 and point 99 at 10. n must be at least 2, since n - 1 divides.
double SineX(int i, int n) { return s_sngXMax * i / (n - 1); }

class ChartPainter : public KvPainterGDI {
public:
    // Sets the painter's device context directly, so it can draw into a bitmap in memory without a
    // window.
    void SetTarget(HDC ptrDC) { m_ptrPaintHDC = ptrDC; }
};

class OurChart {
public:
    OurChart()
    {
        m_ptrTargetDC = CreateCompatibleDC(nullptr);
        m_ptrTargetBitmap = CreateCompatibleBitmap(m_ptrTargetDC, s_intWidth, s_intHeight);
        // The object selected before is kept because the destructor must put it back before it
        // deletes the bitmap.
        m_ptrOld = SelectObject(m_ptrTargetDC, m_ptrTargetBitmap);
        m_objPainter.SetTarget(m_ptrTargetDC);
        KvRectI objWhole(0, s_intWidth, 0, s_intHeight);
        // Source and target are the same rectangle, so the canvas is neither scaled nor shifted.
        m_objCanvas.m_objSourceRect = objWhole;
        m_objCanvas.m_objTargetRect = objWhole;

        m_objChart.Set_objFrame(s_objChart);
        auto* ptrX = new KvAxisHorizontal(&m_objChart);
        ptrX->Set_objFrame(s_objXFrame);
        ptrX->Set_sngUB(s_sngXMax);
        ptrX->Update();
        m_objChart.AddHorizAxis(ptrX);
        auto* ptrY = new KvAxisVertical(&m_objChart);
        ptrY->Set_objFrame(s_objYFrame);
        ptrY->Set_sngLB(-1.0f);
        ptrY->Set_sngUB(1.0f);
        // Over the range -1 to 1 this gives 9 major ticks, and the 0.125 below gives 17 minor
        // ones; RefChart's loops draw the same numbers.
        ptrY->Set_sngMajor(0.25f);
        ptrY->Set_sngMinor(0.125f);
        ptrY->Set_strFormat("%3.2f");
        ptrY->Update();
        m_objChart.AddVertAxis(ptrY);
        KvPlotCanvas* ptrCanvas = m_objChart.GetCanvasPtr();
        auto* ptrCurve = new KvPlotCurve(ptrCanvas);
        ptrCurve->Set_ptrXAxis(ptrX);
        ptrCurve->Set_ptrYAxis(ptrY);
        ptrCurve->Set_objForeColor(KvColor(0, 0, 255, 255));
        const int n = PointCount();
        // The points are computed once here, so the timed Paint does not include any sine.
        for (int i = 0; i < n; ++i)
            ptrCurve->m_arrObjPoints.push_back(KvPoint3DF(SineX(i, n), std::sin(SineX(i, n)), 0));
        ptrCanvas->AddItem(ptrCurve);
    }
    ~OurChart()
    {
        // The canvas memory is freed while the target context still exists. The bitmap is
        // deselected before its deletion, because GDI does not delete one that is still selected.
        m_objCanvas.FreeMemory();
        SelectObject(m_ptrTargetDC, m_ptrOld);
        DeleteObject(m_ptrTargetBitmap);
        DeleteDC(m_ptrTargetDC);
    }
    OurChart(const OurChart&) = delete;
    OurChart& operator=(const OurChart&) = delete;

    void Paint()
    {
        // The chart has to be painted between the start and the end of the canvas.
        m_objPainter.KvStartCanvas(m_objCanvas);
        m_objChart.OnPaint(&m_objPainter);
        m_objPainter.KvEndCanvas();
    }

private:
    HDC m_ptrTargetDC;
    HBITMAP m_ptrTargetBitmap;
    HGDIOBJ m_ptrOld;
    ChartPainter m_objPainter;
    KvCanvas m_objCanvas;
    KvPlot2DCurve m_objChart;
};

// The same picture with cairo calls, unantialiased like the platform's
// surfaces: axis lines, ticks and labels, the plot area through a canvas of
// its own, the polyline, then grid and frame on top.
class RefChart {
public:
    RefChart()
    {
        m_ptrTarget = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth, s_intHeight);
        // The plot surface is larger than the picture, so the curve can use the picture's own
        // coordinates and be copied without an offset.
        m_ptrPlot = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth + 100, s_intHeight + 100);
        m_ptrOptions = cairo_font_options_create();
        cairo_font_options_set_antialias(m_ptrOptions, CAIRO_ANTIALIAS_NONE);
        const int n = PointCount();
        for (int i = 0; i < n; ++i) {
            // Pixel positions are worked out in advance, as the curve's points are in OurChart, so
            // Paint only draws.
            m_arrX.push_back(XPixel(SineX(i, n)));
            m_arrY.push_back(YPixel(std::sin(SineX(i, n))));
        }
    }
    ~RefChart()
    {
        cairo_font_options_destroy(m_ptrOptions);
        cairo_surface_destroy(m_ptrPlot);
        cairo_surface_destroy(m_ptrTarget);
    }
    RefChart(const RefChart&) = delete;
    RefChart& operator=(const RefChart&) = delete;

    void Paint()
    {
        cairo_t* cr = cairo_create(m_ptrTarget);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 17);
        cairo_set_font_options(cr, m_ptrOptions);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        Frame(cr);
        // Horizontal axis: line, minor and major ticks, labels, caption.
        Line(cr, s_objXFrame.xMin, s_objXFrame.yMin, s_objXFrame.xMax, s_objXFrame.yMin);
        // 21 minor ticks, one each 0.5 units and 5 pixels long. The next loop adds 11 major ones
        // of 10 pixels, with labels from 0.0 to 10.0.
        for (int k = 0; k <= 20; ++k)
            Line(cr, XPixel(k * 0.5), s_objXFrame.yMin, XPixel(k * 0.5), s_objXFrame.yMin + 5);
        for (int k = 0; k <= 10; ++k) {
            Line(cr, XPixel(k), s_objXFrame.yMin, XPixel(k), s_objXFrame.yMin + 10);
            Text(cr, k, "%3.1f", XPixel(k), s_objXFrame.yMin + 15);
        }
        // The caption starts at x = 525 with its baseline at y = 591, just inside the 600-pixel
        // picture.
        cairo_move_to(cr, (s_objXFrame.xMin + s_objXFrame.xMax) / 2, s_objXFrame.yMin + 35 + 16);
        cairo_show_text(cr, "XAxis");
        // Vertical axis.
        Line(cr, s_objYFrame.xMax, s_objYFrame.yMin, s_objYFrame.xMax, s_objYFrame.yMax);
        for (int k = 0; k <= 16; ++k)
            Line(cr, s_objYFrame.xMax, YPixel(-1 + k * 0.125), s_objYFrame.xMax - 5, YPixel(-1 + k * 0.125));
        for (int k = 0; k <= 8; ++k) {
            // The value runs from -1 to 1 in steps of 0.25, and ticks and labels lie to the left
            // of the axis line.
            Line(cr, s_objYFrame.xMax, YPixel(-1 + k * 0.25), s_objYFrame.xMax - 10, YPixel(-1 + k * 0.25));
            Text(cr, -1 + k * 0.25, "%3.2f", s_objYFrame.xMax - 40, YPixel(-1 + k * 0.25));
        }
        cairo_stroke(cr);

        // The plot area: a white canvas, the polyline, copied into place.
        cairo_t* crPlot = cairo_create(m_ptrPlot);
        cairo_set_antialias(crPlot, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(crPlot, 1, 1, 1);
        cairo_paint(crPlot);
        cairo_set_source_rgb(crPlot, 0, 0, 1);
        cairo_set_line_width(crPlot, 1);
        // Half a pixel moves each point to a pixel's centre. The whole polyline is one path and is
        // stroked once.
        cairo_move_to(crPlot, m_arrX[0] + 0.5, m_arrY[0] + 0.5);
        for (size_t i = 1; i < m_arrX.size(); ++i)
            cairo_line_to(crPlot, m_arrX[i] + 0.5, m_arrY[i] + 0.5);
        cairo_stroke(crPlot);
        cairo_destroy(crPlot);
        // The save and restore limit the operator, clip and source surface to this copy; the grid
        // drawn afterwards needs the former state back.
        cairo_save(cr);
        // Replaces the pixels with no blending. The clip confines this to the 930 x 530 chart
        // area, so the axes and labels outside it stay.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(cr, s_objChart.xMin, s_objChart.yMin, s_objChart.xMax - s_objChart.xMin,
                        s_objChart.yMax - s_objChart.yMin);
        cairo_clip(cr);
        cairo_set_source_surface(cr, m_ptrPlot, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);

        // Grid and frame on top.
        cairo_set_source_rgb(cr, 0, 0, 0);
        // Drawn a second time because the copied plot area has covered part of the first frame.
        Frame(cr);
        for (int k = 0; k <= 10; ++k)
            Line(cr, XPixel(k), s_objChart.yMin, XPixel(k), s_objChart.yMax);
        for (int k = 0; k <= 8; ++k)
            Line(cr, s_objChart.xMin, YPixel(-1 + k * 0.25), s_objChart.xMax, YPixel(-1 + k * 0.25));
        cairo_stroke(cr);
        cairo_destroy(cr);
        // Makes cairo finish pending drawing on the surface, so that it counts within the timed
        // Paint.
        cairo_surface_flush(m_ptrTarget);
    }

private:
    // Maps 0 to 10 onto pixels 60 to 990: x = 5 gives 60 + 5 * 930 / 10 = 525. The cast cuts off
    // fractions.
    static int XPixel(double x)
    {
        return static_cast<int>(s_objXFrame.xMin + x * (s_objXFrame.xMax - s_objXFrame.xMin) / s_sngXMax);
    }
    // Pixel rows grow downward, so the value is subtracted from the bottom edge: -1 gives 540, 0
    // gives 275 and 1 gives 10.
    static int YPixel(double y)
    {
        return static_cast<int>(s_objYFrame.yMax - (y + 1) * (s_objYFrame.yMax - s_objYFrame.yMin) / 2);
    }
    // Only adds to the current path; nothing shows until a later stroke, which lets many lines
    // share one. The half pixel centres a line of width 1 on its pixel row or column.
    static void Line(cairo_t* cr, int x0, int y0, int x1, int y1)
    {
        cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
        cairo_line_to(cr, x1 + 0.5, y1 + 0.5);
    }
    // Strokes the lines collected so far before it writes the label. cairo places text by its
    // baseline, so 16 is added to turn the given top edge into one.
    static void Text(cairo_t* cr, double dblValue, const char* szFormat, int x, int y)
    {
        char szText[32];
        std::snprintf(szText, sizeof szText, szFormat, dblValue);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y + 16);
        cairo_show_text(cr, szText);
    }
    // Strokes at once, so the frame does not stay in the path for the lines that follow.
    static void Frame(cairo_t* cr)
    {
        cairo_rectangle(cr, s_objChart.xMin + 0.5, s_objChart.yMin + 0.5, s_objChart.xMax - s_objChart.xMin,
                        s_objChart.yMax - s_objChart.yMin);
        cairo_stroke(cr);
    }

    cairo_surface_t* m_ptrTarget;
    cairo_surface_t* m_ptrPlot;
    cairo_font_options_t* m_ptrOptions;
    std::vector<int> m_arrX;
    std::vector<int> m_arrY;
};

void PlotOurs(benchmark::State& state)
{
    // Set-up and tear-down lie outside the loop, so only repeated painting of an unchanged chart
    // is timed.
    OurChart objChart;
    for (auto _ : state)
        objChart.Paint();
}

void PlotRef(benchmark::State& state)
{
    // Built once like OurChart, with the surfaces and pixel positions reused by every Paint.
    RefChart objChart;
    for (auto _ : state)
        objChart.Paint();
}

void Register()
{
    benchmark::RegisterBenchmark("PlotCurve/ours", PlotOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("PlotCurve/ref", PlotRef)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
