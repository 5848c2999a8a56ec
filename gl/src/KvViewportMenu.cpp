/*
 * Builds a viewport's context menu and turns each choice into a call on the attached viewport. The
 * constructor creates the actions first and then sorts them into submenus, so the whole tree
 * exists before a viewport is known. Set_ptrViewport attaches the target and ClearViewportPtr
 * detaches it; the pointer they share is tested before each use, so choices made while detached do
 * nothing. View, lock, projection and render mode handlers are thin wrappers that pass their own
 * action and value to the viewport or to a shared helper, which also keeps the check marks in
 * step.
 */
#include "kvgl/KvViewportMenu.h"

#include <string>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvgl/KvProjectionMode.h"
#include "kvgl/KvRenderMode.h"
#include "kvgl/KvViewport.h"

using KV::KvGui::KvAction;
using KV::KvGui::KvMenu;

namespace KV {
namespace KvOpenGL {

namespace {

// Shared by the top menu and its submenus, so they all open at the same width.
const int MENU_WIDTH = 150;

// Menus and actions alike take their background from here, so a colour change in this one place
// keeps entries and their menus matching.
KvCore::KvBrush MenuBrush()
{
    return KvCore::KvBrush(KvCore::KvColor(160, 160, 160, 255), KvCore::SolidPattern);
}

// The label comes from the enum conversion rather than a literal, so menu wording follows
// enumToString. If the conversion writes nothing, the label is empty.
template <class E>
std::string EnumText(E objValue)
{
    std::string strText;
    KEL::enumToString(objValue, strText);
    return strText;
}

} // namespace

// All pointers start null because InitializeMenu fills the action and submenu members, while
// m_ptrViewport stays null until Set_ptrViewport is called.
KvViewportMenu::KvViewportMenu(KvCore::KvObject* ptrParent)
    : KvMenu(ptrParent), m_ptrViewpointMenu(nullptr), m_ptrTopView(nullptr), m_ptrBottomView(nullptr),
      m_ptrLeftView(nullptr), m_ptrRightView(nullptr), m_ptrFrontView(nullptr), m_ptrBackView(nullptr),
      m_ptrAxisLockMenu(nullptr), m_ptrLockXAxis(nullptr), m_ptrLockYAxis(nullptr), m_ptrLockZAxis(nullptr),
      m_ptrProjectionMenu(nullptr), m_ptrPerspective(nullptr), m_ptrOrthographic(nullptr),
      m_ptrRenderModeMenu(nullptr), m_ptrCurvesOnly(nullptr), m_ptrCurvesWithMesh(nullptr), m_ptrShaded(nullptr),
      m_ptrShadedWithMesh(nullptr), m_ptrShadedWithCurves(nullptr), m_ptrShadedBoundary(nullptr),
      m_ptrShadeSelected(nullptr), m_ptrLightingEditor(nullptr), m_ptrViewportProperties(nullptr),
      m_ptrViewDock(nullptr), m_ptrViewUndock(nullptr), m_ptrViewport(nullptr)
{
    InitializeMenu();
}

// Returns 1 when attached. A null argument returns 0 and leaves the earlier viewport and the
// enabled states as they were; detaching is done with ClearViewportPtr.
int KvViewportMenu::Set_ptrViewport(KvViewport* ptrViewport)
{
    if (!ptrViewport)
        return 0;
    m_ptrViewport = ptrViewport;
    const bool blnDocked = ptrViewport->Get_blnDocked();
    // Exactly one of the two entries is enabled: a docked viewport offers only undocking, a
    // floating one only docking. The state is read at this moment, so a later change of docking
    // needs another call to be reflected here.
    m_ptrViewDock->Set_blnEnabled(!blnDocked);
    m_ptrViewUndock->Set_blnEnabled(blnDocked);
    return 1;
}

// The menu stays usable after this, since the handlers test for null. To be called before the
// viewport is destroyed, as the menu holds only a raw pointer.
int KvViewportMenu::ClearViewportPtr()
{
    m_ptrViewport = nullptr;
    return 1;
}

void KvViewportMenu::InitializeMenu()
{
    // The order matters: CreateMenus copies the action pointers out of the members and
    // dereferences them, and they are still null until CreateActions has run.
    CreateActions();
    CreateMenus();
}

// Works from a table, one row per action. A new action needs a row here and also a place in
// CreateMenus, otherwise it has no parent and appears in no menu.
void KvViewportMenu::CreateActions()
{
    struct Entry {
        // Address of the member, not its value, so the loop can store the new action into the
        // right field.
        KvAction** ptrMember;
        // Owns its text, because EnumText returns a temporary that a plain character pointer would
        // outlive.
        std::string strText;
        bool blnCheckable;
        void (KvViewportMenu::*fnHandler)();
    };
    const Entry arrEntries[] = {
        {&m_ptrTopView, "Top View", false, &KvViewportMenu::OnTopView},
        {&m_ptrBottomView, "Bottom View", false, &KvViewportMenu::OnBottomView},
        {&m_ptrLeftView, "Left View", false, &KvViewportMenu::OnLeftView},
        {&m_ptrRightView, "Right View", false, &KvViewportMenu::OnRightView},
        {&m_ptrFrontView, "Front View", false, &KvViewportMenu::OnFrontView},
        {&m_ptrBackView, "Back View", false, &KvViewportMenu::OnBackView},
        {&m_ptrLockXAxis, "Lock X-Axis", true, &KvViewportMenu::OnLockXAxis},
        {&m_ptrLockYAxis, "Lock Y-Axis", true, &KvViewportMenu::OnLockYAxis},
        {&m_ptrLockZAxis, "Lock Z-Axis", true, &KvViewportMenu::OnLockZAxis},
        {&m_ptrPerspective, EnumText(Perspective), true, &KvViewportMenu::OnPerspective},
        {&m_ptrOrthographic, EnumText(Orthographic), true, &KvViewportMenu::OnOrthographic},
        {&m_ptrCurvesOnly, EnumText(CurvesOnly), true, &KvViewportMenu::OnCurvesOnly},
        {&m_ptrCurvesWithMesh, EnumText(CurvesWithMesh), true, &KvViewportMenu::OnCurvesWithMesh},
        {&m_ptrShaded, EnumText(Shaded), true, &KvViewportMenu::OnShaded},
        {&m_ptrShadedWithMesh, EnumText(ShadedWithMesh), true, &KvViewportMenu::OnShadedWithMesh},
        {&m_ptrShadedWithCurves, EnumText(ShadedWithCurves), true, &KvViewportMenu::OnShadedWithCurves},
        {&m_ptrShadedBoundary, EnumText(ShadedBoundary), true, &KvViewportMenu::OnShadedBoundary},
        {&m_ptrShadeSelected, EnumText(ShadeSelected), true, &KvViewportMenu::OnShadeSelected},
        {&m_ptrLightingEditor, "Lighting Editor", false, &KvViewportMenu::OnLightingEditor},
        {&m_ptrViewportProperties, "Viewport Properties", false, &KvViewportMenu::OnViewportProperties},
        {&m_ptrViewDock, "View DOCK", false, &KvViewportMenu::OnViewDock},
        {&m_ptrViewUndock, "View UNDOCK", false, &KvViewportMenu::OnViewUndock},
    };
    for (const Entry& objEntry : arrEntries) {
        // Created without a parent, since the submenus do not exist yet; CreateMenus assigns one.
        auto* ptrAction = new KvAction(nullptr);
        *objEntry.ptrMember = ptrAction;
        ptrAction->Set_objBackBrush(MenuBrush());
        ptrAction->Set_strText(objEntry.strText);
        if (objEntry.blnCheckable)
            ptrAction->Set_blnCheckable(true);
        ptrAction->m_sigTriggered.SlotConnect(this, objEntry.fnHandler);
    }
}

// Resulting order from top to bottom: the four submenus, a separator, the lighting and properties
// entries, a second separator, then dock and undock.
void KvViewportMenu::CreateMenus()
{
    Set_strText("View");
    Set_intWidth(MENU_WIDTH);
    Set_objBackBrush(MenuBrush());
    struct Submenu {
        KvMenu** ptrMember;
        const char* szText;
        std::initializer_list<KvAction*> arrActions;
    };
    // The action lists hold pointer values taken at this point, so the actions must already exist.
    const Submenu arrSubmenus[] = {
        {&m_ptrViewpointMenu,
         "Viewpoint",
         {m_ptrTopView, m_ptrBottomView, m_ptrLeftView, m_ptrRightView, m_ptrFrontView, m_ptrBackView}},
        {&m_ptrAxisLockMenu, "Axis Lock", {m_ptrLockXAxis, m_ptrLockYAxis, m_ptrLockZAxis}},
        {&m_ptrProjectionMenu, "Projection Mode", {m_ptrPerspective, m_ptrOrthographic}},
        {&m_ptrRenderModeMenu,
         "Render Mode",
         {m_ptrCurvesOnly, m_ptrCurvesWithMesh, m_ptrShaded, m_ptrShadedWithMesh, m_ptrShadedWithCurves,
          m_ptrShadedBoundary, m_ptrShadeSelected}},
    };
    for (const Submenu& objSubmenu : arrSubmenus) {
        auto* ptrMenu = new KvMenu(this);
        *objSubmenu.ptrMember = ptrMenu;
        ptrMenu->Set_objBackBrush(MenuBrush());
        ptrMenu->Set_strText(objSubmenu.szText);
        ptrMenu->Set_intWidth(MENU_WIDTH);
        AddMenu(ptrMenu);
        for (KvAction* ptrAction : objSubmenu.arrActions) {
            // The action passes to the submenu that shows it, replacing the null parent it was
            // created with.
            ptrAction->Set_ptrParent(ptrMenu);
            ptrMenu->AddAction(ptrAction);
        }
    }
    for (auto arrGroup : {std::initializer_list<KvAction*>{m_ptrLightingEditor, m_ptrViewportProperties},
                          std::initializer_list<KvAction*>{m_ptrViewDock, m_ptrViewUndock}}) {
        // Placed before each group, so the first separator also divides the entries from the
        // submenus above.
        AddSeparator();
        for (KvAction* ptrAction : arrGroup) {
            ptrAction->Set_ptrParent(this);
            AddAction(ptrAction);
        }
    }
}

void KvViewportMenu::ClearProjectionChecks()
{
    m_ptrPerspective->Set_blnChecked(false);
    m_ptrOrthographic->Set_blnChecked(false);
}

// Must list every render mode action; one left out would keep its mark beside the newly chosen
// mode.
void KvViewportMenu::ClearRenderModeChecks()
{
    for (KvAction* ptrAction : {m_ptrCurvesOnly, m_ptrCurvesWithMesh, m_ptrShaded, m_ptrShadedWithMesh,
                                m_ptrShadedWithCurves, m_ptrShadedBoundary, m_ptrShadeSelected})
        ptrAction->Set_blnChecked(false);
}

// Each standard view keeps the viewport's real frame size.
void KvViewportMenu::OnTopView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewTop_XYPlane_ZNeg();
    PostPaint();
}

void KvViewportMenu::OnBottomView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewBottom_XYPlane_ZPos();
    PostPaint();
}

