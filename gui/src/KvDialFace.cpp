/*
 * Geometry and drawing for a round dial, kept free of state: each function works from its
 * arguments and the painter. PlaceDial gives the centre and radius that the painting functions
 * need, so it comes first. The background goes down before the needle and the readout, since its
 * filled circle would cover them. ModelToDrawDeg turns a dial angle into the one PaintNeedle
 * takes.
 */
#include "KvDialFace.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "kvcore/KvMath.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPolylineF.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPoint3DF;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

int TruncToIntClamped(double dblValue)
{
    // Tested first: comparisons with NaN are false, so it would slip past both limits to the cast.
    if (std::isnan(dblValue))
        return 0;
    if (dblValue <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (dblValue >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(dblValue);
}

float ModelToDrawDeg(float sngModelDeg)
{
    // The line through (0, 270) and (90, 180) is 270 - a, negated here: 90 gives -180, which
    // points left.
    return -linterp(0.0f, sngModelDeg, 90.0f, 270.0f, 180.0f);
}

void PlaceDial(const KvRectI& objFrame, KvPoint3DI& objCentre, int& intRadius)
{
    // Added as double, so two large coordinates cannot overflow a long.
    const float sngX = static_cast<float>(static_cast<double>(objFrame.xMin) + static_cast<double>(objFrame.xMax));
    const float sngY = static_cast<float>(static_cast<double>(objFrame.yMin) + static_cast<double>(objFrame.yMax));
    objCentre = KvPoint3DI(gRound(sngX / 2.0f), gRound(sngY / 2.0f), 0);
    const long lngSide = objFrame.Height() < objFrame.Width() ? objFrame.Height() : objFrame.Width();
    // A smaller side of 101 gives 50; an empty or negative one gives 0.
    intRadius = lngSide > 0 ? static_cast<int>(lngSide / 2) : 0;
}

void PaintDialBackground(KvCore::KvPainter* ptrPainter, const KvBrush& objBackBrush, KvPoint3DI& objCentre,
                         int intRadius)
{
    KvBrush objBrush = objBackBrush;
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->KvDrawCircle(objCentre, intRadius, false);
}

namespace {

// Polar to painter coordinates: distance 50 at -270 degrees has cosine 0 and sine 1, so it lies 50
// below the centre.
KvPoint3DF OnDial(const KvPoint3DI& objCentre, double dblDistance, double dblDrawDeg)
{
    double dblRad = 0;
    deg2rad(dblDrawDeg, dblRad);
    return KvPoint3DF(static_cast<double>(objCentre.x) + dblDistance * std::cos(dblRad),
                      static_cast<double>(objCentre.y) + dblDistance * std::sin(dblRad), 0);
}

} // namespace

void PaintNeedle(KvCore::KvPainter* ptrPainter, KvPoint3DI& objCentre, int intRadius, long lngFrameWidth,
                 float sngDrawDeg, const KvColor& objColor)
{
    // Set ahead of the angle test, because the hub needs this colour even when no needle is drawn.
    KvBrush objBrush(objColor, KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBrush);
    if (std::isfinite(sngDrawDeg)) {
        const double dblBlade = 0.09 * static_cast<double>(lngFrameWidth);
        const double dblDeg = sngDrawDeg;
        const KvPoint3DF objHub(static_cast<double>(objCentre.x), static_cast<double>(objCentre.y), 0);
        KvCore::KvPolylineF objNeedle;
        // Hub, one blade corner, tip, other corner and hub again close the outline. In a frame 200
        // wide the corners lie 18 from the centre, 10 degrees to either side of the tip's
        // direction.
        objNeedle.PushBack(objHub);
        objNeedle.PushBack(OnDial(objCentre, dblBlade, dblDeg + 10.0));
        objNeedle.PushBack(OnDial(objCentre, intRadius, dblDeg));
        objNeedle.PushBack(OnDial(objCentre, dblBlade, dblDeg - 10.0));
        objNeedle.PushBack(objHub);
        ptrPainter->KvDrawPolygon(objNeedle, KvCore::OddEvenFill, false);
    }
    ptrPainter->KvDrawCircle(objCentre, 10, false);
}

void PaintReadout(KvCore::KvPainter* ptrPainter, const KvPoint3DI& objCentre, int intRadius, float sngValue)
{
    // Any float fits: the largest takes 39 digits, a sign and ".0".
    char arrText[64];
    std::snprintf(arrText, sizeof arrText, "%6.1f", static_cast<double>(sngValue));
    const long lngHalf = gRound(intRadius / 2.0);
    // For centre (100, 50) and radius 50 the box spans x 75 to 125 and y 65 to 90, with the text
    // at (80, 67).
    KvRectI objBox(objCentre.x - lngHalf, objCentre.x + lngHalf, objCentre.y + 15, objCentre.y + 40);
    KvBrush objWhite(KvColor(255, 255, 255, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objWhite);
    ptrPainter->KvDrawRect(objBox, false);
    ptrPainter->KvDrawStaticText(arrText, static_cast<int>(objBox.xMin + 5), static_cast<int>(objBox.yMin + 2), false);
}

} // namespace KvGui
} // namespace KV
