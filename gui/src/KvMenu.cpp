/*
 * Implements a drop-down menu that is itself an action, so menus nest as items of other menus and
 * form a tree. A left press toggles a menu, and opening it lays out its rows, which painting and
 * hit testing then use. Closing runs from any menu up to the root, which gives up the shared
 * top-widget slot that SetFocusWidget claims for it. A menu owns its items: clearing or destroying
 * it deletes them, and copying it copies the whole subtree.
 */
#include "kvgui/KvMenu.h"

#include <algorithm>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;
using KvCore::KvWidget;

KvMenu::KvMenu(KvCore::KvObject* ptrParent)
    : KvAction(ptrParent), m_intWidth(50), m_blnShowMenu(false), m_ptrCurrAction(nullptr), m_objPopupRect(0, 0, 0, 0)
{
}

KvMenu::KvMenu(const KvMenu& objSrc)
    : KvAction(objSrc), m_intWidth(objSrc.m_intWidth), m_blnShowMenu(objSrc.m_blnShowMenu),
      m_ptrCurrAction(nullptr), m_objPopupRect(objSrc.m_objPopupRect)
{
    // The current action starts as null because the source's pointer names an item the source
    // owns; CopyItemsFrom sets it to the matching copy. The const_cast is there because Items() is
    // not const.
    CopyItemsFrom(const_cast<KvMenu&>(objSrc));
}

KvMenu& KvMenu::operator=(const KvMenu& objSrc)
{
    // Without this test Clear() would delete the very items that are to be copied.
    if (this == &objSrc)
        return *this;
    KvAction::operator=(objSrc);
    m_intWidth = objSrc.m_intWidth;
    m_blnShowMenu = objSrc.m_blnShowMenu;
    m_objPopupRect = objSrc.m_objPopupRect;
    Clear();
    CopyItemsFrom(const_cast<KvMenu&>(objSrc));
    return *this;
}

KvMenu::~KvMenu()
{
    Clear();
}

void KvMenu::CopyItemsFrom(KvMenu& objSrc)
{
    std::vector<KEL::KelSignalBase*>* ptrSignals = objSrc.GetConnectedSignals();
    for (KvAction* ptrItem : objSrc.Items()) {
        auto* ptrSubMenu = dynamic_cast<KvMenu*>(ptrItem);
        // A submenu must be copied as a KvMenu, whose copy constructor comes back here for its own
        // items; copying it as a plain KvAction would lose them.
        KvAction* ptrCopy = ptrSubMenu ? new KvMenu(*ptrSubMenu) : new KvAction(*ptrItem);
        // The source's own trigger-to-close connections are remade; the
        // application's connections are not copied with the signals.
        bool blnClosing = std::find(ptrSignals->begin(), ptrSignals->end(), &ptrItem->m_sigTriggered) !=
                          ptrSignals->end();
        Append(ptrCopy, blnClosing);
        if (ptrItem == objSrc.m_ptrCurrAction)
            m_ptrCurrAction = ptrCopy;
    }
}

std::vector<KvAction*> KvMenu::Items()
{
    // The result is a separate list without null entries, so callers may loop over it while
    // m_arrActions changes, as Clear() does.
    std::vector<KvAction*> arrItems;
    const unsigned int uintCount = m_arrActions.size();
    arrItems.reserve(uintCount);
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (KvAction* ptrItem = m_arrActions.at(i))
            arrItems.push_back(ptrItem);
    }
    return arrItems;
}

void KvMenu::Append(KvAction* ptrAction, bool blnCloseOnTrigger)
{
    ptrAction->Set_ptrParent(this);
    // Only plain actions close the menu when triggered. A submenu emits the same signal when it is
    // pressed to open, and a connection here would shut the whole chain at that moment.
    if (blnCloseOnTrigger)
        ptrAction->m_sigTriggered.SlotConnect(this, &KvMenu::Close);
    m_arrActions.push_back(ptrAction);
}

void KvMenu::AddAction(KvAction* ptrAction)
{
    if (ptrAction)
        Append(ptrAction, true);
}

void KvMenu::AddAction(const std::string& strName)
{
    auto* ptrAction = new KvAction(this);
    ptrAction->Set_strName(strName);
    Append(ptrAction, true);
}

void KvMenu::AddMenu(KvMenu* ptrMenu)
{
    if (ptrMenu)
        Append(ptrMenu, false);
}