void KvViewportMenu::OnLeftView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewLeft_XZPlane_YNeg();
    PostPaint();
}

void KvViewportMenu::OnRightView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewRight_XZPlane_YPos();
    PostPaint();
}

void KvViewportMenu::OnFrontView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewFront_YZPlane_XNeg();
    PostPaint();
}

void KvViewportMenu::OnBackView()
{
    if (!m_ptrViewport)
        return;
    m_ptrViewport->OnSetViewBack_YZPlane_XPos();
    PostPaint();
}

// One routine serves all three axes: the member function pointers select which lock of the
// viewport is read and written. The new state is the opposite of what the viewport reports, not of
// the action's own mark, so a lock changed elsewhere is still flipped correctly.
void KvViewportMenu::ToggleLock(KvAction* ptrAction, bool (KvViewport::*fnGet)() const,
                                void (KvViewport::*fnSet)(bool), const char* szAxis)
{
    if (!m_ptrViewport)
        return;
    // The text names what the next choice does; the mark shows the lock.
    const bool blnLock = !(m_ptrViewport->*fnGet)();
    // With X unlocked the getter gives false, so blnLock is true: the text becomes "UnLock
    // X-Axis", the mark is set and the viewport is locked. The next choice reverses all three.
    ptrAction->Set_strText(std::string(blnLock ? "UnLock " : "Lock ") + szAxis + "-Axis");
    ptrAction->Set_blnChecked(blnLock);
    (m_ptrViewport->*fnSet)(blnLock);
}

