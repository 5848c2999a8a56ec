// A sheet view painting itself through the GDI painter into a memory canvas,
// beside the very primitives it draws replayed straight on cairo. The
// primitives are recorded once by a painter that draws as well.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "kvcalc/KvSheetView.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvRectI.h"
#include "kvplatform/win32.h"

#include "bench_main.h"

using namespace KV::KvCore;
using KV::KvCalc::KvSheetView;

namespace {

// One size for the target bitmap, the canvas and both cairo surfaces, so the two sides fill and
// copy the same number of pixels.
constexpr int s_intWidth = 1000;
constexpr int s_intHeight = 600;

// Rows and columns including the headers: 21 gives 20 x 20 = 400 cells with values, 6 gives 25.
// The selection on cell (3, 3) needs at least 4.
int Cells() { return kvbench::Smoke() ? 6 : 21; }

// One drawn primitive in canvas coordinates.
struct Primitive {
    // Fill uses the brush colour, Outline the pen, and Box both, the fill first. Text and Triangle
    // have their own steps in RefSheet::Paint.
    enum Kind { Fill, Outline, Box, Text, Triangle } objKind;
    KvRectI objRect;
    KvColor objFill;
    KvColor objLine;
    double dblLineWidth;
    std::string strText;
    // Where the triangle points: 0 up, 1 down, 2 left, 3 right. RefSheet::Paint uses it as a row
    // number in its table of corners.
    int intSide;
    int intMargin;
};

// The painter draws into whatever context BeginPaint gave it; here that is
// a memory context standing for the window. When recording, it writes down
// each primitive in the coordinates the translations lead to.
class SheetPainter : public KvPainterGDI {
public:
    using KvPainterGDI::KvDrawFrame;
    using KvPainterGDI::KvDrawRect;
    using KvPainterGDI::KvDrawStaticText;
    using KvPainterGDI::KvDrawText;
    using KvPainterGDI::KvFillRect;
    using KvPainterGDI::KvTranslate;

    // No BeginPaint runs here, so the context must be set before the first paint. The painter only
    // borrows it; OurSheet creates and deletes it.
    void SetTarget(HDC ptrDC) { m_ptrPaintHDC = ptrDC; }
    // Null stops the recording. The offsets return to zero each time, so a translation left over
    // from one paint cannot shift what the next one records.
    void Record(std::vector<Primitive>* ptrLog)
    {
        m_ptrLog = ptrLog;
        m_intX = 0;
        m_intY = 0;
    }

    void KvTranslate(int intDX, int intDY) override
    {
        // Translations add up: (10, 5) followed by (-4, 0) leaves (6, 5). The base call moves the
        // real drawing by the same amount, which keeps log and picture in step.
        m_intX += intDX;
        m_intY += intDY;
        KvPainterGDI::KvTranslate(intDX, intDY);
    }
    void KvFillRect(KvRectI& objRect, bool blnAddOffset) override
    {
        // Logged before the base call, because the rectangle is passed by a reference that is not
        // const and the log must hold what the sheet asked for.
        Add(Primitive::Fill, objRect);
        KvPainterGDI::KvFillRect(objRect, blnAddOffset);
    }
    void KvDrawFrame(KvRectI& objRect, bool blnAddOffset) override
    {
        Add(Primitive::Outline, objRect);
        KvPainterGDI::KvDrawFrame(objRect, blnAddOffset);
    }
    void KvDrawRect(KvRectI& objRect, bool blnAddOffset) override
    {
        Add(Primitive::Box, objRect);
        KvPainterGDI::KvDrawRect(objRect, blnAddOffset);
    }
    void KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool blnAddOffset) override
    {
        Add(Primitive::Text, objRect, strText);
        KvPainterGDI::KvDrawText(strText, objRect, intFlags, blnAddOffset);
    }
    void KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset) override
    {
        // Only a point is known for this text, so it is stored as a rectangle without extent; the
        // replay needs just its upper left corner.
        KvRectI objAt(intX, intX, intY, intY);
        Add(Primitive::Text, objAt, strText);
        KvPainterGDI::KvDrawStaticText(strText, intX, intY, blnAddOffset);
    }
    void KvDrawTriangleUp(KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        AddTriangle(objRect, 0, intMargin);
        KvPainterGDI::KvDrawTriangleUp(objRect, intMargin, blnAddOffset);
    }
    void KvDrawTriangleDown(KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        AddTriangle(objRect, 1, intMargin);
        KvPainterGDI::KvDrawTriangleDown(objRect, intMargin, blnAddOffset);
    }
    void KvDrawTriangleLeft(KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        AddTriangle(objRect, 2, intMargin);
        KvPainterGDI::KvDrawTriangleLeft(objRect, intMargin, blnAddOffset);
    }
    void KvDrawTriangleRight(KvRectI& objRect, int intMargin, bool blnAddOffset) override
    {
        AddTriangle(objRect, 3, intMargin);
        KvPainterGDI::KvDrawTriangleRight(objRect, intMargin, blnAddOffset);
    }

