// Painting: a sheet-like frame drawn by the GDI painter over the platform
// layer beside the same primitives straight on cairo, and the copy of a
// finished canvas beside memcpy of the same bytes.
#include <cairo.h>

#include <cstring>
#include <string>
#include <vector>

#include "kvcore/KvColor.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvRectI.h"
#include "kvplatform/win32.h"

#include "bench_main.h"
#include "memory_picture.h"

using namespace KV::KvCore;

namespace {

// Times two pairs: a ruled sheet painted through the GDI painter or by cairo, and a bare copy of a
// canvas-sized block by BitBlt or memcpy. Both sheet classes take positions and texts from CellX,
// CellY and CellText, so their geometry stays in step, and both paint in the order fills, grid
// lines, texts, outline. Surfaces, bitmaps and buffers are made before the timed loops and reused
// in them.
constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;
constexpr int s_intCells = 21;

// Multiplying before dividing spreads the rounding over the cells: edges fall at 0, 47, 95 and so
// on, and CellX(21) is exactly 999, the last pixel column. Dividing first would end at 47 x 21 =
// 987.
int CellX(int i) { return i * (s_intWidth - 1) / s_intCells; }
int CellY(int j) { return j * (s_intHeight - 1) / s_intCells; }
// Builds a new string at each call, a cost both sides pay inside the timed loop. CellText(2, 3) is
// 74 + 303 = "377".
std::string CellText(int i, int j) { return std::to_string(i * 37 + j * 101); }

class OurFrame {
public:
    OurFrame() : m_objPicture(s_intWidth, s_intHeight)
    {
        KvFont objFont;
        objFont.Set_objColor(KvColor(0, 0, 0));
        // Set once, since the painter is kept from paint to paint and Paint sets only pens.
        m_objPicture.Painter().Set_objFont(objFont);
    }

    void Paint()
    {
        // The canvas keeps its context and bitmap from one paint to the next.
        m_objPicture.Start();
        KvPainterGDI& objPainter = m_objPicture.Painter();
        KvColor objWhite(255, 255, 255);
        KvColor objGrey(210, 210, 210);
        KvRectI objWhole(0, s_intWidth, 0, s_intHeight);
        objPainter.KvFillRect(objWhole, objWhite, false);
        KvRectI objTop(0, s_intWidth, 0, CellY(1));
        KvRectI objLeft(0, CellX(1), 0, s_intHeight);
        objPainter.KvFillRect(objTop, objGrey, false);
        // Overlaps the top band in the corner cell, which simply gets the same grey twice.
        objPainter.KvFillRect(objLeft, objGrey, false);
        KvPen objGrid(KvColor(160, 160, 160), SolidLine, 1);
        objPainter.Set_objPen(objGrid);
        // Runs to s_intCells inclusive, as 21 cells have 22 edges, giving 44 lines.
        for (int i = 0; i <= s_intCells; ++i) {
            objPainter.KvDrawLine(CellX(i), 0, CellX(i), s_intHeight, false);
            objPainter.KvDrawLine(0, CellY(i), s_intWidth, CellY(i), false);
        }
        for (int i = 0; i < s_intCells; ++i) {
            for (int j = 0; j < s_intCells; ++j) {
                KvPoint3DI objAt(CellX(i) + 4, CellY(j) + 4, 0);
                objPainter.KvDrawStaticText(CellText(i, j), objAt, false);
            }
        }
        KvPen objOutline(KvColor(0, 0, 0), SolidLine, 2);
        // Replaces the grid pen, so the outline must follow the lines; the next paint sets the
        // grid pen again.
        objPainter.Set_objPen(objOutline);
        KvRectI objFrame(1, s_intWidth - 2, 1, s_intHeight - 2);
        objPainter.KvDrawFrame(objFrame, false);
        m_objPicture.End();
    }

private:
    kvbench::MemoryPicture m_objPicture;
};

// The same frame with cairo calls, unantialiased like the platform's
// surfaces, with the text in the face the painter's "Arial" resolves to.
class RefFrame {
public:
    RefFrame() : m_objPicture(s_intWidth, s_intHeight) {}

