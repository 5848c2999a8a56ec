/*
 * Forms the neutral base of the painters: it stores the drawing state, while its drawing
 * operations do nothing. A derived painter such as KvPainterGDI supplies working versions and
 * reads the pen, brush, font and offset kept here. Setting a value therefore draws nothing and
 * touches no native object; it takes effect when the derived painter next uses it.
 */
#include "kvcore/KvPainter.h"

namespace KV {
namespace KvCore {

// Both handles start null; a window has to be assigned before a derived painter can bind to it.
KvPainter::KvPainter() : m_ptrHDC(nullptr), m_winID(nullptr) {}

// Copies share the same context and window handles, since only the handle values are duplicated.
KvPainter::KvPainter(const KvPainter& objSrc) = default;

KvPainter& KvPainter::operator=(const KvPainter& objSrc) = default;

KvPainter::~KvPainter() = default;

// Null means that there is no current target. KvPainterGDI returns the memory context of its
// innermost open canvas here.
HDC KvPainter::GetCurrHDC() { return nullptr; }
HGLRC KvPainter::GetCurrGLDC() { return nullptr; }
HBITMAP KvPainter::GetCurrBitmap() { return nullptr; }
// False reports that no painting was started. In KvPainterGDI the result tells whether a pixel
// format could be set.
bool KvPainter::KvBeginPainting() { return false; }
bool KvPainter::KvEndPainting() { return false; }
// KvPainterGDI stacks canvases, so there each start needs its own end, which copies the canvas to
// its parent.
void KvPainter::KvStartCanvas(KvCanvas&) {}
void KvPainter::KvEndCanvas() {}
bool KvPainter::KvReset() { return false; }
void KvPainter::KvClear() {}

void KvPainter::KvDrawLine(int, int, int, int, bool) {}
void KvPainter::KvDrawLine(KvPoint3DI&, KvPoint3DI&, bool) {}
void KvPainter::KvDrawLine(KvPoint3DF&, KvPoint3DF&, bool) {}
void KvPainter::KvDrawLine(KvLineI&, bool) {}
void KvPainter::KvDrawLine(KvLineF&, bool) {}

void KvPainter::KvDrawPoint(int, int, int, bool) {}
void KvPainter::KvDrawPoint(KvPoint3DI&, int, bool) {}
void KvPainter::KvDrawPoint(KvPoint3DF&, float, bool) {}
void KvPainter::KvDrawPoints(KvPolylineI&, int, bool) {}
void KvPainter::KvDrawPoints(KvPolylineF&, float, bool) {}

void KvPainter::KvDrawPolygon(KvPolylineI&, KvFillRule, bool) {}
void KvPainter::KvDrawPolygon(KvPolylineF&, KvFillRule, bool) {}
void KvPainter::KvDrawPolyline(KvPolylineI&, bool) {}
void KvPainter::KvDrawPolyline(KvPolylineF&, bool) {}

void KvPainter::KvDrawRect(KvRectI&, bool) {}
void KvPainter::KvDrawRect(KvRectF&, bool) {}
void KvPainter::KvDrawRectHorizGrad(KvRectI&, KvColor&, KvColor&) {}
void KvPainter::KvDrawRectHorizGrad(KvRectF&, KvColor&, KvColor&) {}
void KvPainter::KvDrawRectVertGrad(KvRectI&, KvColor&, KvColor&) {}
void KvPainter::KvDrawRectVertGrad(KvRectF&, KvColor&, KvColor&) {}
void KvPainter::KvDrawFrame(KvRectI&, bool) {}
void KvPainter::KvDrawFrame(KvRectF&, bool) {}
void KvPainter::KvDrawRoundedRect(KvRectI&, int, bool) {}
void KvPainter::KvDrawRoundedRect(KvRectF&, float, bool) {}

void KvPainter::KvEraseRect(int, int, int, int, bool) {}
void KvPainter::KvEraseRect(KvRectI&, bool) {}
void KvPainter::KvEraseRect(KvRectF&, bool) {}
void KvPainter::KvFillRect(int, int, int, int, KvColor&, bool) {}
void KvPainter::KvFillRect(int, int, int, int, bool) {}
void KvPainter::KvFillRect(KvRectI&, KvColor&, bool) {}
void KvPainter::KvFillRect(KvRectF&, KvColor&, bool) {}
void KvPainter::KvFillRect(KvRectI&, bool) {}
void KvPainter::KvFillRect(KvRectF&, bool) {}

void KvPainter::KvDrawTriangleUp(KvRectI&, int, bool) {}
void KvPainter::KvDrawTriangleDown(KvRectI&, int, bool) {}
void KvPainter::KvDrawTriangleLeft(KvRectI&, int, bool) {}
void KvPainter::KvDrawTriangleRight(KvRectI&, int, bool) {}

void KvPainter::KvDrawEllipse(KvRectI&, bool) {}
void KvPainter::KvDrawCircle(KvPoint3DI&, int, bool) {}
void KvPainter::KvDrawPie(KvPoint3DI&, int, float, float, bool) {}
void KvPainter::KvDrawArcPie(KvPoint3DI&, int, int, float, float, bool) {}

void KvPainter::KvDrawStaticText(std::string, int, int, bool) {}
void KvPainter::KvDrawStaticText(std::string, KvPoint3DF&, bool) {}
void KvPainter::KvDrawStaticText(std::string, KvPoint3DI&, bool) {}
void KvPainter::KvDrawText(std::string, KvRectI&, int, bool) {}
void KvPainter::KvDrawText(std::string, KvRectF&, int, bool) {}
void KvPainter::KvDrawText(std::string, KvPoint3DI&, bool) {}
void KvPainter::KvDrawText(std::string, KvPoint3DF&, bool) {}

void KvPainter::KvDrawBitmap(KvRectF&, KvBitmap&, bool) {}
void KvPainter::KvDrawBitmap(KvRectI&, KvBitmap&, bool) {}
void KvPainter::KvDrawPixmap(KvPoint3DI&, KvPixmap&, bool) {}
void KvPainter::KvDrawPixmap(KvPoint3DF&, KvPixmap&, bool) {}
void KvPainter::KvDrawPixmap(KvPoint3DI&, KvPixmap&, KvRectI&, bool) {}
void KvPainter::KvDrawPixmap(KvPoint3DF&, KvPixmap&, KvRectF&, bool) {}
void KvPainter::KvDrawPixmap(KvRectI&, KvPixmap&, KvRectI&, bool) {}
void KvPainter::KvDrawPixmap(KvRectF&, KvPixmap&, KvRectF&, bool) {}
void KvPainter::KvDrawTiledPixmap(KvRectI&, KvPixmap&, bool) {}
void KvPainter::KvDrawTiledPixmap(KvRectF&, KvPixmap&, bool) {}

// The base leaves m_ptOffset alone. KvPainterGDI adds each move to it, so 5 followed by 3 ends at
// 8.
void KvPainter::KvTranslate(KvPoint3DI) {}
void KvPainter::KvTranslate(int, int) {}

// A derived painter turns the stored pen, brush and font into native objects in these three calls.
void KvPainter::KvSetSystemPen() {}
void KvPainter::KvSetSystemBrush() {}
void KvPainter::KvSetSystemFont() {}

HDC KvPainter::Get_ptrHDC() const { return m_ptrHDC; }
// The context is only borrowed: the defaulted destructor does not release it. KvPainterGDI
// overwrites it when painting begins.
void KvPainter::Set_ptrHDC(HDC ptrHDC) { m_ptrHDC = ptrHDC; }
HWND KvPainter::Get_winID() const { return m_winID; }
// Must be set before KvPainterGDI begins painting, because the begin and end calls both use this
// window.
void KvPainter::Set_winID(HWND winID) { m_winID = winID; }
// The getters return copies, so a changed pen, brush or font has to be passed back through its
// setter.
KvPen KvPainter::Get_objPen() const { return m_objPen; }
void KvPainter::Set_objPen(KvPen& objPen) { m_objPen = objPen; }
KvBrush KvPainter::Get_objBrush() const { return m_objBrush; }
// With a linear gradient style KvPainterGDI makes no native brush and leaves shapes unfilled.
void KvPainter::Set_objBrush(KvBrush& objBrush) { m_objBrush = objBrush; }
KvFont KvPainter::Get_objFont() const { return m_objFont; }
// KvPainterGDI makes its native font once, so a font set after the first text has no effect on
// later text.
void KvPainter::Set_objFont(KvFont& objFont) { m_objFont = objFont; }
KvRectI KvPainter::Get_objClipRect() const { return m_objClipRect; }
// Storing the rectangle does not by itself clip anything in a device context.
void KvPainter::Set_objClipRect(KvRectI& objRect) { m_objClipRect = objRect; }
KvRectI KvPainter::Get_objViewport() const { return m_objViewport; }
void KvPainter::Set_objViewport(KvRectI& objRect) { m_objViewport = objRect; }
KvRectI KvPainter::Get_objWindow() const { return m_objWindow; }
void KvPainter::Set_objWindow(KvRectI& objRect) { m_objWindow = objRect; }
KvPoint3DI KvPainter::Get_ptOffset() const { return m_ptOffset; }
// Replaces the offset, whereas KvTranslate in KvPainterGDI adds to it: after setting x to 10, a
// move by 5 gives 15. The native origin is not changed until such a move.
void KvPainter::Set_ptOffset(KvPoint3DI& objOffset) { m_ptOffset = objOffset; }

} // namespace KvCore
} // namespace KV
