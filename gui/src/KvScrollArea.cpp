/*
 * Shows part of a larger target widget through a view with one scroll bar on the right and one at
 * the bottom. A bar's value change reaches OnHorizBarValue or OnVertBarValue, which turn it into a
 * step for ScrollHorizontal or ScrollVertical; these move m_objScrollPos, emit the scroll signals
 * and ask for a repaint. OnPaint draws the target into a canvas and shows the part that the bars'
 * values select. The target is watched but not owned.
 */
#include "kvgui/KvScrollArea.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using KvCore::KvWidget;

namespace {

// Width of the strips kept for the bars; it equals kThickness, across which the bars lay out their
// parts.
const long kBar = 25;

// The bars' maximum: how far the target reaches beyond the view, 0 when it
// does not.
int Overhang(long lngTarget, long lngView)
{
    // A target of 400 in a view of 175 gives 225; in a view of 500 the difference is -100 and
    // becomes 0, so the bar has nowhere to go.
    const long lngOver = lngTarget - lngView;
    return lngOver < 1 ? 0 : static_cast<int>(lngOver);
}

// A step moves an axis when it is not 0 and lands inside the bar's range.
bool Moves(long lngPosition, int intStep, const KvSlider& objBar)
{
    // A step that would pass an end is refused whole, not shortened: at 200 with a maximum of 225,
    // a step of 50 moves nothing and a step of 25 is taken.
    const long lngValue = lngPosition + intStep;
    return intStep != 0 && lngValue >= objBar.Get_intMin() && lngValue <= objBar.Get_intMax();
}

// A picture of another size than the target's frame is made anew, so that
// a target that changed its size is painted whole.
bool SameSize(const KvRectI& a, const KvRectI& b)
{
    return a.xMax - a.xMin == b.xMax - b.xMin && a.yMax - a.yMin == b.yMax - b.yMin;
}

} // namespace

