#pragma once

#include <functional>
#include <string>

#include "kelbase/Kel1DList.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvWinFont.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// The Win32 GDI painter. Every repaint goes through a stack of off-screen
// canvases: drawing lands in the memory context of the top canvas, and
// KvEndCanvas copies it to its parent in one transfer. Outside any canvas
// the current context is null and drawing leaves no mark.
//
// The native pen and brush are made at a drawing operation when the pen or
// brush value differs from the one they were made from, and selected again
// only when they left the current context or GetCurrHDC handed it out (its
// caller may select objects of its own); the native font is
// made once, at the first text operation, from the font the painter holds
// then, and later font changes do not change its text.
class KVCORE_EXPORT KvPainterGDI : public KvPainter {
public:
    KvPainterGDI();
    // The copy shares the borrowed contexts and the canvas stack's handles;
    // it owns a font of its own made like the source's, and makes its pen
    // and brush at its next drawing, so no native object has two owners.
    KvPainterGDI(const KvPainterGDI& objSrc);
    KvPainterGDI& operator=(const KvPainterGDI& objSrc);
    // Releases the native pen, brush and font. Canvas contexts and bitmaps
    // belong to the canvases' owners and stay.
    ~KvPainterGDI() override;

    HDC GetCurrHDC() override;
    // No OpenGL context: null.
    HGLRC GetCurrGLDC() override;
    HBITMAP GetCurrBitmap() override;
    // BeginPaint on the window and a pixel format that also lets an OpenGL
    // context share the window; false when no format is found or set.
    bool KvBeginPainting() override;
    bool KvEndPainting() override;
    // Makes the canvas's memory context and bitmap when they are null and
    // writes them (and the parent context) into the caller's canvas.
    void KvStartCanvas(KvCanvas& objCanvas) override;
    // Copies the top canvas to its parent and takes the painter's native
    // objects out of its context, which may outlive the painter; nothing on
    // an empty stack.
    void KvEndCanvas() override;
    bool KvReset() override;
    void KvClear() override;

    void KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool blnAddOffset) override;
    void KvDrawLine(KvPoint3DI& objP1, KvPoint3DI& objP2, bool blnAddOffset) override;
    void KvDrawLine(KvPoint3DF& objP1, KvPoint3DF& objP2, bool blnAddOffset) override;
    void KvDrawLine(KvLineI& objLine, bool blnAddOffset) override;
    void KvDrawLine(KvLineF& objLine, bool blnAddOffset) override;

    void KvDrawPoint(int intX, int intY, int intSize, bool blnAddOffset) override;
    void KvDrawPoint(KvPoint3DI& objPoint, int intSize, bool blnAddOffset) override;
    void KvDrawPoint(KvPoint3DF& objPoint, float sngSize, bool blnAddOffset) override;
    void KvDrawPoints(KvPolylineI& objPoints, int intSize, bool blnAddOffset) override;
    void KvDrawPoints(KvPolylineF& objPoints, float sngSize, bool blnAddOffset) override;

    // Any number of points; the fill rule is GDI's default alternate one
    // whatever the argument says.
    void KvDrawPolygon(KvPolylineI& objPoints, KvFillRule objRule, bool blnAddOffset) override;
    void KvDrawPolygon(KvPolylineF& objPoints, KvFillRule objRule, bool blnAddOffset) override;
    void KvDrawPolyline(KvPolylineI& objPoints, bool blnAddOffset) override;
    void KvDrawPolyline(KvPolylineF& objPoints, bool blnAddOffset) override;

    void KvDrawRect(KvRectI& objRect, bool blnAddOffset) override;
    void KvDrawRect(KvRectF& objRect, bool blnAddOffset) override;
    void KvDrawRectHorizGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo) override;
    void KvDrawRectHorizGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo) override;
    void KvDrawRectVertGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo) override;
    void KvDrawRectVertGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo) override;
    void KvDrawFrame(KvRectI& objRect, bool blnAddOffset) override;
    void KvDrawFrame(KvRectF& objRect, bool blnAddOffset) override;
    void KvDrawRoundedRect(KvRectI& objRect, int intRadius, bool blnAddOffset) override;
    void KvDrawRoundedRect(KvRectF& objRect, float sngRadius, bool blnAddOffset) override;

    void KvEraseRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset) override;
    void KvEraseRect(KvRectI& objRect, bool blnAddOffset) override;
    void KvEraseRect(KvRectF& objRect, bool blnAddOffset) override;
    void KvFillRect(int intX, int intY, int intWidth, int intHeight, KvColor& objColor, bool blnAddOffset) override;
    void KvFillRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset) override;
    void KvFillRect(KvRectI& objRect, KvColor& objColor, bool blnAddOffset) override;
    void KvFillRect(KvRectF& objRect, KvColor& objColor, bool blnAddOffset) override;
    void KvFillRect(KvRectI& objRect, bool blnAddOffset) override;
    void KvFillRect(KvRectF& objRect, bool blnAddOffset) override;

    void KvDrawTriangleUp(KvRectI& objRect, int intMargin, bool blnAddOffset) override;
    void KvDrawTriangleDown(KvRectI& objRect, int intMargin, bool blnAddOffset) override;
    void KvDrawTriangleLeft(KvRectI& objRect, int intMargin, bool blnAddOffset) override;
    void KvDrawTriangleRight(KvRectI& objRect, int intMargin, bool blnAddOffset) override;

    void KvDrawEllipse(KvRectI& objRect, bool blnAddOffset) override;
    void KvDrawCircle(KvPoint3DI& objCentre, int intRadius, bool blnAddOffset) override;
    // Sampled about every 2 degrees; non-finite angles draw nothing.
    void KvDrawPie(KvPoint3DI& objCentre, int intRadius, float sngStart, float sngSweep, bool blnAddOffset) override;
    void KvDrawArcPie(KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSweep,
                      bool blnAddOffset) override;

    void KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset) override;
    void KvDrawStaticText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset) override;
    void KvDrawStaticText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset) override;
    void KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool blnAddOffset) override;
    void KvDrawText(std::string strText, KvRectF& objRect, int intFlags, bool blnAddOffset) override;
    void KvDrawText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset) override;
    void KvDrawText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset) override;

    // The bitmap draws itself at its own rectangle; the arguments other than
    // the bitmap are not used.
    void KvDrawBitmap(KvRectF& objRect, KvBitmap& objBitmap, bool blnAddOffset) override;
    void KvDrawBitmap(KvRectI& objRect, KvBitmap& objBitmap, bool blnAddOffset) override;
    // The pixmap operations draw nothing.
    void KvDrawPixmap(KvPoint3DI& objPoint, KvPixmap& objPixmap, bool blnAddOffset) override;
    void KvDrawPixmap(KvPoint3DF& objPoint, KvPixmap& objPixmap, bool blnAddOffset) override;
    void KvDrawPixmap(KvPoint3DI& objPoint, KvPixmap& objPixmap, KvRectI& objSource, bool blnAddOffset) override;
    void KvDrawPixmap(KvPoint3DF& objPoint, KvPixmap& objPixmap, KvRectF& objSource, bool blnAddOffset) override;
    void KvDrawPixmap(KvRectI& objTarget, KvPixmap& objPixmap, KvRectI& objSource, bool blnAddOffset) override;
    void KvDrawPixmap(KvRectF& objTarget, KvPixmap& objPixmap, KvRectF& objSource, bool blnAddOffset) override;
    void KvDrawTiledPixmap(KvRectI& objRect, KvPixmap& objPixmap, bool blnAddOffset) override;
    void KvDrawTiledPixmap(KvRectF& objRect, KvPixmap& objPixmap, bool blnAddOffset) override;

    void KvTranslate(KvPoint3DI objDelta) override;
    void KvTranslate(int intDX, int intDY) override;

