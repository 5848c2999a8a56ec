// The grid view painted by its cells through the GDI painter into a memory
// canvas, beside the same picture drawn straight on cairo: grey header
// cells, white body cells with their frames, a number in each and the
// selected cell's outline.
#include <cairo.h>

#include <string>
#include <vector>

#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvplatform/win32.h"

#include "bench_main.h"

using namespace KV::KvCore;
using KV::KvGui::KvGridCell;
using KV::KvGui::KvGridView;

namespace {

constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;
constexpr int s_intCells = 21;

// The painter draws into whatever context BeginPaint gave it; here that is
// a memory context standing for the window.
class GridPainter : public KvPainterGDI {
public:
    void SetTarget(HDC ptrDC) { m_ptrPaintHDC = ptrDC; }
};

// One shown cell as both pictures draw it.
struct ShownCell {
    KvRectI objFrame;
    bool blnFixed;
    bool blnSelected;
    std::string strText;
};

class Grid {
public:
    Grid()
    {
        m_objGrid.Set_objFrame(KvRectI(0, s_intWidth - 1, 0, s_intHeight - 1));
        m_objGrid.Set_intNumFixedRows(1);
        m_objGrid.Set_intNumFixedCols(1);
        m_objGrid.Resize(s_intCells, s_intCells);
        for (long r = 0; r < s_intCells; ++r)
            for (long c = 0; c < s_intCells; ++c)
                m_objGrid.SetIntValue(r, c, r * 37 + c * 101);
        KvGridCell* ptrSelected = m_objGrid.GetCellPtr(3, 4);
        m_objGrid.GetSelection()->Set_ptrTopLeft(ptrSelected);
        m_objGrid.GetSelection()->AddSelIndex(ptrSelected);
    }
    std::vector<ShownCell> Shown()
    {
        std::vector<ShownCell> arrCells;
        for (long i = 0; i < m_objGrid.CountCells(); ++i) {
            KvGridCell* ptrCell = m_objGrid.AtCellPtr(i);
            if (ptrCell->GetVisible())
                arrCells.push_back({ptrCell->Get_objFrame(), !ptrCell->Get_blnEditable(),
                                    ptrCell->Get_lngRow() == 3 && ptrCell->Get_lngColumn() == 4,
                                    ptrCell->Get_strText()});
        }
        return arrCells;
    }
    KvGridView m_objGrid;
};

class OurPicture {
public:
    explicit OurPicture(Grid& objGrid) : m_objGrid(objGrid)
    {
        m_ptrTargetDC = CreateCompatibleDC(nullptr);
        m_ptrTargetBitmap = CreateCompatibleBitmap(m_ptrTargetDC, s_intWidth, s_intHeight);
        m_ptrOld = SelectObject(m_ptrTargetDC, m_ptrTargetBitmap);
        m_objPainter.SetTarget(m_ptrTargetDC);
        KvRectI objWhole(0, s_intWidth, 0, s_intHeight);
        m_objCanvas.m_objSourceRect = objWhole;
        m_objCanvas.m_objTargetRect = objWhole;
    }
    ~OurPicture()
    {
        m_objCanvas.FreeMemory();
        SelectObject(m_ptrTargetDC, m_ptrOld);
        DeleteObject(m_ptrTargetBitmap);
        DeleteDC(m_ptrTargetDC);
    }
    OurPicture(const OurPicture&) = delete;
    OurPicture& operator=(const OurPicture&) = delete;

    void Paint()
    {
        m_objPainter.KvStartCanvas(m_objCanvas);
        m_objGrid.m_objGrid.OnPaint(&m_objPainter);
        m_objPainter.KvEndCanvas();
    }

private:
    Grid& m_objGrid;
    HDC m_ptrTargetDC;
    HBITMAP m_ptrTargetBitmap;
    HGDIOBJ m_ptrOld;
    GridPainter m_objPainter;
    KvCanvas m_objCanvas;
};

// The same cells with cairo calls, unantialiased like the platform's
// surfaces, the text in the face the cells' "Arial" resolves to.
class RefPicture {
public:
    explicit RefPicture(Grid& objGrid) : m_arrCells(objGrid.Shown())
    {
        m_ptrCanvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth, s_intHeight);
        m_ptrTarget = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth, s_intHeight);
        m_ptrOptions = cairo_font_options_create();
        cairo_font_options_set_antialias(m_ptrOptions, CAIRO_ANTIALIAS_NONE);
    }
    ~RefPicture()
    {
        cairo_font_options_destroy(m_ptrOptions);
        cairo_surface_destroy(m_ptrTarget);
        cairo_surface_destroy(m_ptrCanvas);
    }
    RefPicture(const RefPicture&) = delete;
    RefPicture& operator=(const RefPicture&) = delete;

    void Paint()
    {
        cairo_t* cr = cairo_create(m_ptrCanvas);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 160 / 255.0, 160 / 255.0, 160 / 255.0);
        cairo_paint(cr);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 17);
        cairo_set_font_options(cr, m_ptrOptions);
        cairo_set_line_width(cr, 1);
        for (const ShownCell& objCell : m_arrCells) {
            const KvRectI& F = objCell.objFrame;
            const double dblGrey = objCell.blnFixed ? 200 / 255.0 : 1.0;
            cairo_set_source_rgb(cr, dblGrey, dblGrey, dblGrey);
            cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_rectangle(cr, F.xMin + 0.5, F.yMin + 0.5, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_clip(cr);
            cairo_move_to(cr, F.xMin, F.yMin + 16);
            cairo_show_text(cr, objCell.strText.c_str());
            cairo_restore(cr);
            if (objCell.blnSelected) {
                cairo_set_source_rgb(cr, 1, 200 / 255.0, 15 / 255.0);
                cairo_set_line_width(cr, 2);
                cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
                cairo_stroke(cr);
                cairo_set_line_width(cr, 1);
            }
        }
        cairo_destroy(cr);
        // And the canvas to its target, as the painter's end of canvas does.
        cairo_t* crTarget = cairo_create(m_ptrTarget);
        cairo_set_operator(crTarget, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(crTarget, m_ptrCanvas, 0, 0);
        cairo_paint(crTarget);
        cairo_destroy(crTarget);
        cairo_surface_flush(m_ptrTarget);
    }

private:
    std::vector<ShownCell> m_arrCells;
    cairo_surface_t* m_ptrCanvas;
    cairo_surface_t* m_ptrTarget;
    cairo_font_options_t* m_ptrOptions;
};

void PaintOurs(benchmark::State& state)
{
    Grid objGrid;
    OurPicture objPicture(objGrid);
    for (auto _ : state)
        objPicture.Paint();
}

void PaintRef(benchmark::State& state)
{
    Grid objGrid;
    RefPicture objPicture(objGrid);
    for (auto _ : state)
        objPicture.Paint();
}

void Register()
{
    benchmark::RegisterBenchmark("GridPaint/ours", PaintOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("GridPaint/ref", PaintRef)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
