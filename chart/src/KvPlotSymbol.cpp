/*
 * Draws one marker of a chosen shape and size around a canvas position. A series reuses a single
 * symbol: it sets the canvas position, calls Draw and moves on to the next point. The model
 * position is only stored and has no effect on drawing. Size and shape are archived, the positions
 * are not.
 */
#include "kvchart/KvPlotSymbol.h"

#include "kelbase/KelElementVal.h"
#include "kelbase/KelMath.h"
#include "kvcore/KvLineI.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvChart {

using KvCore::KvLineI;
using KvCore::KvPoint3DI;

KvPlotSymbol::KvPlotSymbol(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_intSize(5), m_objSymType(SymbolPoint), m_objCanvasPos(0, 0, 0), m_objModelPos(0, 0, 0)
{
}

// The copy starts without a parent instead of joining the source's.
KvPlotSymbol::KvPlotSymbol(const KvPlotSymbol& objSrc)
    : KvObject(nullptr), m_intSize(objSrc.m_intSize), m_objSymType(objSrc.m_objSymType),
      m_objCanvasPos(objSrc.m_objCanvasPos), m_objModelPos(objSrc.m_objModelPos)
{
}

// Copies the four marker members only; the object part, with its parent, stays the target's, and
// SetModified is not called.
KvPlotSymbol& KvPlotSymbol::operator=(const KvPlotSymbol& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_intSize = objSrc.m_intSize;
    m_objSymType = objSrc.m_objSymType;
    m_objCanvasPos = objSrc.m_objCanvasPos;
    m_objModelPos = objSrc.m_objModelPos;
    return *this;
}

KvPlotSymbol::~KvPlotSymbol() = default;

int KvPlotSymbol::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    // A curve draws one marker per data point: each shape builds only the
    // geometry it hands to the painter.
    if (m_objSymType < SymbolPlus || m_objSymType > SymbolStar) {
        // Any shape outside SymbolPlus to SymbolStar ends up as a plain point, including an odd
        // number read by Load. A new shape has to lie within that range to reach the switch below.
        ptrPainter->KvDrawPoint(m_objCanvasPos, m_intSize, false);
        return 1;
    }
    // Half the size, taken in floating point so that an odd size is not cut before rounding. Size
    // 6 gives 3, so a plus at (10, 10) runs from 7 to 13 both ways.
    const long h = static_cast<long>(KEL::Math::hround(m_intSize / 2.0, 0));
    const long cx = m_objCanvasPos.x;
    const long cy = m_objCanvasPos.y;
    // Plus and cross are kept as separate steps because the star is made of both.
    auto fnPlus = [&] {
        KvLineI objHoriz(KvPoint3DI(cx - h, cy, 0), KvPoint3DI(cx + h, cy, 0));
        KvLineI objVert(KvPoint3DI(cx, cy - h, 0), KvPoint3DI(cx, cy + h, 0));
        ptrPainter->KvDrawLine(objHoriz, false);
        ptrPainter->KvDrawLine(objVert, false);
    };
    auto fnCross = [&] {
        KvLineI objFall(KvPoint3DI(cx - h, cy - h, 0), KvPoint3DI(cx + h, cy + h, 0));
        KvLineI objRise(KvPoint3DI(cx + h, cy - h, 0), KvPoint3DI(cx - h, cy + h, 0));
        ptrPainter->KvDrawLine(objFall, false);
        ptrPainter->KvDrawLine(objRise, false);
    };
    switch (m_objSymType) {
    case SymbolPlus:
        fnPlus();
        break;
    case SymbolCross:
        fnCross();
        break;
    case SymbolTriangleUp: {
        // The box takes both x edges first, then both y edges.
        KvCore::KvRectI objBox(cx - h, cx + h, cy - h, cy + h);
        ptrPainter->KvDrawTriangleUp(objBox, 0, false);
        break;
    }
    case SymbolSquare: {
        KvCore::KvRectI objBox(cx - h, cx + h, cy - h, cy + h);
        ptrPainter->KvFillRect(objBox, false);
        break;
    }
    case SymbolDiamond: {
        KvCore::KvPolylineI objDiamond;
        objDiamond.PushBack(KvPoint3DI(cx, cy - h, 0));
        objDiamond.PushBack(KvPoint3DI(cx + h, cy, 0));
        objDiamond.PushBack(KvPoint3DI(cx, cy + h, 0));
        objDiamond.PushBack(KvPoint3DI(cx - h, cy, 0));
        // The first corner again, to close the outline. With h 3 at (10, 10) the path is (10, 7),
        // (13, 10), (10, 13), (7, 10), (10, 7).
        objDiamond.PushBack(KvPoint3DI(cx, cy - h, 0));
        ptrPainter->KvDrawPolygon(objDiamond, KvCore::OddEvenFill, false);
        break;
    }
    // The range test above has sent other values away, so this serves SymbolStar: a plus with a
    // cross over it.
    default:
        fnPlus();
        fnCross();
        break;
    }
    return 1;
}

int KvPlotSymbol::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Save(ptrElement, strName, blnRecursive);
    // Size and shape go with the object part, so a reloaded series keeps
    // its markers.
    int intSymType = static_cast<int>(m_objSymType);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_intSize", m_intSize, blnRecursive));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_objSymType", intSymType, blnRecursive));
    return intResult;
}

int KvPlotSymbol::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Load(ptrElement, strName);
    // Older files have neither member: each is read only when present.
    int intSymType = static_cast<int>(m_objSymType);
    // Both members are read before either result is tested, so a failed size does not stop the
    // shape from loading. On -1 one of them may already have changed.
    const int intSizeRead = KEL::GetElementVal(ptrElement, "m_intSize", m_intSize);
    const int intTypeRead = KEL::GetElementVal(ptrElement, "m_objSymType", intSymType);
    // Only a result of 1 lets the number replace the shape; otherwise the current shape stays.
    if (intTypeRead == 1)
        m_objSymType = static_cast<KvSymbolType>(intSymType);
    if (intSizeRead < 0 || intTypeRead < 0)
        return -1;
    return intResult;
}

void KvPlotSymbol::Set_intSize(int intSize)
{
    m_intSize = intSize;
    SetModified(true);
}

void KvPlotSymbol::Set_objSymType(KvSymbolType objSymType)
{
    m_objSymType = objSymType;
    SetModified(true);
}

// Has to be set before Draw, which centres the shape on it.
void KvPlotSymbol::Set_objCanvasPos(const KvCore::KvPoint3DI& objPos)
{
    m_objCanvasPos = objPos;
    SetModified(true);
}

// A series sets this once after drawing, to the last point that had a pixel.
void KvPlotSymbol::Set_objModelPos(const KvCore::KvPoint3DF& objPos)
{
    m_objModelPos = objPos;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
