#pragma once

#include "kvcore/KelSignal00.h"
#include "kvcore/KvCanvas.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvSizeI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvScrollBarPolicy.h"
#include "kvgui/KvVertScrollBar.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// Shows one target widget, which may be larger than the area, through a
// view with a vertical bar on the right and a horizontal bar at the bottom,
// both 25 pixels thick. The target is painted into an off-screen picture the
// size of its own frame (its frame is in the picture's coordinates), and the
// part starting at the bars' values is copied into the view; hit tests reach
// the target through the same offset. The bars are embedded members, not
// sub-widgets; the target is not owned, and a destroyed target is
// forgotten.
class KVGUI_EXPORT KvScrollArea : public KvFrame {
public:
    explicit KvScrollArea(KvCore::KvObject* ptrParent = nullptr);
    // The copy's bars belong to the copy and report to it; it makes its own
    // off-screen picture at its first paint.
    KvScrollArea(const KvScrollArea& objSrc);
    KvScrollArea& operator=(const KvScrollArea& objSrc);
    // Frees the off-screen picture; the target stays, without this parent.
    ~KvScrollArea() override;

    // 0: the bars and the target take the events themselves.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays out bars and view and resets both bars to the top-left.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // The origin of the scrolled content: the ancestors' frame corners less
    // the bars' values.
    KvCore::KvPoint3DI RequestOffset() override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // The frame and the bars are hit where they are painted, without the
    // scroll values; the target through the scrolled offset.
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null only clears the target. Otherwise lays out and repaints.
    void SetTarget(KvCore::KvWidget* ptrTarget);
    // No repaint.
    void ClearTarget();
    KvCore::KvWidget* GetTarget() const { return m_ptrTarget; }

    KvHorizScrollBar* GetHorizScrollBar() { return &m_objHorizScrollBar; }
    KvVertScrollBar* GetVertScrollBar() { return &m_objVertScrollBar; }
    int GetScrollHorizMin() const { return m_objHorizScrollBar.Get_intMin(); }
    int GetScrollHorizMax() const { return m_objHorizScrollBar.Get_intMax(); }
    int GetScrollVertMin() const { return m_objVertScrollBar.Get_intMin(); }
    int GetScrollVertMax() const { return m_objVertScrollBar.Get_intMax(); }

    // The kept scroll position steps only inside the bars' ranges, and a
    // step of 0 moves nothing; each axis moved emits m_sigScrollChanged, any
    // move m_sigScrolled and a repaint. Painting and hit tests follow the
    // bars' values, not this position.
    void Scroll(int intDX, int intDY);
    void ScrollHorizontal(int intDX);
    void ScrollVertical(int intDY);

    KvScrollBarPolicy Get_horizScrollPolicy() const { return m_horizScrollPolicy; }
    void Set_horizScrollPolicy(KvScrollBarPolicy objPolicy);
    KvScrollBarPolicy Get_vertScrollPolicy() const { return m_vertScrollPolicy; }
    void Set_vertScrollPolicy(KvScrollBarPolicy objPolicy);
    KvCore::KvSizeI Get_viewMaxSize() const { return m_viewMaxSize; }
    void Set_viewMaxSize(const KvCore::KvSizeI& objSize);
    KvCore::KvCanvas Get_scrollCanvas() const { return m_scrollCanvas; }
    // The area takes over the canvas's context and bitmap, freeing its own.
    void Set_scrollCanvas(const KvCore::KvCanvas& objCanvas);

protected:
    // Lays out bars and view; with a target sets the bars' ranges from it
    // and their values to 0, and repaints.
    void UpdateScrollGeometry();

    KvScrollBarPolicy m_horizScrollPolicy;
    KvScrollBarPolicy m_vertScrollPolicy;
    KvCore::KvSizeI m_viewMaxSize;
    KvCore::KvCanvas m_scrollCanvas;

public:
    KEL::KelSignal00 m_sigScrollChanged;
    KEL::KelSignal02<int, int> m_sigScrolled;

protected:
    KvHorizScrollBar m_objHorizScrollBar;
    KvVertScrollBar m_objVertScrollBar;
    KvCore::KvWidget* m_ptrTarget;
    KvCore::KvPoint3DI m_objScrollPos;

private:
    // The bars report absolute values; the kept position moves by the
    // difference, so a bar's change is one scroll step.
    void OnHorizBarValue(int intValue);
    void OnVertBarValue(int intValue);
    void ConnectBars();
    void DisconnectBars();
    // The target is not owned: the area forgets it when it is destroyed.
    void WatchTarget(KvCore::KvWidget* ptrTarget);
    void OnTargetDestroyed();
};

} // namespace KvGui
} // namespace KV