KvScrollArea::KvScrollArea(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_horizScrollPolicy(ScrollBarAsNeeded), m_vertScrollPolicy(ScrollBarAsNeeded),
      m_viewMaxSize(0, 0), m_objHorizScrollBar(nullptr), m_objVertScrollBar(nullptr), m_ptrTarget(nullptr),
      m_objScrollPos(0, 0, 0)
{
    m_strType = "KvScrollArea";
    ConnectBars();
}

KvScrollArea::KvScrollArea(const KvScrollArea& objSrc)
    : KvFrame(objSrc), m_horizScrollPolicy(objSrc.m_horizScrollPolicy), m_vertScrollPolicy(objSrc.m_vertScrollPolicy),
      m_viewMaxSize(objSrc.m_viewMaxSize), m_sigScrollChanged(objSrc.m_sigScrollChanged),
      m_sigScrolled(objSrc.m_sigScrolled), m_objHorizScrollBar(objSrc.m_objHorizScrollBar),
      m_objVertScrollBar(objSrc.m_objVertScrollBar), m_ptrTarget(nullptr), m_objScrollPos(objSrc.m_objScrollPos)
{
    m_strType = "KvScrollArea";
    // The rectangles only: the context and bitmap have one owner.
    m_scrollCanvas.m_objTargetRect = objSrc.m_scrollCanvas.m_objTargetRect;
    m_scrollCanvas.m_objSourceRect = objSrc.m_scrollCanvas.m_objSourceRect;
    m_scrollCanvas.m_ptTarget = objSrc.m_scrollCanvas.m_ptTarget;
    m_scrollCanvas.m_ptSource = objSrc.m_scrollCanvas.m_ptSource;
    ConnectBars();
    // m_ptrTarget starts as null above; had the pointer been copied there, WatchTarget would
    // return early and leave the target unwatched.
    WatchTarget(objSrc.m_ptrTarget);
}

KvScrollArea& KvScrollArea::operator=(const KvScrollArea& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_horizScrollPolicy = objSrc.m_horizScrollPolicy;
    m_vertScrollPolicy = objSrc.m_vertScrollPolicy;
    m_viewMaxSize = objSrc.m_viewMaxSize;
    m_scrollCanvas.FreeMemory();
    m_scrollCanvas.m_objTargetRect = objSrc.m_scrollCanvas.m_objTargetRect;
    m_scrollCanvas.m_objSourceRect = objSrc.m_scrollCanvas.m_objSourceRect;
    m_scrollCanvas.m_ptTarget = objSrc.m_scrollCanvas.m_ptTarget;
    m_scrollCanvas.m_ptSource = objSrc.m_scrollCanvas.m_ptSource;
    m_sigScrollChanged = objSrc.m_sigScrollChanged;
    m_sigScrolled = objSrc.m_sigScrolled;
    // The slots come off before the bars are overwritten; ConnectBars puts them back and makes
    // this area the bars' parent again.
    DisconnectBars();
    m_objHorizScrollBar = objSrc.m_objHorizScrollBar;
    m_objVertScrollBar = objSrc.m_objVertScrollBar;
    ConnectBars();
    WatchTarget(objSrc.m_ptrTarget);
    m_objScrollPos = objSrc.m_objScrollPos;
    return *this;
}

KvScrollArea::~KvScrollArea()
{
    // The bars go before this object's receiver part, which would otherwise
    // reach their signals after them.
    DisconnectBars();
    m_scrollCanvas.FreeMemory();
    // The target may outlive the area and must not reach it as its parent.
    if (m_ptrTarget && m_ptrTarget->Get_ptrParent() == this)
        m_ptrTarget->Set_ptrParent(nullptr);
    WatchTarget(nullptr);
}

// Keeps at most one connection to a target's destroyed signal: the old target is let go before the
// new one is taken, and the same target again changes nothing. Null just lets go.
void KvScrollArea::WatchTarget(KvWidget* ptrTarget)
{
    if (ptrTarget == m_ptrTarget)
        return;
    if (m_ptrTarget)
        m_ptrTarget->m_sigDestroyed.SlotDisconnect(this);
    m_ptrTarget = ptrTarget;
    if (m_ptrTarget)
        m_ptrTarget->m_sigDestroyed.SlotConnect(this, &KvScrollArea::OnTargetDestroyed);
}

void KvScrollArea::OnTargetDestroyed()
{
    m_ptrTarget = nullptr;
}

void KvScrollArea::ConnectBars()
{
    m_objHorizScrollBar.Set_ptrParent(this);
    m_objVertScrollBar.Set_ptrParent(this);
    m_objHorizScrollBar.m_sigValueChanged.SlotConnect(this, &KvScrollArea::OnHorizBarValue);
    m_objVertScrollBar.m_sigValueChanged.SlotConnect(this, &KvScrollArea::OnVertBarValue);
}

void KvScrollArea::DisconnectBars()
{
    m_objHorizScrollBar.m_sigValueChanged.SlotDisconnect(this);
    m_objVertScrollBar.m_sigValueChanged.SlotDisconnect(this);
}

int KvScrollArea::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

void KvScrollArea::Set_objFrame(const KvRectI& objFrame)
{
    KvWidget::Set_objFrame(objFrame);
    UpdateScrollGeometry();
}

void KvScrollArea::UpdateScrollGeometry()
{
    // For a frame of 0 to 200 by 0 to 150 the view is 0 to 175 by 0 to 125, the vertical bar takes
    // x 175 to 200 and the horizontal one y 125 to 150. The corner of 25 by 25 between them
    // belongs to neither.
    const KvRectI F = m_objFrame;
    m_objVertScrollBar.Set_objFrame(KvRectI(F.xMax - kBar, F.xMax, F.yMin, F.yMax - kBar));
    m_objHorizScrollBar.Set_objFrame(KvRectI(F.xMin, F.xMax - kBar, F.yMax - kBar, F.yMax));
    m_objViewFrame = KvRectI(F.xMin, F.xMax - kBar, F.yMin, F.yMax - kBar);
    if (!m_ptrTarget)
        return;
    const KvRectI T = m_ptrTarget->Get_objFrame();
    // The ranges are set before the values, and both values go to 0, so a new frame or target puts
    // the bars back at the start.
    m_objVertScrollBar.Set_intMin(0);
    m_objVertScrollBar.Set_intMax(Overhang(T.Height(), m_objViewFrame.Height()));
    m_objHorizScrollBar.Set_intMin(0);
    m_objHorizScrollBar.Set_intMax(Overhang(T.Width(), m_objViewFrame.Width()));
    m_objVertScrollBar.Set_intValue(0);
    m_objHorizScrollBar.Set_intValue(0);
    PostPaint();
}

void KvScrollArea::SetTarget(KvWidget* ptrTarget)
{
    // The target has to be in place before the ranges are measured. Passing the same target again
    // still measures it anew, which picks up a changed size.
    WatchTarget(ptrTarget);
    if (!ptrTarget)
        return;
    UpdateScrollGeometry();
    PostPaint();
}

void KvScrollArea::ClearTarget()
{
    WatchTarget(nullptr);
}

// Gives an origin shifted back by the bars' values: a parent offset of 10, a parent xMin of 20 and
// a bar at 30 give 0. The bars do not scroll, so their hit tests use KvWidget::RequestOffset
// instead.
KvPoint3DI KvScrollArea::RequestOffset()
{
    m_objOffset = KvPoint3DI(0, 0, 0);
    if (KvWidget* ptrParent = GetParentWidget()) {
        const KvPoint3DI objParentOffset = ptrParent->RequestOffset();
        const KvRectI objParentFrame = ptrParent->Get_objFrame();
        m_objOffset.x = objParentOffset.x + objParentFrame.xMin - m_objHorizScrollBar.Get_intValue();
        m_objOffset.y = objParentOffset.y + objParentFrame.yMin - m_objVertScrollBar.Get_intValue();
    }
    return m_objOffset;
}

int KvScrollArea::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvFrame::OnPaint(ptrPainter);

    if (m_ptrTarget) {
        const KvRectI objTargetFrame = m_ptrTarget->Get_objFrame();
        // m_objSourceRect still holds the frame of the last paint here, so the comparison has to
        // come before it is overwritten below.
        if (m_scrollCanvas.m_ptrBitmap && !SameSize(m_scrollCanvas.m_objSourceRect, objTargetFrame))
            m_scrollCanvas.FreeMemory();
        m_scrollCanvas.m_objTargetRect = m_objViewFrame;
        m_scrollCanvas.m_objSourceRect = objTargetFrame;
        m_scrollCanvas.m_ptTarget = KvPoint3DI(m_objViewFrame.xMin, m_objViewFrame.yMin, 0);
        m_scrollCanvas.m_ptSource =
            KvPoint3DI(m_objHorizScrollBar.Get_intValue(), m_objVertScrollBar.Get_intValue(), 0);
        // The picture has coordinates of its own whatever the translation
        // the area is painted with; the copy to the view keeps that one.
        KvCore::KvPainterState objOutside(ptrPainter);
        const KvPoint3DI objOrigin = ptrPainter->Get_ptOffset();
        ptrPainter->KvStartCanvas(m_scrollCanvas);
        ptrPainter->KvTranslate(static_cast<int>(-objOrigin.x), static_cast<int>(-objOrigin.y));
        m_ptrTarget->OnPaint(ptrPainter);
        ptrPainter->KvEndCanvas();
    }

    // The bars come last, after objOutside has gone out of scope and restored the translation they
    // are placed in.
    m_objVertScrollBar.OnPaint(ptrPainter);
    m_objHorizScrollBar.OnPaint(ptrPainter);
    return 1;
}

