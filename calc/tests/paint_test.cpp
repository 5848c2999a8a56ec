// What the sheet view draws: the painter calls in their order, recorded by
// a painter that draws as well, and the pixels they leave on a memory canvas.
// One view serves the suite (each view is a dialog window with a thread).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainterGDI.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvCalc;
using KV::KvCore::KvRectI;

namespace {

// The edges come out as xMin, xMax, yMin, yMax, so a cell 50 wide and 25 high at the origin reads
// "0,50,0,25". The literal rectangles in the cases below follow this order, not left, top, right,
// bottom.
std::string RectText(const KvRectI& objRect)
{
    return std::to_string(objRect.xMin) + "," + std::to_string(objRect.xMax) + "," + std::to_string(objRect.yMin) +
           "," + std::to_string(objRect.yMax);
}

std::string ColorText(const KV::KvCore::KvColor& objColor)
{
    return std::to_string(objColor.m_intRed) + "," + std::to_string(objColor.m_intGreen) + "," +
           std::to_string(objColor.m_intBlue) + "," + std::to_string(objColor.m_intAlpha);
}

// Draws like the GDI painter and writes down every translation, fill,
// outline and text with what it was drawn in.
class RecordingPainter : public KV::KvCore::KvPainterGDI {
public:
    using KvPainterGDI::KvDrawFrame;
    using KvPainterGDI::KvDrawText;
    using KvPainterGDI::KvFillRect;
    using KvPainterGDI::KvTranslate;

    // The call is written down before it is passed on, as in the other overrides, so the record
    // keeps the order in which the view asked for things. Overriding one signature hides any other
    // of the same name, which the using lines above make visible again.
    void KvTranslate(int intDX, int intDY) override
    {
        m_vecCalls.push_back("move " + std::to_string(intDX) + "," + std::to_string(intDY));
        m_intSumX += intDX;
        m_intSumY += intDY;
        KvPainterGDI::KvTranslate(intDX, intDY);
    }
    // The brush is read at the moment of the call because the view changes it between fills. The
    // rectangle comes by non-const reference, so its text is taken before the base class gets hold
    // of it.
    void KvFillRect(KvRectI& objRect, bool blnAddOffset) override
    {
        m_vecCalls.push_back("fill " + RectText(objRect) + " in " + ColorText(Get_objBrush().Get_objColor()));
        KvPainterGDI::KvFillRect(objRect, blnAddOffset);
    }
    void KvDrawFrame(KvRectI& objRect, bool blnAddOffset) override
    {
        const KV::KvCore::KvPen objPen = Get_objPen();
        // The pen width is cut to a whole number, so the text compares exactly with the "width 2"
        // the first case expects.
        m_vecCalls.push_back("frame " + RectText(objRect) + " width " + std::to_string(static_cast<int>(objPen.Get_sngWidth())) +
                             " in " + ColorText(objPen.Get_objColor()));
        KvPainterGDI::KvDrawFrame(objRect, blnAddOffset);
    }
    void KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool blnAddOffset) override
    {
        m_vecCalls.push_back("text " + strText + " at " + RectText(objRect) + " flags " + std::to_string(intFlags));
        KvPainterGDI::KvDrawText(strText, objRect, intFlags, blnAddOffset);
    }

    std::vector<std::string> m_vecCalls;
    // Running totals of the translations. A paint that undoes each move it makes leaves both at 0,
    // whatever the moves were.
    int m_intSumX = 0;
    int m_intSumY = 0;
};

// Ties a recording painter to a memory canvas of 600 by 400 for one scope. The canvas is declared
// before the painter, so it is set up first and outlives it.
class CanvasPainter {
public:
    CanvasPainter()
    {
        m_objCanvas.m_objSourceRect = KvRectI(0, 600, 0, 400);
        m_objCanvas.m_objTargetRect = m_objCanvas.m_objSourceRect;
        m_objPainter.KvStartCanvas(m_objCanvas);
    }
    ~CanvasPainter()
    {
        // The painter has to finish with the canvas before the canvas memory is freed.
        m_objPainter.KvEndCanvas();
        m_objCanvas.FreeMemory();
    }
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;
    RecordingPainter& Painter() { return m_objPainter; }

private:
    KV::KvCore::KvCanvas m_objCanvas;
    RecordingPainter m_objPainter;
};

