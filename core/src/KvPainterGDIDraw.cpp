/*
 * Draws lines, points, polygons, rectangles, gradients, sectors, text and bitmaps through GDI
 * calls on a device context. The public overloads turn integer or floating-point input into pixel
 * coordinates, add the offset where one applies, and hand the result to shared helpers such as
 * LineSegment, FrameShape, Dot, RectangleShape, Triangle and TextInRect. GDI takes pen, brush and
 * font from the device context, so they are prepared before the drawing call that uses them.
 * Shapes built from other shapes put the offset into their points once and pass false further
 * down, otherwise it would be added twice.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KvGdiValues.h"
#include "kelbase/KelStringAlg.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainterGDI.h"

// The drawing operations of the GDI painter. Each goes to the memory context
// of the top canvas; without one the context is null and GDI draws nothing.

namespace KV {
namespace KvCore {

namespace {

// Arcs are sampled about every two degrees.
constexpr double kArcStep = 2 * 0.0174532925;
// About 550 turns: a bound on what an absurd sweep may allocate.
constexpr int kMaxArcSamples = 100000;
// Lines of a centred multi-line text are this far apart, whatever the font.
constexpr int kLineSpacing = 25;

// Windows has 32 bits for both long and int, so this cast only satisfies the int parameters of GDI
// and loses nothing there.
inline int Px(long lngValue) { return static_cast<int>(lngValue); }

// Calls fnSample for theta = from, from + step, ... while theta < to.
template <class F>
void SampleUp(double dblFrom, double dblTo, F fnSample)
{
    for (int i = 0; i < kMaxArcSamples; ++i) {
        // The angle is computed from the index instead of by repeated addition, so rounding errors
        // do not build up over a long sweep. From 0 to 5 degrees the samples are 0, 2 and 4; the
        // end is left out and the caller has to add it.
        double dblTheta = dblFrom + i * kArcStep;
        // Written as a negated comparison so that a NaN angle also ends the loop.
        if (!(dblTheta < dblTo))
            break;
        fnSample(dblTheta);
    }
}

// Calls fnSample for theta = from, from - step, ... while theta > to.
template <class F>
void SampleDown(double dblFrom, double dblTo, F fnSample)
{
    for (int i = 0; i < kMaxArcSamples; ++i) {
        // Counts back from the start value, so the angles differ from those of SampleUp over the
        // same range: from 5 down to 0 degrees gives 5, 3 and 1. The lower end is again left to
        // the caller.
        double dblTheta = dblFrom - i * kArcStep;
        if (!(dblTheta > dblTo))
            break;
        fnSample(dblTheta);
    }
}

// In GDI's default mapping mode y grows downwards, so a growing angle moves clockwise on the
// screen, starting from the right of the centre.
KvPoint3DF OnCircle(double dblX, double dblY, double dblRadius, double dblTheta)
{
    return KvPoint3DF(dblX + dblRadius * std::cos(dblTheta), dblY + dblRadius * std::sin(dblTheta), 0);
}

// Start and end of a sweep in radians; false when either is not finite.
bool SweepRadians(float sngStart, float sngSweep, double& dblStart, double& dblEnd)
{
    deg2rad(static_cast<double>(sngStart), dblStart);
    // The sum is formed in double, so adding a small sweep to a large start angle does not lose
    // digits to float rounding.
    deg2rad(static_cast<double>(sngStart) + static_cast<double>(sngSweep), dblEnd);
    // Pie and arc drawing return without output on false, which keeps NaN and infinite coordinates
    // out of the point lists.
    return std::isfinite(dblStart) && std::isfinite(dblEnd);
}

RECT TruncRect(const KvRectF& objRect)
{
    // RECT is filled in the order left, top, right, bottom, unlike the KvRectI constructor used
    // below, which takes both x values before both y values.
    return RECT{TruncToInt(objRect.xMin), TruncToInt(objRect.yMin), TruncToInt(objRect.xMax),
                TruncToInt(objRect.yMax)};
}

// Texts are drawn up to their first NUL.
std::string Drawn(const std::string& strText) { return std::string(strText.c_str()); }

} // namespace

// ---- lines ----

void KvPainterGDI::LineSegment(int intX1, int intY1, int intX2, int intY2)
{
    KvSetSystemPen();
    // LineTo starts at the current position of the context, so the move must come directly before
    // it.
    MoveToEx(m_ptrCurrHDC, intX1, intY1, nullptr);
    // GDI leaves the end point itself out of a line. In a chain of segments the next one starts on
    // that pixel, so with a thin pen only the very last point stays unpainted.
    LineTo(m_ptrCurrHDC, intX2, intY2);
}

void KvPainterGDI::KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool blnAddOffset)
{
    int intDX = Px(OffsetX(blnAddOffset));
    int intDY = Px(OffsetY(blnAddOffset));
    LineSegment(intX1 + intDX, intY1 + intDY, intX2 + intDX, intY2 + intDY);
}

void KvPainterGDI::KvDrawLine(KvPoint3DI& objP1, KvPoint3DI& objP2, bool blnAddOffset)
{
    long lngDX = OffsetX(blnAddOffset);
    long lngDY = OffsetY(blnAddOffset);
    LineSegment(Px(objP1.x + lngDX), Px(objP1.y + lngDY), Px(objP2.x + lngDX), Px(objP2.y + lngDY));
}

void KvPainterGDI::KvDrawLine(KvPoint3DF& objP1, KvPoint3DF& objP2, bool blnAddOffset)
{
    double dblDX = static_cast<double>(OffsetX(blnAddOffset));
    double dblDY = static_cast<double>(OffsetY(blnAddOffset));
    // The offset is added before rounding, so each coordinate is rounded just once.
    LineSegment(gRound(objP1.x + dblDX), gRound(objP1.y + dblDY), gRound(objP2.x + dblDX), gRound(objP2.y + dblDY));
}

void KvPainterGDI::KvDrawLine(KvLineI& objLine, bool blnAddOffset)
{
    KvDrawLine(objLine.m_P0, objLine.m_P1, blnAddOffset);
}

void KvPainterGDI::KvDrawLine(KvLineF& objLine, bool blnAddOffset)
{
    KvDrawLine(objLine.m_P0, objLine.m_P1, blnAddOffset);
}

void KvPainterGDI::KvDrawPolyline(KvPolylineI& objPoints, bool blnAddOffset)
{
    unsigned int uintCount = objPoints.Size();
    // A single point has no segment to draw. The check covers the empty polyline too.
    if (uintCount < 2)
        return;
    KvPoint3DI objOffset(OffsetX(blnAddOffset), OffsetY(blnAddOffset), 0);
    // Joins neighbours only and does not close the shape: three points give the segments 0-1 and
    // 1-2. A caller that wants a closed outline must repeat the first point at the end.
    for (unsigned int i = 0; i + 1 < uintCount; ++i) {
        // The shifted points need names because KvDrawLine takes non-const references, which
        // cannot bind to a temporary.
        KvPoint3DI objFrom = objPoints.At(i) + objOffset;
        KvPoint3DI objTo = objPoints.At(i + 1) + objOffset;
        // The offset is already in both points, so false keeps it from being added again.
        KvDrawLine(objFrom, objTo, false);
    }
}

void KvPainterGDI::KvDrawPolyline(KvPolylineF& objPoints, bool blnAddOffset)
{
    unsigned int uintCount = objPoints.Size();
    if (uintCount < 2)
        return;
    KvPoint3DF objOffset(static_cast<double>(OffsetX(blnAddOffset)), static_cast<double>(OffsetY(blnAddOffset)), 0);
    for (unsigned int i = 0; i + 1 < uintCount; ++i) {
        KvPoint3DF objFrom = objPoints.At(i) + objOffset;
        KvPoint3DF objTo = objPoints.At(i + 1) + objOffset;
        // Rounding is left to KvDrawLine. A point shared by two segments goes through the same
        // rounding both times, so the segments meet on one pixel.
        KvDrawLine(objFrom, objTo, false);
    }
}

void KvPainterGDI::FrameShape(const RECT& objRect)
{
    KvSetSystemPen();
    // Walks the four sides from the top left corner and back to it, each LineTo continuing where
    // the last one stopped. No brush is involved, so the inside stays as it was. The lines run on
    // the right and bottom coordinates themselves: for 0, 0, 10, 5 they lie at x = 10 and y = 5,
    // whereas Rectangle in the default graphics mode puts its border at 9 and 4.
    MoveToEx(m_ptrCurrHDC, objRect.left, objRect.top, nullptr);
    LineTo(m_ptrCurrHDC, objRect.right, objRect.top);
    LineTo(m_ptrCurrHDC, objRect.right, objRect.bottom);
    LineTo(m_ptrCurrHDC, objRect.left, objRect.bottom);
    LineTo(m_ptrCurrHDC, objRect.left, objRect.top);
}

void KvPainterGDI::KvDrawFrame(KvRectI& objRect, bool blnAddOffset) { FrameShape(ToRect(objRect, blnAddOffset)); }

void KvPainterGDI::KvDrawFrame(KvRectF& objRect, bool blnAddOffset) { FrameShape(ToRect(objRect, blnAddOffset)); }

// ---- points ----

void KvPainterGDI::Dot(double dblX, double dblY, double dblSize)
{
    // Comes first because FillRect below is handed m_ptrBrush and Ellipse uses the pen and brush
    // selected in the context.
    PreparePenAndBrush();
    // Zero and negative sizes take this branch as well, so a point has a smallest visible form. At
    // (10, 20) it covers the columns 9 and 10 and the rows 19 and 20.
    if (dblSize <= 1) {
        // FillRect leaves out the right and bottom edges: the 2 x 2 pixels
        // ending at (x, y).
        int intX = gRound(dblX);
        int intY = gRound(dblY);
        RECT objRect{intX - 1, intY - 1, intX + 1, intY + 1};
        FillRect(m_ptrCurrHDC, &objRect, m_ptrBrush);
        return;
    }
    // The size is a diameter: size 4 at (10, 10) gives an ellipse box from 8 to 12 in both
    // directions.
    double dblHalf = dblSize / 2;
    Ellipse(m_ptrCurrHDC, gRound(dblX - dblHalf), gRound(dblY - dblHalf), gRound(dblX + dblHalf),
            gRound(dblY + dblHalf));
}

void KvPainterGDI::KvDrawPoint(int intX, int intY, int intSize, bool blnAddOffset)
{
    // Whole numbers pass through double unchanged here, so the rounding in Dot gives back the same
    // pixel.
    Dot(static_cast<double>(intX + OffsetX(blnAddOffset)), static_cast<double>(intY + OffsetY(blnAddOffset)),
        static_cast<double>(intSize));
}

void KvPainterGDI::KvDrawPoint(KvPoint3DI& objPoint, int intSize, bool blnAddOffset)
{
    Dot(static_cast<double>(objPoint.x + OffsetX(blnAddOffset)),
        static_cast<double>(objPoint.y + OffsetY(blnAddOffset)), static_cast<double>(intSize));
}

void KvPainterGDI::KvDrawPoint(KvPoint3DF& objPoint, float sngSize, bool blnAddOffset)
{
    // The fractional size is kept: 1.5 already draws an ellipse, while an integer size does so
    // from 2 upwards.
    Dot(objPoint.x + static_cast<double>(OffsetX(blnAddOffset)), objPoint.y + static_cast<double>(OffsetY(blnAddOffset)),
        static_cast<double>(sngSize));
}

void KvPainterGDI::KvDrawPoints(KvPolylineI& objPoints, int intSize, bool blnAddOffset)
{
    KvPoint3DI objOffset(OffsetX(blnAddOffset), OffsetY(blnAddOffset), 0);
    unsigned int uintCount = objPoints.Size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPoint3DI objPoint = objPoints.At(i) + objOffset;
        // The offset was added to the copy above, so the single-point overload is told not to add
        // it. An empty polyline never gets here.
        KvDrawPoint(objPoint, intSize, false);
    }
}

void KvPainterGDI::KvDrawPoints(KvPolylineF& objPoints, float sngSize, bool blnAddOffset)
{
    KvPoint3DF objOffset(static_cast<double>(OffsetX(blnAddOffset)), static_cast<double>(OffsetY(blnAddOffset)), 0);
    unsigned int uintCount = objPoints.Size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPoint3DF objPoint = objPoints.At(i) + objOffset;
        KvDrawPoint(objPoint, sngSize, false);
    }
}

// ---- polygons ----

// The points go into a buffer sized to the polyline, so long paths (a pie
// of many turns, a long curve) are drawn whole.
void KvPainterGDI::KvDrawPolygon(KvPolylineI& objPoints, KvFillRule, bool blnAddOffset)
{
    unsigned int uintCount = objPoints.Size();
    // GDI's Polygon needs at least two vertices, so shorter input is dropped before any pen or
    // brush is prepared.
    if (uintCount < 2)
        return;
    long lngDX = OffsetX(blnAddOffset);
    long lngDY = OffsetY(blnAddOffset);
    std::vector<POINT> arrPoints(uintCount);
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPoint3DI& objPoint = objPoints.At(i);
        arrPoints[i] = POINT{Px(objPoint.x + lngDX), Px(objPoint.y + lngDY)};
    }
    PreparePenAndBrush();
    // Polygon joins the last vertex to the first by itself, so the points need not end where they
    // began. The fill rule parameter has no name and no effect here; the fill mode set in the
    // device context decides how overlapping areas are filled.
    Polygon(m_ptrCurrHDC, arrPoints.data(), static_cast<int>(uintCount));
}

void KvPainterGDI::KvDrawPolygon(KvPolylineF& objPoints, KvFillRule, bool blnAddOffset)
{
    unsigned int uintCount = objPoints.Size();
    if (uintCount < 2)
        return;
    long lngDX = OffsetX(blnAddOffset);
    long lngDY = OffsetY(blnAddOffset);
    std::vector<POINT> arrPoints(uintCount);
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvPoint3DF& objPoint = objPoints.At(i);
        // Each coordinate is rounded first and the whole-number offset is added afterwards, in
        // contrast to KvDrawLine, which rounds the sum.
        arrPoints[i] = POINT{Px(gRound(objPoint.x) + lngDX), Px(gRound(objPoint.y) + lngDY)};
    }
    PreparePenAndBrush();
    Polygon(m_ptrCurrHDC, arrPoints.data(), static_cast<int>(uintCount));
}

// ---- rectangles ----

void KvPainterGDI::RectangleShape(const RECT& objRect)
{
    PreparePenAndBrush();
    // The pen draws the border and the brush fills the inside. In the default graphics mode the
    // right and bottom edges are left out, so 0, 0, 10, 5 covers the columns 0 to 9 and the rows 0
    // to 4.
    Rectangle(m_ptrCurrHDC, objRect.left, objRect.top, objRect.right, objRect.bottom);
}

void KvPainterGDI::KvDrawRect(KvRectI& objRect, bool blnAddOffset) { RectangleShape(ToRect(objRect, blnAddOffset)); }

void KvPainterGDI::KvDrawRect(KvRectF& objRect, bool blnAddOffset) { RectangleShape(ToRect(objRect, blnAddOffset)); }

void KvPainterGDI::KvEraseRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset)
{
    KvColor objWhite(255, 255, 255, 255);
    // Erasing is filling with opaque white. The colour overload stores its brush in m_objBrush, so
    // white remains the painter's brush afterwards, and the border is still drawn with the current
    // pen.
    KvFillRect(intX, intY, intWidth, intHeight, objWhite, blnAddOffset);
}

void KvPainterGDI::KvEraseRect(KvRectI& objRect, bool blnAddOffset)
{
    KvColor objWhite(255, 255, 255, 255);
    KvFillRect(objRect, objWhite, blnAddOffset);
}

void KvPainterGDI::KvEraseRect(KvRectF& objRect, bool blnAddOffset)
{
    KvColor objWhite(255, 255, 255, 255);
    KvFillRect(objRect, objWhite, blnAddOffset);
}

void KvPainterGDI::KvFillRect(int intX, int intY, int intWidth, int intHeight, KvColor& objColor, bool blnAddOffset)
{
    // Replaces the painter's brush for good; later shapes are filled with this colour until
    // another brush is set.
    m_objBrush = KvBrush(objColor, SolidPattern);
    KvFillRect(intX, intY, intWidth, intHeight, blnAddOffset);
}

void KvPainterGDI::KvFillRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset)
{
    // Turns position and size into corner values: x 10, y 20, width 30 and height 5 become x from
    // 10 to 40 and y from 20 to 25.
    KvRectI objRect(intX, static_cast<long>(intX) + intWidth, intY, static_cast<long>(intY) + intHeight);
    RectangleShape(ToRect(objRect, blnAddOffset));
}

void KvPainterGDI::KvFillRect(KvRectI& objRect, KvColor& objColor, bool blnAddOffset)
{
    m_objBrush = KvBrush(objColor, SolidPattern);
    RectangleShape(ToRect(objRect, blnAddOffset));
}

void KvPainterGDI::KvFillRect(KvRectF& objRect, KvColor& objColor, bool blnAddOffset)
{
    m_objBrush = KvBrush(objColor, SolidPattern);
    RectangleShape(ToRect(objRect, blnAddOffset));
}

// Uses the brush as it stands and so gives the same result as KvDrawRect.
void KvPainterGDI::KvFillRect(KvRectI& objRect, bool blnAddOffset) { RectangleShape(ToRect(objRect, blnAddOffset)); }

void KvPainterGDI::KvFillRect(KvRectF& objRect, bool blnAddOffset) { RectangleShape(ToRect(objRect, blnAddOffset)); }

void KvPainterGDI::KvDrawRoundedRect(KvRectI& objRect, int intRadius, bool blnAddOffset)
{
    RECT objShape = ToRect(objRect, blnAddOffset);
    PreparePenAndBrush();
    // The same value serves as width and height of the corner ellipse, so the corners are parts of
    // a circle.
    RoundRect(m_ptrCurrHDC, objShape.left, objShape.top, objShape.right, objShape.bottom, intRadius, intRadius);
}

void KvPainterGDI::KvDrawRoundedRect(KvRectF& objRect, float sngRadius, bool blnAddOffset)
{
    RECT objShape = ToRect(objRect, blnAddOffset);
    int intRadius = gRound(static_cast<double>(sngRadius));
    PreparePenAndBrush();
    RoundRect(m_ptrCurrHDC, objShape.left, objShape.top, objShape.right, objShape.bottom, intRadius, intRadius);
}

// ---- gradients: one brush per pixel column or row, the painter's own
// pen and brush untouched ----

void KvPainterGDI::HorizGradient(long lngXMin, long lngXMax, long lngYMin, long lngYMax, KvColor& objFrom,
                                 KvColor& objTo)
{
    float sngX0 = static_cast<float>(lngXMin);
    float sngX1 = static_cast<float>(lngXMax);
    // The right edge is excluded, so the end colour is approached but not reached: red from 0 to
    // 200 over x from 0 to 4 gives 0, 50, 100 and 150. An empty or reversed range skips the loop,
    // and linterp never sees two equal ends.
    for (long x = lngXMin; x < lngXMax; ++x) {
        float sngX = static_cast<float>(x);
        int intRed = static_cast<int>(linterp(sngX0, sngX, sngX1, objFrom.m_intRed, objTo.m_intRed));
        int intGreen = static_cast<int>(linterp(sngX0, sngX, sngX1, objFrom.m_intGreen, objTo.m_intGreen));
        int intBlue = static_cast<int>(linterp(sngX0, sngX, sngX1, objFrom.m_intBlue, objTo.m_intBlue));
        HBRUSH ptrBrush = CreateSolidBrush(ToColorRef(KvColor(intRed, intGreen, intBlue)));
        // FillRect leaves out the right edge, so x to x + 1 is exactly one pixel column.
        RECT objColumn{Px(x), Px(lngYMin), Px(x + 1), Px(lngYMax)};
        FillRect(m_ptrCurrHDC, &objColumn, ptrBrush);
        // FillRect takes the brush as an argument and it is never selected into the context, so it
        // can be deleted at once. Without this a GDI handle would leak for each column.
        DeleteObject(ptrBrush);
    }
}

void KvPainterGDI::VertGradient(long lngXMin, long lngXMax, long lngYMin, long lngYMax, KvColor& objFrom,
                                KvColor& objTo)
{
    float sngY0 = static_cast<float>(lngYMin);
    float sngY1 = static_cast<float>(lngYMax);
    // Works like HorizGradient with rows in place of columns: the first row has exactly the start
    // colour and the row at lngYMax is not painted.
    for (long y = lngYMin; y < lngYMax; ++y) {
        float sngY = static_cast<float>(y);
        int intRed = static_cast<int>(linterp(sngY0, sngY, sngY1, objFrom.m_intRed, objTo.m_intRed));
        int intGreen = static_cast<int>(linterp(sngY0, sngY, sngY1, objFrom.m_intGreen, objTo.m_intGreen));
        int intBlue = static_cast<int>(linterp(sngY0, sngY, sngY1, objFrom.m_intBlue, objTo.m_intBlue));
        HBRUSH ptrBrush = CreateSolidBrush(ToColorRef(KvColor(intRed, intGreen, intBlue)));
        RECT objRow{Px(lngXMin), Px(y), Px(lngXMax), Px(y + 1)};
        FillRect(m_ptrCurrHDC, &objRow, ptrBrush);
        DeleteObject(ptrBrush);
    }
}

void KvPainterGDI::KvDrawRectHorizGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo)
{
    // Gradients take no offset flag, so the rectangle is used in the context's own coordinates.
    HorizGradient(objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax, objFrom, objTo);
}

void KvPainterGDI::KvDrawRectHorizGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo)
{
    // The edges are truncated here, not rounded, before the columns are counted.
    RECT objCut = TruncRect(objRect);
    HorizGradient(objCut.left, objCut.right, objCut.top, objCut.bottom, objFrom, objTo);
}

void KvPainterGDI::KvDrawRectVertGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo)
{
    VertGradient(objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax, objFrom, objTo);
}

void KvPainterGDI::KvDrawRectVertGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo)
{
    RECT objCut = TruncRect(objRect);
    VertGradient(objCut.left, objCut.right, objCut.top, objCut.bottom, objFrom, objTo);
}

// ---- triangles: W / 2 and H / 2 in floating point, truncated ----

void KvPainterGDI::Triangle(const KvPoint3DI& objA, const KvPoint3DI& objB, const KvPoint3DI& objC)
{
    KvPolylineI objCorners;
    objCorners.PushBack(objA);
    objCorners.PushBack(objB);
    objCorners.PushBack(objC);
    // The corners arrive with the offset included, hence false. Polygon closes the third side.
    KvDrawPolygon(objCorners, OddEvenFill, false);
}

void KvPainterGDI::KvDrawTriangleUp(KvRectI& objRect, int m, bool blnAddOffset)
{
    // Works on a copy because Translate changes the rectangle in place and the caller's must stay
    // as it is.
    KvRectI r(objRect);
    r.Translate(Px(OffsetX(blnAddOffset)), Px(OffsetY(blnAddOffset)));
    long lngHalfW = TruncToInt(static_cast<double>(r.Width()) / 2);
    // The tip is at the middle of the top edge and the base at the bottom, with m as the inset
    // from the edges. For x 0 to 20, y 0 to 10, a width of 20 and m = 2 the corners are (10, 2),
    // (2, 8) and (18, 8).
    Triangle(KvPoint3DI(r.xMin + lngHalfW, r.yMin + m), KvPoint3DI(r.xMin + m, r.yMax - m),
             KvPoint3DI(r.xMax - m, r.yMax - m));
}

void KvPainterGDI::KvDrawTriangleDown(KvRectI& objRect, int m, bool blnAddOffset)
{
    KvRectI r(objRect);
    r.Translate(Px(OffsetX(blnAddOffset)), Px(OffsetY(blnAddOffset)));
    long lngHalfW = TruncToInt(static_cast<double>(r.Width()) / 2);
    // Mirrors the upward triangle: the same rectangle and inset give the tip (10, 8) and the base
    // from (2, 2) to (18, 2).
    Triangle(KvPoint3DI(r.xMin + lngHalfW, r.yMax - m), KvPoint3DI(r.xMin + m, r.yMin + m),
             KvPoint3DI(r.xMax - m, r.yMin + m));
}

void KvPainterGDI::KvDrawTriangleLeft(KvRectI& objRect, int m, bool blnAddOffset)
{
    KvRectI r(objRect);
    r.Translate(Px(OffsetX(blnAddOffset)), Px(OffsetY(blnAddOffset)));
    long lngHalfH = TruncToInt(static_cast<double>(r.Height()) / 2);
    // Here the height is halved and the tip sits on the left: a height of 10 and m = 2 in the same
    // rectangle give (2, 5), (18, 8) and (18, 2).
    Triangle(KvPoint3DI(r.xMin + m, r.yMin + lngHalfH), KvPoint3DI(r.xMax - m, r.yMax - m),
             KvPoint3DI(r.xMax - m, r.yMin + m));
}

void KvPainterGDI::KvDrawTriangleRight(KvRectI& objRect, int m, bool blnAddOffset)
{
    KvRectI r(objRect);
    r.Translate(Px(OffsetX(blnAddOffset)), Px(OffsetY(blnAddOffset)));
    long lngHalfH = TruncToInt(static_cast<double>(r.Height()) / 2);
    // The tip moves to the right edge: with the same numbers the corners are (18, 5), (2, 2) and
    // (2, 8).
    Triangle(KvPoint3DI(r.xMax - m, r.yMin + lngHalfH), KvPoint3DI(r.xMin + m, r.yMin + m),
             KvPoint3DI(r.xMin + m, r.yMax - m));
}

// ---- ellipses and sectors ----

void KvPainterGDI::KvDrawEllipse(KvRectI& objRect, bool blnAddOffset)
{
    RECT objShape = ToRect(objRect, blnAddOffset);
    PreparePenAndBrush();
    Ellipse(m_ptrCurrHDC, objShape.left, objShape.top, objShape.right, objShape.bottom);
}

void KvPainterGDI::KvDrawCircle(KvPoint3DI& objCentre, int intRadius, bool blnAddOffset)
{
    long lngX = objCentre.x + OffsetX(blnAddOffset);
    long lngY = objCentre.y + OffsetY(blnAddOffset);
    PreparePenAndBrush();
    // The circle is given by its bounding box: centre (50, 50) with radius 10 becomes 40 to 60 in
    // both directions.
    Ellipse(m_ptrCurrHDC, Px(lngX - intRadius), Px(lngY - intRadius), Px(lngX + intRadius), Px(lngY + intRadius));
}

void KvPainterGDI::KvDrawPie(KvPoint3DI& objCentre, int intRadius, float sngStart, float sngSweep, bool blnAddOffset)
{
    double dblStart = 0;
    double dblEnd = 0;
    if (!SweepRadians(sngStart, sngSweep, dblStart, dblEnd))
        return;
    double dblX = static_cast<double>(objCentre.x + OffsetX(blnAddOffset));
    double dblY = static_cast<double>(objCentre.y + OffsetY(blnAddOffset));
    double dblR = intRadius;
    KvPolylineF objPath;
    // The path runs centre, arc, centre. A start of 0 and a sweep of 5 degrees give six points:
    // the centre, the arc at 0, 2, 4 and 5 degrees, and the centre again.
    objPath.PushBack(KvPoint3DF(dblX, dblY, 0));
    SampleUp(dblStart, dblEnd, [&](double dblTheta) { objPath.PushBack(OnCircle(dblX, dblY, dblR, dblTheta)); });
    // SampleUp stops before the end angle; without this point the sector could fall up to two
    // degrees short.
    objPath.PushBack(OnCircle(dblX, dblY, dblR, dblEnd));
    // KvDrawPolyline does not close its path, so the second straight edge needs the centre once
    // more.
    objPath.PushBack(KvPoint3DF(dblX, dblY, 0));
    // Fill first, outline second, so that the lines lie on top of the filled area. The offset is
    // already part of the centre.
    KvDrawPolygon(objPath, OddEvenFill, false);
    KvDrawPolyline(objPath, false);
}

void KvPainterGDI::KvDrawArcPie(KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSweep,
                                bool blnAddOffset)
{
    double dblStart = 0;
    double dblEnd = 0;
    if (!SweepRadians(sngStart, sngSweep, dblStart, dblEnd))
        return;
    double dblX = static_cast<double>(objCentre.x + OffsetX(blnAddOffset));
    double dblY = static_cast<double>(objCentre.y + OffsetY(blnAddOffset));
    double dblA = intInner;
    double dblB = intOuter;
    KvPolylineF objPath;
    // The path goes out along the start angle, along the outer arc, in at the end angle and back
    // along the inner arc. SampleUp delivers the outer start point a second time, which only adds
    // an edge of zero length.
    objPath.PushBack(OnCircle(dblX, dblY, dblA, dblStart));
    objPath.PushBack(OnCircle(dblX, dblY, dblB, dblStart));
    SampleUp(dblStart, dblEnd, [&](double dblTheta) { objPath.PushBack(OnCircle(dblX, dblY, dblB, dblTheta)); });
    objPath.PushBack(OnCircle(dblX, dblY, dblB, dblEnd));
    // The first sample lies at the end angle on the inner radius, so the step from the previous
    // point forms the straight edge there. Running downwards keeps the outline from crossing
    // itself.
    SampleDown(dblEnd, dblStart, [&](double dblTheta) { objPath.PushBack(OnCircle(dblX, dblY, dblA, dblTheta)); });
    // SampleDown stops before the start angle, so this point completes the inner arc and closes
    // the outline for KvDrawPolyline.
    objPath.PushBack(OnCircle(dblX, dblY, dblA, dblStart));
    KvDrawPolygon(objPath, OddEvenFill, false);
    KvDrawPolyline(objPath, false);
}

// ---- text ----

void KvPainterGDI::PlainText(const std::string& strText, int intX, int intY)
{
    PrepareFont();
    // The length passed to GDI comes from the cut string: a text of "ab", a NUL and "cd" is drawn
    // as two characters, not five. The background mode is not touched here, so this helper depends
    // on the others putting OPAQUE back.
    std::string strDrawn = Drawn(strText);
    TextOutA(m_ptrCurrHDC, intX, intY, strDrawn.c_str(), static_cast<int>(strDrawn.size()));
}

void KvPainterGDI::TransparentText(const std::string& strText, int intX, int intY, bool blnStatic)
{
    PrepareFont();
    std::string strDrawn = Drawn(strText);
    // Keeps the picture visible between the letters. The mode belongs to the context and would
    // affect later text, so it is set to OPAQUE again below, whatever it was before.
    SetBkMode(m_ptrCurrHDC, TRANSPARENT);
    if (blnStatic)
        TextOutA(m_ptrCurrHDC, intX, intY, strDrawn.c_str(), static_cast<int>(strDrawn.size()));
    else
        ExtTextOutA(m_ptrCurrHDC, intX, intY, ETO_CLIPPED, nullptr, strDrawn.c_str(),
                    static_cast<UINT>(strDrawn.size()), nullptr);
    SetBkMode(m_ptrCurrHDC, OPAQUE);
}

void KvPainterGDI::TextInRect(const std::string& strText, const RECT& objClip, int intFlags,
                              const std::function<POINT(const SIZE&)>& fnPlace)
{
    PrepareFont();
    SetBkMode(m_ptrCurrHDC, TRANSPARENT);
    // Text in a rectangle takes the colour of the pen. The colour goes back to black at the end,
    // so it does not carry over to the other text calls.
    SetTextColor(m_ptrCurrHDC, ToColorRef(m_objPen.m_objColor));
    std::string strDrawn = Drawn(strText);
    std::vector<std::string> arrPieces;
    KEL::KelStringAlg::StringTokenize(strDrawn, arrPieces, '\n');
    auto fnDraw = [&](const std::string& strPiece, int intX, int intY) {
        // Whatever lies outside objClip is cut off, also for lines that run past the lower edge.
        ExtTextOutA(m_ptrCurrHDC, intX, intY, ETO_CLIPPED, &objClip, strPiece.c_str(),
                    static_cast<UINT>(strPiece.size()), nullptr);
    };
    // Only the lowest bit of the flags is looked at. When it is clear, the whole text goes out in
    // one call at the top left corner, without splitting it into lines.
    if (!(intFlags & 1)) {
        fnDraw(strDrawn, objClip.left, objClip.top);
    } else {
        RECT objMeasured{0, 0, 0, 0};
        // DT_CALCRECT only measures and draws nothing. DT_NOPREFIX makes an ampersand count as an
        // ordinary character, which is how ExtTextOutA draws it.
        DrawTextA(m_ptrCurrHDC, strDrawn.c_str(), static_cast<int>(strDrawn.size()), &objMeasured,
                  DT_CALCRECT | DT_NOPREFIX);
        SIZE objSize{std::abs(objMeasured.right - objMeasured.left), std::abs(objMeasured.bottom - objMeasured.top)};
        // The caller supplies the placing rule because the size is known only now, after the font
        // has been prepared and the text measured.
        POINT objAt = fnPlace(objSize);
        // If splitting yields no pieces, the string is drawn as it is.
        if (arrPieces.empty()) {
            fnDraw(strDrawn, objAt.x, objAt.y);
        } else {
            for (const std::string& strPiece : arrPieces) {
                // The pieces share one x, so the block as a whole is centred while its lines are
                // aligned on the left. Starting at y = 40, three lines go to 40, 65 and 90.
                fnDraw(strPiece, objAt.x, objAt.y);
                objAt.y += kLineSpacing;
            }
        }
    }
    SetBkMode(m_ptrCurrHDC, OPAQUE);
    SetTextColor(m_ptrCurrHDC, RGB(0, 0, 0));
}

void KvPainterGDI::KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset)
{
    // This overload draws through PlainText, while the ones taking a point go through
    // TransparentText.
    PlainText(strText, Px(intX + OffsetX(blnAddOffset)), Px(intY + OffsetY(blnAddOffset)));
}

void KvPainterGDI::KvDrawStaticText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset)
{
    TransparentText(strText, gRound(objPoint.x + static_cast<double>(OffsetX(blnAddOffset))),
                    gRound(objPoint.y + static_cast<double>(OffsetY(blnAddOffset))), true);
}

void KvPainterGDI::KvDrawStaticText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset)
{
    TransparentText(strText, Px(objPoint.x + OffsetX(blnAddOffset)), Px(objPoint.y + OffsetY(blnAddOffset)), true);
}

void KvPainterGDI::KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool)
{
    KvPoint3DI objCentre = objRect.Center();
    // The offset flag has no name and is not used: both clip rectangle and centre stay in the
    // rectangle's own coordinates.
    RECT objClip = ToRect(objRect, false);
    TextInRect(strText, objClip, intFlags, [&](const SIZE& objSize) {
        // Converts the centre to the top left corner of the text: centre (100, 50) and a size of
        // 40 by 20 give (80, 40). The lambda refers to a local variable, which is fine because
        // TextInRect calls it before returning.
        return POINT{Px(objCentre.x - objSize.cx / 2), Px(objCentre.y - objSize.cy / 2)};
    });
}

void KvPainterGDI::KvDrawText(std::string strText, KvRectF& objRect, int intFlags, bool)
{
    KvPoint3DF objCentre = objRect.Center();
    RECT objClip = TruncRect(objRect);
    TextInRect(strText, objClip, intFlags, [&](const SIZE& objSize) {
        // Half sizes are whole-number divisions. A centre of (100.7, 50.7) and a size of 41 by 21
        // give 100 - 20 = 80 for x, and 50.7 - 10 = 40.7, cut to 40, for y.
        return POINT{TruncToInt(objCentre.x) - objSize.cx / 2, TruncToInt(objCentre.y - objSize.cy / 2)};
    });
}

void KvPainterGDI::KvDrawText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset)
{
    // The last argument selects ExtTextOutA instead of the TextOutA used for static text; position
    // and background handling are the same.
    TransparentText(strText, Px(objPoint.x + OffsetX(blnAddOffset)), Px(objPoint.y + OffsetY(blnAddOffset)), false);
}

void KvPainterGDI::KvDrawText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset)
{
    TransparentText(strText, gRound(objPoint.x + static_cast<double>(OffsetX(blnAddOffset))),
                    gRound(objPoint.y + static_cast<double>(OffsetY(blnAddOffset))), false);
}

// ---- images ----

void KvPainterGDI::KvDrawBitmap(KvRectF&, KvBitmap& objBitmap, bool)
{
    // At least one canvas must exist, since back() needs a non-empty container. The rectangle and
    // the flag have no names and play no part, so the bitmap object alone determines where it is
    // drawn.
    HDC ptrTarget = m_arrCanvas.back().m_ptrMemHDC;
    objBitmap.DrawBitmap(ptrTarget);
}

void KvPainterGDI::KvDrawBitmap(KvRectI&, KvBitmap& objBitmap, bool)
{
    HDC ptrTarget = m_arrCanvas.back().m_ptrMemHDC;
    objBitmap.DrawBitmap(ptrTarget);
}

void KvPainterGDI::KvDrawPixmap(KvPoint3DI&, KvPixmap&, bool) {}
void KvPainterGDI::KvDrawPixmap(KvPoint3DF&, KvPixmap&, bool) {}
void KvPainterGDI::KvDrawPixmap(KvPoint3DI&, KvPixmap&, KvRectI&, bool) {}
void KvPainterGDI::KvDrawPixmap(KvPoint3DF&, KvPixmap&, KvRectF&, bool) {}
void KvPainterGDI::KvDrawPixmap(KvRectI&, KvPixmap&, KvRectI&, bool) {}
void KvPainterGDI::KvDrawPixmap(KvRectF&, KvPixmap&, KvRectF&, bool) {}
void KvPainterGDI::KvDrawTiledPixmap(KvRectI&, KvPixmap&, bool) {}
void KvPainterGDI::KvDrawTiledPixmap(KvRectF&, KvPixmap&, bool) {}

} // namespace KvCore
} // namespace KV
