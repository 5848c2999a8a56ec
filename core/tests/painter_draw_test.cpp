// Pixels and GDI calls of the GDI painter's drawing operations.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "BmpBuilder.h"
#include "PainterCanvas.h"
#include "kvcore/KvBitmap.h"
#include "kvcore/KvMath.h"
#include "kvtest/TempDir.h"

using namespace KV::KvCore;
using kvcoretest::kBlue;
using kvcoretest::kRed;
using kvcoretest::kWhite;
using kvcoretest::Pixel;

namespace {

// Adds a reader for logged polygons to the shared canvas fixture. The tests use it to compare
// exact vertices, which filled pixels alone would not pin down.
class PainterDraw : public kvcoretest::PainterCanvas {
protected:
    // The points of the one logged polygon.
    std::vector<Pixel> PolygonPoints()
    {
        std::vector<kvp::testing::GdiCall> arrPolygons = Calls("Polygon");
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a vector. The check for an empty result below therefore has to
        // guard the first element itself.
        EXPECT_EQ(arrPolygons.size(), 1u);
        std::vector<Pixel> arrPoints;
        if (arrPolygons.empty())
            return arrPoints;
        const std::vector<int>& arrArgs = arrPolygons[0].args;
        // Arguments are laid out as x, y, x, y. Testing i + 1 keeps an odd last value from being
        // read as half a pair, and avoids the unsigned wrap that size() - 1 would give for an
        // empty list.
        for (size_t i = 0; i + 1 < arrArgs.size(); i += 2)
            arrPoints.push_back({arrArgs[i], arrArgs[i + 1]});
        return arrPoints;
    }
};

} // namespace

TEST_F(PainterDraw, SmallPointFillsTheFourPixelsEndingAtIt)
{
    UseRed();
    // Zero and negative sizes are drawn just like size 1, as a block of two by two pixels whose
    // lower right pixel is the given point.
    for (int intSize : {1, 0, -3}) {
        SCOPED_TRACE(intSize);
        Paint(kWhite);
        m_objPainter.KvDrawPoint(10, 10, intSize, false);
        EXPECT_EQ(Marked(), (std::set<Pixel>{{9, 9}, {10, 9}, {9, 10}, {10, 10}}));
    }
    // The floating-point form rounds first.
    Paint(kWhite);
    // 20.5 rounds up to 21 and 19.4 down to 19, so the block covers columns 20 to 21 and rows 18
    // to 19. Truncation would have put it one column further left.
    KvPoint3DF objPoint(20.5, 19.4, 0);
    m_objPainter.KvDrawPoint(objPoint, 1.0f, false);
    EXPECT_EQ(Marked(), (std::set<Pixel>{{20, 18}, {21, 18}, {20, 19}, {21, 19}}));
}

