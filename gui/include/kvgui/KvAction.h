#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvKey.h"
#include "kvcore/KvPixmap.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvVariant.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvMenu;

// A command item: one row of text with an optional check mark. A left press
// toggles it (when checkable) and triggers it; moving over it hovers it.
// Actions are the rows of menus and of the combo box's list.
class KVGUI_EXPORT KvAction : public KvCore::KvWidget {
public:
    explicit KvAction(KvCore::KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvAction(const KvAction& objSrc);
    KvAction& operator=(const KvAction& objSrc);
    ~KvAction() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    // A row of a menu or a combo box lies in the coordinates of the pop-up's
    // parent (the root menu's, or the combo box's), not in those of its own
    // parent: hit tests and hover use that one system.
    KvCore::KvPoint3DI RequestOffset() override;

    void Trigger();
    // Flips checked even when the action is not checkable.
    void Toggle();
    void Hover();
    // The parent when it is a menu, else null.
    KvMenu* MenuParent() const;

    bool Get_blnHovered() const { return m_blnHovered; }
    void Set_blnHovered(bool blnHovered);
    bool Get_blnCheckable() const { return m_blnCheckable; }
    void Set_blnCheckable(bool blnCheckable);
    bool Get_blnChecked() const { return m_blnChecked; }
    void Set_blnChecked(bool blnChecked);
    bool Get_blnSeparator() const { return m_blnSeparator; }
    void Set_blnSeparator(bool blnSeparator);
    // Icon, key, modifiers, tip text and enabled flag are kept for the
    // application; neither painting nor input reads them.
    bool Get_blnIcon() const { return m_blnIcon; }
    void Set_blnIcon(bool blnIcon);
    KvCore::KvPixmap Get_objIcon() const { return m_objIcon; }
    void Set_objIcon(KvCore::KvPixmap objIcon);
    KvCore::KvKey Get_objKey() const { return m_objKey; }
    void Set_objKey(KvCore::KvKey objKey);
    int Get_intModifiers() const { return m_intModifiers; }
    void Set_intModifiers(int intModifiers);
    std::string Get_strTipText() const { return m_strTipText; }
    void Set_strTipText(std::string strTipText);
    bool Get_blnEnabled() const { return m_blnActionEnabled; }
    void Set_blnEnabled(bool blnEnabled);
    KvCore::KvVariant Get_varData() const { return m_varData; }
    void Set_varData(KvCore::KvVariant varData);
    // Not owned.
    void* Get_ptrData() const { return m_ptrData; }
    void Set_ptrData(void* ptrData);

protected:
    bool m_blnHovered;
    bool m_blnCheckable;
    bool m_blnChecked;
    bool m_blnSeparator;
    bool m_blnIcon;
    KvCore::KvPixmap m_objIcon;
    KvCore::KvKey m_objKey;
    int m_intModifiers;
    std::string m_strTipText;
    bool m_blnActionEnabled;
    KvCore::KvVariant m_varData;
    void* m_ptrData;

public:
    KEL::KelSignal00 m_sigTriggered;
    KEL::KelSignal00 m_sigHovered;
    KEL::KelSignal01<bool> m_sigToggled;

protected:
    KvCore::KvRectI m_objCheckRect;

    // Takes down the open pop-up of this widget's window, if any; one of
    // another window stays (it belongs to that window's thread).
    void ReleaseOwnPopup();
};

} // namespace KvGui
} // namespace KV
