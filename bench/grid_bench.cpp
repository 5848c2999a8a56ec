// The grid view painted by its cells through the GDI painter into a memory
// canvas, beside the same picture drawn straight on cairo: grey header
// cells, white body cells with their frames, a number in each and the
// selected cell's outline.
#include <cairo.h>

#include <string>
#include <vector>

#include "kvcore/KvRectI.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"

#include "bench_main.h"
#include "memory_picture.h"

using namespace KV::KvCore;
using KV::KvGui::KvGridCell;
using KV::KvGui::KvGridView;

namespace {

// Times the painting of one 21 x 21 grid by its own cells and by plain cairo calls. Grid builds
// the same content for both benchmarks. OurPicture has the view paint itself between Start and End
// of a memory picture, while RefPicture takes a list of the visible cells once, when built, and
// draws from that list alone. Building the grid and the list stays outside the timed loops.
constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;
constexpr int s_intCells = 21;

// One shown cell as both pictures draw it.
struct ShownCell {
    KvRectI objFrame;
    // Taken from the cell not being editable, not from its row or column.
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
        // Fills the header row and column too. Cell (3, 4) gets 3 x 37 + 4 x 101 = 515, and the
        // largest value is 2760 at (20, 20).
        for (long r = 0; r < s_intCells; ++r)
            for (long c = 0; c < s_intCells; ++c)
                m_objGrid.SetIntValue(r, c, r * 37 + c * 101);
        // Shown tests for the same row 3 and column 4 by number, so the two places must change
        // together.
        KvGridCell* ptrSelected = m_objGrid.GetCellPtr(3, 4);
        m_objGrid.GetSelection()->Set_ptrTopLeft(ptrSelected);
        m_objGrid.GetSelection()->AddSelIndex(ptrSelected);
    }
    // Copies frames and texts as they are at the call; later changes to the grid do not reach the
    // list.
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
    explicit OurPicture(Grid& objGrid) : m_objGrid(objGrid), m_objPicture(s_intWidth, s_intHeight) {}

    void Paint()
    {
        m_objPicture.Start();
        m_objGrid.m_objGrid.OnPaint(&m_objPicture.Painter());
        m_objPicture.End();
    }

private:
    // Only a reference: the grid has to outlive the picture, as the order of declaration in
    // PaintOurs ensures.
    Grid& m_objGrid;
    kvbench::MemoryPicture m_objPicture;
};

// The same cells with cairo calls, unantialiased like the platform's
// surfaces, the text in the face the cells' "Arial" resolves to.
class RefPicture {
public:
    explicit RefPicture(Grid& objGrid) : m_arrCells(objGrid.Shown()), m_objPicture(s_intWidth, s_intHeight) {}

    void Paint()
    {
        cairo_t* cr = m_objPicture.Start();
        cairo_set_source_rgb(cr, 160 / 255.0, 160 / 255.0, 160 / 255.0);
        cairo_paint(cr);
        m_objPicture.UseTextFace(cr);
        cairo_set_line_width(cr, 1);
        for (const ShownCell& objCell : m_arrCells) {
            const KvRectI& F = objCell.objFrame;
            const double dblGrey = objCell.blnFixed ? 200 / 255.0 : 1.0;
            cairo_set_source_rgb(cr, dblGrey, dblGrey, dblGrey);
            cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            // The half pixel centres a line of width 1 on a pixel. For a frame from 10 to 50 the
            // fill covers columns 10 to 49 and the outline lands on 10 and 50.
            cairo_rectangle(cr, F.xMin + 0.5, F.yMin + 0.5, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_stroke(cr);
            // A cairo clip can only shrink, so without the restore the next cell's text would be
            // clipped to the overlap with this one.
            cairo_save(cr);
            cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
            cairo_clip(cr);
            // Cairo places text by its baseline, so the pen goes 16 pixels below the cell's top.
            cairo_move_to(cr, F.xMin, F.yMin + 16);
            cairo_show_text(cr, objCell.strText.c_str());
            cairo_restore(cr);
            if (objCell.blnSelected) {
                cairo_set_source_rgb(cr, 1, 200 / 255.0, 15 / 255.0);
                cairo_set_line_width(cr, 2);
                cairo_rectangle(cr, F.xMin, F.yMin, F.xMax - F.xMin, F.yMax - F.yMin);
                cairo_stroke(cr);
                // The width was changed outside the save and restore, so it is put back for the
                // next cell's frame.
                cairo_set_line_width(cr, 1);
            }
        }
        m_objPicture.End(cr);
    }

private:
    std::vector<ShownCell> m_arrCells;
    kvbench::CairoPicture m_objPicture;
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
