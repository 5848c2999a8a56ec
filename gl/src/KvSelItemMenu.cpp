/*
 * A popup menu that lists model objects as rows and selects the object whose row is under the
 * mouse. AddItem stores the object's address in its row; a mouse move then goes from HandleEvent
 * to HighlightSelectedItem, which looks that address up in the part model before selecting.
 * Triggering a row hides the menu. The part model is borrowed, and without one the rows show but
 * select nothing.
 */
#include "kvgl/KvSelItemMenu.h"

#include "kvcore/KvEvent.h"
#include "kvgl/KvPartModel.h"
#include "kvgui/KvAction.h"

namespace KV {
namespace KvOpenGL {

KvSelItemMenu::KvSelItemMenu(KvCore::KvObject* ptrParent) : KvMenu(ptrParent), m_ptrPartModel(nullptr)
{
    InitializeMenu();
}

KvSelItemMenu::KvSelItemMenu(const KvSelItemMenu& objSrc)
    : KvMenu(objSrc), m_ptrPartModel(objSrc.m_ptrPartModel)
{
    // Rows present after the base copy must hide this menu when triggered, not the source, so they
    // are connected to this object here.
    ConnectRows();
}

KvSelItemMenu& KvSelItemMenu::operator=(const KvSelItemMenu& objSrc)
{
    // Without this test, assigning a menu to itself would connect its rows a second time.
    if (this == &objSrc)
        return *this;
    KvMenu::operator=(objSrc);
    m_ptrPartModel = objSrc.m_ptrPartModel;
    ConnectRows();
    return *this;
}

KvSelItemMenu::~KvSelItemMenu()
{
    Clear();
    m_ptrPartModel = nullptr;
}

int KvSelItemMenu::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    // The base class handles the event first, then m_ptrCurrAction is read. The return is 1 only
    // for mouse moves and hovers over a shown menu; other events give 0 even though the base class
    // has seen them.
    KvMenu::HandleEvent(ptrEvent);
    if (Get_blnShowMenu() &&
        (ptrEvent->m_objType == KvCore::MouseMove || ptrEvent->m_objType == KvCore::MouseHover)) {
        if (m_ptrCurrAction) {
            KEL::KelGUID128 objGUID = m_ptrCurrAction->KvObject::Get_objGUID();
            HighlightSelectedItem(objGUID);
        }
        PostPaint();
        return 1;
    }
    return 0;
}

void KvSelItemMenu::AddItem(KvCadObject* ptrItem)
{
    if (!ptrItem)
        return;
    auto* ptrRow = new KvGui::KvAction();
    ptrRow->Set_strText(ptrItem->Get_strName());
    ptrRow->KvObject::Set_objGUID(ptrItem->KvCadObject::Get_objGUID());
    ptrRow->Set_ptrData(ptrItem);
    ptrRow->m_sigTriggered.SlotConnect(this, &KvSelItemMenu::HideSelMenu);
    AddAction(ptrRow);
}

void KvSelItemMenu::AddItems(std::vector<KvCadObject*>& arrItems)
{
    for (KvCadObject* ptrItem : arrItems)
        AddItem(ptrItem);
}

void KvSelItemMenu::HighlightSelectedItem(KEL::KelGUID128& /*objGUID*/)
{
    if (!m_ptrPartModel || !m_ptrCurrAction)
        return;
    // The object comes from the current row, not from the GUID argument. The lock below spans
    // search and selection, so the object cannot be deleted between the two.
    auto* ptrItem = static_cast<KvCadObject*>(m_ptrCurrAction->Get_ptrData());
    // The row may outlive its object: only objects still in the model are
    // touched, found by address without reading the row's pointer.
    const auto objLock = m_ptrPartModel->Lock();
    const unsigned int uintCount = m_ptrPartModel->CountModelItems();
    for (unsigned int i = 0; i < uintCount; ++i) {
        if (m_ptrPartModel->AtModelItem(static_cast<int>(i)) == ptrItem) {
            m_ptrPartModel->SelectModelItem(ptrItem, false);
            return;
        }
    }
}

void KvSelItemMenu::HideSelMenu()
{
    SetVisible(false);
}

void KvSelItemMenu::InitializeMenu() {}

void KvSelItemMenu::Set_ptrPartModel(KvPartModel* ptrPartModel)
{
    m_ptrPartModel = ptrPartModel;
    SetModified(true);
}

void KvSelItemMenu::ClearPartModelPtr()
{
    m_ptrPartModel = nullptr;
}

void KvSelItemMenu::ConnectRows()
{
    const unsigned int uintCount = m_arrActions.size();
    for (unsigned int i = 0; i < uintCount; ++i)
        if (KvGui::KvAction* ptrRow = m_arrActions.at(i))
            ptrRow->m_sigTriggered.SlotConnect(this, &KvSelItemMenu::HideSelMenu);
}

} // namespace KvOpenGL
} // namespace KV