private:
    void Add(Primitive::Kind objKind, const KvRectI& objRect, const std::string& strText = std::string(),
             int intSide = 0, int intMargin = 0)
    {
        // The timed paints run without a log and leave here, so nothing is copied or stored for
        // them.
        if (!m_ptrLog)
            return;
        // KvRectI takes both x values first, then both y values. With an offset of (50, 25), a
        // rectangle of x 0 to 49 and y 0 to 24 is stored as x 50 to 99 and y 25 to 49.
        KvRectI objAt(objRect.xMin + m_intX, objRect.xMax + m_intX, objRect.yMin + m_intY, objRect.yMax + m_intY);
        // Brush and pen are read at the moment of the call and their colours kept by value, so
        // later changes to the painter do not alter earlier steps. The values must follow the
        // field order of Primitive.
        m_ptrLog->push_back({objKind, objAt, Get_objBrush().Get_objColor(), Get_objPen().Get_objColor(),
                             static_cast<double>(Get_objPen().Get_sngWidth()), strText, intSide, intMargin});
    }
    void AddTriangle(const KvRectI& objRect, int intSide, int intMargin)
    {
        Add(Primitive::Triangle, objRect, std::string(), intSide, intMargin);
    }

    // Borrowed from the caller of Paint; null while nothing is recorded.
    std::vector<Primitive>* m_ptrLog = nullptr;
    int m_intX = 0;
    int m_intY = 0;
};

// Owns the sheet and a memory context with its bitmap that stands in for the window. Copying is
// disabled because two objects would delete the same handles.
class OurSheet {
public:
    OurSheet() : m_ptrSheet(std::make_unique<KvSheetView>())
    {
        m_ptrTargetDC = CreateCompatibleDC(nullptr);
        m_ptrTargetBitmap = CreateCompatibleBitmap(m_ptrTargetDC, s_intWidth, s_intHeight);
        // SelectObject returns the bitmap that was selected before. It is kept because the
        // destructor must put it back before it deletes ours.
        m_ptrOld = SelectObject(m_ptrTargetDC, m_ptrTargetBitmap);
        m_objPainter.SetTarget(m_ptrTargetDC);
        KvRectI objWhole(0, s_intWidth, 0, s_intHeight);
        // Source and target rectangles are equal, so the canvas maps onto the target one to one.
        m_objCanvas.m_objSourceRect = objWhole;
        m_objCanvas.m_objTargetRect = objWhole;
        m_ptrSheet->Resize(Cells(), Cells());
        // The frame ends at 999 and 599, the last pixels of the surface, whereas the canvas
        // rectangles above use the full 1000 and 600.
        m_ptrSheet->Set_objFrame(KvRectI(0, s_intWidth - 1, 0, s_intHeight - 1));
        for (long r = 1; r < Cells(); ++r)
            for (long c = 1; c < Cells(); ++c)
                m_ptrSheet->SetIntValue(r, c, r * 37 + c * 101);
        m_ptrSheet->GetSelection()->Set_ptrTopLeft(m_ptrSheet->GetCellPtr(3, 3));
        m_ptrSheet->GetSelection()->AddSelIndex(m_ptrSheet->GetCellPtr(3, 3));
    }
    ~OurSheet()
    {
        m_objCanvas.FreeMemory();
        // The bitmap has to leave the context before it is deleted, and the context goes last.
        SelectObject(m_ptrTargetDC, m_ptrOld);
        DeleteObject(m_ptrTargetBitmap);
        DeleteDC(m_ptrTargetDC);
    }
    OurSheet(const OurSheet&) = delete;
    OurSheet& operator=(const OurSheet&) = delete;