TEST_F(PainterDraw, LargePointIsAnEllipseAroundIt)
{
    UseRed();
    m_objPainter.KvDrawPoint(10, 10, 5, false);
    KvPoint3DI objPoint(20, 20, 0);
    m_objPainter.KvDrawPoint(objPoint, 4, false);
    std::vector<kvp::testing::GdiCall> arrEllipses = Calls("Ellipse");
    ASSERT_EQ(arrEllipses.size(), 2u);
    // Half the size is taken by integer division: 10 - 5 / 2 = 8, and 8 + 5 = 13. The even size 4
    // gives 20 - 2 = 18 and 18 + 4 = 22.
    EXPECT_EQ(arrEllipses[0].args, (std::vector<int>{8, 8, 13, 13}));
    EXPECT_EQ(arrEllipses[1].args, (std::vector<int>{18, 18, 22, 22}));
    EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(PainterDraw, PointsHonourTheOffsetOnce)
{
    UseRed();
    KvPoint3DI objOffset(3, 4, 0);
    m_objPainter.Set_ptOffset(objOffset);
    KvPolylineI objPoints;
    objPoints.PushBack(KvPoint3DI(10, 10, 0));
    objPoints.PushBack(KvPoint3DI(20, 10, 0));
    m_objPainter.KvDrawPoints(objPoints, 1, true);
    // The first point becomes (10 + 3, 10 + 4) = (13, 14) and covers columns 12 to 13 and rows 13
    // to 14. If the list and the single point each added the offset, it would end at (16, 18).
    EXPECT_EQ(Marked(), (std::set<Pixel>{{12, 13}, {13, 13}, {12, 14}, {13, 14}, {22, 13}, {23, 13}, {22, 14}, {23, 14}}));
}

TEST_F(PainterDraw, HorizontalGradientRampsOverTheColumns)
{
    Paint(kBlue);
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    KvPen objPen = m_objPainter.Get_objPen();
    KvRectI objRect(0, 10, 0, 10);
    KvColor objBlack(0, 0, 0);
    KvColor objWhite(255, 255, 255);
    m_objPainter.KvDrawRectHorizGrad(objRect, objBlack, objWhite);
    // Column 5 of 10 gets 255 * 5 / 10 = 127.5, cut to 127. Column 9 gets 229.5, cut to 229, so
    // the end colour itself is not reached inside the rectangle.
    EXPECT_EQ(At(5, 5), RGB(127, 127, 127));
    EXPECT_EQ(At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(9, 9), RGB(229, 229, 229));
    // Columns 0 to 9 and rows 0 to 9 only.
    EXPECT_EQ(At(10, 5), kBlue);
    EXPECT_EQ(At(5, 10), kBlue);
    // One fill per column, which ties the number of GDI calls to the width of the rectangle.
    EXPECT_EQ(Calls("FillRect").size(), 10u);
    // The painter's own brush and pen are untouched.
    EXPECT_EQ(m_objPainter.Get_objBrush().m_objColor, KvColor(0, 0, 0, 255));
    EXPECT_EQ(m_objPainter.Get_objPen(), objPen);

    Paint(kBlue);
    // xMin equals xMax, so there are no columns to fill and no width to divide the ramp by.
    KvRectI objEmpty(4, 4, 0, 10);
    m_objPainter.KvDrawRectHorizGrad(objEmpty, objBlack, objWhite);
    EXPECT_TRUE(Marked(kBlue).empty());
}

TEST_F(PainterDraw, VerticalGradientRampsOverTheRows)
{
    Paint(kBlue);
    // Truncated corners: (0, 0)-(10, 10).
    KvRectF objRect(0.9, 0.9, 10.7, 10.7);
    KvColor objRed(255, 0, 0);
    KvColor objGreen(0, 255, 0);
    m_objPainter.KvDrawRectVertGrad(objRect, objRed, objGreen);
    // Halfway down, red has fallen to 127 and green has risen to 127; both channels are truncated.
    EXPECT_EQ(At(3, 5), RGB(127, 127, 0));
    EXPECT_EQ(At(3, 0), kRed);
    // Row 10 and, below, column 10 keep the background, because the truncated right and bottom
    // edges are exclusive.
    EXPECT_EQ(At(3, 10), kBlue);
    EXPECT_EQ(At(10, 3), kBlue);
}

TEST_F(PainterDraw, TrianglesHaveTheirCorners)
{
    struct Case {
        // Pointers to members of KvPainter can be applied to the GDI painter because it derives
        // from that class, so one loop covers the four directions.
        void (KvPainter::*fnDraw)(KvRectI&, int, bool);
        std::vector<Pixel> arrCorners;
    };
    const Case arrCases[] = {
        {&KvPainter::KvDrawTriangleUp, {{5, 2}, {2, 8}, {8, 8}}},
        {&KvPainter::KvDrawTriangleDown, {{5, 8}, {2, 2}, {8, 2}}},
        {&KvPainter::KvDrawTriangleLeft, {{2, 5}, {8, 8}, {8, 2}}},
        {&KvPainter::KvDrawTriangleRight, {{8, 5}, {2, 2}, {2, 8}}},
    };
    for (const Case& c : arrCases) {
        // Restarting the log on each pass leaves a single polygon for PolygonPoints, which expects
        // exactly one.
        kvp::testing::SetGdiCallLog(m_ptrDC, true);
        KvRectI objRect(0, 10, 0, 10);
        (m_objPainter.*c.fnDraw)(objRect, 2, false);
        EXPECT_EQ(PolygonPoints(), c.arrCorners);
    }
    // With the add-offset flag the rectangle moves first.
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    KvPoint3DI objOffset(10, 20, 0);
    m_objPainter.Set_ptOffset(objOffset);
    KvRectI objRect(0, 10, 0, 10);
    m_objPainter.KvDrawTriangleUp(objRect, 2, true);
    // The margin of 2 puts the tip at (5, 2) and the base at row 8; adding the offset (10, 20)
    // gives (15, 22) and row 28.
    EXPECT_EQ(PolygonPoints(), (std::vector<Pixel>{{15, 22}, {12, 28}, {18, 28}}));
}

TEST_F(PainterDraw, PolygonAndPolylineNeedTwoPoints)
{
    UseRed();
    KvPolylineI objPoints;
    m_objPainter.KvDrawPolygon(objPoints, OddEvenFill, false);
    m_objPainter.KvDrawPolyline(objPoints, false);
    objPoints.PushBack(KvPoint3DI(5, 5, 0));
    m_objPainter.KvDrawPolygon(objPoints, OddEvenFill, false);
    m_objPainter.KvDrawPolyline(objPoints, false);
    KvPolylineF objFloats;
    objFloats.PushBack(KvPoint3DF(5, 5, 0));
    m_objPainter.KvDrawPolygon(objFloats, WindingFill, false);
    m_objPainter.KvDrawPolyline(objFloats, false);
    EXPECT_TRUE(Marked().empty());
    // The log is checked as well as the pixels, so a call that reached GDI but happened to draw
    // nothing would still be noticed.
    EXPECT_TRUE(kvp::testing::GdiCallLog(m_ptrDC).empty());

    // Two points: a degenerate polygon, a line in the pen.
    objPoints.PushBack(KvPoint3DI(15, 5, 0));
    m_objPainter.KvDrawPolygon(objPoints, OddEvenFill, false);
    EXPECT_EQ(PolygonPoints(), (std::vector<Pixel>{{5, 5}, {15, 5}}));
    EXPECT_EQ(At(10, 5), kRed);
}

TEST_F(PainterDraw, LongPolygonIsDrawnWhole)
{
    UseRed();
    // 2000 points round a circle: far more than a fixed buffer of 500.
    KvPolylineF objPoints;
    for (int i = 0; i < 2000; ++i) {
        double dblTheta = 2 * M_PI * i / 2000;
        objPoints.PushBack(KvPoint3DF(20 + 15 * std::cos(dblTheta), 20 + 15 * std::sin(dblTheta), 0));
    }
    m_objPainter.KvDrawPolygon(objPoints, OddEvenFill, false);
    std::vector<Pixel> arrPoints = PolygonPoints();
    ASSERT_EQ(arrPoints.size(), 2000u);
    // The last point lies at 359.82 degrees, about (15.0, -0.05) from the centre, and rounds to
    // (35, 20). Comparing it shows that the tail of the list arrived intact and not just the right
    // number of points.
    EXPECT_EQ(arrPoints[1999], Pixel(20 + gRound(15 * std::cos(2 * M_PI * 1999 / 2000)),
                                     20 + gRound(15 * std::sin(2 * M_PI * 1999 / 2000))));
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(20, 34), kRed);

    // The polyline draws one segment per pair, and is not closed.
    Paint(kWhite);
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    m_objPainter.KvDrawPolyline(objPoints, false);
    // 2000 points make 1999 pairs; a closing segment would bring the count to 2000.
    EXPECT_EQ(Calls("LineTo").size(), 1999u);
    EXPECT_EQ(At(20, 20), kWhite);
    EXPECT_EQ(At(35, 20), kRed);
}