KvWidget* KvScrollArea::SetFocusWidget(const KvPoint3DI& objPoint)
{
    // The frame and the bars lie where they are painted: in the parent's
    // coordinates, which the scroll values do not move.
    const KvPoint3DI objOrigin = KvWidget::RequestOffset();
    const KvPoint3DI objLocal(objPoint.x - objOrigin.x, objPoint.y - objOrigin.y, 0);
    if (!m_objFrame.Contains(objLocal)) {
        m_blnFocus = false;
        return nullptr;
    }
    // The bars are tested before the target, whose hidden part may reach beneath them.
    if (m_objVertScrollBar.Get_objFrame().Contains(objLocal)) {
        m_objVertScrollBar.Set_blnFocus(true);
        return &m_objVertScrollBar;
    }
    m_objVertScrollBar.Set_blnFocus(false);
    if (m_objHorizScrollBar.Get_objFrame().Contains(objLocal)) {
        m_objHorizScrollBar.Set_blnFocus(true);
        return &m_objHorizScrollBar;
    }
    m_objHorizScrollBar.Set_blnFocus(false);
    if (m_ptrTarget)
        if (KvWidget* ptrHit = m_ptrTarget->SetFocusWidget(objPoint))
            return ptrHit;
    return this;
}

void KvScrollArea::Scroll(int intDX, int intDY)
{
    if (!m_ptrTarget)
        return;
    bool blnMoved = false;
    // The axes are judged apart, so one may move while the other is refused. With maxima of 225
    // and 0, Scroll(50, 10) from the start moves x to 50 and leaves y.
    if (Moves(m_objScrollPos.x, intDX, m_objHorizScrollBar)) {
        m_objScrollPos.x += intDX;
        m_sigScrollChanged.Emit();
        blnMoved = true;
    }
    if (Moves(m_objScrollPos.y, intDY, m_objVertScrollBar)) {
        m_objScrollPos.y += intDY;
        m_sigScrollChanged.Emit();
        blnMoved = true;
    }
    if (!blnMoved)
        return;
    m_sigScrolled.Emit(intDX, intDY);
    PostPaint();
}

