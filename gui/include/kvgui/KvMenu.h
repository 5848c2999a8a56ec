#pragma once

#include <string>
#include <vector>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvAction.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// An action that owns a list of actions and sub-menus and shows them in a
// pop-up when pressed: below its row for a root menu (its parent is not a
// menu), to the right of it for a sub-menu. While open, the root menu is the
// process's pop-up layer (the top widget). Every item frame of one menu tree
// is in the coordinates of the root menu's parent.
class KVGUI_EXPORT KvMenu : public KvAction {
public:
    explicit KvMenu(KvCore::KvObject* ptrParent = nullptr);
    // Copies get items of their own (copies of the source's items, sub-menus
    // copied deeply), so no item is ever deleted by two menus.
    KvMenu(const KvMenu& objSrc);
    KvMenu& operator=(const KvMenu& objSrc);
    // Deletes every item.
    ~KvMenu() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
    void ClearFocus(KvCore::KvWidget* ptrNewFocus) override;
    // Closes up to the root; the root gives up the pop-up layer.
    void Close() override;
    KvCore::KvWidget* SetFocusWidget(const KvCore::KvPoint3DI& objPoint) override;

    // Null is ignored. The menu becomes the item's parent and owner; an
    // action's trigger closes the menu.
    void AddAction(KvAction* ptrAction);
    // A new action whose widget name (not its text) is the string.
    void AddAction(const std::string& strName);
    void AddMenu(KvMenu* ptrMenu);
    void AddMenu(const std::string& strName);
    void AddSeparator();
    // Deletes every item.
    void Clear();

    KvMenu* GetRootMenu();
    // One of the items, or a child action of an item that is a menu.
    bool IsChildAction(KvAction* ptrAction);

    int Get_intWidth() const { return m_intWidth; }
    // Takes effect at the next opening.
    void Set_intWidth(int intWidth);
    bool Get_blnShowMenu() const { return m_blnShowMenu; }
    // Only stores the flag: no layout, no repaint.
    void Set_blnShowMenu(bool blnShowMenu);

protected:
    bool IsRootMenu() const;
    void UpdateMenuVisible(bool blnShow);

    int m_intWidth;
    bool m_blnShowMenu;
    // The last item found under the pointer; read by derived menus.
    KvAction* m_ptrCurrAction;
    KEL::Kel1DList<KvAction*, KEL::KEL_BASE_PTR> m_arrActions;
    KvCore::KvRectI m_objPopupRect;

private:
    // The non-null items as they are now: slots may change the list while
    // a walk runs.
    std::vector<KvAction*> Items();
    void Append(KvAction* ptrAction, bool blnCloseOnTrigger);
    void CopyItemsFrom(KvMenu& objSrc);
    // Gives up the pop-up layer when this root menu holds it.
    void ReleasePopupLayer();
};

} // namespace KvGui
} // namespace KV