TEST_F(PainterDraw, ManyTurnPieIsDrawnWhole)
{
    UseRed();
    KvPoint3DI objCentre(20, 20, 0);
    // Three turns: 540 samples, the end point and the centre twice.
    m_objPainter.KvDrawPie(objCentre, 15, 0.0f, 1080.0f, false);
    std::vector<Pixel> arrPoints = PolygonPoints();
    // 1080 degrees in steps of 2 give 540 samples. The centre opens the list, the end point
    // follows the samples and the centre closes it: 1 + 540 + 1 + 1 = 543.
    ASSERT_EQ(arrPoints.size(), 543u);
    EXPECT_EQ(arrPoints.front(), Pixel(20, 20));
    EXPECT_EQ(arrPoints[1], Pixel(35, 20));
    EXPECT_EQ(arrPoints.back(), Pixel(20, 20));
    // Wound three times: odd, so filled under the alternate rule.
    EXPECT_EQ(At(20, 28), kRed);
    EXPECT_EQ(At(12, 15), kRed);

    // A ring sector of three turns: 2n + 4 points.
    Paint(kWhite);
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    m_objPainter.KvDrawArcPie(objCentre, 5, 15, 0.0f, 1080.0f, false);
    // With n = 540 samples the count is 2 * 540 + 4 = 1084, as both the inner and the outer arc
    // are sampled.
    EXPECT_EQ(PolygonPoints().size(), 1084u);
}

