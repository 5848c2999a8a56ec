#pragma once

#include <string>

#include "kvcore/KvBitmap.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFillRule.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvLineF.h"
#include "kvcore/KvLineI.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvPixmap.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvPolylineF.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectF.h"
#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {

// The drawing interface every widget paints through, in window pixels (y
// down). This base draws nothing; KvPainterGDI is the implementation. The
// order of the virtual operations is fixed: other libraries are compiled
// against it.
//
// The trailing bool of the drawing operations is the add-offset flag: when
// true, m_ptOffset's x and y are added to every coordinate on top of the
// origin KvTranslate has set. The framework's widgets always pass false.
class KVCORE_EXPORT KvPainter {
public:
    // Default pen, brush and font; null handles; zero rectangles and offset.
    KvPainter();
    KvPainter(const KvPainter& objSrc);
    KvPainter& operator=(const KvPainter& objSrc);
    // Virtual: dialogs delete their GDI painter through this type.
    virtual ~KvPainter();

    virtual HDC GetCurrHDC();
    virtual HGLRC GetCurrGLDC();
    virtual HBITMAP GetCurrBitmap();
    virtual bool KvBeginPainting();
    virtual bool KvEndPainting();
    virtual void KvStartCanvas(KvCanvas& objCanvas);
    virtual void KvEndCanvas();
    virtual bool KvReset();
    virtual void KvClear();

    virtual void KvDrawLine(int intX1, int intY1, int intX2, int intY2, bool blnAddOffset);
    virtual void KvDrawLine(KvPoint3DI& objP1, KvPoint3DI& objP2, bool blnAddOffset);
    virtual void KvDrawLine(KvPoint3DF& objP1, KvPoint3DF& objP2, bool blnAddOffset);
    virtual void KvDrawLine(KvLineI& objLine, bool blnAddOffset);
    virtual void KvDrawLine(KvLineF& objLine, bool blnAddOffset);

    // A size of 1 or less gives a 2 x 2 square ending at (x, y).
    virtual void KvDrawPoint(int intX, int intY, int intSize, bool blnAddOffset);
    virtual void KvDrawPoint(KvPoint3DI& objPoint, int intSize, bool blnAddOffset);
    virtual void KvDrawPoint(KvPoint3DF& objPoint, float sngSize, bool blnAddOffset);
    virtual void KvDrawPoints(KvPolylineI& objPoints, int intSize, bool blnAddOffset);
    virtual void KvDrawPoints(KvPolylineF& objPoints, float sngSize, bool blnAddOffset);

    // Fewer than two points draw nothing.
    virtual void KvDrawPolygon(KvPolylineI& objPoints, KvFillRule objRule, bool blnAddOffset);
    virtual void KvDrawPolygon(KvPolylineF& objPoints, KvFillRule objRule, bool blnAddOffset);
    virtual void KvDrawPolyline(KvPolylineI& objPoints, bool blnAddOffset);
    virtual void KvDrawPolyline(KvPolylineF& objPoints, bool blnAddOffset);

