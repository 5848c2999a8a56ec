// The painter interface, the GDI painter's canvas stack, its origin and its
// native objects.

#include <gtest/gtest.h>

#include <memory>

#include "PainterCanvas.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterGDI.h"
#include "kvplatform/testing_gdi.h"
#include "kvplatform/win32.h"

using namespace KV::KvCore;
using kvcoretest::kRed;
using kvcoretest::kWhite;
using kvcoretest::PainterCanvas;

namespace {

BITMAP BitmapInfo(HBITMAP ptrBitmap)
{
    // Zeroed first, because GetObjectA leaves the structure alone when it fails; a bad handle then
    // reads as size 0 and not as stack garbage.
    BITMAP objInfo{};
    GetObjectA(ptrBitmap, sizeof(objInfo), &objInfo);
    return objInfo;
}

// Builds a canvas that is copied back one to one, as source and target rectangles are equal. It
// has no context or bitmap until a painter starts it, and the caller must release those with
// FreeMemory.
KvCanvas CanvasOver(long lngWidth, long lngHeight)
{
    KvCanvas objCanvas;
    objCanvas.m_objSourceRect = KvRectI(0, lngWidth, 0, lngHeight);
    objCanvas.m_objTargetRect = objCanvas.m_objSourceRect;
    return objCanvas;
}

} // namespace

TEST(PainterBase, DrawsNothingAndReturnsNullAndFalse)
{
    std::unique_ptr<KvPainter> ptrPainter(new KvPainter());
    KvCanvas objCanvas = CanvasOver(10, 10);
    // The canvas is passed by reference, so handles created here would show up in it; the base
    // class leaves both null.
    ptrPainter->KvStartCanvas(objCanvas);
    EXPECT_EQ(objCanvas.m_ptrMemHDC, nullptr);
    EXPECT_EQ(objCanvas.m_ptrBitmap, nullptr);
    EXPECT_EQ(ptrPainter->GetCurrHDC(), nullptr);
    EXPECT_EQ(ptrPainter->GetCurrGLDC(), nullptr);
    EXPECT_EQ(ptrPainter->GetCurrBitmap(), nullptr);
    EXPECT_FALSE(ptrPainter->KvBeginPainting());
    EXPECT_FALSE(ptrPainter->KvEndPainting());
    EXPECT_FALSE(ptrPainter->KvReset());
    KvColor objRed(255, 0, 0);
    ptrPainter->KvFillRect(0, 0, 5, 5, objRed, false);
    ptrPainter->KvEraseRect(0, 0, 5, 5, false);
    ptrPainter->KvTranslate(4, 4);
    // Neither the red fill nor the translation left a trace in the base painter's state, while the
    // GDI painter stores both.
    EXPECT_EQ(ptrPainter->Get_objBrush().m_objColor, KvColor(0, 0, 0, 255));
    EXPECT_EQ(ptrPainter->Get_ptOffset(), KvPoint3DI(0, 0, 0));
}

TEST(PainterState, StartsWithTheDefaultPenBrushAndFont)
{
    KvPainterGDI objPainter;
    KvPen objPen = objPainter.Get_objPen();
    EXPECT_EQ(objPen.m_sngWidth, 1.0f);
    EXPECT_EQ(objPen.m_objStyle, SolidLine);
    EXPECT_EQ(objPen.m_objJoinStyle, MiterJoin);
    EXPECT_EQ(objPen.m_objColor, KvColor(0, 0, 0, 255));
    KvBrush objBrush = objPainter.Get_objBrush();
    EXPECT_EQ(objBrush.m_objStyle, SolidPattern);
    EXPECT_EQ(objBrush.m_objColor, KvColor(0, 0, 0, 255));
    KvFont objFont = objPainter.Get_objFont();
    EXPECT_EQ(objFont.m_strFontFamily, L"Arial");
    EXPECT_EQ(objFont.m_intPoint, 20);
    EXPECT_EQ(objFont.m_objColor, KvColor(255, 255, 255, 255));
    EXPECT_EQ(objPainter.Get_ptrHDC(), nullptr);
    EXPECT_EQ(objPainter.Get_winID(), nullptr);
    EXPECT_EQ(objPainter.GetCurrHDC(), nullptr);
    EXPECT_EQ(objPainter.GetCurrGLDC(), nullptr);
    // The GDI painter answers true without a canvas, whereas the base class answers false.
    EXPECT_TRUE(objPainter.KvReset());

    // The stored rectangles come back as set.
    KvRectI objViewport(1, 2, 3, 4);
    objPainter.Set_objViewport(objViewport);
    // The constructor order is xMin, xMax, yMin, yMax, so the second argument comes back as xMax
    // and the third as yMin.
    EXPECT_EQ(objPainter.Get_objViewport().xMax, 2);
    EXPECT_EQ(objPainter.Get_objViewport().yMin, 3);
}