protected:
    PAINTSTRUCT m_objPaintStruct;
    HDC m_ptrCurrHDC;
    HBITMAP m_ptrCurrBitmap;
    HDC m_ptrPaintHDC;
    HPEN m_ptrPen;
    HBRUSH m_ptrBrush;
    // What the memory context held before the most recently started canvas's
    // bitmap; one slot for the whole stack.
    HGDIOBJ m_ptrOldObject;
    KvWinFont m_objWinFont;
    KEL::Kel1DList<KvCanvas, -1> m_arrCanvas;

private:
    void KvSetSystemPen() override;
    void KvSetSystemBrush() override;
    void KvSetSystemFont() override;

    // The native font and its metrics, made from objFont.
    void MakeWinFont(const KvFont& objFont);
    void ReleaseNativeObjects();
    // Takes the painter's pen, brush and font out of a context.
    void ReleaseFrom(HDC ptrDC);
    void CopyFrom(const KvPainterGDI& objSrc);
    // Pen and brush made and selected into the current context.
    void PreparePenAndBrush();
    // Whether this painter's own selections are the last of any painter.
    bool SelectedLast() const;
    // Selects an object into a context, counted among all painters'.
    HGDIOBJ SelectCounted(HDC ptrDC, HGDIOBJ ptrObject);
    // The once-made font selected into the current context, which may be a
    // memory context made since the font was.
    void PrepareFont();
    long OffsetX(bool blnAddOffset) const;
    long OffsetY(bool blnAddOffset) const;
    RECT ToRect(const KvRectI& objRect, bool blnAddOffset) const;
    RECT ToRect(const KvRectF& objRect, bool blnAddOffset) const;
    void LineSegment(int intX1, int intY1, int intX2, int intY2);
    void Dot(double dblX, double dblY, double dblSize);
    void RectangleShape(const RECT& objRect);
    void FrameShape(const RECT& objRect);
    void HorizGradient(long lngXMin, long lngXMax, long lngYMin, long lngYMax, KvColor& objFrom, KvColor& objTo);
    void VertGradient(long lngXMin, long lngXMax, long lngYMin, long lngYMax, KvColor& objFrom, KvColor& objTo);
    // The three corners as a polygon, offset already applied.
    void Triangle(const KvPoint3DI& objA, const KvPoint3DI& objB, const KvPoint3DI& objC);
    void PlainText(const std::string& strText, int intX, int intY);
    void TransparentText(const std::string& strText, int intX, int intY, bool blnStatic);
    // The rectangle forms of KvDrawText; fnPlace gives the top-left of a
    // centred text from its measured size.
    void TextInRect(const std::string& strText, const RECT& objClip, int intFlags,
                    const std::function<POINT(const SIZE&)>& fnPlace);

    // Where the native pen and brush were selected, so that they can be
    // taken out of that context (a canvas that may still be alive) before
    // they are deleted.
    HDC m_ptrPenHDC;
    HDC m_ptrBrushHDC;
    // Whether the native pen (brush) is still selected where it was put:
    // cleared whenever the painter's own calls take it out or it hands its
    // context to a caller, who may select objects of its own.
    bool m_blnPenInPlace;
    bool m_blnBrushInPlace;
    // The count of selections by all GDI painters after this one's last:
    // another painter (a copy drawing into the same canvases) may have
    // replaced its objects when the count has moved on.
    unsigned int m_uintSelectionsSeen;
    // The values the native pen and brush were made from.
    int m_intPenWidthMade;
    COLORREF m_objPenColorMade;
    int m_intBrushKindMade;
    COLORREF m_objBrushColorMade;
    // The font the native font was made from.
    KvFont m_objFontMade;
};

} // namespace KvCore
} // namespace KV