    void Paint()
    {
        cairo_t* cr = m_objPicture.Start();
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 210 / 255.0, 210 / 255.0, 210 / 255.0);
        cairo_rectangle(cr, 0, 0, s_intWidth, CellY(1));
        cairo_rectangle(cr, 0, 0, CellX(1), s_intHeight);
        // Both rectangles run the same way round, so under cairo's default winding rule their
        // shared corner is filled, not left as a hole.
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 160 / 255.0, 160 / 255.0, 160 / 255.0);
        cairo_set_line_width(cr, 1);
        for (int i = 0; i <= s_intCells; ++i) {
            // A line of width 1 at a whole coordinate would straddle two pixels; at 47.5 it covers
            // column 47 alone.
            cairo_move_to(cr, CellX(i) + 0.5, 0);
            cairo_line_to(cr, CellX(i) + 0.5, s_intHeight);
            cairo_move_to(cr, 0, CellY(i) + 0.5);
            cairo_line_to(cr, s_intWidth, CellY(i) + 0.5);
        }
        // Draws all 44 lines as one path, where the painter's side makes a call for each.
        cairo_stroke(cr);
        m_objPicture.UseTextFace(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (int i = 0; i < s_intCells; ++i) {
            for (int j = 0; j < s_intCells; ++j) {
                // The same 4 pixel inset as the painter's text, plus 16 down to the baseline that
                // cairo expects.
                cairo_move_to(cr, CellX(i) + 4, CellY(j) + 4 + 16);
                cairo_show_text(cr, CellText(i, j).c_str());
            }
        }
        cairo_set_line_width(cr, 2);
        // Width 1000 - 3 = 997 from x = 1 puts the right edge at 998, and the bottom likewise at
        // 598, the corners of the painter's frame.
        cairo_rectangle(cr, 1, 1, s_intWidth - 3, s_intHeight - 3);
        cairo_stroke(cr);
        m_objPicture.End(cr);
    }

private:
    kvbench::CairoPicture m_objPicture;
};

void PaintOurs(benchmark::State& state)
{
    OurFrame objFrame;
    for (auto _ : state)
        objFrame.Paint();
}

void PaintRef(benchmark::State& state)
{
    RefFrame objFrame;
    for (auto _ : state)
        objFrame.Paint();
}

// A whole 1000 x 600 canvas copied to another context.
void CopyOurs(benchmark::State& state)
{
    HDC ptrFrom = CreateCompatibleDC(nullptr);
    HDC ptrTo = CreateCompatibleDC(nullptr);
    HBITMAP ptrFromBitmap = CreateCompatibleBitmap(ptrFrom, s_intWidth, s_intHeight);
    HBITMAP ptrToBitmap = CreateCompatibleBitmap(ptrTo, s_intWidth, s_intHeight);
    HGDIOBJ ptrOldFrom = SelectObject(ptrFrom, ptrFromBitmap);
    HGDIOBJ ptrOldTo = SelectObject(ptrTo, ptrToBitmap);
    for (auto _ : state) {
        if (!BitBlt(ptrTo, 0, 0, s_intWidth, s_intHeight, ptrFrom, 0, 0, SRCCOPY))
            state.SkipWithError("BitBlt failed");
    }
    // Four bytes a pixel make 2400000 bytes a copy, the same amount CopyRef counts, so the two
    // rates compare directly.
    state.SetBytesProcessed(state.iterations() * s_intWidth * s_intHeight * 4);
    // A bitmap still selected into a context can't be deleted, so the old objects go back first.
    SelectObject(ptrFrom, ptrOldFrom);
    SelectObject(ptrTo, ptrOldTo);
    DeleteObject(ptrFromBitmap);
    DeleteObject(ptrToBitmap);
    DeleteDC(ptrFrom);
    DeleteDC(ptrTo);
}

void CopyRef(benchmark::State& state)
{
    // Both vectors are written while being built, so the first touch of their pages is not timed.
    std::vector<unsigned char> arrFrom(static_cast<size_t>(s_intWidth) * s_intHeight * 4, 1);
    std::vector<unsigned char> arrTo(arrFrom.size());
    for (auto _ : state) {
        std::memcpy(arrTo.data(), arrFrom.data(), arrFrom.size());
        // Makes the compiler treat memory as read here, so it can't drop the repeated copies as
        // unused.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * arrFrom.size()));
}

void Register()
{
    benchmark::RegisterBenchmark("PaintSheet/ours", PaintOurs)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("PaintSheet/ref", PaintRef)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("CanvasCopy/ours", CopyOurs)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("CanvasCopy/ref", CopyRef)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