TEST(PainterCanvasStack, NestedCanvasesRestoreTheOuterContext)
{
    KvPainterGDI objPainter;
    KvCanvas objOuter = CanvasOver(40, 40);
    objPainter.KvStartCanvas(objOuter);
    HDC ptrOuterDC = objPainter.GetCurrHDC();
    ASSERT_NE(ptrOuterDC, nullptr);
    EXPECT_EQ(ptrOuterDC, objOuter.m_ptrMemHDC);
    EXPECT_EQ(objPainter.GetCurrBitmap(), objOuter.m_ptrBitmap);
    KvColor objWhite(255, 255, 255);
    // A fill outlines its rectangle in the current pen. With the default black pen the white
    // background would have a dark edge and the colour checks near it would mislead.
    KvPen objWhitePen(objWhite, SolidLine, 1.0f);
    objPainter.Set_objPen(objWhitePen);
    objPainter.KvFillRect(0, 0, 40, 40, objWhite, false);

    // The inner canvas covers 10 x 10 pixels and lands at (5, 5).
    KvCanvas objInner = CanvasOver(10, 10);
    objInner.m_ptTarget = KvPoint3DI(5, 5, 0);
    objPainter.KvStartCanvas(objInner);
    // The inner canvas remembers the context that was current when it started; this is where its
    // pixels go when it ends.
    EXPECT_EQ(objInner.m_ptrParentHDC, ptrOuterDC);
    EXPECT_EQ(objPainter.GetCurrHDC(), objInner.m_ptrMemHDC);
    EXPECT_NE(objInner.m_ptrMemHDC, ptrOuterDC);
    KvColor objRed(255, 0, 0);
    KvPen objRedPen(objRed, SolidLine, 1.0f);
    objPainter.Set_objPen(objRedPen);
    // Deliberately larger than the 10 x 10 canvas. The excess must not reach the outer canvas,
    // which the white pixel at (15, 15) confirms.
    objPainter.KvFillRect(0, 0, 20, 20, objRed, false);
    // Ending copies the inner pixels to (5, 5) of the outer canvas and makes the outer context
    // current again. Columns and rows 5 to 14 turn red.
    objPainter.KvEndCanvas();

    EXPECT_EQ(objPainter.GetCurrHDC(), ptrOuterDC);
    EXPECT_EQ(objPainter.GetCurrBitmap(), objOuter.m_ptrBitmap);
    // Plain differences: ten columns and rows are copied, not eleven.
    EXPECT_EQ(GetPixel(ptrOuterDC, 5, 5), kRed);
    EXPECT_EQ(GetPixel(ptrOuterDC, 14, 14), kRed);
    EXPECT_EQ(GetPixel(ptrOuterDC, 15, 15), kWhite);
    EXPECT_EQ(GetPixel(ptrOuterDC, 4, 4), kWhite);

    objPainter.KvEndCanvas();
    EXPECT_EQ(objPainter.GetCurrHDC(), nullptr);
    // The memory contexts outlive the canvases: their owner frees them.
    EXPECT_EQ(GetObjectType(objInner.m_ptrMemHDC), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(BitmapInfo(objInner.m_ptrBitmap).bmWidth, 10);
    // More ends than starts do nothing.
    objPainter.KvEndCanvas();
    EXPECT_EQ(objPainter.GetCurrHDC(), nullptr);
    // Ending a canvas hands nothing back to the system; the context and bitmap stay with the
    // canvas object until this call, which also resets its handles to null.
    objInner.FreeMemory();
    objOuter.FreeMemory();
    EXPECT_EQ(objOuter.m_ptrMemHDC, nullptr);
    EXPECT_EQ(objOuter.m_ptrBitmap, nullptr);
}

TEST(PainterCanvasStack, CopiesFromTheSourcePointToTheTargetPoint)
{
    KvPainterGDI objPainter;
    KvCanvas objOuter = CanvasOver(20, 20);
    objPainter.KvStartCanvas(objOuter);
    KvColor objWhite(255, 255, 255);
    KvPen objWhitePen(objWhite, SolidLine, 1.0f);
    objPainter.Set_objPen(objWhitePen);
    objPainter.KvFillRect(0, 0, 20, 20, objWhite, false);

    // A scroll-area canvas: a 30 x 30 content of which 4 x 4 pixels from
    // (10, 10) show at (2, 3).
    KvCanvas objScroll;
    objScroll.m_objSourceRect = KvRectI(0, 30, 0, 30);
    objScroll.m_objTargetRect = KvRectI(0, 4, 0, 4);
    // The source point selects the visible part of the content and the target point places it, so
    // content pixel (10, 10) lands on (2, 3) and (13, 13) on (5, 6).
    objScroll.m_ptSource = KvPoint3DI(10, 10, 0);
    objScroll.m_ptTarget = KvPoint3DI(2, 3, 0);
    objPainter.KvStartCanvas(objScroll);
    // The bitmap takes its size from the source rectangle, 30, not from the 4 pixels that are
    // shown.
    EXPECT_EQ(BitmapInfo(objScroll.m_ptrBitmap).bmWidth, 30);
    KvColor objRed(255, 0, 0);
    KvPen objRedPen(objRed, SolidLine, 1.0f);
    objPainter.Set_objPen(objRedPen);
    // The red pen outlines this white fill along rows and columns 0 and 29. Those lie outside the
    // copied block of 10 to 13, so the single red pixel drawn next is the only red that reaches
    // the outer canvas.
    objPainter.KvFillRect(0, 0, 30, 30, objWhite, false);
    objPainter.KvFillRect(10, 10, 1, 1, objRed, false);
    objPainter.KvEndCanvas();
    EXPECT_EQ(GetPixel(objOuter.m_ptrMemHDC, 2, 3), kRed);
    EXPECT_EQ(GetPixel(objOuter.m_ptrMemHDC, 3, 3), kWhite);
    EXPECT_EQ(GetPixel(objOuter.m_ptrMemHDC, 5, 6), kWhite);

    // A kept canvas reuses its context and bitmap on the next paint.
    HDC ptrKeptDC = objScroll.m_ptrMemHDC;
    HBITMAP ptrKeptBitmap = objScroll.m_ptrBitmap;
    // Starting again must not create new handles: the old ones would be overwritten in the canvas
    // and could no longer be freed.
    objPainter.KvStartCanvas(objScroll);
    EXPECT_EQ(objScroll.m_ptrMemHDC, ptrKeptDC);
    EXPECT_EQ(objScroll.m_ptrBitmap, ptrKeptBitmap);
    EXPECT_EQ(objPainter.GetCurrHDC(), ptrKeptDC);
    // Two ends for two open canvases, the scroll canvas first and then the outer one, because
    // canvases close in reverse order of starting.
    objPainter.KvEndCanvas();
    objPainter.KvEndCanvas();
    objScroll.FreeMemory();
    objOuter.FreeMemory();
}

TEST(PainterCanvasStack, ZeroSizeCanvasGetsOneMonochromePixel)
{
    KvPainterGDI objPainter;
    KvCanvas objCanvas;
    // The rectangles are left at their defaults. Drawing still gets a valid context and bitmap, so
    // a non-null bitmap does not prove that the canvas has an area.
    objPainter.KvStartCanvas(objCanvas);
    ASSERT_NE(objCanvas.m_ptrBitmap, nullptr);
    BITMAP objInfo = BitmapInfo(objCanvas.m_ptrBitmap);
    EXPECT_EQ(objInfo.bmWidth, 1);
    EXPECT_EQ(objInfo.bmHeight, 1);
    EXPECT_EQ(objInfo.bmBitsPixel, 1);
    objPainter.KvEndCanvas();
    objCanvas.FreeMemory();
}

TEST_F(PainterCanvas, TranslationMovesTheViewportOrigin)
{
    // A translation changes two things together: the viewport origin of the context and the offset
    // stored in the painter.
    m_objPainter.KvTranslate(5, 7);
    POINT objOrigin{};
    GetViewportOrgEx(m_ptrDC, &objOrigin);
    EXPECT_EQ(objOrigin.x, 5);
    EXPECT_EQ(objOrigin.y, 7);
    EXPECT_EQ(m_objPainter.Get_ptOffset(), KvPoint3DI(5, 7, 0));

    // Drawing is relative to the new origin; the add-offset flag adds the
    // offset once more.
    UseRed();
    m_objPainter.KvDrawPoint(10, 10, 1, false);
    // Without the flag the point lands at (10 + 5, 10 + 7) = (15, 17). With it the stored offset
    // is added to the coordinates too, giving (20, 24).
    m_objPainter.KvDrawPoint(10, 10, 1, true);

    // The origin goes back to zero before the marks are read, so the expected pixels count from
    // the corner of the canvas.
    m_objPainter.KvTranslate(-5, -7);
    GetViewportOrgEx(m_ptrDC, &objOrigin);
    EXPECT_EQ(objOrigin.x, 0);
    EXPECT_EQ(objOrigin.y, 0);
    EXPECT_EQ(m_objPainter.Get_ptOffset(), KvPoint3DI(0, 0, 0));
    EXPECT_EQ(Marked(), (std::set<kvcoretest::Pixel>{{14, 16}, {15, 16}, {14, 17}, {15, 17}, {19, 23}, {20, 23},
                                                     {19, 24}, {20, 24}}));
}

TEST_F(PainterCanvas, TranslationsUndoneByTheirInverses)
{
    KvPoint3DI objStart(3, 4, 1);
    m_objPainter.Set_ptOffset(objStart);
    m_objPainter.KvTranslate(10, 20);
    // The form with two arguments leaves z at 1; the point form below adds to all three
    // coordinates.
    EXPECT_EQ(m_objPainter.Get_ptOffset(), KvPoint3DI(13, 24, 1));
    m_objPainter.KvTranslate(KvPoint3DI(1, 2, 5));
    EXPECT_EQ(m_objPainter.Get_ptOffset(), KvPoint3DI(14, 26, 6));
    POINT objOrigin{};
    GetViewportOrgEx(m_ptrDC, &objOrigin);
    // The origin includes the starting (3, 4): 3 + 10 + 1 = 14 and 4 + 20 + 2 = 26. The
    // translations alone would give (11, 22), so the origin follows the whole stored offset.
    EXPECT_EQ(objOrigin.x, 14);
    EXPECT_EQ(objOrigin.y, 26);
    m_objPainter.KvTranslate(KvPoint3DI(-1, -2, -5));
    m_objPainter.KvTranslate(-10, -20);
    EXPECT_EQ(m_objPainter.Get_ptOffset(), objStart);

    // A canvas started after a translation starts at origin (0, 0).
    KvCanvas objInner = CanvasOver(5, 5);
    m_objPainter.KvStartCanvas(objInner);
    // The painter's offset is still (3, 4, 1) here, yet the new context has its own origin.
    // Content of an inner canvas is therefore placed from its own corner.
    GetViewportOrgEx(m_objPainter.GetCurrHDC(), &objOrigin);
    EXPECT_EQ(objOrigin.x, 0);
    EXPECT_EQ(objOrigin.y, 0);
    m_objPainter.KvEndCanvas();
    objInner.FreeMemory();
}

TEST_F(PainterCanvas, ColourFillAndEraseKeepTheirBrush)
{
    KvColor objRed(255, 0, 0, 255);
    m_objPainter.KvFillRect(1, 1, 4, 4, objRed, false);
    // The colour passed to the fill replaces the painter's brush and is not restored, so later
    // shapes are filled with it until another brush is set.
    KvBrush objBrush = m_objPainter.Get_objBrush();
    EXPECT_EQ(objBrush.m_objStyle, SolidPattern);
    EXPECT_EQ(objBrush.m_objColor, objRed);

    KvRectF objRect(2, 2, 8, 8);
    m_objPainter.KvEraseRect(objRect, false);
    objBrush = m_objPainter.Get_objBrush();
    EXPECT_EQ(objBrush.m_objStyle, SolidPattern);
    // Erasing likewise leaves a solid white brush behind, so a caller that needs its old brush has
    // to set it again.
    EXPECT_EQ(objBrush.m_objColor, KvColor(255, 255, 255, 255));
    // Erasing draws with the current pen around the white inside.
    EXPECT_EQ(At(2, 2), RGB(0, 0, 0));
    EXPECT_EQ(At(4, 4), kWhite);
}

// Every brush style: hatches are hatched, a linear gradient leaves the
// inside alone, and everything else - NoBrush and the dense styles too -
// fills solid.
TEST_F(PainterCanvas, BrushStylesFillAsTheirNativeBrush)
{
    struct Case {
        KvBrushStyle objStyle;
        int intRedInside; // -1: some but not all, 0: none, 1: all
    };
    const Case arrCases[] = {
        {NoBrush, 1},          {SolidPattern, 1},          {Dense1Pattern, 1},        {Dense7Pattern, 1},
        {HorzontalPattern, -1}, {VerticalPattern, -1},     {CrossPattern, -1},        {BackDiagPattern, -1},
        {ForeDiagPattern, -1}, {DiagCrossPattern, -1},     {LinearGradientPattern, 0}, {RadialGradientPattern, 1},
        {TexturePattern, 1},   {static_cast<KvBrushStyle>(99), 1},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(static_cast<int>(c.objStyle));
        Paint(kWhite);
        // The brush is red while the pen stays black, so counting red pixels measures the fill
        // alone.
        KvBrush objBrush(KvColor(255, 0, 0), c.objStyle);
        m_objPainter.Set_objBrush(objBrush);
        KvRectI objRect(0, 20, 0, 20);
        m_objPainter.KvDrawRect(objRect, false);
        int intRed = 0;
        // The rectangle covers pixels 0 to 19. Running from 1 to 18 leaves out the outline, so a
        // solid fill gives 18 * 18 = 324 red pixels.
        for (int y = 1; y < 19; ++y)
            for (int x = 1; x < 19; ++x)
                intRed += At(x, y) == kRed;
        // A hatch must lie strictly between the two extremes, since its exact number of pixels
        // depends on the pattern and is not fixed here.
        if (c.intRedInside == 1)
            EXPECT_EQ(intRed, 18 * 18);
        else if (c.intRedInside == 0)
            EXPECT_EQ(intRed, 0);
        else
            EXPECT_TRUE(intRed > 0 && intRed < 18 * 18) << intRed;
        // The outline is drawn whatever the brush.
        EXPECT_EQ(At(0, 0), RGB(0, 0, 0));
    }
}

TEST_F(PainterCanvas, PenIsSolidInItsRoundedWidth)
{
    KvPen objPen(KvColor(0, 0, 255), DashLine, 2.6f);
    m_objPainter.Set_objPen(objPen);
    m_objPainter.KvDrawLine(5, 20, 35, 20, false);
    std::vector<kvp::testing::GdiCall> arrLines = Calls("LineTo");
    ASSERT_EQ(arrLines.size(), 1u);
    // 2.6 rounds to 3. The dash style is not passed on, so the pixels along the middle of the line
    // have no gaps.
    EXPECT_EQ(arrLines[0].penWidth, 3);
    EXPECT_EQ(arrLines[0].pen, kvcoretest::kBlue);
    // No gap anywhere along a dashed pen.
    for (int x = 6; x < 34; ++x)
        EXPECT_EQ(At(x, 20), kvcoretest::kBlue) << x;
}

// Native pens and brushes are made for every operation and deleted at the
// next one, even when the canvas they were selected into is still alive;
// the font goes with the painter.
TEST(PainterNativeObjects, NestedPaintingLeavesNothingBehind)
{
    // The screen context is used once before counting, so anything its first use sets up is
    // already part of the baseline.
    ReleaseDC(nullptr, GetDC(nullptr));
    kvp::testing::GdiCensus objBefore = kvp::testing::TakeGdiCensus();
    {
        // Held through the base class, so the final reset also shows that destruction by way of
        // KvPainter reaches the GDI painter's cleanup.
        std::unique_ptr<KvPainter> ptrPainter(new KvPainterGDI());
        KvCanvas objOuter = CanvasOver(30, 30);
        KvCanvas objInner = CanvasOver(10, 10);
        // Three paints over the same two canvases: an object leaked per paint would pass a single
        // round but pile up here.
        for (int intPaint = 0; intPaint < 3; ++intPaint) {
            ptrPainter->KvStartCanvas(objOuter);
            KvRectI objRect(1, 8, 1, 8);
            ptrPainter->KvDrawRect(objRect, false);
            ptrPainter->KvStartCanvas(objInner);
            ptrPainter->KvDrawRect(objRect, false);
            ptrPainter->KvDrawText("ab", objRect, 1, false);
            ptrPainter->KvEndCanvas();
            // Drawn after the inner canvas has ended, so the painter has to return to the outer
            // context and select its pen and brush there again.
            ptrPainter->KvDrawRect(objRect, false);
            ptrPainter->KvDrawStaticText("cd", 2, 2, false);
            KvColor objFrom(0, 0, 0);
            KvColor objTo(255, 255, 255);
            ptrPainter->KvDrawRectHorizGrad(objRect, objFrom, objTo);
            ptrPainter->KvEndCanvas();
            kvp::testing::GdiCensus objDuring = kvp::testing::TakeGdiCensus();
            // One pen and one brush may remain from the last operation; the limit stays at one in
            // each round, however many shapes were drawn.
            EXPECT_LE(objDuring.pens, objBefore.pens + 1);
            EXPECT_LE(objDuring.brushes, objBefore.brushes + 1);
            // Exactly one font, because the first text creates it and later texts and canvases use
            // it again.
            EXPECT_EQ(objDuring.fonts, objBefore.fonts + 1);
        }
        // The scroll-area way: the inner canvas is kept, the outer freed.
        objOuter.FreeMemory();
        // The painter goes between the two canvases: one has already been freed and the other is
        // still alive. GDI does not properly release an object that is still selected into a
        // context, so the painter may not leave its own selected in the inner one.
        ptrPainter.reset();
        objInner.FreeMemory();
    }
    EXPECT_EQ(kvp::testing::TakeGdiCensus(), objBefore);
}

TEST(PainterNativeObjects, CopiesOwnTheirFonts)
{
    ReleaseDC(nullptr, GetDC(nullptr));
    kvp::testing::GdiCensus objBefore = kvp::testing::TakeGdiCensus();
    {
        KvPainterGDI objPainter;
        KvCanvas objCanvas = CanvasOver(40, 40);
        objPainter.KvStartCanvas(objCanvas);
        objPainter.KvDrawStaticText("x", 0, 0, false);
        // The font stays selected after the text is drawn, so the context can be asked for the
        // painter's handle.
        HGDIOBJ ptrFont = GetCurrentObject(objCanvas.m_ptrMemHDC, OBJ_FONT);
        objPainter.KvEndCanvas();

        KvPainterGDI objCopy(objPainter);
        KvPainterGDI objAssigned;
        objAssigned = objPainter;
        // The source, the copy and the assigned painter each hold a font, although only the source
        // has drawn text so far.
        EXPECT_EQ(kvp::testing::TakeGdiCensus().fonts, objBefore.fonts + 3);

        // The copy draws with a font like the source's, though the font set
        // on it since is larger.
        KvFont objBig;
        objBig.Set_intPoint(40);
        // The copy already has its native font, made at size 20, and setting a size of 40 does not
        // rebuild it. The height of 20 measured below shows which one is in use.
        objCopy.Set_objFont(objBig);
        objCopy.KvStartCanvas(objCanvas);
        objCopy.KvDrawStaticText("x", 0, 0, false);
        HGDIOBJ ptrCopyFont = GetCurrentObject(objCanvas.m_ptrMemHDC, OBJ_FONT);
        // Different handles mean that each painter can delete its font without taking it from
        // another. A shared handle would be deleted twice.
        EXPECT_NE(ptrCopyFont, ptrFont);
        TEXTMETRICA objMetrics{};
        GetTextMetricsA(objCanvas.m_ptrMemHDC, &objMetrics);
        EXPECT_EQ(objMetrics.tmHeight, 20);
        objCopy.KvEndCanvas();
        objCanvas.FreeMemory();
    }
    EXPECT_EQ(kvp::testing::TakeGdiCensus(), objBefore);
}

// The painter selects its pen and brush once while they stay in place; a
// caller that takes the context and selects its own does not keep them for
// the painter's next shapes.
TEST_F(PainterCanvas, OwnObjectsSelectedByACallerGiveWayToThePaintersOnes)
{
    UseRed();
    // This first line puts the painter's red pen and brush into the context. The foreign
    // selections below then have something to displace.
    m_objPainter.KvDrawLine(2, 5, 30, 5, false);
    HDC ptrDC = m_objPainter.GetCurrHDC();
    HPEN ptrBlue = CreatePen(PS_SOLID, 1, kvcoretest::kBlue);
    HBRUSH ptrBlueBrush = CreateSolidBrush(kvcoretest::kBlue);
    SelectObject(ptrDC, ptrBlue);
    SelectObject(ptrDC, ptrBlueBrush);
    // The painter's pen has not changed since its last line, so remembering that it was selected
    // once is not enough; what the context holds now decides.
    m_objPainter.KvDrawLine(2, 10, 30, 10, false);
    // Spans x from 5 to 15 and y from 20 to 30. Pixel (5, 20) is a corner and tests the pen, while
    // (10, 25) is inside and tests the brush.
    KV::KvCore::KvRectI objBox(5, 15, 20, 30);
    m_objPainter.KvDrawRect(objBox, false);
    EXPECT_EQ(At(10, 5), kRed);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(5, 20), kRed);
    EXPECT_EQ(At(10, 25), kRed);
    std::vector<kvp::testing::GdiCall> arrLines = Calls("LineTo");
    ASSERT_EQ(arrLines.size(), 2u);
    // The log records the pen colour at the moment of the call, which shows that the right pen was
    // in place for the second line.
    EXPECT_EQ(arrLines[1].pen, kRed);
    // Taken out again, the caller's objects can be deleted.
    EXPECT_TRUE(DeleteObject(ptrBlue));
    // Both deletions come after the painter has selected its own objects again; until then the
    // context still holds the caller's.
    EXPECT_TRUE(DeleteObject(ptrBlueBrush));
}

// A copy draws into the same canvases: drawing in turns, each painter still
// draws in its own pen.
TEST_F(PainterCanvas, APainterAndItsCopyDrawingInTurnsKeepTheirPens)
{
    UseRed();
    // The copy is made while the canvas is open, so both painters work on one context and each can
    // displace the other's pen.
    KvPainterGDI objCopy(m_objPainter);
    KvPen objBlue(KvColor(0, 0, 255), SolidLine, 1.0f);
    objCopy.Set_objPen(objBlue);
    for (int y = 2; y < 30; y += 4) {
        // The painters alternate at rows y and y + 2, with y rising by 4, so no row is drawn
        // twice. A stale pen would show as a wrong colour on its own row.
        m_objPainter.KvDrawLine(2, y, 30, y, false);
        objCopy.KvDrawLine(2, y + 2, 30, y + 2, false);
    }
    for (int y = 2; y < 30; y += 4) {
        EXPECT_EQ(At(10, y), kRed) << y;
        EXPECT_EQ(At(10, y + 2), kvcoretest::kBlue) << y;
    }
}