TEST_F(PainterDraw, PieSectorRunsClockwiseFromItsStart)
{
    UseRed();
    KvPoint3DI objCentre(20, 20, 0);
    // 0 to 90 degrees: from +x towards +y, the lower right quarter on screen.
    m_objPainter.KvDrawPie(objCentre, 15, 0.0f, 90.0f, false);
    // Screen y grows downwards, so (27, 27) lies right of and below the centre, inside the
    // quarter. The two white checks look into the neighbouring quarters.
    EXPECT_EQ(At(27, 27), kRed);
    EXPECT_EQ(At(27, 13), kWhite);
    EXPECT_EQ(At(13, 27), kWhite);
    std::vector<Pixel> arrPoints = PolygonPoints();
    ASSERT_EQ(arrPoints.size(), 48u);
    // 45 samples fill indices 1 to 45 after the centre at 0, so index 46 is the exact end point at
    // 90 degrees, 15 pixels below the centre.
    EXPECT_EQ(arrPoints[46], Pixel(20, 35));

    // A sweep of zero: centre, end point, centre.
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    m_objPainter.KvDrawPie(objCentre, 10, 90.0f, 0.0f, false);
    EXPECT_EQ(PolygonPoints(), (std::vector<Pixel>{{20, 20}, {20, 30}, {20, 20}}));
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    m_objPainter.KvDrawArcPie(objCentre, 5, 10, 0.0f, -30.0f, false);
    // A negative sweep takes no samples, so 2n + 4 leaves four points. The outer end at -30
    // degrees is (20 + 8.66, 20 - 5), which rounds to (29, 15).
    EXPECT_EQ(PolygonPoints(), (std::vector<Pixel>{{25, 20}, {30, 20}, {29, 15}, {25, 20}}));

    // Angles that are not numbers draw nothing and end.
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    // Stepping towards an infinite end angle would not finish, and NaN fails every ordered
    // comparison, so such angles must be turned away before the sampling starts.
    m_objPainter.KvDrawPie(objCentre, 10, 0.0f, INFINITY, false);
    m_objPainter.KvDrawArcPie(objCentre, 5, 10, NAN, 10.0f, false);
    EXPECT_TRUE(kvp::testing::GdiCallLog(m_ptrDC).empty());
}

TEST_F(PainterDraw, PieWithOffsetMovesItsCentre)
{
    UseRed();
    KvPoint3DI objOffset(10, 10, 0);
    m_objPainter.Set_ptOffset(objOffset);
    KvPoint3DI objCentre(10, 10, 0);
    m_objPainter.KvDrawPie(objCentre, 8, 0.0f, 360.0f, true);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(10, 10), kWhite);
    // The polygon starts at the moved centre, (10 + 10, 10 + 10), so the offset is already in the
    // vertices handed to GDI.
    EXPECT_EQ(PolygonPoints().front(), Pixel(20, 20));
}

TEST_F(PainterDraw, RectanglesAndFramesKeepToGdiEdges)
{
    UseRed();
    KvRectI objRect(2, 10, 2, 10);
    m_objPainter.KvDrawFrame(objRect, false);
    // Every corner, the inside left alone.
    for (Pixel p : {Pixel{2, 2}, Pixel{10, 2}, Pixel{10, 10}, Pixel{2, 10}})
        EXPECT_EQ(At(p.first, p.second), kRed);
    EXPECT_EQ(At(5, 5), kWhite);
    // The frame is four separate lines, and its corner (10, 10) is painted. The filled rectangle
    // below leaves that same corner white.
    EXPECT_EQ(Calls("LineTo").size(), 4u);

    Paint(kWhite);
    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    m_objPainter.KvDrawRect(objRect, false);
    m_objPainter.KvFillRect(20, 20, 5, 6, false);
    // The floating-point rectangle takes left, top, right, bottom, while KvRectI takes xMin, xMax,
    // yMin, yMax. Swapping the two orders compiles but moves the shape.
    KvRectF objFloat(29.5, 2.4, 35.5, 8.6);
    m_objPainter.KvFillRect(objFloat, false);
    std::vector<kvp::testing::GdiCall> arrRects = Calls("Rectangle");
    ASSERT_EQ(arrRects.size(), 3u);
    EXPECT_EQ(arrRects[0].args, (std::vector<int>{2, 2, 10, 10}));
    // This form takes a width and a height: 20 + 5 = 25 and 20 + 6 = 26 become the right and
    // bottom edges.
    EXPECT_EQ(arrRects[1].args, (std::vector<int>{20, 20, 25, 26}));
    EXPECT_EQ(arrRects[2].args, (std::vector<int>{30, 2, 36, 9}));
    // Right and bottom edges exclusive.
    EXPECT_EQ(At(9, 9), kRed);
    EXPECT_EQ(At(10, 10), kWhite);

    kvp::testing::SetGdiCallLog(m_ptrDC, true);
    KvRectF objRounded(2.0, 2.0, 20.0, 20.0);
    m_objPainter.KvDrawRoundedRect(objRounded, 4.5f, false);
    std::vector<kvp::testing::GdiCall> arrRounded = Calls("RoundRect");
    ASSERT_EQ(arrRounded.size(), 1u);
    // The radius 4.5 rounds to 5 and is passed as both the width and the height of the corner
    // ellipse.
    EXPECT_EQ(arrRounded[0].args, (std::vector<int>{2, 2, 20, 20, 5, 5}));
}