void KvViewportMenu::OnLockXAxis()
{
    ToggleLock(m_ptrLockXAxis, &KvViewport::Get_blnLockXAxis, &KvViewport::Set_blnLockXAxis, "X");
}

void KvViewportMenu::OnLockYAxis()
{
    ToggleLock(m_ptrLockYAxis, &KvViewport::Get_blnLockYAxis, &KvViewport::Set_blnLockYAxis, "Y");
}

void KvViewportMenu::OnLockZAxis()
{
    ToggleLock(m_ptrLockZAxis, &KvViewport::Get_blnLockZAxis, &KvViewport::Set_blnLockZAxis, "Z");
}

// The mode arrives as an int and is cast back unchecked, so callers must pass a KvProjectionMode
// value.
void KvViewportMenu::ChooseProjection(KvAction* ptrAction, int intMode)
{
    if (!m_ptrViewport)
        return;
    // Clearing first makes the marks exclusive; clearing after the next line would wipe the new
    // mark too. The null test above leaves the marks alone when no viewport is attached.
    ClearProjectionChecks();
    ptrAction->Set_blnChecked(true);
    m_ptrViewport->Set_objProjectionMode(static_cast<KvProjectionMode>(intMode));
}

void KvViewportMenu::OnPerspective()
{
    ChooseProjection(m_ptrPerspective, Perspective);
}

