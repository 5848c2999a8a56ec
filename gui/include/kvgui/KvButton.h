#pragma once

#include "kvcore/KelSignal00.h"
#include "kvcore/KvPixmap.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// The push button: a bevelled face that goes down on a left press and up on
// the next left release, which is a click when it lands inside the frame.
// Every press flips the toggle flag.
class KVGUI_EXPORT KvButton : public KvFrame {
public:
    explicit KvButton(KvCore::KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvButton(const KvButton& objSrc);
    KvButton& operator=(const KvButton& objSrc);
    ~KvButton() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Keeps the stored position; rebuilds the face.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    bool Get_blnToggle() const { return m_blnToggle; }
    void Set_blnToggle(bool blnToggle);
    bool Get_blnButtonUp() const { return m_blnButtonUp; }
    void Set_blnButtonUp(bool blnButtonUp);
    // Icon flag and icon are kept for the application; not painted.
    bool Get_blnIcon() const { return m_blnIcon; }
    void Set_blnIcon(bool blnIcon);
    KvCore::KvPixmap Get_objIcon() const { return m_objIcon; }
    void Set_objIcon(const KvCore::KvPixmap& objIcon);

protected:
    // Outer := the rectangle, inner := it inset by 5, then the four bevels.
    void BuildFace(const KvCore::KvRectI& objOuter);
    // Fills bottom and right with one brush, top and left with the other.
    void PaintBevels(KvCore::KvPainter* ptrPainter, const KvCore::KvColor& objBottomRight,
                     const KvCore::KvColor& objTopLeft);
    // The event position in the coordinates of the frame.
    KvCore::KvPoint3DI LocalPoint(KvCore::KvEvent* ptrEvent);

    bool m_blnToggle;
    bool m_blnButtonUp;
    bool m_blnIcon;
    KvCore::KvPixmap m_objIcon;

public:
    KEL::KelSignal00 m_sigClicked;
    KEL::KelSignal00 m_sigPressed;
    KEL::KelSignal00 m_sigReleased;
    KEL::KelSignal01<bool> m_sigToggled;

protected:
    KvCore::KvRectI m_objInnerRect;
    KvCore::KvRectI m_objOuterRect;
    KvCore::KvPolylineI m_objBottomBevel;
    KvCore::KvPolylineI m_objTopBevel;
    KvCore::KvPolylineI m_objLeftBevel;
    KvCore::KvPolylineI m_objRightBevel;
};

} // namespace KvGui
} // namespace KV
