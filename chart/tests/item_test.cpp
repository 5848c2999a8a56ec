/*
 * Checks the marker symbols and the plot item base class through what they paint, store and
 * reload. The symbol tests go through DrawSymbol, which paints a fresh symbol into a
 * RecordingPainter and hands back the recorded calls; Line then reduces a call to its coordinates
 * so that a figure can be compared as text. The item tests use BareItem to reach the behaviour of
 * KvPlotItem alone, and the archive tests send it through an element tree or XML text into a
 * second item. The tests share no objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordingPainter.h"
#include "XmlRoundTrip.h"
#include "kelbase/KelElement.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/KvPlotSymbol.h"

using namespace KV::KvChart;
using KV::KvCore::KvColor;
using KV::KvCore::KvPoint3DI;
using kvcharttest::ChartCall;
using kvcharttest::RecordingPainter;

namespace {

// The Draw here paints nothing and reports success, so whatever a test observes on this class
// comes from KvPlotItem itself. It sets no type name of its own either, which is why "KvObject"
// shows through below.
class BareItem : public KvPlotItem {
public:
    int Draw(KV::KvCore::KvPainter*) override { return 1; }
};

// Returns the calls by value, so they outlive the painter. The EXPECT on the result of Draw
// applies to whatever type is passed, including values outside the named shapes: these must report
// 1 as well.
std::vector<ChartCall> DrawSymbol(KvSymbolType objType, int intSize, KvPoint3DI objAt = KvPoint3DI(50, 40, 0))
{
    KvPlotSymbol objSymbol;
    objSymbol.Set_objSymType(objType);
    objSymbol.Set_intSize(intSize);
    objSymbol.Set_objCanvasPos(objAt);
    RecordingPainter objPainter;
    EXPECT_EQ(objSymbol.Draw(&objPainter), 1);
    return objPainter.m_arrCalls;
}

// Keeps the order of the end points, so a stroke drawn from the other end compares as different.
// For filled shapes the two points are opposite corners of the marker box.
std::string Line(const ChartCall& objCall)
{
    return std::to_string(objCall.x0) + "," + std::to_string(objCall.y0) + "-" + std::to_string(objCall.x1) + "," +
           std::to_string(objCall.y1);
}

} // namespace

TEST(Symbol, HalfSizeRoundsHalvesAwayFromZero)
{
    // Half of 5 is 2.5 and becomes 3, half of 1 is 0.5 and becomes 1. Truncation would give 2 and
    // 0, and so would rounding halves to even; size 7 separates truncation (3) from the expected
    // 4.
    const struct {
        int intSize;
        long lngHalf;
    } arrCases[] = {{0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 3}, {7, 4}};
    for (const auto& objCase : arrCases) {
        const std::vector<ChartCall> arrCalls = DrawSymbol(SymbolPlus, objCase.intSize);
        // Stops the test before the two strokes are indexed below.
        ASSERT_EQ(arrCalls.size(), 2u);
        // A stroke reaches one half size to both sides of the centre, so an odd size spans more
        // than its nominal value: size 5 gives 2 * 3 = 6.
        EXPECT_EQ(arrCalls[0].x1 - arrCalls[0].x0, 2 * objCase.lngHalf) << objCase.intSize;
        EXPECT_EQ(arrCalls[1].y1 - arrCalls[1].y0, 2 * objCase.lngHalf) << objCase.intSize;
    }
}

TEST(Symbol, EachShapeDrawsItsFigureInTheMarkerBox)
{
    // Size 4: h = 2 around (50, 40).
    std::vector<ChartCall> arrCalls = DrawSymbol(SymbolPlus, 4);
    EXPECT_EQ(Line(arrCalls[0]), "48,40-52,40");
    EXPECT_EQ(Line(arrCalls[1]), "50,38-50,42");
    arrCalls = DrawSymbol(SymbolCross, 4);
    ASSERT_EQ(arrCalls.size(), 2u);
    EXPECT_EQ(Line(arrCalls[0]), "48,38-52,42");
    EXPECT_EQ(Line(arrCalls[1]), "52,38-48,42");
    arrCalls = DrawSymbol(SymbolStar, 4);
    ASSERT_EQ(arrCalls.size(), 4u);
    // A star is the plus followed by the cross. The first stroke matches the first of the plus and
    // the last matches the second of the cross, which pins the order of the two figures.
    EXPECT_EQ(Line(arrCalls[0]), "48,40-52,40");
    EXPECT_EQ(Line(arrCalls[3]), "52,38-48,42");
    arrCalls = DrawSymbol(SymbolTriangleUp, 4);
    ASSERT_EQ(arrCalls.size(), 1u);
    EXPECT_EQ(arrCalls[0].strOp, "TriangleUp");
    EXPECT_EQ(Line(arrCalls[0]), "48,38-52,42");
    EXPECT_EQ(arrCalls[0].intArg, 0);
    arrCalls = DrawSymbol(SymbolSquare, 4);
    ASSERT_EQ(arrCalls.size(), 1u);
    EXPECT_EQ(arrCalls[0].strOp, "FillRect");
    EXPECT_EQ(Line(arrCalls[0]), "48,38-52,42");
    arrCalls = DrawSymbol(SymbolDiamond, 4);
    ASSERT_EQ(arrCalls.size(), 1u);
    // The outline runs through the four box midpoints and repeats (50,38) at the end to close
    // itself, hence five points for four corners.
    EXPECT_EQ(arrCalls[0].strText, "(50,38)(52,40)(50,42)(48,40)(50,38)");
    // Size 0 collapses the strokes to the centre.
    arrCalls = DrawSymbol(SymbolStar, 0);
    for (const ChartCall& objCall : arrCalls)
        EXPECT_EQ(Line(objCall), "50,40-50,40");
}

TEST(Symbol, PointsForThePointTypeAndUnknownTypes)
{
    // 9 and -1 stand for values that no shape claims; they fall back to the same single point as
    // type 0 instead of drawing nothing.
    for (int intType : {0, 9, -1}) {
        const std::vector<ChartCall> arrCalls = DrawSymbol(static_cast<KvSymbolType>(intType), 7);
        ASSERT_EQ(arrCalls.size(), 1u) << intType;
        EXPECT_EQ(arrCalls[0].strOp, "Point");
        // The size reaches the point call whole: 7 stays 7, while the stroke shapes would turn it
        // into a half size of 4.
        EXPECT_EQ(arrCalls[0].intArg, 7);
        EXPECT_EQ(arrCalls[0].x0, 50);
    }
    KvPlotSymbol objSymbol;
    // Without a painter Draw reports 0, in contrast to the 1 that DrawSymbol expects.
    EXPECT_EQ(objSymbol.Draw(nullptr), 0);
}

TEST(Symbol, CopiesAreNewObjectsAssignmentsKeepTheTarget)
{
    KvPlotSymbol objSource;
    objSource.Set_intSize(9);
    objSource.Set_objSymType(SymbolDiamond);
    objSource.Set_objCanvasPos(KvPoint3DI(3, 4, 0));
    KvPlotSymbol objCopy(objSource);
    // The identity is the one thing a copy must not take over; size and position follow the
    // source.
    EXPECT_FALSE(objCopy.Get_objGUID() == objSource.Get_objGUID());
    EXPECT_EQ(objCopy.Get_intSize(), 9);
    EXPECT_EQ(objCopy.Get_objCanvasPos(), KvPoint3DI(3, 4, 0));
    KvPlotSymbol objTarget;
    // Held by value, so the comparison after the assignment is against the identity from before
    // it.
    const KEL::KelGUID128 objTargetID = objTarget.Get_objGUID();
    objTarget = objSource;
    EXPECT_TRUE(objTarget.Get_objGUID() == objTargetID);
    EXPECT_EQ(objTarget.Get_objSymType(), SymbolDiamond);
}

TEST(PlotItem, BaseBoundsAreAlwaysEmpty)
{
    BareItem objItem;
    EXPECT_EQ(objItem.Get_strType(), "KvObject");
    for (int i = 0; i < 3; ++i) {
        const KV::KvCore::KvRectI& objModel = objItem.BoundingModelRect();
        EXPECT_TRUE(objModel.xMin == 0 && objModel.xMax == 0 && objModel.yMin == 0 && objModel.yMax == 0);
        // This overload hands out a writable reference, so the item has to reset the rectangle on
        // each call. The 7 written at the end of one pass would otherwise show up in the next.
        KV::KvCore::KvRectI& objCanvas = objItem.BoundingCanvasRect();
        EXPECT_EQ(objCanvas.xMax, 0);
        objCanvas.xMax = 7;  // a caller's change does not stick
    }
    // Catches the write of the last pass, which no further pass would read.
    EXPECT_EQ(objItem.BoundingCanvasRect().xMax, 0);
}

TEST(PlotItem, ShowAndHideLeaveTheModifiedFlag)
{
    BareItem objItem;
    // Starts from a cleared flag, so that a set flag can come only from the calls that follow.
    objItem.SetModified(false);
    objItem.Hide();
    EXPECT_FALSE(objItem.Get_blnVisible());
    EXPECT_FALSE(objItem.IsModified());
    // Counterpart to Hide: an ordinary setter does raise the flag, which shows that the check
    // above was not passing on a dead flag.
    objItem.Set_intZOrder(2);
    EXPECT_TRUE(objItem.IsModified());
}

TEST(PlotItemArchive, PresentationAndSymbolSurviveXmlText)
{
    BareItem objSaved;
    objSaved.Set_strName("Curve One");
    objSaved.Set_strText("Pressure");
    objSaved.Set_objForeColor(KvColor(255, 0, 0, 255));
    objSaved.Set_objBackColor(KvColor(0, 0, 255, 128));
    objSaved.Set_objPos(KvPoint3DI(5, 6, 7));
    objSaved.Set_blnVisible(false);
    objSaved.Set_intZOrder(3);
    objSaved.Set_strPlotXSeries("time");
    objSaved.Set_strPlotYSeries("bar");
    KvPlotSymbol objSymbol;
    objSymbol.Set_intSize(10);
    objSymbol.Set_objSymType(SymbolDiamond);
    objSaved.Set_objSymbol(objSymbol);
    // Any non-null address will do. A raw pointer means nothing in a file, so the loaded item is
    // expected to hold null afterwards.
    int intAxisDummy = 0;
    objSaved.Set_ptrObj(&intAxisDummy);

    BareItem objLoaded;
    EXPECT_EQ(kvcharttest::RoundTrip(objSaved, objLoaded, "item"), 1);
    EXPECT_EQ(objLoaded.Get_strName(), "Curve One");
    EXPECT_EQ(objLoaded.Get_strText(), "Pressure");
    EXPECT_EQ(objLoaded.Get_objForeColor(), KvColor(255, 0, 0, 255));
    EXPECT_EQ(objLoaded.Get_objBackColor(), KvColor(0, 0, 255, 128));
    EXPECT_EQ(objLoaded.Get_objPos(), KvPoint3DI(5, 6, 7));
    EXPECT_FALSE(objLoaded.Get_blnVisible());
    EXPECT_EQ(objLoaded.Get_intZOrder(), 3);
    EXPECT_EQ(objLoaded.Get_strPlotXSeries(), "time");
    EXPECT_EQ(objLoaded.Get_strPlotYSeries(), "bar");
    EXPECT_EQ(objLoaded.Get_objSymbol().Get_intSize(), 10);
    EXPECT_EQ(objLoaded.Get_objSymbol().Get_objSymType(), SymbolDiamond);
    EXPECT_EQ(objLoaded.Get_ptrObj(), nullptr);
}

TEST(PlotItemArchive, SymbolsOfOlderFilesKeepTheirDefaults)
{
    BareItem objSaved;
    KvPlotSymbol objSymbol;
    objSymbol.Set_intSize(10);
    objSaved.Set_objSymbol(objSymbol);
    KEL::KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "item", true), 1);
    KEL::KelElement* ptrSymbol = objElement.GetSubElement(std::string("m_objSymbol"));
    ASSERT_NE(ptrSymbol, nullptr);
    EXPECT_EQ(ptrSymbol->GetSubElement(std::string("m_intSize"))->Get_strValue(), "10");
    // Removing both entries leaves a symbol element that exists but lacks these fields. Load must
    // still succeed and keep the values a fresh symbol starts with, 5 and SymbolPoint, rather than
    // the saved 10.
    ptrSymbol->DeleteSubElement(std::string("m_intSize"));
    ptrSymbol->DeleteSubElement(std::string("m_objSymType"));
    BareItem objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "item"), 1);
    EXPECT_EQ(objLoaded.Get_objSymbol().Get_intSize(), 5);
    EXPECT_EQ(objLoaded.Get_objSymbol().Get_objSymType(), SymbolPoint);
    EXPECT_EQ(objSaved.Save(nullptr, "item", true), 0);
    EXPECT_EQ(objLoaded.Load(nullptr, "item"), 0);
}