void KvMenu::AddMenu(const std::string& strName)
{
    auto* ptrMenu = new KvMenu(this);
    ptrMenu->Set_strName(strName);
    Append(ptrMenu, false);
}

void KvMenu::AddSeparator()
{
    auto* ptrSeparator = new KvAction(this);
    ptrSeparator->Set_blnSeparator(true);
    Append(ptrSeparator, false);
}

void KvMenu::Clear()
{
    std::vector<KvAction*> arrItems = Items();
    // The list and the current action are emptied before the deletes, so nothing that runs during
    // an item's destruction can reach a deleted item through this menu.
    m_arrActions.clear();
    m_ptrCurrAction = nullptr;
    for (KvAction* ptrItem : arrItems)
        delete ptrItem;
}

KvMenu* KvMenu::GetRootMenu()
{
    KvMenu* ptrParent = MenuParent();
    return ptrParent ? ptrParent->GetRootMenu() : this;
}

bool KvMenu::IsRootMenu() const
{
    return MenuParent() == nullptr;
}

bool KvMenu::IsChildAction(KvAction* ptrAction)
{
    // The search goes depth first through all submenus and compares addresses. The menu does not
    // count as its own child.
    for (KvAction* ptrItem : Items()) {
        if (ptrItem == ptrAction)
            return true;
        auto* ptrSubMenu = dynamic_cast<KvMenu*>(ptrItem);
        if (ptrSubMenu && ptrSubMenu->IsChildAction(ptrAction))
            return true;
    }
    return false;
}

void KvMenu::Set_intWidth(int intWidth)
{
    m_intWidth = intWidth;
    SetModified(true);
}

void KvMenu::Set_blnShowMenu(bool blnShowMenu)
{
    m_blnShowMenu = blnShowMenu;
    SetModified(true);
}

void KvMenu::UpdateMenuVisible(bool blnShow)
{
    // Hiding goes down through all submenus, while showing stops at the direct items, since each
    // submenu opens by its own press.
    if (!blnShow) {
        for (KvAction* ptrItem : Items()) {
            ptrItem->SetVisible(false);
            if (auto* ptrSubMenu = dynamic_cast<KvMenu*>(ptrItem))
                ptrSubMenu->UpdateMenuVisible(false);
        }
        return;
    }
    // The root's rows drop below its frame; a submenu's rows start at the right edge of its own
    // row, level with its top.
    long lngX = IsRootMenu() ? m_objFrame.xMin : m_objFrame.xMax;
    long lngY = IsRootMenu() ? m_objFrame.yMax : m_objFrame.yMin;
    m_objPopupRect.xMin = lngX + 4;
    m_objPopupRect.yMin = lngY + 4;
    for (KvAction* ptrItem : Items()) {
        KvRectI objRow = m_objFrame;
        objRow.xMin = lngX;
        objRow.xMax = lngX + m_intWidth;
        objRow.yMin = lngY;
        // For a root frame of x 0 to 50 and y 0 to 25, an action, a separator and an action get
        // the rows 25 to 50, 50 to 55 and 55 to 80. The popup rectangle, moved by 4, ends up as x
        // 4 to 54 and y 29 to 84.
        objRow.yMax = lngY + (ptrItem->Get_blnSeparator() ? 5 : 25);
        m_objPopupRect.xMax = lngX + m_intWidth + 4;
        m_objPopupRect.yMax = objRow.yMax + 4;
        ptrItem->Set_objFrame(objRow);
        ptrItem->SetVisible(true);
        lngY = objRow.yMax;
    }
}

int KvMenu::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    if (ptrEvent->m_objType == KvCore::MouseLeftPress) {
        m_blnShowMenu = !m_blnShowMenu;
        m_sigToggled.Emit(m_blnShowMenu);
        UpdateMenuVisible(m_blnShowMenu);
        // Folding a submenu leaves the slot alone, because the root is still open and needs it.
        if (!m_blnShowMenu && IsRootMenu())
            ReleasePopupLayer();
        // A slot of the trigger may delete the menu: nothing follows it.
        PostPaint();
        m_sigTriggered.Emit();
        return 1;
    }
    if (m_blnShowMenu &&
        (ptrEvent->m_objType == KvCore::MouseMove || ptrEvent->m_objType == KvCore::MouseHover)) {
        // Row frames do not include the root's offset, so it is taken off the mouse position
        // before the comparison.
        KvPoint3DI objOffset = GetRootMenu()->RequestOffset();
        KvPoint3DI objLocal(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y, 0);
        for (KvAction* ptrItem : Items()) {
            bool blnHit = ptrItem->Get_objFrame().Contains(objLocal);
            ptrItem->Set_blnHovered(blnHit);
            // The current action stays at the last row hit when the mouse leaves the rows.
            if (blnHit)
                m_ptrCurrAction = ptrItem;
        }
        PostPaint();
        return 1;
    }
    return 0;
}

