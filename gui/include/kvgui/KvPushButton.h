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

// A latching push button: every left press flips it between released
// ("OFF", raised) and pressed ("ON", sunken, blue outline and text). The
// text follows at each press.
class KVGUI_EXPORT KvPushButton : public KvFrame {
public:
    // Released: text "OFF", toggle and icon flags false.
    explicit KvPushButton(KvCore::KvObject* ptrParent = nullptr);
    KvPushButton(const KvPushButton& objSrc) = default;
    KvPushButton& operator=(const KvPushButton& objSrc) = default;
    ~KvPushButton() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Stores the frame and rebuilds the face; no repaint.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // The picture follows at the next paint, the text at the next press.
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
    bool m_blnToggle;
    bool m_blnButtonUp;
    bool m_blnIcon;
    KvCore::KvPixmap m_objIcon;

public:
    // A press that switches on.
    KEL::KelSignal00 m_sigClicked;
    // Every left press.
    KEL::KelSignal00 m_sigPressed;
    // Every left press, with the new toggle flag.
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
