#include "kvcore/KvPainterGDI.h"

#include <atomic>

#include "KvGdiValues.h"
#include "kvcore/KvMath.h"

// The painter frame: binding to the window, the canvas stack, the origin
// and the native pen, brush and font. The drawing operations are in
// KvPainterGDIDraw.cpp.

namespace KV {
namespace KvCore {

KvPainterGDI::KvPainterGDI()
    : m_objPaintStruct{},
      m_ptrCurrHDC(nullptr),
      m_ptrCurrBitmap(nullptr),
      m_ptrPaintHDC(nullptr),
      m_ptrPen(nullptr),
      m_ptrBrush(nullptr),
      m_ptrOldObject(nullptr),
      m_ptrPenHDC(nullptr),
      m_ptrBrushHDC(nullptr),
      m_blnPenInPlace(false),
      m_blnBrushInPlace(false),
      m_uintSelectionsSeen(0),
      m_intPenWidthMade(0),
      m_objPenColorMade(0),
      m_intBrushKindMade(0),
      m_objBrushColorMade(0)
{
    m_objFont.Set_intPoint(20);
    m_objFont.Set_strFontFamily(L"Arial");
}

KvPainterGDI::KvPainterGDI(const KvPainterGDI& objSrc)
    : KvPainter(objSrc),
      m_objPaintStruct{},
      m_ptrCurrHDC(nullptr),
      m_ptrCurrBitmap(nullptr),
      m_ptrPaintHDC(nullptr),
      m_ptrPen(nullptr),
      m_ptrBrush(nullptr),
      m_ptrOldObject(nullptr),
      m_ptrPenHDC(nullptr),
      m_ptrBrushHDC(nullptr),
      m_blnPenInPlace(false),
      m_blnBrushInPlace(false),
      m_uintSelectionsSeen(0),
      m_intPenWidthMade(0),
      m_objPenColorMade(0),
      m_intBrushKindMade(0),
      m_objBrushColorMade(0)
{
    CopyFrom(objSrc);
}

KvPainterGDI& KvPainterGDI::operator=(const KvPainterGDI& objSrc)
{
    if (this != &objSrc) {
        KvPainter::operator=(objSrc);
        ReleaseNativeObjects();
        CopyFrom(objSrc);
    }
    return *this;
}

KvPainterGDI::~KvPainterGDI()
{
    ReleaseNativeObjects();
}

void KvPainterGDI::CopyFrom(const KvPainterGDI& objSrc)
{
    m_objPaintStruct = objSrc.m_objPaintStruct;
    m_ptrCurrHDC = objSrc.m_ptrCurrHDC;
    m_ptrCurrBitmap = objSrc.m_ptrCurrBitmap;
    m_ptrPaintHDC = objSrc.m_ptrPaintHDC;
    m_ptrOldObject = objSrc.m_ptrOldObject;
    m_arrCanvas = objSrc.m_arrCanvas;
    if (objSrc.m_objWinFont.m_ptrFont)
        MakeWinFont(objSrc.m_objFontMade);
}

void KvPainterGDI::ReleaseNativeObjects()
{
    // Objects still selected into a context cannot be deleted.
    for (unsigned int i = 0; i < m_arrCanvas.size(); ++i)
        ReleaseFrom(m_arrCanvas.at(i).m_ptrMemHDC);
    ReleaseFrom(m_ptrPenHDC);
    ReleaseFrom(m_ptrBrushHDC);
    if (m_ptrPen)
        DeleteObject(m_ptrPen);
    if (m_ptrBrush)
        DeleteObject(m_ptrBrush);
    if (m_objWinFont.m_ptrFont)
        DeleteObject(m_objWinFont.m_ptrFont);
    m_ptrPen = nullptr;
    m_ptrBrush = nullptr;
    m_ptrPenHDC = nullptr;
    m_ptrBrushHDC = nullptr;
    m_blnPenInPlace = false;
    m_blnBrushInPlace = false;
    m_objWinFont = KvWinFont();
}

void KvPainterGDI::ReleaseFrom(HDC ptrDC)
{
    if (!ptrDC)
        return;
    m_blnPenInPlace = false;
    m_blnBrushInPlace = false;
    SelectCounted(ptrDC, GetStockObject(NULL_PEN));
    SelectCounted(ptrDC, GetStockObject(NULL_BRUSH));
    SelectCounted(ptrDC, GetStockObject(SYSTEM_FONT));
}

HDC KvPainterGDI::GetCurrHDC()
{
    // The caller may draw with objects of its own in the context.
    m_blnPenInPlace = false;
    m_blnBrushInPlace = false;
    return m_ptrCurrHDC;
}

HGLRC KvPainterGDI::GetCurrGLDC() { return nullptr; }

HBITMAP KvPainterGDI::GetCurrBitmap() { return m_ptrCurrBitmap; }

bool KvPainterGDI::KvBeginPainting()
{
    m_ptrPaintHDC = BeginPaint(m_winID, &m_objPaintStruct);
    m_ptrHDC = m_ptrPaintHDC;
    // The format lets the 3-D views make an OpenGL context on this window.
    PIXELFORMATDESCRIPTOR objFormat{};
    objFormat.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    objFormat.nVersion = 1;
    objFormat.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    objFormat.iPixelType = PFD_TYPE_RGBA;
    objFormat.cColorBits = 32;
    objFormat.cDepthBits = 24;
    objFormat.iLayerType = PFD_MAIN_PLANE;
    int intFormat = ChoosePixelFormat(m_ptrPaintHDC, &objFormat);
    if (intFormat == 0)
        return false;
    return SetPixelFormat(m_ptrPaintHDC, intFormat, &objFormat) != FALSE;
}

bool KvPainterGDI::KvEndPainting()
{
    EndPaint(m_winID, &m_objPaintStruct);
    return true;
}

void KvPainterGDI::KvStartCanvas(KvCanvas& objCanvas)
{
    HDC ptrParent = m_arrCanvas.size() != 0 ? m_arrCanvas.back().m_ptrMemHDC : m_ptrPaintHDC;
    objCanvas.m_ptrParentHDC = ptrParent;
    if (!objCanvas.m_ptrMemHDC)
        objCanvas.m_ptrMemHDC = CreateCompatibleDC(ptrParent);
    const KvRectI& objSource = objCanvas.m_objSourceRect;
    int intWidth = static_cast<int>(objSource.xMax - objSource.xMin);
    int intHeight = static_cast<int>(objSource.yMax - objSource.yMin);
    // A kept bitmap is reused whatever its size.
    if (!objCanvas.m_ptrBitmap)
        objCanvas.m_ptrBitmap = CreateCompatibleBitmap(m_ptrPaintHDC, intWidth, intHeight);
    m_ptrOldObject = SelectObject(objCanvas.m_ptrMemHDC, objCanvas.m_ptrBitmap);
    m_ptrCurrHDC = objCanvas.m_ptrMemHDC;
    m_ptrCurrBitmap = objCanvas.m_ptrBitmap;
    m_arrCanvas.push_back(objCanvas);
}

void KvPainterGDI::KvEndCanvas()
{
    if (m_arrCanvas.size() == 0)
        return;
    KvCanvas& objTop = m_arrCanvas.back();
    const KvRectI& objTarget = objTop.m_objTargetRect;
    BitBlt(objTop.m_ptrParentHDC, static_cast<int>(objTop.m_ptTarget.x), static_cast<int>(objTop.m_ptTarget.y),
           static_cast<int>(objTarget.xMax - objTarget.xMin), static_cast<int>(objTarget.yMax - objTarget.yMin),
           objTop.m_ptrMemHDC, static_cast<int>(objTop.m_ptSource.x), static_cast<int>(objTop.m_ptSource.y), SRCCOPY);
    // The caller may keep this context past the painter's life.
    ReleaseFrom(objTop.m_ptrMemHDC);
    SelectObject(objTop.m_ptrMemHDC, m_ptrOldObject);
    m_arrCanvas.pop_back();
    if (m_arrCanvas.size() != 0) {
        m_ptrCurrHDC = m_arrCanvas.back().m_ptrMemHDC;
        m_ptrCurrBitmap = m_arrCanvas.back().m_ptrBitmap;
    } else {
        m_ptrCurrHDC = nullptr;
    }
}

bool KvPainterGDI::KvReset() { return true; }

void KvPainterGDI::KvClear() {}

void KvPainterGDI::KvTranslate(KvPoint3DI objDelta)
{
    KvTranslate(static_cast<int>(objDelta.x), static_cast<int>(objDelta.y));
    m_ptOffset.z += objDelta.z;
}

void KvPainterGDI::KvTranslate(int intDX, int intDY)
{
    SetViewportOrgEx(m_ptrCurrHDC, 0, 0, nullptr);
    m_ptOffset.x += intDX;
    m_ptOffset.y += intDY;
    SetViewportOrgEx(m_ptrCurrHDC, static_cast<int>(m_ptOffset.x), static_cast<int>(m_ptOffset.y), nullptr);
}

// The native pen and brush are kept while the values they are made from
// stay the same: a repaint of many lines or markers in one colour makes one
// of each, and selects it once. A kept object moving to another context is
// first taken out of the one it was selected into, so that it can still be
// deleted.
void KvPainterGDI::KvSetSystemPen()
{
    int intWidth = gRound(m_objPen.m_sngWidth);
    COLORREF objColor = ToColorRef(m_objPen.m_objColor);
    if (!m_ptrPen || intWidth != m_intPenWidthMade || objColor != m_objPenColorMade) {
        if (m_ptrPen) {
            SelectCounted(m_ptrPenHDC, GetStockObject(NULL_PEN));
            DeleteObject(m_ptrPen);
        }
        // Style and join are not used: every pen is solid.
        m_ptrPen = CreatePen(PS_SOLID, intWidth, objColor);
        m_intPenWidthMade = intWidth;
        m_objPenColorMade = objColor;
        m_blnPenInPlace = false;
    } else if (m_ptrPenHDC != m_ptrCurrHDC) {
        SelectCounted(m_ptrPenHDC, GetStockObject(NULL_PEN));
        m_blnPenInPlace = false;
    } else if (m_blnPenInPlace && SelectedLast()) {
        return;
    }
    // A pen that could not be made draws nothing rather than the last one.
    HGDIOBJ ptrPen = m_ptrPen ? static_cast<HGDIOBJ>(m_ptrPen) : GetStockObject(NULL_PEN);
    m_blnPenInPlace = m_ptrPen && SelectCounted(m_ptrCurrHDC, ptrPen);
    m_ptrPenHDC = m_ptrCurrHDC;
}

namespace {

// What native brush a brush style makes: a hatch index, kSolidBrush, or
// kNoNativeBrush for a linear gradient, which GDI shapes leave unfilled.
constexpr int kSolidBrush = -1;
constexpr int kNoNativeBrush = -2;

int NativeBrushKind(KvBrushStyle objStyle)
{
    switch (objStyle) {
    case HorzontalPattern:
        return HS_HORIZONTAL;
    case VerticalPattern:
        return HS_VERTICAL;
    case CrossPattern:
        return HS_CROSS;
    case BackDiagPattern:
        return HS_BDIAGONAL;
    case ForeDiagPattern:
        return HS_FDIAGONAL;
    case DiagCrossPattern:
        return HS_DIAGCROSS;
    case LinearGradientPattern:
        return kNoNativeBrush;
    default:
        // NoBrush and the dense styles fill solid too.
        return kSolidBrush;
    }
}

} // namespace

void KvPainterGDI::KvSetSystemBrush()
{
    int intKind = NativeBrushKind(m_objBrush.m_objStyle);
    COLORREF objColor = ToColorRef(m_objBrush.m_objColor);
    if (!m_ptrBrush || intKind != m_intBrushKindMade || objColor != m_objBrushColorMade) {
        if (m_ptrBrush) {
            SelectCounted(m_ptrBrushHDC, GetStockObject(NULL_BRUSH));
            DeleteObject(m_ptrBrush);
        }
        if (intKind == kSolidBrush)
            m_ptrBrush = CreateSolidBrush(objColor);
        else if (intKind == kNoNativeBrush)
            m_ptrBrush = nullptr;
        else
            m_ptrBrush = CreateHatchBrush(intKind, objColor);
        m_intBrushKindMade = intKind;
        m_objBrushColorMade = objColor;
        m_blnBrushInPlace = false;
    } else if (m_ptrBrushHDC != m_ptrCurrHDC) {
        SelectCounted(m_ptrBrushHDC, GetStockObject(NULL_BRUSH));
        m_blnBrushInPlace = false;
    } else if (m_blnBrushInPlace && SelectedLast()) {
        return;
    }
    // Without a native brush (a linear gradient) shapes are not filled.
    HGDIOBJ ptrBrush = m_ptrBrush ? static_cast<HGDIOBJ>(m_ptrBrush) : GetStockObject(NULL_BRUSH);
    m_blnBrushInPlace = m_ptrBrush && SelectCounted(m_ptrCurrHDC, ptrBrush);
    m_ptrBrushHDC = m_ptrCurrHDC;
}

void KvPainterGDI::KvSetSystemFont()
{
    // Made once per painter: later font changes do not change its text.
    if (m_objWinFont.m_ptrFont)
        return;
    MakeWinFont(m_objFont);
}

void KvPainterGDI::MakeWinFont(const KvFont& objFont)
{
    m_objFontMade = objFont;
    // The point size is taken as a cell height in logical units.
    m_objWinFont.m_ptrFont = CreateFontW(objFont.m_intPoint, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                         DEFAULT_PITCH | FF_ROMAN, objFont.m_strFontFamily.c_str());
    if (!m_objWinFont.m_ptrFont)
        return;
    HDC ptrScreen = GetDC(nullptr);
    HGDIOBJ ptrOld = SelectObject(ptrScreen, m_objWinFont.m_ptrFont);
    GetTextMetricsA(ptrScreen, &m_objWinFont.m_objMetrics);
    SelectObject(ptrScreen, ptrOld);
    ReleaseDC(nullptr, ptrScreen);
}

namespace {

// Selections of pens, brushes and fonts by every GDI painter.
std::atomic<unsigned int> s_uintSelections{0};

} // namespace

bool KvPainterGDI::SelectedLast() const
{
    return s_uintSelections.load(std::memory_order_relaxed) == m_uintSelectionsSeen;
}

HGDIOBJ KvPainterGDI::SelectCounted(HDC ptrDC, HGDIOBJ ptrObject)
{
    HGDIOBJ ptrPrevious = SelectObject(ptrDC, ptrObject);
    m_uintSelectionsSeen = s_uintSelections.fetch_add(1, std::memory_order_relaxed) + 1;
    return ptrPrevious;
}

void KvPainterGDI::PreparePenAndBrush()
{
    KvSetSystemPen();
    KvSetSystemBrush();
}

void KvPainterGDI::PrepareFont()
{
    KvSetSystemFont();
    if (m_objWinFont.m_ptrFont)
        SelectObject(m_ptrCurrHDC, m_objWinFont.m_ptrFont);
}

long KvPainterGDI::OffsetX(bool blnAddOffset) const { return blnAddOffset ? m_ptOffset.x : 0; }

long KvPainterGDI::OffsetY(bool blnAddOffset) const { return blnAddOffset ? m_ptOffset.y : 0; }

RECT KvPainterGDI::ToRect(const KvRectI& objRect, bool blnAddOffset) const
{
    long lngX = OffsetX(blnAddOffset);
    long lngY = OffsetY(blnAddOffset);
    return RECT{static_cast<LONG>(objRect.xMin + lngX), static_cast<LONG>(objRect.yMin + lngY),
                static_cast<LONG>(objRect.xMax + lngX), static_cast<LONG>(objRect.yMax + lngY)};
}

RECT KvPainterGDI::ToRect(const KvRectF& objRect, bool blnAddOffset) const
{
    double dblX = static_cast<double>(OffsetX(blnAddOffset));
    double dblY = static_cast<double>(OffsetY(blnAddOffset));
    return RECT{gRound(objRect.xMin + dblX), gRound(objRect.yMin + dblY), gRound(objRect.xMax + dblX),
                gRound(objRect.yMax + dblY)};
}

} // namespace KvCore
} // namespace KV