int KvMenu::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    KvPen objPen(KvColor(160, 160, 160, 255), KvCore::SolidLine, 1.0f);
    KvBrush objBackBrush = m_objBackBrush;
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
    KvRectI objFrame = m_objFrame;
    ptrPainter->KvDrawRect(objFrame, false);
    ptrPainter->KvDrawStaticText(m_strText, static_cast<int>(m_objFrame.xMin + 5), static_cast<int>(m_objFrame.yMin),
                                 false);

    // Only a submenu's row gets the arrow, drawn in the last 25 units of its frame.
    if (!IsRootMenu()) {
        KvRectI objArrow = m_objFrame;
        objArrow.xMin = objArrow.xMax - 25;
        KvBrush objBlack(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objBlack);
        ptrPainter->KvDrawTriangleRight(objArrow, 5, false);
    }

    if (m_blnShowMenu) {
        KvBrush objShadow(KvColor(50, 50, 50, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objShadow);
        // The shadow goes first and the rows cover most of it; being shifted by 4, it stays
        // visible along the right and bottom edges.
        ptrPainter->KvDrawRect(m_objPopupRect, false);
        ptrPainter->Set_objBrush(objBackBrush);
        for (KvAction* ptrItem : Items())
            ptrItem->OnPaint(ptrPainter);
    }

    return 1;
}

KvWidget* KvMenu::SetFocusWidget(const KvPoint3DI& objPoint)
{
    if (!GetVisible())
        return nullptr;
    KvMenu* ptrRoot = GetRootMenu();
    SetTopWidget(ptrRoot);
    KvPoint3DI objOffset = ptrRoot->RequestOffset();
    KvPoint3DI objLocal(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0);
    if (m_objFrame.Contains(objLocal))
        return this;
    // Rows keep their frames from the last opening, so with a closed root they must not be tested.
    if (!ptrRoot->Get_blnShowMenu())
        return nullptr;
    for (KvAction* ptrItem : Items()) {
        if (m_blnShowMenu && ptrItem->Get_objFrame().Contains(objLocal))
            return ptrItem;
        if (auto* ptrSubMenu = dynamic_cast<KvMenu*>(ptrItem)) {
            // The point is passed on unchanged, because the submenu takes off the root's offset
            // itself; passing objLocal would subtract it twice.
            if (KvWidget* ptrHit = ptrSubMenu->SetFocusWidget(objPoint))
                return ptrHit;
        }
    }
    return KvWidget::SetFocusWidget(objPoint);
}

void KvMenu::ClearFocus(KvWidget* ptrNewFocus)
{
    m_blnFocus = false;
    // Focus moving to an item anywhere below this menu keeps it open. Null, or a widget outside
    // the subtree, closes the chain.
    auto* ptrAction = dynamic_cast<KvAction*>(ptrNewFocus);
    if (!ptrAction || !IsChildAction(ptrAction))
        Close();
}

void KvMenu::Close()
{
    m_blnShowMenu = false;
    // The parent closes before this menu emits, so m_sigClosed comes from the root first and from
    // this menu last.
    if (KvMenu* ptrParent = MenuParent())
        ptrParent->Close();
    else
        ReleasePopupLayer();
    m_sigClosed.Emit();
    PostPaint();
}

void KvMenu::ReleasePopupLayer()
{
    // The slot is emptied only if it still holds this menu; another widget that has taken it
    // meanwhile stays. A failed exchange writes the found value into ptrExpected, hence the local
    // variable.
    KvWidget* ptrExpected = this;
    m_ptrTopWidget.compare_exchange_strong(ptrExpected, nullptr);
}

} // namespace KvGui
} // namespace KV