    // Returns what OnPaint reports; PaintOurs takes anything but 1 as a failed paint. The copy to
    // the target in KvEndCanvas is part of the measured work. The log is detached at the end, so
    // the painter keeps no pointer to a vector the caller may destroy.
    int Paint(std::vector<Primitive>* ptrLog = nullptr)
    {
        m_objPainter.Record(ptrLog);
        // The canvas keeps its context and bitmap from one paint to the next.
        m_objPainter.KvStartCanvas(m_objCanvas);
        const int intResult = m_ptrSheet->OnPaint(&m_objPainter);
        m_objPainter.KvEndCanvas();
        m_objPainter.Record(nullptr);
        return intResult;
    }

private:
    std::unique_ptr<KvSheetView> m_ptrSheet;
    HDC m_ptrTargetDC;
    HBITMAP m_ptrTargetBitmap;
    HGDIOBJ m_ptrOld;
    SheetPainter m_objPainter;
    KvCanvas m_objCanvas;
};

void SetSource(cairo_t* cr, const KvColor& objColor)
{
    // cairo expects parts from 0 to 1, so 200 becomes about 0.784. Alpha is left out, as the RGB24
    // surfaces store none.
    cairo_set_source_rgb(cr, objColor.m_intRed / 255.0, objColor.m_intGreen / 255.0, objColor.m_intBlue / 255.0);
}

