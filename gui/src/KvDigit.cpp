/*
 * Draws one character of a seven-segment readout as filled polygons. Set_objFrame turns a frame
 * into seven six-point outlines kept in m_arrSegments; OnPaint then fills the back, looks up which
 * outlines the current character lights and fills those with the fore brush. The outlines don't
 * depend on the character, so it can change without new geometry. The constructor builds no
 * outlines, so a digit needs its frame set before it can show anything.
 */
#include "kvgui/KvDigit.h"

#include <vector>

#include "KvDialFace.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvPolylineI;
using KvCore::KvRectI;

namespace {

// The segments each character lights, in drawing order.
const std::vector<int>& SegmentsOf(char chrDigit)
{
    // The tables are static, so the reference handed back stays valid after the return.
    static const std::vector<int> arrNone;
    static const std::vector<int> arrMinus{2};
    // The numbers are the row order of the outlines in Set_objFrame: 0 top, 1 upper left, 2
    // middle, 3 lower left, 4 bottom, 5 upper right, 6 lower right. So '7' lights 0, 5 and 6.
    static const std::vector<int> arrDigits[10] = {
        {0, 1, 3, 4, 5, 6}, {5, 6},       {0, 5, 2, 3, 4},    {0, 5, 2, 6, 4},       {1, 5, 2, 6},
        {0, 1, 2, 6, 4},    {0, 1, 2, 3, 6, 4}, {0, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 4, 5, 6},
    };
    if (chrDigit >= '0' && chrDigit <= '9')
        return arrDigits[chrDigit - '0'];
    // Any other character, such as the 0 a new digit starts with, lights nothing and leaves the
    // cell blank.
    return chrDigit == '-' ? arrMinus : arrNone;
}

} // namespace

KvDigit::KvDigit(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_chrDigit(0), m_intHeight(40), m_intWidth(20), m_intGap(3), m_intThickness(4),
      m_sngBevelRatio(0.5f), m_intBevel(2)
{
}

KvDigit& KvDigit::operator=(const KvDigit& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_chrDigit = objSrc.m_chrDigit;
    // The outlines are not copied but built again here from the source's frame.
    Set_objFrame(objSrc.m_objFrame);
    return *this;
}

KvDigit::~KvDigit() = default;

void KvDigit::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    // Five units stay free at the right and the bottom, and neither size falls below 10, however
    // small the frame.
    const long lngHeight = objFrame.Height() - 5;
    const long lngWidth = objFrame.Width() - 5;
    m_intHeight = lngHeight < 10 ? 10 : TruncToIntClamped(static_cast<double>(lngHeight));
    m_intWidth = lngWidth < 10 ? 10 : TruncToIntClamped(static_cast<double>(lngWidth));
    // Stroke and bevel scale with the width: a frame 25 wide gives a digit 20 wide, strokes 4
    // thick, a bevel of 2 and a ratio of 0.5. The floor of 2 also keeps the division below from
    // meeting a zero.
    const int intThickness = gRound(m_intWidth / 5.0);
    const int intBevel = gRound(m_intWidth / 10.0);
    m_intThickness = intThickness < 2 ? 2 : intThickness;
    m_intBevel = intBevel < 2 ? 2 : intBevel;
    m_sngBevelRatio = static_cast<float>(m_intBevel) / static_cast<float>(m_intThickness);

    // In double from the frame's corner, with the bevel ratio and the bevel
    // in single precision as they are defined.
    const double x0 = static_cast<double>(objFrame.xMin);
    const double y0 = static_cast<double>(objFrame.yMin);
    const double W = m_intWidth;
    const double H = m_intHeight;
    const double t = m_intThickness;
    const double g = m_intGap;
    const double c = static_cast<float>(m_intThickness) * m_sngBevelRatio;
    const double h = H / 2;
    const double s = t / 2;
    // The gap g keeps neighbouring segments apart. For a frame 25 wide and 45 high, c is 2, so the
    // top bar's upper edge runs from x0 + 7 to x0 + 13, and the middle bar spans y0 + 18 to y0 +
    // 22.
    const double arrPoints[7][6][2] = {
        {{x0 + 2 * c + g, y0},
         {x0 + W - 2 * c - g, y0},
         {x0 + W - c - g, y0 + c},
         {x0 + W - t - g, y0 + t},
         {x0 + t + g, y0 + t},
         {x0 + c + g, y0 + c}},
        {{x0, y0 + 2 * c + g},
         {x0, y0 + h - s - g},
         {x0 + s, y0 + h - g},
         {x0 + t, y0 + h - s - g},
         {x0 + t, y0 + t + g},
         {x0 + c, y0 + c + g}},
        {{x0 + t + g, y0 + h - s},
         {x0 + W - t - g, y0 + h - s},
         {x0 + W - c - g, y0 + h},
         {x0 + W - t - g, y0 + h + s},
         {x0 + t + g, y0 + h + s},
         {x0 + s + g, y0 + h}},
        {{x0, y0 + H - 2 * c - g},
         {x0, y0 + h + g + s},
         {x0 + s, y0 + h + g},
         {x0 + t, y0 + h + s + g},
         {x0 + t, y0 + H - t - g},
         {x0 + c, y0 + H - c - g}},
        {{x0 + t + g, y0 + H - t},
         {x0 + W - t - g, y0 + H - t},
         {x0 + W - c - g, y0 + H - c},
         {x0 + W - 2 * c - g, y0 + H},
         {x0 + 2 * c + g, y0 + H},
         {x0 + c + g, y0 + H - c}},
        {{x0 + W, y0 + 2 * c + g},
         {x0 + W, y0 + h - s - g},
         {x0 + W - s, y0 + h - g},
         {x0 + W - t, y0 + h - s - g},
         {x0 + W - t, y0 + t + g},
         {x0 + W - c, y0 + c + g}},
        {{x0 + W, y0 + H - 2 * c - g},
         {x0 + W, y0 + h + g + s},
         {x0 + W - s, y0 + h + g},
         {x0 + W - t, y0 + h + s + g},
         {x0 + W - t, y0 + H - t - g},
         {x0 + W - c, y0 + H - c - g}},
    };
    for (int i = 0; i < 7; ++i) {
        // Without clearing, a second frame would add six more points to each outline.
        m_arrSegments[i].Clear();
        for (const auto& arrPoint : arrPoints[i])
            m_arrSegments[i].PushBack(KvPoint3DI(TruncToIntClamped(arrPoint[0]), TruncToIntClamped(arrPoint[1]), 0));
    }
}

int KvDigit::DrawSegment(KvCore::KvPainter* ptrPainter, int intSegment)
{
    if (!ptrPainter || intSegment < 0 || intSegment > 6)
        return 0;
    ptrPainter->KvDrawPolygon(m_arrSegments[intSegment], KvCore::OddEvenFill, false);
    return 1;
}

int KvDigit::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvCore::KvBrush objBack = m_objBackBrush;
    ptrPainter->Set_objBrush(objBack);
    KvRectI objFrame = m_objFrame;
    ptrPainter->KvDrawRect(objFrame, false);
    KvCore::KvBrush objFore = m_objForeBrush;
    // The segments come after the back rectangle, which would otherwise cover them.
    ptrPainter->Set_objBrush(objFore);
    for (int intSegment : SegmentsOf(m_chrDigit))
        DrawSegment(ptrPainter, intSegment);
    return 1;
}

} // namespace KvGui
} // namespace KV
