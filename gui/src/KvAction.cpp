/*
 * Paints one selectable row and turns mouse events on it into toggled, triggered and hovered
 * signals. Incoming positions are brought into the row's coordinates with an offset taken from the
 * menu or combo box that holds it. A press first settles the row's own state and the open pop-up
 * and only then tells the outside world. The programmatic calls emit the same signals without
 * going through the event path, while the setters store a value, mark the row modified and emit
 * nothing themselves.
 */
#include "kvgui/KvAction.h"

#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvMenu.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

KvAction::KvAction(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_blnHovered(false), m_blnCheckable(false), m_blnChecked(false), m_blnSeparator(false),
      m_blnIcon(false), m_objKey(KvCore::KvKey(0)), m_intModifiers(0), m_blnActionEnabled(true), m_ptrData(nullptr),
      m_objCheckRect(0, 0, 0, 0)
{
}

KvAction::KvAction(const KvAction&) = default;
KvAction& KvAction::operator=(const KvAction&) = default;

KvAction::~KvAction() = default;

// Returns 1 for an event it has used and 0 for the rest. A press is acted on wherever it lies, so
// the caller must have picked this row already; only moves and hovers are tested against the
// frame.
int KvAction::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
        // The flag flips before the signal, so slots receive the new state: an unchecked row emits
        // true.
        if (m_blnCheckable) {
            m_blnChecked = !m_blnChecked;
            m_sigToggled.Emit(m_blnChecked);
        }
        // The pop-up goes before the slots run: a slot that opens a modal
        // dialog must not leave this window's menu as the top widget. The
        // trigger comes last, since a slot may delete this row (a combo box
        // refilled from its closed signal).
        ReleaseOwnPopup();
        PostPaint();
        // Nothing but the constant return may follow, as no member can be read once a slot has
        // deleted the row.
        m_sigTriggered.Emit();
        return 1;
    case KvCore::MouseMove:
    case KvCore::MouseHover: {
        KvPoint3DI objOffset = RequestOffset();
        // The frame is compared in local coordinates: an event at x 130.4 with an offset of 100 is
        // tested as 30.
        KvPoint3DI objLocal(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y, 0);
        // A move outside leaves the highlight as it is; Set_blnHovered(false) takes it off.
        if (!m_objFrame.Contains(objLocal))
            return 0;
        // Emitted before the flag is set, so a slot that clears the highlight of every row, this
        // one included, still leaves this row lit.
        m_sigHovered.Emit();
        m_blnHovered = true;
        PostPaint();
        return 1;
    }
    default:
        return 0;
    }
}

int KvAction::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    // A 10-pixel square, 5 in from the top left corner: with the frame at x 100 it spans 105 to
    // 115, which leaves 10 pixels before the text at 125.
    m_objCheckRect.xMin = m_objFrame.xMin + 5;
    m_objCheckRect.xMax = m_objCheckRect.xMin + 10;
    m_objCheckRect.yMin = m_objFrame.yMin + 5;
    m_objCheckRect.yMax = m_objCheckRect.yMin + 10;

    KvPen objPen;
    KvBrush objBrush;
    if (m_blnHovered) {
        objPen = KvPen(KvColor(0, 0, 255, 255), KvCore::SolidLine, 2.0f);
        objBrush = KvBrush(KvColor(250, 250, 120, 255), KvCore::SolidPattern);
    } else {
        objPen = KvPen(KvColor(160, 160, 160, 255), KvCore::SolidLine, 1.0f);
        objBrush = m_objBackBrush;
    }
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBrush);
    KvRectI objFrame = m_objFrame;
    ptrPainter->KvDrawRect(objFrame, false);

    // The cross depends on the checked flag alone, so a row checked by Toggle or Set_blnChecked
    // shows it even when it is not checkable.
    if (m_blnChecked) {
        KvPen objCrossPen;
        objCrossPen.Set_sngWidth(4.0f);
        ptrPainter->Set_objPen(objCrossPen);
        const KvRectI& r = m_objCheckRect;
        ptrPainter->KvDrawLine(static_cast<int>(r.xMin), static_cast<int>(r.yMin), static_cast<int>(r.xMax),
                               static_cast<int>(r.yMax), false);
        ptrPainter->KvDrawLine(static_cast<int>(r.xMax), static_cast<int>(r.yMin), static_cast<int>(r.xMin),
                               static_cast<int>(r.yMax), false);
    }

    ptrPainter->KvDrawStaticText(m_strText, static_cast<int>(m_objFrame.xMin + 25), static_cast<int>(m_objFrame.yMin),
                                 false);

    return 1;
}

