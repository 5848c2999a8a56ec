/*
 * Builds and paints the four slanted edges that make a rectangle look raised or sunken. The caller
 * owns the polygons, builds them when its rectangle changes and can then paint them repeatedly
 * with different colours.
 */
#include "KvBevels.h"

#include "kvcore/KvBrush.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvPolylineI;
using KvCore::KvRectI;

namespace {

// Clearing first lets the same polygon be rebuilt for every new frame and still hold exactly five
// points.
void SetQuad(KvPolylineI& objBevel, const KvPoint3DI& a, const KvPoint3DI& b, const KvPoint3DI& c,
             const KvPoint3DI& d)
{
    objBevel.Clear();
    objBevel.PushBack(a);
    objBevel.PushBack(b);
    objBevel.PushBack(c);
    objBevel.PushBack(d);
    objBevel.PushBack(a);
}

} // namespace

// Each side follows the outer edge and comes back along the inner one, so its outline does not
// cross itself. For outer 0 to 100 by 0 to 40 and an inset of 5, the bottom is (0,40), (100,40),
// (95,35), (5,35). Neighbouring sides share the diagonal between two corners.
void BuildBevels(const KvRectI& o, const KvRectI& i, KvPolylineI& objBottom, KvPolylineI& objRight,
                 KvPolylineI& objTop, KvPolylineI& objLeft)
{
    SetQuad(objBottom, KvPoint3DI(o.xMin, o.yMax), KvPoint3DI(o.xMax, o.yMax), KvPoint3DI(i.xMax, i.yMax),
            KvPoint3DI(i.xMin, i.yMax));
    SetQuad(objRight, KvPoint3DI(o.xMax, o.yMax), KvPoint3DI(o.xMax, o.yMin), KvPoint3DI(i.xMax, i.yMin),
            KvPoint3DI(i.xMax, i.yMax));
    SetQuad(objTop, KvPoint3DI(o.xMax, o.yMin), KvPoint3DI(o.xMin, o.yMin), KvPoint3DI(i.xMin, i.yMin),
            KvPoint3DI(i.xMax, i.yMin));
    SetQuad(objLeft, KvPoint3DI(o.xMin, o.yMin), KvPoint3DI(o.xMin, o.yMax), KvPoint3DI(i.xMin, i.yMax),
            KvPoint3DI(i.xMin, i.yMin));
}

// Swapping the two colours turns a raised look into a sunken one. The pen is not set here, so the
// caller's current pen applies.
void PaintBevels(KvCore::KvPainter* ptrPainter, KvPolylineI& objBottom, KvPolylineI& objRight, KvPolylineI& objTop,
                 KvPolylineI& objLeft, const KvCore::KvColor& objBottomRight, const KvCore::KvColor& objTopLeft)
{
    KvCore::KvBrush objBrush(objBottomRight, KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->KvDrawPolygon(objBottom, KvCore::OddEvenFill, false);
    ptrPainter->KvDrawPolygon(objRight, KvCore::OddEvenFill, false);
    objBrush.Set_objColor(objTopLeft);
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->KvDrawPolygon(objTop, KvCore::OddEvenFill, false);
    ptrPainter->KvDrawPolygon(objLeft, KvCore::OddEvenFill, false);
}

} // namespace KvGui
} // namespace KV