void KvScrollArea::ScrollHorizontal(int intDX)
{
    if (!m_ptrTarget || !Moves(m_objScrollPos.x, intDX, m_objHorizScrollBar))
        return;
    m_objScrollPos.x += intDX;
    m_sigScrollChanged.Emit();
    m_sigScrolled.Emit(intDX, 0);
    PostPaint();
}

void KvScrollArea::ScrollVertical(int intDY)
{
    if (!m_ptrTarget || !Moves(m_objScrollPos.y, intDY, m_objVertScrollBar))
        return;
    m_objScrollPos.y += intDY;
    m_sigScrollChanged.Emit();
    m_sigScrolled.Emit(0, intDY);
    PostPaint();
}

void KvScrollArea::OnHorizBarValue(int intValue)
{
    // The bar reports a position, the scroll methods take a step: a value of 80 at position 50
    // gives 30. A value equal to the position gives 0, which Moves refuses, so no signal goes out.
    ScrollHorizontal(static_cast<int>(intValue - m_objScrollPos.x));
}

void KvScrollArea::OnVertBarValue(int intValue)
{
    ScrollVertical(static_cast<int>(intValue - m_objScrollPos.y));
}

void KvScrollArea::Set_horizScrollPolicy(KvScrollBarPolicy objPolicy)
{
    m_horizScrollPolicy = objPolicy;
    SetModified(true);
}

void KvScrollArea::Set_vertScrollPolicy(KvScrollBarPolicy objPolicy)
{
    m_vertScrollPolicy = objPolicy;
    SetModified(true);
}

void KvScrollArea::Set_viewMaxSize(const KvCore::KvSizeI& objSize)
{
    m_viewMaxSize = objSize;
    SetModified(true);
}

void KvScrollArea::Set_scrollCanvas(const KvCore::KvCanvas& objCanvas)
{
    // The own memory is released unless the given canvas carries the same handles, which would
    // then be dead in the copy. The area later frees the handles it takes over.
    if (objCanvas.m_ptrMemHDC != m_scrollCanvas.m_ptrMemHDC || objCanvas.m_ptrBitmap != m_scrollCanvas.m_ptrBitmap)
        m_scrollCanvas.FreeMemory();
    m_scrollCanvas = objCanvas;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