// A row in a menu uses the offset of the root menu, not of the submenu that directly holds it.
// With a menu or combo box as parent the result is also kept in m_objOffset; any other parent gets
// the base class's answer.
KvPoint3DI KvAction::RequestOffset()
{
    if (KvMenu* ptrMenu = MenuParent())
        m_objOffset = ptrMenu->GetRootMenu()->RequestOffset();
    else if (auto* ptrCombo = dynamic_cast<KvComboBox*>(m_ptrParent))
        m_objOffset = ptrCombo->RequestOffset();
    else
        return KvWidget::RequestOffset();
    return m_objOffset;
}

// Emits only: unlike a press it neither toggles a checkable row nor releases the pop-up.
void KvAction::Trigger()
{
    m_sigTriggered.Emit();
}

// Works without regard to m_blnCheckable and posts no repaint itself.
void KvAction::Toggle()
{
    m_blnChecked = !m_blnChecked;
    m_sigToggled.Emit(m_blnChecked);
}

void KvAction::Hover()
{
    m_sigHovered.Emit();
}

KvMenu* KvAction::MenuParent() const
{
    return dynamic_cast<KvMenu*>(m_ptrParent);
}

// Gives up the top widget only when it shares this row's event manager, so one that belongs to
// another manager stays up.
void KvAction::ReleaseOwnPopup()
{
    KvWidget* ptrTop = GetTopWidget();
    if (!ptrTop)
        return;
    // The exchange clears the pointer only if it still holds the widget just examined; one put
    // there in the meantime is kept.
    if (ptrTop->GetEventManager() == GetEventManager())
        m_ptrTopWidget.compare_exchange_strong(ptrTop, nullptr);
}

void KvAction::Set_blnHovered(bool blnHovered)
{
    m_blnHovered = blnHovered;
    SetModified(true);
}

void KvAction::Set_blnCheckable(bool blnCheckable)
{
    m_blnCheckable = blnCheckable;
    SetModified(true);
}

// Emits no toggled signal, so a slot of that signal can call it without starting another round.
void KvAction::Set_blnChecked(bool blnChecked)
{
    m_blnChecked = blnChecked;
    SetModified(true);
}

void KvAction::Set_blnSeparator(bool blnSeparator)
{
    m_blnSeparator = blnSeparator;
    SetModified(true);
}

void KvAction::Set_blnIcon(bool blnIcon)
{
    m_blnIcon = blnIcon;
    SetModified(true);
}

void KvAction::Set_objIcon(KvCore::KvPixmap objIcon)
{
    m_objIcon = objIcon;
    SetModified(true);
}

void KvAction::Set_objKey(KvCore::KvKey objKey)
{
    m_objKey = objKey;
    SetModified(true);
}

void KvAction::Set_intModifiers(int intModifiers)
{
    m_intModifiers = intModifiers;
    SetModified(true);
}

void KvAction::Set_strTipText(std::string strTipText)
{
    m_strTipText = strTipText;
    SetModified(true);
}

void KvAction::Set_blnEnabled(bool blnEnabled)
{
    m_blnActionEnabled = blnEnabled;
    SetModified(true);
}

void KvAction::Set_varData(KvCore::KvVariant varData)
{
    m_varData = varData;
    SetModified(true);
}

// The pointer is only stored; this class never deletes what it points to.
void KvAction::Set_ptrData(void* ptrData)
{
    m_ptrData = ptrData;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
