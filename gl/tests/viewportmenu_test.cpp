// The viewport's "View" menu: its tree, the lock, projection and render
// entries, the docking entries' enablement, entries without a viewport and
// the standard views' frame size. Entries are chosen by left presses.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ViewportProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgl/KvPartModel.h"
#include "kvgl/KvViewportMenu.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvMenu.h"

using KV::KvCore::KvRectI;
using KV::KvGui::KvAction;
using KV::KvGui::KvMenu;
using namespace KV::KvOpenGL;
using kvgltest::ViewportProbe;

namespace {

// A menu's items, read through the list the menu keeps for derived menus.
struct MenuItems : KvMenu {
    static std::vector<KvAction*> Of(KvMenu* ptrMenu)
    {
        auto& arrList = ptrMenu->*(&MenuItems::m_arrActions);
        std::vector<KvAction*> arrItems;
        for (unsigned int i = 0; i < arrList.size(); ++i)
            arrItems.push_back(arrList.at(i));
        return arrItems;
    }
};

// The entry with a text, searched through the whole tree.
KvAction* Entry(KvMenu* ptrMenu, const std::string& strText)
{
    for (KvAction* ptrItem : MenuItems::Of(ptrMenu)) {
        if (ptrItem->Get_strText() == strText)
            return ptrItem;
        if (auto* ptrSub = dynamic_cast<KvMenu*>(ptrItem))
            if (KvAction* ptrFound = Entry(ptrSub, strText))
                return ptrFound;
    }
    return nullptr;
}

void Press(KvAction* ptrAction)
{
    ASSERT_NE(ptrAction, nullptr);
    KV::KvCore::KvEvent objEvent;
    objEvent.m_objType = KV::KvCore::MouseLeftPress;
    ptrAction->HandleEvent(&objEvent);
}

// Texts, check marks and enabled flags of every entry, in tree order.
std::vector<std::string> State(KvMenu* ptrMenu)
{
    std::vector<std::string> arrState;
    for (KvAction* ptrItem : MenuItems::Of(ptrMenu)) {
        arrState.push_back(ptrItem->Get_strText() + (ptrItem->Get_blnChecked() ? " [x]" : "") +
                           (ptrItem->Get_blnEnabled() ? "" : " (off)"));
        if (auto* ptrSub = dynamic_cast<KvMenu*>(ptrItem))
            for (const std::string& s : State(ptrSub))
                arrState.push_back("  " + s);
    }
    return arrState;
}

class ViewportMenu : public ::testing::Test {
protected:
    KvViewportMenu* Menu() { return m_objView.m_ptrViewportMenu; }
    std::vector<std::string> Checked(const char* szSubmenu)
    {
        std::vector<std::string> arrChecked;
        for (KvAction* ptrItem : MenuItems::Of(static_cast<KvMenu*>(Entry(Menu(), szSubmenu))))
            if (ptrItem->Get_blnChecked())
                arrChecked.push_back(ptrItem->Get_strText());
        return arrChecked;
    }

    ViewportProbe m_objView;
};

} // namespace

