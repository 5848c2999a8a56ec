#pragma once

#include "kelbase/KelHasSlots.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvMenu.h"

namespace KV {
namespace KvOpenGL {

class KvViewport;

// The "View" menu of a viewport: standard views, axis locks, projection,
// render mode, and docking. Every entry acts on the served viewport and
// does nothing without one. The lock entries name what the next choice
// does; projection and render mode keep one entry checked, the last one
// chosen. "View DOCK" is enabled exactly while the viewport is not docked
// and "View UNDOCK" while it is; a disabled docking entry does nothing.
//
// The menu owns its submenus and actions (the menu tree deletes them); it
// cannot be copied.
class KvViewportMenu : public KvGui::KvMenu {
public:
    explicit KvViewportMenu(KvCore::KvObject* ptrParent = nullptr);
    KvViewportMenu(const KvViewportMenu&) = delete;
    KvViewportMenu& operator=(const KvViewportMenu&) = delete;
    ~KvViewportMenu() override = default;

    // 0 for null (the previous viewport stays); else 1, with the docking
    // entries enabled from the viewport's docked flag.
    int Set_ptrViewport(KvViewport* ptrViewport);
    KvViewport* Get_ptrViewport() const { return m_ptrViewport; }
    int ClearViewportPtr();

private:
    void InitializeMenu();
    void CreateActions();
    void CreateMenus();
    void ClearProjectionChecks();
    void ClearRenderModeChecks();

    void OnTopView();
    void OnBottomView();
    void OnLeftView();
    void OnRightView();
    void OnFrontView();
    void OnBackView();
    void OnLockXAxis();
    void OnLockYAxis();
    void OnLockZAxis();
    void OnPerspective();
    void OnOrthographic();
    void OnCurvesOnly();
    void OnCurvesWithMesh();
    void OnShaded();
    void OnShadedWithMesh();
    void OnShadedWithCurves();
    void OnShadedBoundary();
    void OnShadeSelected();
    void OnLightingEditor();
    void OnViewportProperties();
    void OnViewDock();
    void OnViewUndock();

    // One lock entry: flips the lock the getter reads, its text and mark.
    void ToggleLock(KvGui::KvAction* ptrAction, bool (KvViewport::*fnGet)() const,
                    void (KvViewport::*fnSet)(bool), const char* szAxis);
    void ChooseRenderMode(KvGui::KvAction* ptrAction, int intMode);
    void ChooseProjection(KvGui::KvAction* ptrAction, int intMode);

    KvGui::KvMenu* m_ptrViewpointMenu;
    KvGui::KvAction* m_ptrTopView;
    KvGui::KvAction* m_ptrBottomView;
    KvGui::KvAction* m_ptrLeftView;
    KvGui::KvAction* m_ptrRightView;
    KvGui::KvAction* m_ptrFrontView;
    KvGui::KvAction* m_ptrBackView;
    KvGui::KvMenu* m_ptrAxisLockMenu;
    KvGui::KvAction* m_ptrLockXAxis;
    KvGui::KvAction* m_ptrLockYAxis;
    KvGui::KvAction* m_ptrLockZAxis;
    KvGui::KvMenu* m_ptrProjectionMenu;
    KvGui::KvAction* m_ptrPerspective;
    KvGui::KvAction* m_ptrOrthographic;
    KvGui::KvMenu* m_ptrRenderModeMenu;
    KvGui::KvAction* m_ptrCurvesOnly;
    KvGui::KvAction* m_ptrCurvesWithMesh;
    KvGui::KvAction* m_ptrShaded;
    KvGui::KvAction* m_ptrShadedWithMesh;
    KvGui::KvAction* m_ptrShadedWithCurves;
    KvGui::KvAction* m_ptrShadedBoundary;
    KvGui::KvAction* m_ptrShadeSelected;
    KvGui::KvAction* m_ptrLightingEditor;
    KvGui::KvAction* m_ptrViewportProperties;
    KvGui::KvAction* m_ptrViewDock;
    KvGui::KvAction* m_ptrViewUndock;
    // Not owned.
    KvViewport* m_ptrViewport;
};

} // namespace KvOpenGL
} // namespace KV