    virtual void KvDrawRect(KvRectI& objRect, bool blnAddOffset);
    virtual void KvDrawRect(KvRectF& objRect, bool blnAddOffset);
    virtual void KvDrawRectHorizGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo);
    virtual void KvDrawRectHorizGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo);
    virtual void KvDrawRectVertGrad(KvRectI& objRect, KvColor& objFrom, KvColor& objTo);
    virtual void KvDrawRectVertGrad(KvRectF& objRect, KvColor& objFrom, KvColor& objTo);
    virtual void KvDrawFrame(KvRectI& objRect, bool blnAddOffset);
    virtual void KvDrawFrame(KvRectF& objRect, bool blnAddOffset);
    virtual void KvDrawRoundedRect(KvRectI& objRect, int intRadius, bool blnAddOffset);
    virtual void KvDrawRoundedRect(KvRectF& objRect, float sngRadius, bool blnAddOffset);

    // The erase and colour fill forms leave the brush they set in m_objBrush.
    virtual void KvEraseRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset);
    virtual void KvEraseRect(KvRectI& objRect, bool blnAddOffset);
    virtual void KvEraseRect(KvRectF& objRect, bool blnAddOffset);
    virtual void KvFillRect(int intX, int intY, int intWidth, int intHeight, KvColor& objColor, bool blnAddOffset);
    virtual void KvFillRect(int intX, int intY, int intWidth, int intHeight, bool blnAddOffset);
    virtual void KvFillRect(KvRectI& objRect, KvColor& objColor, bool blnAddOffset);
    virtual void KvFillRect(KvRectF& objRect, KvColor& objColor, bool blnAddOffset);
    virtual void KvFillRect(KvRectI& objRect, bool blnAddOffset);
    virtual void KvFillRect(KvRectF& objRect, bool blnAddOffset);

    virtual void KvDrawTriangleUp(KvRectI& objRect, int intMargin, bool blnAddOffset);
    virtual void KvDrawTriangleDown(KvRectI& objRect, int intMargin, bool blnAddOffset);
    virtual void KvDrawTriangleLeft(KvRectI& objRect, int intMargin, bool blnAddOffset);
    virtual void KvDrawTriangleRight(KvRectI& objRect, int intMargin, bool blnAddOffset);

    virtual void KvDrawEllipse(KvRectI& objRect, bool blnAddOffset);
    virtual void KvDrawCircle(KvPoint3DI& objCentre, int intRadius, bool blnAddOffset);
    // Angles in degrees from +x towards +y (clockwise on screen).
    virtual void KvDrawPie(KvPoint3DI& objCentre, int intRadius, float sngStart, float sngSweep, bool blnAddOffset);
    virtual void KvDrawArcPie(KvPoint3DI& objCentre, int intInner, int intOuter, float sngStart, float sngSweep,
                              bool blnAddOffset);

    virtual void KvDrawStaticText(std::string strText, int intX, int intY, bool blnAddOffset);
    virtual void KvDrawStaticText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset);
    virtual void KvDrawStaticText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset);
    // Flag bit 0 centres the text, one line per '\n' piece, 25 pixels apart.
    virtual void KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool blnAddOffset);
    virtual void KvDrawText(std::string strText, KvRectF& objRect, int intFlags, bool blnAddOffset);
    virtual void KvDrawText(std::string strText, KvPoint3DI& objPoint, bool blnAddOffset);
    virtual void KvDrawText(std::string strText, KvPoint3DF& objPoint, bool blnAddOffset);

    virtual void KvDrawBitmap(KvRectF& objRect, KvBitmap& objBitmap, bool blnAddOffset);
    virtual void KvDrawBitmap(KvRectI& objRect, KvBitmap& objBitmap, bool blnAddOffset);
    virtual void KvDrawPixmap(KvPoint3DI& objPoint, KvPixmap& objPixmap, bool blnAddOffset);
    virtual void KvDrawPixmap(KvPoint3DF& objPoint, KvPixmap& objPixmap, bool blnAddOffset);
    virtual void KvDrawPixmap(KvPoint3DI& objPoint, KvPixmap& objPixmap, KvRectI& objSource, bool blnAddOffset);
    virtual void KvDrawPixmap(KvPoint3DF& objPoint, KvPixmap& objPixmap, KvRectF& objSource, bool blnAddOffset);
    virtual void KvDrawPixmap(KvRectI& objTarget, KvPixmap& objPixmap, KvRectI& objSource, bool blnAddOffset);
    virtual void KvDrawPixmap(KvRectF& objTarget, KvPixmap& objPixmap, KvRectF& objSource, bool blnAddOffset);
    virtual void KvDrawTiledPixmap(KvRectI& objRect, KvPixmap& objPixmap, bool blnAddOffset);
    virtual void KvDrawTiledPixmap(KvRectF& objRect, KvPixmap& objPixmap, bool blnAddOffset);

    // Adds to m_ptOffset and moves the drawing origin there; undone by the
    // inverse translation.
    virtual void KvTranslate(KvPoint3DI objDelta);
    virtual void KvTranslate(int intDX, int intDY);

    HDC Get_ptrHDC() const;
    void Set_ptrHDC(HDC ptrHDC);
    HWND Get_winID() const;
    void Set_winID(HWND winID);
    KvPen Get_objPen() const;
    void Set_objPen(KvPen& objPen);
    KvBrush Get_objBrush() const;
    void Set_objBrush(KvBrush& objBrush);
    KvFont Get_objFont() const;
    void Set_objFont(KvFont& objFont);
    KvRectI Get_objClipRect() const;
    void Set_objClipRect(KvRectI& objRect);
    KvRectI Get_objViewport() const;
    void Set_objViewport(KvRectI& objRect);
    KvRectI Get_objWindow() const;
    void Set_objWindow(KvRectI& objRect);
    KvPoint3DI Get_ptOffset() const;
    void Set_ptOffset(KvPoint3DI& objOffset);

protected:
    HDC m_ptrHDC;
    HWND m_winID;
    KvPen m_objPen;
    KvBrush m_objBrush;
    KvFont m_objFont;
    // The three rectangles are stored for callers; no drawing reads them.
    KvRectI m_objClipRect;
    KvRectI m_objViewport;
    KvRectI m_objWindow;
    KvPoint3DI m_ptOffset;

private:
    // Turn the painter's pen, brush and font into native objects.
    virtual void KvSetSystemPen();
    virtual void KvSetSystemBrush();
    virtual void KvSetSystemFont();
};

} // namespace KvCore
} // namespace KV
