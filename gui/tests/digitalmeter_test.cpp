// The seven-segment digit and the digital meter: segment geometry, the
// segments of each character, the row's right-aligned text, rebuilds that
// keep the value, and the digits' ownership.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kvtest/RecordingPainter.h"
#include "kvgui/KvDigit.h"
#include "kvgui/KvDigitalMeter.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvtest::RecordingPainter;
using kvtest::PaintCall;
using Points = kvtest::RecordingPainter::Points;

namespace {

// A digit whose character and segments the test can reach.
class OpenDigit : public KvDigit {
public:
    using KvDigit::KvDigit;
    // Writes the protected member directly, so the test can pick a character without a meter. The
    // segment polygons do not depend on it: RowText reads them from a digit whose character was
    // never set.
    void SetChar(char chrDigit) { m_chrDigit = chrDigit; }
    char Char() const { return m_chrDigit; }
    // Copies polygon i, from 0 to 6, into a plain vector of points, so that two segments compare
    // with == point by point and in the same order.
    Points Segment(int i)
    {
        Points arrPoints;
        for (unsigned int j = 0; j < m_arrSegments[i].Size(); ++j)
            arrPoints.emplace_back(m_arrSegments[i].At(j).x, m_arrSegments[i].At(j).y);
        return arrPoints;
    }
    // The order is width, height, thickness, bevel; the expected lists in the geometry test rely
    // on it.
    std::vector<int> Sizes() const { return {m_intWidth, m_intHeight, m_intThickness, m_intBevel}; }
    float Ratio() const { return m_sngBevelRatio; }
};

// The characters a recorded row shows: per digit frame (a rectangle), the
// segments its polygons match, decoded through a digit of the same frame.
std::string RowText(const RecordingPainter& objPainter)
{
    // The index is the digit and the text lists its lit segments: 0 top, 1 upper left, 2 middle, 3
    // lower left, 4 bottom, 5 upper right, 6 lower right. The blank in the first entry is stripped
    // before comparing.
    const char* const arrLit[] = {"0134 56", "56", "02345", "02456", "1256", "01246", "012346", "056", "0123456",
                                  "012456"};
    std::string strOut;
    std::vector<PaintCall> arrCalls = objPainter.m_arrCalls;
    for (size_t i = 0; i < arrCalls.size(); ++i) {
        // Each rectangle opens a new digit. The polygons that follow it belong to that digit until
        // a call of another kind ends the run.
        if (arrCalls[i].strOp != "DrawRect")
            continue;
        OpenDigit objProbe;
        // The probe gets the recorded rectangle as its own frame. Equal frames give equal integer
        // points, so segments can be matched exactly, without a tolerance.
        objProbe.Set_objFrame(KvRectI(arrCalls[i].lngXMin, arrCalls[i].lngXMax, arrCalls[i].lngYMin,
                                      arrCalls[i].lngYMax));
        std::string strLit;
        // For a polygon call, intArg is the index of its points in m_arrPolygons.
        for (size_t j = i + 1; j < arrCalls.size() && arrCalls[j].strOp == "Polygon"; ++j)
            for (int s = 0; s < 7; ++s)
                if (objProbe.Segment(s) == objPainter.m_arrPolygons[arrCalls[j].intArg])
                    strLit += static_cast<char>('0' + s);
        // The question mark survives when the lit segments form neither a blank, a dash nor a
        // digit, so a wrong pattern shows up in the compared text.
        char chrShown = '?';
        if (strLit.empty())
            chrShown = ' ';
        else if (strLit == "2")
            chrShown = '-';
        std::string strSorted = strLit;
        // Segments are painted in an order that differs by character. A 2 is recorded as 05234 and
        // sorts to 02345, which equals entry 2 of the table.
        std::sort(strSorted.begin(), strSorted.end());
        for (int d = 0; d < 10; ++d) {
            std::string strWant = arrLit[d];
            strWant.erase(std::remove(strWant.begin(), strWant.end(), ' '), strWant.end());
            std::sort(strWant.begin(), strWant.end());
            if (strSorted == strWant)
                chrShown = static_cast<char>('0' + d);
        }
        strOut += chrShown;
    }
    return strOut;
}

// Paints into a fresh recorder each time, so calls from an earlier paint cannot add digits to the
// text.
std::string Shown(KvDigitalMeter& objMeter)
{
    RecordingPainter objPainter;
    objMeter.OnPaint(&objPainter);
    return RowText(objPainter);
}

} // namespace