TEST_F(ViewportMenu, TreeOfTwentyTwoEntries)
{
    KvViewportMenu* ptrMenu = Menu();
    ASSERT_NE(ptrMenu, nullptr);
    EXPECT_EQ(ptrMenu->Get_ptrViewport(), &m_objView);
    EXPECT_EQ(ptrMenu->Get_strText(), "View");
    EXPECT_EQ(ptrMenu->Get_intWidth(), 200);
    const KvRectI objFrame = ptrMenu->Get_objFrame();
    EXPECT_EQ(objFrame.xMin, 0);
    EXPECT_EQ(objFrame.xMax, 50);
    EXPECT_EQ(objFrame.yMin, 0);
    EXPECT_EQ(objFrame.yMax, 25);
    EXPECT_TRUE(ptrMenu->GetVisible());
    EXPECT_EQ(m_objView.AtSubWidget(0u), ptrMenu);
    const std::vector<std::string> arrExpected = {
        "Viewpoint",
        "  Top View",
        "  Bottom View",
        "  Left View",
        "  Right View",
        "  Front View",
        "  Back View",
        "Axis Lock",
        "  Lock X-Axis",
        "  Lock Y-Axis",
        "  Lock Z-Axis",
        "Projection Mode",
        "  Perspective",
        "  Orthographic",
        "Render Mode",
        "  CurvesOnly",
        "  CurvesWithMesh",
        "  Shaded",
        "  ShadedWithMesh",
        "  ShadedWithCurves",
        "  ShadedBoundary",
        "  ShadeSelected",
        "",
        "Lighting Editor",
        "Viewport Properties",
        "",
        "View DOCK (off)",
        "View UNDOCK",
    };
    EXPECT_EQ(State(ptrMenu), arrExpected);

    int intActions = 0;
    for (KvAction* ptrItem : MenuItems::Of(ptrMenu)) {
        auto* ptrSub = dynamic_cast<KvMenu*>(ptrItem);
        if (ptrItem->Get_blnSeparator())
            continue;
        if (ptrSub) {
            EXPECT_EQ(ptrSub->Get_intWidth(), 150);
            EXPECT_EQ(ptrSub->Get_ptrParent(), ptrMenu);
            const bool blnCheckable = ptrSub->Get_strText() != "Viewpoint";
            for (KvAction* ptrAction : MenuItems::Of(ptrSub)) {
                ++intActions;
                EXPECT_EQ(ptrAction->Get_blnCheckable(), blnCheckable) << ptrAction->Get_strText();
                EXPECT_EQ(ptrAction->Get_ptrParent(), ptrSub);
                EXPECT_EQ(ptrAction->Get_objBackBrush().Get_objColor(), KV::KvCore::KvColor(160, 160, 160, 255));
            }
        } else {
            ++intActions;
            EXPECT_FALSE(ptrItem->Get_blnCheckable());
        }
        EXPECT_EQ(ptrItem->Get_objBackBrush().Get_objColor(), KV::KvCore::KvColor(160, 160, 160, 255));
    }
    EXPECT_EQ(intActions, 22);

    // A menu of its own has the menu's width.
    KvViewportMenu objAlone(nullptr);
    EXPECT_EQ(objAlone.Get_intWidth(), 150);
    EXPECT_EQ(objAlone.Get_ptrViewport(), nullptr);
}

TEST_F(ViewportMenu, LocksNameTheNextChoiceAndChecksAreExclusive)
{
    KvAction* ptrLockY = Entry(Menu(), "Lock Y-Axis");
    Press(ptrLockY);
    EXPECT_EQ(ptrLockY->Get_strText(), "UnLock Y-Axis");
    EXPECT_TRUE(ptrLockY->Get_blnChecked());
    EXPECT_TRUE(m_objView.Get_blnLockYAxis());
    EXPECT_FALSE(m_objView.Get_blnLockXAxis());
    Press(ptrLockY);
    EXPECT_EQ(ptrLockY->Get_strText(), "Lock Y-Axis");
    EXPECT_FALSE(ptrLockY->Get_blnChecked());
    EXPECT_FALSE(m_objView.Get_blnLockYAxis());

    Press(Entry(Menu(), "Shaded"));
    EXPECT_EQ(m_objView.Get_objRenderMode(), Shaded);
    EXPECT_EQ(Checked("Render Mode"), std::vector<std::string>{"Shaded"});
    Press(Entry(Menu(), "ShadeSelected"));
    EXPECT_EQ(m_objView.Get_objRenderMode(), ShadeSelected);
    // A second press on the checked entry keeps it checked.
    Press(Entry(Menu(), "ShadeSelected"));
    EXPECT_EQ(Checked("Render Mode"), std::vector<std::string>{"ShadeSelected"});

    Press(Entry(Menu(), "Orthographic"));
    Press(Entry(Menu(), "Perspective"));
    EXPECT_EQ(m_objView.Get_objProjectionMode(), Perspective);
    EXPECT_EQ(Checked("Projection Mode"), std::vector<std::string>{"Perspective"});
}

