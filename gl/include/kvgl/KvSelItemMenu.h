#pragma once

#include <vector>

#include "kelbase/KelGUID128.h"
#include "kvgl/kvgl_export.h"
#include "kvgui/KvMenu.h"
#include "kvgl/KvCadObject.h"

namespace KV {
namespace KvOpenGL {

class KvPartModel;

// The pop-up list of the items a pick hit: one row per object, named after
// it. Hovering a row selects its object in the part model; triggering a
// row hides the menu and leaves that object selected. Rows whose object is
// no longer in the part model do nothing.
class KVGL_EXPORT KvSelItemMenu : public KvGui::KvMenu {
public:
    explicit KvSelItemMenu(KvCore::KvObject* ptrParent = nullptr);
    // The rows are the menu's own copies (KvMenu's), so their triggers are
    // connected to this menu's HideSelMenu again.
    KvSelItemMenu(const KvSelItemMenu& objSrc);
    KvSelItemMenu& operator=(const KvSelItemMenu& objSrc);
    ~KvSelItemMenu() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;

    // Null objects add no row.
    void AddItem(KvCadObject* ptrItem);
    void AddItems(std::vector<KvCadObject*>& arrItems);
    // Makes the hovered row's object the only one selected, through the
    // part model; the identifier is not consulted.
    void HighlightSelectedItem(KEL::KelGUID128& objGUID);
    void HideSelMenu();
    virtual void InitializeMenu();

    KvPartModel* Get_ptrPartModel() const { return m_ptrPartModel; }
    void Set_ptrPartModel(KvPartModel* ptrPartModel);
    void ClearPartModelPtr();

private:
    void ConnectRows();
    // Not owned.
    KvPartModel* m_ptrPartModel;
};

} // namespace KvOpenGL
} // namespace KV