void KvViewportMenu::OnOrthographic()
{
    ChooseProjection(m_ptrOrthographic, Orthographic);
}

// Same scheme as ChooseProjection. Choosing Shaded while CurvesOnly is marked clears all seven
// marks, sets the one on Shaded and hands Shaded to the viewport. The action and the mode must
// belong together, since nothing here compares them.
void KvViewportMenu::ChooseRenderMode(KvAction* ptrAction, int intMode)
{
    if (!m_ptrViewport)
        return;
    ClearRenderModeChecks();
    ptrAction->Set_blnChecked(true);
    m_ptrViewport->Set_objRenderMode(static_cast<KvRenderMode>(intMode));
}

void KvViewportMenu::OnCurvesOnly()
{
    ChooseRenderMode(m_ptrCurvesOnly, CurvesOnly);
}

void KvViewportMenu::OnCurvesWithMesh()
{
    ChooseRenderMode(m_ptrCurvesWithMesh, CurvesWithMesh);
}

void KvViewportMenu::OnShaded()
{
    ChooseRenderMode(m_ptrShaded, Shaded);
}

void KvViewportMenu::OnShadedWithMesh()
{
    ChooseRenderMode(m_ptrShadedWithMesh, ShadedWithMesh);
}

void KvViewportMenu::OnShadedWithCurves()
{
    ChooseRenderMode(m_ptrShadedWithCurves, ShadedWithCurves);
}

void KvViewportMenu::OnShadedBoundary()
{
    ChooseRenderMode(m_ptrShadedBoundary, ShadedBoundary);
}

void KvViewportMenu::OnShadeSelected()
{
    ChooseRenderMode(m_ptrShadeSelected, ShadeSelected);
}

void KvViewportMenu::OnLightingEditor() {}

void KvViewportMenu::OnViewportProperties() {}

void KvViewportMenu::OnViewDock()
{
    // A press reaches the entry even while it is disabled.
    if (!m_ptrViewport || !m_ptrViewDock->Get_blnEnabled())
        return;
    m_ptrViewport->DockViewport();
}

void KvViewportMenu::OnViewUndock()
{
    // Tests its own entry's enabled state, which Set_ptrViewport sets opposite to that of the dock
    // entry, so a viewport that was floating when attached is not undocked again.
    if (!m_ptrViewport || !m_ptrViewUndock->Get_blnEnabled())
        return;
    m_ptrViewport->UnDockViewport();
}

} // namespace KvOpenGL
} // namespace KV