TEST_F(ViewportMenu, WithoutAViewportNothingChanges)
{
    KvViewportMenu objMenu(nullptr);
    EXPECT_EQ(objMenu.Set_ptrViewport(nullptr), 0);
    EXPECT_EQ(objMenu.Get_ptrViewport(), nullptr);
    const std::vector<std::string> arrBefore = State(&objMenu);
    for (const char* szText : {"Top View", "Back View", "Lock X-Axis", "Lock Z-Axis", "Perspective", "Shaded",
                               "ShadeSelected", "Lighting Editor", "View DOCK", "View UNDOCK"})
        Press(Entry(&objMenu, szText));
    // The press toggles a checkable mark itself: without a viewport nothing
    // sets the marks again, so compare texts and enablement only.
    auto fnTexts = [](std::vector<std::string> arrState) {
        for (std::string& s : arrState)
            if (const auto uintAt = s.find(" [x]"); uintAt != std::string::npos)
                s.erase(uintAt, 4);
        return arrState;
    };
    EXPECT_EQ(fnTexts(State(&objMenu)), fnTexts(arrBefore));

    // Cleared from a viewport's menu, and a null keeps the viewport.
    EXPECT_EQ(Menu()->Set_ptrViewport(nullptr), 0);
    EXPECT_EQ(Menu()->Get_ptrViewport(), &m_objView);
    EXPECT_EQ(Menu()->ClearViewportPtr(), 1);
    Press(Entry(Menu(), "Lock X-Axis"));
    EXPECT_FALSE(m_objView.Get_blnLockXAxis());
    EXPECT_EQ(Entry(Menu(), "UnLock X-Axis"), nullptr);
    Press(Entry(Menu(), "Shaded"));
    EXPECT_EQ(m_objView.Get_objRenderMode(), ShadedWithCurves);
}

TEST_F(ViewportMenu, DisabledDockingEntriesDoNothing)
{
    // A viewport with no window of its own to float from: docked, so DOCK
    // is off, and a press on it leaves everything as it is.
    Press(Entry(Menu(), "View DOCK"));
    EXPECT_TRUE(m_objView.Get_blnDocked());
    EXPECT_EQ(m_objView.m_ptrFloatingDialog, nullptr);
    EXPECT_TRUE(m_objView.GetVisible());
    // A floating viewport (not master) never undocks: no chain of windows.
    m_objView.Set_blnMaster(false);
    Press(Entry(Menu(), "View UNDOCK"));
    EXPECT_TRUE(m_objView.Get_blnDocked());
    EXPECT_EQ(m_objView.m_ptrFloatingDialog, nullptr);
    // And a master does not dock: it has nothing to go back to.
    m_objView.DockViewport();
    EXPECT_TRUE(m_objView.GetVisible());
}

TEST_F(ViewportMenu, StandardViewsKeepTheFrameSize)
{
    KvPartModel objModel;
    m_objView.Set_ptrPartModel(&objModel);
    m_objView.Set_objFrame(KvRectI(0, 300, 0, 200));
    Press(Entry(Menu(), "Top View"));
    const KvViewpoint v = m_objView.Get_objCurrViewpoint();
    EXPECT_NEAR(v.m_objEye.x, 0, 1e-9);
    EXPECT_NEAR(v.m_objEye.y, 0, 1e-9);
    EXPECT_NEAR(v.m_objEye.z, 10 / std::tan(22.5 * 3.141592653589793 / 180), 1e-3);
    EXPECT_NEAR(v.m_objEye.z, 24.14, 0.01);
    EXPECT_EQ(v.m_objUp, KV::KvCore::KvPoint3DF(0, 1, 0));
    EXPECT_EQ(v.m_sngWidth, m_objView.View().m_sngWidth);
    EXPECT_NE(v.m_sngWidth, 740.0f);
    EXPECT_NE(v.m_sngHeight, 480.0f);

    Press(Entry(Menu(), "Right View"));
    EXPECT_LT(m_objView.Get_objCurrViewpoint().m_objEye.y, -24);
    EXPECT_EQ(m_objView.Get_objCurrViewpoint().m_objUp, KV::KvCore::KvPoint3DF(0, 0, 1));
}