// The view is shared, so SetUp restores what a case may have changed: it shows the view, rebuilds
// a 6 by 6 grid and sets frame, text and selection again. The last case deletes no cells itself
// but may run after one that did.
class SheetPaint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new KvSheetView(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        s_ptrSheet->Show();
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        // An origin away from zero makes the frame's translation visible: it is recorded as "move
        // 10,20" and must be undone by "move -10,-20".
        s_ptrSheet->Set_objFrame(KvRectI(10, 509, 20, 319));
        s_ptrSheet->SetText(1, 1, "7");
        KvSheetSelection* ptrSelection = s_ptrSheet->GetSelection();
        // The cell pointers are fetched after Resize, which replaces the cells; pointers taken
        // earlier would refer to the old grid.
        ptrSelection->Set_ptrTopLeft(s_ptrSheet->GetCellPtr(2, 2));
        ptrSelection->AddSelIndex(s_ptrSheet->GetCellPtr(2, 2));
    }
    static KvSheetView* s_ptrSheet;
};

KvSheetView* SheetPaint::s_ptrSheet = nullptr;

} // namespace

// Builds the expected grid calls from the sheet's own cells and compares them with one contiguous
// stretch of the record, then looks at what comes after that stretch.
TEST_F(SheetPaint, CellsInMapOrderThenTopBarThenBars)
{
    CanvasPainter objCanvas;
    RecordingPainter& objPainter = objCanvas.Painter();
    // Colour and width of the pen are noted before painting. They describe the plain cell
    // outlines, and the colour is compared once more at the end.
    const std::string strPen = ColorText(objPainter.Get_objPen().Get_objColor());
    const int intPenWidth = static_cast<int>(objPainter.Get_objPen().Get_sngWidth());
    ASSERT_EQ(s_ptrSheet->OnPaint(&objPainter), 1);
    const std::vector<std::string>& vecCalls = objPainter.m_vecCalls;
    EXPECT_EQ(objPainter.m_intSumX, 0);
    EXPECT_EQ(objPainter.m_intSumY, 0);

    // The cells' part: from the translation to the grid to the one back.
    size_t uintStart = 0;
    // The frame itself paints first, under a translation of its own.
    while (uintStart + 1 < vecCalls.size() && !(vecCalls[uintStart] == "move 10,20" && vecCalls[uintStart + 1] == "move 0,25"))
        ++uintStart;
    // The search looks for two neighbouring moves, into the frame and then down past the top bar.
    // If they are not there it stops with uintStart + 1 equal to the size, so this check ends the
    // case before the slices below are taken.
    ASSERT_LT(uintStart + 1, vecCalls.size());
    std::vector<std::string> vecWant;
    const std::string strOutline = " width " + std::to_string(intPenWidth) + " in " + strPen;
    for (long r = 0; r < 6; ++r) {
        for (long c = 0; c < 6; ++c) {
            const KvCellData* ptrCell = s_ptrSheet->GetCellPtr(r, c);
            const std::string strRect = RectText(ptrCell->m_objRect);
            // Row 0 and column 0 are the grey headers: 6 + 6 - 1 = 11 of the 36 cells. The other
            // 25 are white.
            const bool blnFixed = r == 0 || c == 0;
            vecWant.push_back("fill " + strRect + " in " + (blnFixed ? "200,200,200,255" : "255,255,255,255"));
            vecWant.push_back("frame " + strRect + strOutline);
            if (!ptrCell->m_strData.empty())
                vecWant.push_back("text " + ptrCell->m_strData + " at " + strRect + " flags 0");
            // The selected cell gets its second, orange frame straight after its own outline and
            // text. Cell (2, 3), painted next, may therefore draw over the shared edge.
            if (r == 2 && c == 2)
                vecWant.push_back("frame " + strRect + " width 2 in 255,200,15,255");
        }
    }
    vecWant.push_back("move 0,-25");
    // Makes sure the record is long enough for the slice below; the 2 skips the pair of moves
    // found above.
    ASSERT_GE(vecCalls.size(), uintStart + 2 + vecWant.size());
    EXPECT_EQ(std::vector<std::string>(vecCalls.begin() + static_cast<long>(uintStart) + 2,
                                       vecCalls.begin() + static_cast<long>(uintStart + 2 + vecWant.size())),
              vecWant);
    // The rectangles in vecWant come from the sheet itself, so wrong geometry would match itself.
    // This literal pins the first cell to 50 by 25 at the origin.
    EXPECT_EQ(vecWant[0], "fill 0,50,0,25 in 200,200,200,255");

    // After the top bar the translation goes back; then the bars paint.
    size_t uintBack = uintStart + 2 + vecWant.size();
    while (uintBack < vecCalls.size() && vecCalls[uintBack] != "move -10,-20")
        ++uintBack;
    ASSERT_LT(uintBack, vecCalls.size());
    const std::vector<std::string> vecTopBar(vecCalls.begin() + static_cast<long>(uintStart + 2 + vecWant.size()),
                                             vecCalls.begin() + static_cast<long>(uintBack));
    // The formula line is the top bar's last widget.
    ASSERT_FALSE(vecTopBar.empty());
    EXPECT_EQ(vecTopBar[vecTopBar.size() - 2], "fill 200,474,0,25 in 100,150,255,255");
    // Only the bars paint after the translation back, with calls this
    // painter does not write down.
    EXPECT_EQ(uintBack + 1, vecCalls.size());
    // The pen given back after the orange outline.
    EXPECT_EQ(ColorText(objPainter.Get_objPen().Get_objColor()), strPen);
}