TEST_F(PainterDraw, LinesEllipsesAndCirclesTakeTheOffsetWhenAsked)
{
    UseRed();
    KvPoint3DI objOffset(1, 2, 0);
    m_objPainter.Set_ptOffset(objOffset);
    KvLineF objLine(KvPoint3DF(3.5, 4.4, 0), KvPoint3DF(9, 9, 0));
    m_objPainter.KvDrawLine(objLine, true);
    KvRectI objRect(10, 20, 10, 16);
    m_objPainter.KvDrawEllipse(objRect, true);
    KvPoint3DI objCentre(30, 30, 0);
    m_objPainter.KvDrawCircle(objCentre, 4, false);
    std::vector<kvp::testing::GdiCall> arrMoves = Calls("MoveToEx");
    ASSERT_EQ(arrMoves.size(), 1u);
    // The start (3.5, 4.4) with offset (1, 2) arrives as (5, 6), rounded and moved.
    EXPECT_EQ(arrMoves[0].args, (std::vector<int>{5, 6}));
    EXPECT_EQ(Calls("LineTo")[0].args, (std::vector<int>{10, 11}));
    std::vector<kvp::testing::GdiCall> arrEllipses = Calls("Ellipse");
    ASSERT_EQ(arrEllipses.size(), 2u);
    EXPECT_EQ(arrEllipses[0].args, (std::vector<int>{11, 12, 21, 18}));
    // Drawn without the flag, the circle ignores the stored offset: 30 - 4 = 26 and 30 + 4 = 34.
    EXPECT_EQ(arrEllipses[1].args, (std::vector<int>{26, 26, 34, 34}));
}

TEST_F(PainterDraw, BitmapDrawsItselfAtItsOwnRectangle)
{
    kvtest::TempDir objDir;
    // 2 x 2, all red, rows padded to four bytes.
    kvcoretest::BmpSpec s;
    s.lngWidth = 2;
    s.lngHeight = 2;
    // Each pixel is stored as blue, green, red. Two pixels take six bytes, so two zero bytes pad
    // each row to eight.
    s.arrPixels = {0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
    ASSERT_TRUE(kvcoretest::WriteFile(objDir.file("red.bmp"), kvcoretest::MakeBmp(s)));
    KvBitmap objBitmap;
    objBitmap.m_strFileName = objDir.file("red.bmp");
    objBitmap.Load();
    ASSERT_TRUE(objBitmap.IsLoaded());
    // Set after loading; xMin 6 and yMin 3 place the upper left pixel, so the image covers columns
    // 6 to 7 and rows 3 to 4.
    objBitmap.m_objRect = KvRectI(6, 7, 3, 4);
    // The rectangle argument is not used.
    KvRectI objElsewhere(20, 30, 20, 30);
    m_objPainter.KvDrawBitmap(objElsewhere, objBitmap, false);
    EXPECT_EQ(Marked(), (std::set<Pixel>{{6, 3}, {7, 3}, {6, 4}, {7, 4}}));

    // Pixmaps draw nothing.
    Paint(kWhite);
    KvPixmap objPixmap;
    KvPoint3DI objAt(1, 1, 0);
    m_objPainter.KvDrawPixmap(objAt, objPixmap, false);
    m_objPainter.KvDrawTiledPixmap(objElsewhere, objPixmap, false);
    EXPECT_TRUE(Marked().empty());
}

TEST(PainterOutsideCanvas, DrawingLeavesNoMarkAndBrushChangesStay)
{
    KvPainterGDI objPainter;
    KvColor objRed(255, 0, 0);
    // The colour form stores its brush even with no canvas open, so the red is still set after the
    // pie and text calls, none of which has a context to draw into.
    objPainter.KvFillRect(0, 0, 5, 5, objRed, false);
    KvPoint3DI objCentre(5, 5, 0);
    objPainter.KvDrawPie(objCentre, 4, 0.0f, 45.0f, false);
    objPainter.KvDrawText("x", objCentre, false);
    EXPECT_EQ(objPainter.GetCurrHDC(), nullptr);
    EXPECT_EQ(objPainter.Get_objBrush().m_objColor, objRed);
}