TEST(DigitTest, A30By50FrameGivesTheSevenHexagons)
{
    OpenDigit objDigit;
    // These are the sizes before any frame has been set.
    EXPECT_EQ(objDigit.Sizes(), (std::vector<int>{20, 40, 4, 2}));
    EXPECT_EQ(objDigit.Get_strType(), "KvFrame");
    // Frame bounds are inclusive: 10 to 39 is 30 pixels and 20 to 69 is 50. Width and height are
    // each 5 less, which gives 25 and 45.
    objDigit.Set_objFrame(KvRectI(10, 39, 20, 69));
    // W 25, H 45, t 5, b 3 (2.5 rounds away from zero), k 0.6, c 3.
    EXPECT_EQ(objDigit.Sizes(), (std::vector<int>{25, 45, 5, 3}));
    EXPECT_FLOAT_EQ(objDigit.Ratio(), 0.6f);
    // The points must match in order as well as in value, because RowText and the character test
    // compare whole point lists.
    const Points arrExpected[7] = {
        {{19, 20}, {26, 20}, {29, 23}, {27, 25}, {18, 25}, {16, 23}},
        {{10, 29}, {10, 37}, {12, 39}, {15, 37}, {15, 28}, {13, 26}},
        {{18, 40}, {27, 40}, {29, 42}, {27, 45}, {18, 45}, {15, 42}},
        {{10, 56}, {10, 48}, {12, 45}, {15, 48}, {15, 57}, {13, 59}},
        {{18, 60}, {27, 60}, {29, 62}, {26, 65}, {19, 65}, {16, 62}},
        {{35, 29}, {35, 37}, {32, 39}, {30, 37}, {30, 28}, {32, 26}},
        {{35, 56}, {35, 48}, {32, 45}, {30, 48}, {30, 57}, {32, 59}},
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(objDigit.Segment(i), arrExpected[i]) << "segment " << i;

    // Smaller than 15 x 15: still 10 x 10.
    objDigit.Set_objFrame(KvRectI(0, 8, 0, 3));
    EXPECT_EQ(objDigit.Sizes(), (std::vector<int>{10, 10, 2, 2}));
}

// Checks each character twice: by the polygons recorded, then by the pixels at the centre of each
// segment.
TEST(DigitTest, EachCharacterLightsItsSegmentsInTheForeBrush)
{
    struct Case {
        char chrDigit;
        // Listed in painting order, not sorted, since the vector comparison below is sensitive to
        // order.
        std::vector<int> arrSegments;
    };
    // The last two cases, the NUL character and a letter, light no segment and leave just the
    // background.
    const Case arrCases[] = {
        {'0', {0, 1, 3, 4, 5, 6}}, {'1', {5, 6}},          {'2', {0, 5, 2, 3, 4}},       {'3', {0, 5, 2, 6, 4}},
        {'4', {1, 5, 2, 6}},       {'5', {0, 1, 2, 6, 4}}, {'6', {0, 1, 2, 3, 6, 4}},    {'7', {0, 5, 6}},
        {'8', {0, 1, 2, 3, 4, 5, 6}}, {'9', {0, 1, 2, 4, 5, 6}}, {'-', {2}}, {0, {}}, {'a', {}},
    };
    // A 60 x 100 digit at (10, 20): W 55, H 95, t 11; centres of the segments.
    const int arrCentres[7][2] = {{37, 25}, {15, 43}, {37, 67}, {15, 91}, {37, 109}, {60, 43}, {60, 91}};
    for (const Case& objCase : arrCases) {
        OpenDigit objDigit;
        objDigit.Set_objFrame(KvRectI(10, 69, 20, 119));
        objDigit.Set_objForeBrush(KvBrush(KvColor(255, 0, 0, 255), SolidPattern));
        objDigit.Set_objBackBrush(KvBrush(KvColor(0, 64, 0, 255), SolidPattern));
        objDigit.SetChar(objCase.chrDigit);

        RecordingPainter objPainter;
        ASSERT_EQ(objDigit.OnPaint(&objPainter), 1);
        std::vector<PaintCall> arrRects = objPainter.Calls("DrawRect");
        // An ASSERT, because the next line indexes the first rectangle.
        ASSERT_EQ(arrRects.size(), 1u);
        EXPECT_EQ(arrRects[0].ulngBrush, KvColor(0, 64, 0, 255).ToLongRGB());
        std::vector<int> arrDrawn;
        for (const Points& arrPolygon : objPainter.m_arrPolygons)
            for (int s = 0; s < 7; ++s)
                if (objDigit.Segment(s) == arrPolygon)
                    arrDrawn.push_back(s);
        EXPECT_EQ(arrDrawn, objCase.arrSegments) << "character " << static_cast<int>(objCase.chrDigit);

        kvtest::PixelCanvas objCanvas(80, 130);
        ASSERT_EQ(objCanvas.Paint(objDigit), 1);
        std::vector<kvtest::PixelProbe> arrProbes;
        // Unlit segments are probed too and must show the back colour, so an extra lit segment
        // fails as surely as a missing one.
        for (int s = 0; s < 7; ++s) {
            bool blnLit = false;
            for (int intLit : objCase.arrSegments)
                blnLit = blnLit || intLit == s;
            arrProbes.push_back({arrCentres[s][0], arrCentres[s][1], blnLit ? RGB(255, 0, 0) : RGB(0, 64, 0)});
        }
        // The character is promoted to int, so the label shows its code, 48 for '0'. That keeps
        // the NUL case readable.
        objCanvas.Expect(std::string("character ") + std::to_string(objCase.chrDigit), arrProbes);
    }
}

TEST(DigitTest, AssignmentTakesTheCharacterAndTheFrameOnly)
{
    OpenDigit objSource;
    objSource.Set_objFrame(KvRectI(10, 39, 20, 69));
    objSource.SetChar('7');
    objSource.Set_objBackBrush(KvBrush(KvColor(1, 2, 3, 255), SolidPattern));
    OpenDigit objTarget;
    // Assignment leaves the target's brush at its default grey of 200, while the copy constructor
    // below takes the source's brush as well.
    objTarget = objSource;
    EXPECT_EQ(objTarget.Char(), '7');
    EXPECT_EQ(objTarget.Segment(0), objSource.Segment(0));
    EXPECT_EQ(objTarget.Get_objBackBrush().Get_objColor().ToLongRGB(), KvColor(200, 200, 200, 255).ToLongRGB());
    OpenDigit objCopy(objSource);
    EXPECT_EQ(objCopy.Get_objBackBrush().Get_objColor().ToLongRGB(), KvColor(1, 2, 3, 255).ToLongRGB());
    EXPECT_EQ(objCopy.Segment(6), objSource.Segment(6));

    RecordingPainter objPainter;
    // A hidden digit returns 0 and records no call, not even its background rectangle.
    objSource.SetVisible(false);
    EXPECT_EQ(objSource.OnPaint(&objPainter), 0);
    EXPECT_EQ(objSource.OnPaint(nullptr), 0);
    EXPECT_TRUE(objPainter.m_arrCalls.empty());
}

TEST(DigitalMeterTest, TheValueIsShownRightAlignedAndCutOnTheLeft)
{
    struct Case {
        int intDigits;
        int intValue;
        std::string strShown;
    };
    // The text is cut from the left, sign included: INT_MIN has 11 characters, so ten digits drop
    // the minus, and -7 in one digit shows 7. -42 fills three digits exactly.
    const Case arrCases[] = {
        {5, 42, "   42"},    {5, 123456, "23456"}, {5, -7, "   -7"},   {5, 0, "    0"},
        {10, INT_MIN, "2147483648"}, {3, -42, "-42"}, {1, -7, "7"}, {10, INT_MAX, "2147483647"},
    };
    for (const Case& objCase : arrCases) {
        KvDigitalMeter objMeter;
        objMeter.Set_objFrame(KvRectI(0, 299, 0, 59));
        objMeter.Set_intNumDigits(objCase.intDigits);
        objMeter.Set_intValue(objCase.intValue);
        EXPECT_EQ(Shown(objMeter), objCase.strShown) << objCase.intValue;
        // Cutting affects the display alone; the meter still returns the full value.
        EXPECT_EQ(objMeter.Get_intValue(), objCase.intValue);
    }
}

TEST(DigitalMeterTest, DigitsShareTheFrameAndCountsOutsideOneToTenAreIgnored)
{
    KvDigitalMeter objMeter;
    EXPECT_EQ(objMeter.Get_intValue(), 0);
    EXPECT_EQ(objMeter.Get_strType(), "KvFrame");
    // A new meter has five digits and stays blank although its value reads 0. A zero appears once
    // it has been set.
    EXPECT_EQ(Shown(objMeter), "     ");
    objMeter.Set_objFrame(KvRectI(0, 99, 0, 49));
    objMeter.Set_intNumDigits(3);
    RecordingPainter objPainter;
    KvPen objPen(KvColor(1, 2, 3), KV::KvCore::DashLine, 3.0f);
    KvBrush objBrush(KvColor(4, 5, 6), KV::KvCore::SolidPattern);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    ASSERT_EQ(objMeter.OnPaint(&objPainter), 1);
    std::vector<std::vector<long>> arrFrames;
    for (const PaintCall& objCall : objPainter.Calls("DrawRect"))
        arrFrames.push_back({objCall.lngXMin, objCall.lngXMax, objCall.lngYMin, objCall.lngYMax});
    // The 100 pixels are split in three at 33 and 66, rounded down. Neighbours share their edge
    // column, and the last digit ends at 100, one past the frame's 99.
    EXPECT_EQ(arrFrames, (std::vector<std::vector<long>>{{0, 33, 0, 49}, {33, 66, 0, 49}, {66, 100, 0, 49}}));
    // The meter hands the painter back with the pen and brush it came with.
    EXPECT_TRUE(objPainter.Get_objPen() == objPen);
    KvBrush objAfter = objPainter.Get_objBrush();
    EXPECT_TRUE(objAfter == objBrush);

    // 0 and 11 are the nearest counts outside the range. A refused count leaves the earlier 3 in
    // place.
    for (int intCount : {0, -1, 11, 100}) {
        objMeter.Set_intNumDigits(intCount);
        EXPECT_EQ(objMeter.Get_intNumDigits(), 3) << intCount;
    }
    // The upper limit itself is accepted. Ten blanks also show that a rebuild does not bring up a
    // value that was never set.
    objMeter.Set_intNumDigits(10);
    EXPECT_EQ(Shown(objMeter), std::string(10, ' '));
}

TEST(DigitalMeterTest, ARebuildShowsTheLastValueAgain)
{
    KvDigitalMeter objMeter;
    objMeter.Set_objFrame(KvRectI(0, 199, 0, 59));
    EXPECT_EQ(Shown(objMeter), "     ");
    objMeter.Set_intValue(42);
    // Moving the frame rebuilds the digits, and the new ones must receive 42 again without another
    // call to Set_intValue.
    objMeter.Set_objFrame(KvRectI(10, 209, 0, 59));
    EXPECT_EQ(Shown(objMeter), "   42");
    objMeter.Set_intNumDigits(3);
    EXPECT_EQ(Shown(objMeter), " 42");
    // An explicit 0 has to survive the rebuild as a shown zero, unlike the blank row of a meter
    // with no value set.
    objMeter.Set_intValue(0);
    objMeter.Set_objFrame(KvRectI(0, 199, 0, 59));
    EXPECT_EQ(Shown(objMeter), "  0");

    // The brushes reach the digits at a rebuild.
    objMeter.Set_objForeBrush(KvBrush(KvColor(255, 0, 0, 255), SolidPattern));
    kvtest::PixelCanvas objBefore(220, 70);
    // Painted before the rebuild, the digits still use their old brush, so no red may appear.
    objBefore.Paint(objMeter);
    // The frame is the same as before, yet setting it again still rebuilds the digits and hands
    // them the new brush.
    objMeter.Set_objFrame(KvRectI(0, 199, 0, 59));
    kvtest::PixelCanvas objAfter(220, 70);
    objAfter.Paint(objMeter);
    // The middle of the last digit's lower right segment.
    EXPECT_EQ(objBefore.Count(130, 0, 200, 60, RGB(255, 0, 0)), 0);
    // Three digits over 200 pixels put the last one at about 133, so the counted area covers it.
    // It shows a 0, which lights six segments.
    EXPECT_GT(objAfter.Count(130, 0, 200, 60, RGB(255, 0, 0)), 100);
}

TEST(DigitalMeterTest, TheMeterOwnsItsDigitsThroughRebuilds)
{
    // Checked at compile time: making the meter copyable or assignable breaks the build of this
    // test.
    static_assert(!std::is_copy_constructible_v<KvDigitalMeter>);
    static_assert(!std::is_copy_assignable_v<KvDigitalMeter>);
    auto* ptrMeter = new KvDigitalMeter();
    // Each pass replaces the digits through both the frame and the count, with the count running
    // from 1 to 10 and round again.
    for (int i = 0; i < 100; ++i) {
        ptrMeter->Set_objFrame(KvRectI(0, 100 + i, 0, 40));
        ptrMeter->Set_intNumDigits(1 + i % 10);
        ptrMeter->Set_intValue(i);
    }
    // The last pass has i = 99, so there are 1 + 9 = 10 digits: eight blanks and then 99.
    EXPECT_EQ(Shown(*ptrMeter), "        99");
    delete ptrMeter;
}