// The three refusals differ in strength. A hidden view must return before any painter call, while
// a view without cells may still draw its frame, so there only the horizontal balance and the
// absence of text are required.
TEST_F(SheetPaint, NothingForAHiddenViewANullPainterOrNoCells)
{
    CanvasPainter objCanvas;
    RecordingPainter& objPainter = objCanvas.Painter();
    EXPECT_EQ(s_ptrSheet->OnPaint(nullptr), 0);
    s_ptrSheet->Hide();
    EXPECT_EQ(s_ptrSheet->OnPaint(&objPainter), 0);
    EXPECT_TRUE(objPainter.m_vecCalls.empty());
    s_ptrSheet->Show();
    s_ptrSheet->DeleteAllItems();
    EXPECT_EQ(s_ptrSheet->OnPaint(&objPainter), 0);
    EXPECT_EQ(objPainter.m_intSumX, 0);
    for (const std::string& strCall : objPainter.m_vecCalls)
        EXPECT_NE(strCall.substr(0, 5), "text ") << strCall;
}

TEST_F(SheetPaint, PixelsOfHeadersBodyAndSelection)
{
    // With the frame at the origin, canvas pixels and view coordinates are the same.
    s_ptrSheet->Set_objFrame(KvRectI(0, 499, 0, 299));
    s_ptrSheet->GetSelection()->Set_ptrTopLeft(s_ptrSheet->GetCellPtr(2, 2));
    kvtest::PixelCanvas objCanvas(600, 400);
    ASSERT_EQ(objCanvas.Paint(*s_ptrSheet), 1);
    // Cell (2, 2) lies at (100, 150, 50, 75) below the 25-pixel top bar.
    const COLORREF objGrey = RGB(200, 200, 200);
    const COLORREF objWhite = RGB(255, 255, 255);
    const COLORREF objOrange = RGB(255, 200, 15);
    // Taking off the 25 pixels of the top bar, (75, 37) falls in row 0 and (25, 87) in column 0,
    // both headers. (75, 87) is cell (2, 1) and (175, 112) is cell (3, 3), both body. (125, 75)
    // lies on the top edge of the selected cell and (100, 87) on its left edge.
    objCanvas.Expect("sheet", {{75, 37, objGrey},
                               {25, 87, objGrey},
                               {75, 87, objWhite},
                               {175, 112, objWhite},
                               {125, 75, objOrange},
                               {100, 87, objOrange}});
}