// The recorded primitives with cairo calls, unantialiased like the
// platform's surfaces, with texts in the face "Arial" resolves to.
class RefSheet {
public:
    explicit RefSheet(std::vector<Primitive> vecPrimitives) : m_vecPrimitives(std::move(vecPrimitives))
    {
        // The surfaces are made once and kept between paints, as the canvas of the other side is,
        // so their creation stays out of the figure.
        m_ptrCanvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth, s_intHeight);
        m_ptrTarget = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s_intWidth, s_intHeight);
        m_ptrOptions = cairo_font_options_create();
        // Glyphs follow the font options and not cairo_set_antialias, so smoothing has to be
        // switched off in both places.
        cairo_font_options_set_antialias(m_ptrOptions, CAIRO_ANTIALIAS_NONE);
    }
    ~RefSheet()
    {
        cairo_font_options_destroy(m_ptrOptions);
        cairo_surface_destroy(m_ptrTarget);
        cairo_surface_destroy(m_ptrCanvas);
    }
    RefSheet(const RefSheet&) = delete;
    RefSheet& operator=(const RefSheet&) = delete;

    void Paint()
    {
        // A new context starts with default settings, so the face, size and antialiasing are set
        // again for each paint.
        cairo_t* cr = cairo_create(m_ptrCanvas);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 17);
        cairo_set_font_options(cr, m_ptrOptions);
        for (const Primitive& objStep : m_vecPrimitives) {
            const KvRectI& r = objStep.objRect;
            const double dblW = static_cast<double>(r.xMax - r.xMin);
            const double dblH = static_cast<double>(r.yMax - r.yMin);
            switch (objStep.objKind) {
            case Primitive::Fill:
            case Primitive::Box:
                SetSource(cr, objStep.objFill);
                cairo_rectangle(cr, r.xMin, r.yMin, dblW, dblH);
                cairo_fill(cr);
                // A Box goes on to the outline after its fill; a plain Fill ends here.
                if (objStep.objKind == Primitive::Fill)
                    break;
                [[fallthrough]];
            case Primitive::Outline:
                SetSource(cr, objStep.objLine);
                cairo_set_line_width(cr, objStep.dblLineWidth);
                // Half a pixel puts a line of width 1 on pixel centres: from xMin = 10 it covers
                // exactly column 10, and with xMax = 20 the right edge covers column 20.
                cairo_rectangle(cr, r.xMin + 0.5, r.yMin + 0.5, dblW, dblH);
                cairo_stroke(cr);
                break;
            case Primitive::Text:
                cairo_set_source_rgb(cr, 0, 0, 0);
                // cairo places text by its baseline, not its top, hence the 16 pixels down: a
                // rectangle starting at y = 25 gets its baseline at 41.
                cairo_move_to(cr, r.xMin, r.yMin + 16);
                cairo_show_text(cr, objStep.strText.c_str());
                break;
            case Primitive::Triangle: {
                SetSource(cr, objStep.objFill);
                const double m = objStep.intMargin;
                const double x0 = r.xMin + m, x1 = r.xMax - m, y0 = r.yMin + m, y1 = r.yMax - m;
                const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
                // Two base corners and then the tip, one row per side, with y growing downwards.
                // For a square from 0 to 20 and a margin of 5, row 0 gives (5, 15), (15, 15) and
                // the tip (10, 5), which points up.
                const double arrPoints[4][6] = {{x0, y1, x1, y1, xm, y0},
                                                {x0, y0, x1, y0, xm, y1},
                                                {x1, y0, x1, y1, x0, ym},
                                                {x0, y0, x0, y1, x1, ym}};
                // The mask keeps the row number within the four rows of the table.
                const double* p = arrPoints[objStep.intSide & 3];
                cairo_move_to(cr, p[0], p[1]);
                cairo_line_to(cr, p[2], p[3]);
                cairo_line_to(cr, p[4], p[5]);
                cairo_close_path(cr);
                cairo_fill(cr);
                break;
            }
            }
        }
        cairo_destroy(cr);
        // And the canvas to its target, as the painter's end of canvas does.
        cairo_t* crTarget = cairo_create(m_ptrTarget);
        // SOURCE replaces the target's pixels instead of blending over them, which makes this a
        // plain copy.
        cairo_set_operator(crTarget, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(crTarget, m_ptrCanvas, 0, 0);
        cairo_paint(crTarget);
        cairo_destroy(crTarget);
        // Completes any drawing still pending, so that its cost falls within the iteration.
        cairo_surface_flush(m_ptrTarget);
    }

private:
    std::vector<Primitive> m_vecPrimitives;
    cairo_surface_t* m_ptrCanvas;
    cairo_surface_t* m_ptrTarget;
    cairo_font_options_t* m_ptrOptions;
};

void PaintOurs(benchmark::State& state)
{
    OurSheet objSheet;
    // This first paint is outside the timing. It checks that the sheet draws at all and leaves the
    // canvas with its context and bitmap ready for the measured ones.
    if (objSheet.Paint() != 1) {
        state.SkipWithError("the sheet painted nothing");
        return;
    }
    for (auto _ : state)
        objSheet.Paint();
}

void PaintRef(benchmark::State& state)
{
    std::vector<Primitive> vecPrimitives;
    {
        // The recording sheet lives only in this block and is gone before the timing starts. The
        // log holds values, not pointers into the sheet, so it outlives it.
        OurSheet objSheet;
        objSheet.Paint(&vecPrimitives);
    }
    if (vecPrimitives.empty()) {
        state.SkipWithError("nothing was recorded");
        return;
    }
    RefSheet objSheet(std::move(vecPrimitives));
    for (auto _ : state)
        objSheet.Paint();
}

void Register()
{
    // Both rows use wall-clock time and the same unit, so their figures can be compared directly.
    benchmark::RegisterBenchmark("SheetPaint/ours", PaintOurs)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SheetPaint/ref", PaintRef)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

KV_BENCH_MAIN(Register)
