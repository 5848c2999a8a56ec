/*
 * Drives menus, sub-menus and actions with presses and pointer moves, and checks the signals they
 * send, their order, the focus and the painted rows. A press on the root menu opens it and makes
 * it the top widget, a static pointer in KvWidget that the windows share; choosing an item or
 * pressing elsewhere in the same window closes the tree and clears that pointer. Most tests use
 * test windows without a message loop, and two of them add a second window to show that an open
 * menu leaves its presses alone. The last test repeats this with real dialogs on their own
 * threads, where the test thread follows progress through atomics.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvMenu.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvguitest::SignalProbe;
using kvguitest::TestWindow;
using Log = std::vector<std::string>;

namespace {

class HeadlessDisplay : public ::testing::Environment {
public:
    // Runs once before the first test, since the last test creates real dialog windows and needs
    // the display to be in place.
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// Exposes the item list of a menu.
class OpenMenu : public KvMenu {
public:
    using KvMenu::KvMenu;
    // Items are numbered in the order they were added, and separators count too: after an action,
    // a separator and a sub-menu, the sub-menu is at index 2.
    KvAction* Item(unsigned int uintIndex) { return m_arrActions.at(uintIndex); }
};

// For events handed directly to HandleEvent, past the window's hit testing. The position can stay
// at (0, 0) because the actions and menus called this way react to the event type.
KvEvent MakeEvent(KvEventType objType, double dblX = 0, double dblY = 0)
{
    KvEvent objEvent;
    objEvent.m_objType = objType;
    objEvent.m_objPos = KvPoint3DF(dblX, dblY, 0);
    return objEvent;
}

// White is the untouched canvas. The row pen shows on the edges of rows, the face inside them, and
// the shadow where it sticks out to the right of the rows and below them.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRowPen = RGB(160, 160, 160);
constexpr COLORREF kFace = RGB(200, 200, 200);
constexpr COLORREF kShadow = RGB(50, 50, 50);

// A window whose menu bar (a frame at 100, 40) holds a root menu at (10, 5)
// in the bar's coordinates: items are laid out in those coordinates, so a
// window point is the item point plus (100, 40).
class MenuFixture : public ::testing::Test {
protected:
    // The bar ends at window y 80, while a row at item y 60 lies at window y 100. Presses and
    // moves on the lower rows therefore also cover rows that hang outside the frame of their bar.
    MenuFixture() : m_objWindow(KvRectI(0, 800, 0, 600))
    {
        m_ptrBar = new KvFrame(&m_objWindow);
        m_ptrBar->Set_objFrame(KvRectI(100, 700, 40, 80));
        m_objWindow.AddSubWidget(m_ptrBar);
        m_ptrRoot = new OpenMenu(m_ptrBar);
        m_ptrRoot->Set_objFrame(KvRectI(10, 60, 5, 30));
        m_ptrBar->AddSubWidget(m_ptrRoot);
    }
    // Widgets do not own their children: the bar's go first.
    ~MenuFixture() override
    {
        m_ptrBar->DeleteAllSubWidgets();
        m_objWindow.DeleteSubWidget(m_ptrBar);
        // The top widget is static and outlives the fixture. A test that ends with its menu open
        // would otherwise leave it pointing at the deleted root for the next test.
        KvWidget::SetTopWidget(nullptr);
    }
    // Lets a test delete the menu early and look at the signals this sends. The bar is then empty,
    // so the destructor's own DeleteAllSubWidgets finds nothing more to delete.
    void DeleteRoot()
    {
        m_ptrBar->DeleteAllSubWidgets();
        m_ptrRoot = nullptr;
    }

    static constexpr double DX = 100;
    static constexpr double DY = 40;
    TestWindow m_objWindow;
    KvFrame* m_ptrBar;
    OpenMenu* m_ptrRoot;
    // The destructor body deletes the root and the bar while the probe still exists, so signals
    // sent during their deletion have a live receiver.
    SignalProbe m_objProbe;
};

// A press on a checkable action changes its state first, so a slot on the triggered signal already
// sees the new value. A press on a non-checkable one sends "triggered" alone and leaves it
// unchecked.
TEST_F(MenuFixture, APressOnACheckableActionTogglesItBeforeItTriggers)
{
    struct Case {
        bool blnCheckable;
        Log arrExpected;
        bool blnChecked;
    };
    for (const Case& objCase : {Case{true, {"toggled(1)", "triggered"}, true}, Case{false, {"triggered"}, false}}) {
        KvAction objAction;
        objAction.Set_blnCheckable(objCase.blnCheckable);
        objAction.m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);
        objAction.m_sigTriggered.SlotConnect(&m_objProbe, &SignalProbe::Triggered);
        // Both cases share the fixture's probe, so the log is emptied to keep the first case's
        // entries out of the second comparison.
        m_objProbe.m_arrLog.clear();
        KvEvent objPress = MakeEvent(MouseLeftPress);
        EXPECT_EQ(objAction.HandleEvent(&objPress), 1);
        EXPECT_EQ(m_objProbe.m_arrLog, objCase.arrExpected);
        EXPECT_EQ(objAction.Get_blnChecked(), objCase.blnChecked);
    }
}

TEST_F(MenuFixture, ToggleFlipsEvenANonCheckableAction)
{
    KvAction objAction;
    objAction.m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);
    // Each call flips the state and sends one signal: unchecked to checked, then back, so the
    // action ends unchecked.
    objAction.Toggle();
    objAction.Toggle();
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)", "toggled(0)"}));
    EXPECT_FALSE(objAction.Get_blnChecked());
}

TEST_F(MenuFixture, ActionSeparatorActionLayOutRowsAndShadowBelowTheRootRow)
{
    auto* ptrFirst = new KvAction();
    auto* ptrSecond = new KvAction();
    m_ptrRoot->AddAction(ptrFirst);
    m_ptrRoot->AddSeparator();
    m_ptrRoot->AddAction(ptrSecond);
    // Null items must add no row. A third row of 25 would cover y 85 to 110, and the probe at (40,
    // 91) below would no longer be white.
    m_ptrRoot->AddAction(nullptr);
    m_ptrRoot->AddMenu(nullptr);
    m_ptrRoot->m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);

    // Item point (20, 10) lies in the root row, x 10 to 60 and y 5 to 30. This press opens the
    // menu in most of the tests that follow.
    m_objWindow.Press(DX + 20, DY + 10);
    ASSERT_TRUE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), m_ptrRoot);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)"}));

    // Anchor (10, 30): rows y..y+25, y+25..y+30, y+30..y+55 from x to x+50;
    // shadow (x+4, y+4) to (x+54, y+59).
    kvtest::PixelCanvas objCanvas(80, 100);
    // The menu is painted directly, without its window, so canvas pixels equal item coordinates
    // and the offset of (100, 40) does not apply.
    EXPECT_EQ(objCanvas.Paint(*m_ptrRoot), 1);
    // With the anchor at (10, 30), the rows end at x 60 and y 85 and the shadow at x 64 and y 89.
    // So (62, 70) and (40, 87) are past the rows but in the shadow, while (66, 70) and (40, 91)
    // are past both.
    objCanvas.Expect("shown menu", {{10, 5, kRowPen},
                                    {35, 17, kFace},
                                    {10, 30, kRowPen},
                                    {35, 42, kFace},
                                    {35, 57, kFace},
                                    {35, 72, kFace},
                                    {10, 84, kRowPen},
                                    {62, 70, kShadow},
                                    {40, 87, kShadow},
                                    {66, 70, kWhite},
                                    {40, 91, kWhite}});
    EXPECT_TRUE(ptrSecond->GetVisible());
}

TEST_F(MenuFixture, PointerMovesHoverTheRowUnderThePointer)
{
    auto* ptrFirst = new KvAction();
    auto* ptrSecond = new KvAction();
    m_ptrRoot->AddAction(ptrFirst);
    m_ptrRoot->AddSeparator();
    m_ptrRoot->AddAction(ptrSecond);
    m_objWindow.Press(DX + 20, DY + 10);

    // Item point (12, 62) is in the second action's row, y 60 to 85, and (12, 31) is in the first
    // one's, y 30 to 55. Moving between them must also clear the hover of the row that was left.
    m_objWindow.Move(DX + 12, DY + 62);
    EXPECT_FALSE(ptrFirst->Get_blnHovered());
    EXPECT_TRUE(ptrSecond->Get_blnHovered());
    m_objWindow.Move(DX + 12, DY + 31);
    EXPECT_TRUE(ptrFirst->Get_blnHovered());
    EXPECT_FALSE(ptrSecond->Get_blnHovered());

    // A pressed row keeps taking moves as the focus widget, in the same
    // coordinates: near its left edge it is still under the pointer.
    ptrSecond->m_sigHovered.SlotConnect(&m_objProbe, &SignalProbe::Hovered);
    m_objWindow.Press(DX + 30, DY + 70);
    ASSERT_EQ(m_objWindow.Focus(), ptrSecond);
    m_objWindow.Move(DX + 12, DY + 62);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"hovered"}));
    // At x 8 the pointer is left of the row's edge at x 10, so the focused row still gets the move
    // but must not send "hovered" again.
    m_objWindow.Move(DX + 8, DY + 62);
    EXPECT_EQ(m_objProbe.m_arrLog.size(), 1u);
}

// Follows a choice through two levels: the root opens the sub-menu's row, that row opens its item
// to the right, and pressing the item closes both menus.
TEST_F(MenuFixture, ChoosingAnItemTriggersItClosesTheTreeAndGivesUpThePopUpLayer)
{
    auto* ptrSub = new OpenMenu();
    m_ptrRoot->AddMenu(ptrSub);
    auto* ptrItem = new KvAction();
    ptrSub->AddAction(ptrItem);
    // Connected after AddAction, so the menu's own closing slot is already on the signal and runs
    // first. That is why the log below has "closed" before "triggered".
    ptrItem->m_sigTriggered.SlotConnect(&m_objProbe, &SignalProbe::Triggered);
    m_ptrRoot->m_sigClosed.SlotConnect(&m_objProbe, &SignalProbe::Closed);

    m_objWindow.Press(DX + 20, DY + 10);
    // The sub-menu row is at x 10-60, y 30-55; its items open to its right.
    m_objWindow.Press(DX + 20, DY + 40);
    ASSERT_EQ(m_objWindow.Focus(), ptrSub);
    ASSERT_TRUE(ptrSub->Get_blnShowMenu());
    EXPECT_EQ(ptrItem->Get_objFrame().xMin, 60);
    EXPECT_EQ(ptrItem->Get_objFrame().yMin, 30);
    m_objWindow.Move(DX + 70, DY + 35);
    EXPECT_TRUE(ptrItem->Get_blnHovered());

    m_objWindow.Press(DX + 70, DY + 35);
    EXPECT_EQ(m_objWindow.Focus(), ptrItem);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"closed", "triggered"}));
    EXPECT_FALSE(ptrSub->Get_blnShowMenu());
    EXPECT_FALSE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
}

TEST_F(MenuFixture, APressBesideTheRowsInTheRootsCoordinatesHitsNoSubMenu)
{
    m_ptrRoot->AddAction(new KvAction());
    auto* ptrSub = new OpenMenu();
    m_ptrRoot->AddMenu(ptrSub);
    ptrSub->AddAction(new KvAction());
    m_objWindow.Press(DX + 20, DY + 10);

    // Item point (65, 65) is right of every row; offset by the root row's
    // corner it would land in the sub-menu's row (x 10-60, y 55-80).
    m_objWindow.Press(DX + 65, DY + 65);
    // The rows are the action at y 30 to 55 and the sub-menu at y 55 to 80, ending at x 60.
    // Subtracting the root's corner (10, 5) from (65, 65) would give (55, 60), inside the
    // sub-menu's row, so a hit test in the wrong coordinates would open it.
    EXPECT_NE(m_objWindow.Focus(), ptrSub);
    EXPECT_FALSE(ptrSub->Get_blnShowMenu());
    EXPECT_FALSE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
}

TEST_F(MenuFixture, ASecondPressClosesTheRootAndHidesItsRowsButNotTheSubMenusOwnFlag)
{
    auto* ptrAction = new KvAction();
    m_ptrRoot->AddAction(ptrAction);
    auto* ptrSub = new OpenMenu();
    m_ptrRoot->AddMenu(ptrSub);
    auto* ptrSubItem = new KvAction();
    ptrSub->AddAction(ptrSubItem);

    m_objWindow.Press(DX + 20, DY + 10);
    // Opens the sub-menu directly, without a press through the window, so the root is still open
    // when it gets its second press.
    KvEvent objPress = MakeEvent(MouseLeftPress);
    ptrSub->HandleEvent(&objPress);
    ASSERT_TRUE(ptrSubItem->GetVisible());

    m_objWindow.Press(DX + 20, DY + 10);
    EXPECT_FALSE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_FALSE(ptrAction->GetVisible());
    EXPECT_FALSE(ptrSub->GetVisible());
    EXPECT_FALSE(ptrSubItem->GetVisible());
    // Closing the root hides the sub-menu and its item but leaves the sub-menu's own flag set. The
    // flag alone therefore does not tell whether a menu can be seen; visibility has to be checked
    // as well.
    EXPECT_TRUE(ptrSub->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);

    // Closed, the rows are neither painted nor hit.
    kvtest::PixelCanvas objCanvas(80, 100);
    objCanvas.Paint(*m_ptrRoot);
    objCanvas.Expect("closed menu", {{35, 17, kFace}});
    // The counted area is 80 columns by the 69 rows from 31 to 99. It starts just below the root
    // row, which ends at y 30, so one leftover pixel of a row or shadow changes the count.
    EXPECT_EQ(objCanvas.Count(0, 31, 80, 100, kWhite), 80 * 69) << objCanvas.Picture();
}

TEST_F(MenuFixture, APressOutsideTheMenuTreeClosesIt)
{
    m_ptrRoot->AddAction(new KvAction());
    m_ptrRoot->m_sigClosed.SlotConnect(&m_objProbe, &SignalProbe::Closed);
    m_objWindow.Press(DX + 20, DY + 10);
    // These are plain window coordinates, outside both the bar and the rows, so the focus falls to
    // the window itself.
    m_objWindow.Press(400, 300);
    EXPECT_EQ(m_objWindow.Focus(), &m_objWindow);
    EXPECT_FALSE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"closed"}));
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
}

// Ownership passes down the tree: deleting the root deletes its action and sub-menu, and the
// sub-menu deletes its own item. The named action and the separator are not connected to the
// probe, so three entries are expected.
TEST_F(MenuFixture, DeletingAMenuDeletesEveryItemGivenToIt)
{
    auto* ptrAction = new KvAction();
    auto* ptrSub = new KvMenu();
    auto* ptrSubItem = new KvAction();
    ptrSub->AddAction(ptrSubItem);
    m_ptrRoot->AddAction(ptrAction);
    m_ptrRoot->AddMenu(ptrSub);
    m_ptrRoot->AddAction(std::string("byName"));
    m_ptrRoot->AddSeparator();
    for (KvObject* ptrObject : std::vector<KvObject*>{ptrAction, ptrSub, ptrSubItem})
        ptrObject->m_sigDestroyed.SlotConnect(&m_objProbe, &SignalProbe::Destroyed);
    // IsChildAction also finds items nested in sub-menus, while MenuParent gives the menu that
    // directly holds the item and GetRootMenu climbs to the top.
    EXPECT_TRUE(m_ptrRoot->IsChildAction(ptrSubItem));
    EXPECT_EQ(ptrSubItem->MenuParent(), ptrSub);
    EXPECT_EQ(ptrSub->GetRootMenu(), m_ptrRoot);

    DeleteRoot();
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"destroyed", "destroyed", "destroyed"}));
}

TEST_F(MenuFixture, AnActionAddedByNameHasItsNameButNoText)
{
    // This overload creates the action itself and stores the string as the object's name. The text
    // stays empty, so a caller who wants a caption has to set it separately.
    m_ptrRoot->AddAction(std::string("Open"));
    KvAction* ptrAction = m_ptrRoot->Item(0);
    EXPECT_EQ(ptrAction->Get_strName(), "Open");
    EXPECT_EQ(ptrAction->Get_strText(), "");
    EXPECT_EQ(ptrAction->MenuParent(), m_ptrRoot);
}

TEST_F(MenuFixture, ACopiedMenuOwnsCopiesOfTheItemsAndClosesOnItsOwnItems)
{
    OpenMenu objSource;
    objSource.AddAction(new KvAction());
    objSource.AddSeparator();
    auto* ptrSub = new OpenMenu();
    ptrSub->AddAction(new KvAction());
    objSource.AddMenu(ptrSub);
    objSource.Item(0)->Set_strText("First");

    OpenMenu objCopy(objSource);
    // Connected after the copy was made, so this probe listens to the source alone and must stay
    // silent when the copy closes.
    objSource.m_sigClosed.SlotConnect(&m_objProbe, &SignalProbe::Closed);
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_NE(objCopy.Item(i), objSource.Item(i));
        EXPECT_EQ(objCopy.Item(i)->MenuParent(), &objCopy);
        EXPECT_FALSE(objSource.IsChildAction(objCopy.Item(i)));
    }
    EXPECT_EQ(objCopy.Item(0)->Get_strText(), "First");
    EXPECT_TRUE(objCopy.Item(1)->Get_blnSeparator());
    // The cast shows that the copied sub-menu is still a KvMenu and not a plain action. Its items
    // must be copies too, so the source's nested item is not a child of it.
    auto* ptrSubCopy = dynamic_cast<KvMenu*>(objCopy.Item(2));
    ASSERT_NE(ptrSubCopy, nullptr);
    EXPECT_FALSE(ptrSubCopy->IsChildAction(ptrSub->Item(0)));

    // The copy's item closes the copy, not the source.
    SignalProbe objCopyProbe;
    objCopy.m_sigClosed.SlotConnect(&objCopyProbe, &SignalProbe::Closed);
    // Triggering the item is enough to make its menu send "closed", even though this copy was
    // never opened.
    objCopy.Item(0)->Trigger();
    EXPECT_EQ(objCopyProbe.m_arrLog, (Log{"closed"}));
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());

    // Assigning over a menu that already has items must again give it copies of its own, with
    // their parent set to the target and not to the source.
    objCopy = objSource;
    EXPECT_NE(objCopy.Item(0), objSource.Item(0));
    EXPECT_EQ(objCopy.Item(0)->MenuParent(), &objCopy);
}

// A second window, standing in for a dialog opened from a menu item: a
// button where the first window's rows are.
class TwoWindowFixture : public MenuFixture {
protected:
    // The first row lies at window x 110 to 160 and y 70 to 95, inside this button's frame of 100
    // to 200 by 60 to 140. The same point is thus a hit in either window, and the receiving window
    // has to decide.
    TwoWindowFixture() : m_objOther(KvRectI(0, 800, 0, 600))
    {
        m_ptrButton = new KvButton(&m_objOther);
        m_ptrButton->Set_objFrame(KvRectI(100, 200, 60, 140));
        m_objOther.AddSubWidget(m_ptrButton);
        m_ptrButton->m_sigClicked.SlotConnect(&m_objProbe, &SignalProbe::Clicked);
    }
    ~TwoWindowFixture() override { m_objOther.DeleteAllSubWidgets(); }

    TestWindow m_objOther;
    KvButton* m_ptrButton;
};

TEST_F(TwoWindowFixture, AnOpenMenuDoesNotTakeAPressMeantForAnotherWindow)
{
    auto* ptrAction = new KvAction();
    m_ptrRoot->AddAction(ptrAction);
    ptrAction->m_sigTriggered.SlotConnect(&m_objProbe, &SignalProbe::Triggered);
    m_objWindow.Press(DX + 20, DY + 10);
    ASSERT_EQ(KvWidget::GetTopWidget(), m_ptrRoot);

    // Inside the open menu's row, in the other window.
    m_objOther.Press(DX + 20, DY + 40);
    m_objOther.Release(DX + 20, DY + 40);
    // The other window's button gets the focus and the click, and the action sends nothing. The
    // menu in the first window stays open and remains the top widget.
    EXPECT_EQ(m_objOther.Focus(), m_ptrButton);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"clicked"}));
    EXPECT_TRUE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), m_ptrRoot);
}

// The slot an application connects before the menu's own close: it sees
// the pop-up layer already given up and its window gets its own presses.
class DialogOpener : public KEL::KelHasSlots {
public:
    explicit DialogOpener(TestWindow& objDialog) : m_objDialog(objDialog) {}
    // Runs while the first window is still handling the press that chose the item, so the press
    // and release sent here are nested inside it.
    void Open()
    {
        m_ptrTopInSlot = KvWidget::GetTopWidget();
        m_objDialog.Press(120, 80);
        m_objDialog.Release(120, 80);
        m_ptrFocusInSlot = m_objDialog.Focus();
    }

    TestWindow& m_objDialog;
    // Starts as a non-null marker that is never dereferenced. Reading null afterwards proves that
    // the slot ran and found no top widget.
    KvWidget* m_ptrTopInSlot = reinterpret_cast<KvWidget*>(1);
    KvWidget* m_ptrFocusInSlot = nullptr;
};

TEST_F(TwoWindowFixture, ADialogOpenedFromAMenuItemGetsItsOwnClicks)
{
    DialogOpener objOpener(m_objOther);
    auto* ptrAction = new KvAction();
    // Must come before AddAction, which connects the menu's own closing slot: this slot then runs
    // first and sees the state before that close.
    ptrAction->m_sigTriggered.SlotConnect(&objOpener, &DialogOpener::Open);
    m_ptrRoot->AddAction(ptrAction);

    m_objWindow.Press(DX + 20, DY + 10);
    m_objWindow.Press(DX + 20, DY + 40);
    EXPECT_EQ(objOpener.m_ptrTopInSlot, nullptr);
    EXPECT_EQ(objOpener.m_ptrFocusInSlot, m_ptrButton);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"clicked"}));
    EXPECT_FALSE(m_ptrRoot->Get_blnShowMenu());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
}

// Real windows, each on its own thread: a menu item of the main dialog runs
// a modal dialog, whose presses land where the main dialog's menu row is.
class ModalOpener : public KEL::KelHasSlots {
public:
    explicit ModalOpener(KvDialog& objModal) : m_objModal(objModal) {}
    void Open()
    {
        // Set before Exec, which blocks this thread until the dialog ends. The test thread polls
        // it to learn that the slot has been entered.
        m_blnInSlot.store(true);
        m_intResult.store(m_objModal.Exec());
    }
    void Toggled(bool) { ++m_intMenuToggles; }
    void Clicked() { ++m_intClicks; }

    KvDialog& m_objModal;
    std::atomic<bool> m_blnInSlot{false};
    // Stays at -1 until Exec returns, so a negative value means that the modal dialog is still
    // running. The members are atomic because dialog threads write them while the test thread
    // reads them.
    std::atomic<int> m_intResult{-1};
    std::atomic<int> m_intMenuToggles{0};
    std::atomic<int> m_intClicks{0};
};

// Posts to the window's queue, so its own thread handles the click. The coordinates are client
// ones, and the first step that fails ends the chain with false.
bool PostClick(HWND hwnd, int intX, int intY)
{
    return PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(intX, intY)) &&
           PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(intX, intY)) && kvp::testing::WaitForIdle(hwnd);
}

TEST(MenuWindowTest, AModalDialogOpenedFromAMenuItemGetsItsOwnClicks)
{
    kvtest::RunWithWatchdog([] {
        // Declared in this order so that the main dialog is destroyed first, while the opener and
        // the modal dialog that its menu item leads to still exist.
        KvDialog objModal;
        ModalOpener objOpener(objModal);
        KvDialog objMain;
        objMain.Set_objFrame(KvRectI(0, 399, 0, 299));
        auto* ptrRoot = new KvMenu(&objMain);
        ptrRoot->Set_objFrame(KvRectI(10, 60, 0, 25));
        auto* ptrItem = new KvAction();
        ptrItem->m_sigTriggered.SlotConnect(&objOpener, &ModalOpener::Open);
        ptrRoot->AddAction(ptrItem);
        objMain.AddSubWidget(ptrRoot);
        auto* ptrButton = new KvButton(&objModal);
        ptrButton->Set_objFrame(KvRectI(0, 100, 0, 50));
        ptrButton->m_sigClicked.SlotConnect(&objOpener, &ModalOpener::Clicked);
        objModal.AddSubWidget(ptrButton);
        objModal.Set_objFrame(KvRectI(0, 299, 0, 199));
        objModal.Hide();

        HWND hwndMain = objMain.Get_winID();
        ASSERT_TRUE(PostClick(hwndMain, 20, 10));
        ASSERT_TRUE(ptrRoot->Get_blnShowMenu());
        // Connected after the menu has opened, so the opening itself is not counted and any later
        // toggle would come from a press that went to the wrong window.
        ptrRoot->m_sigToggled.SlotConnect(&objOpener, &ModalOpener::Toggled);
        // The item's row lies at y 25 to 50; its slot blocks the main thread.
        ASSERT_TRUE(PostMessageA(hwndMain, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 35)));
        // The press was posted without PostClick, whose wait for idle does not suit a thread that
        // blocks inside the slot. This flag takes the place of that wait.
        while (!objOpener.m_blnInSlot.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        // Inside the menu row's frame, in the modal dialog.
        ASSERT_TRUE(PostClick(objModal.Get_winID(), 20, 10));
        // Point (20, 10) lies in the modal dialog's button, 0 to 100 by 0 to 50, and also in the
        // root menu's frame, 10 to 60 by 0 to 25. One click and no toggle show that the press
        // reached the button alone.
        EXPECT_EQ(objOpener.m_intClicks.load(), 1);
        EXPECT_EQ(objOpener.m_intMenuToggles.load(), 0);
        EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);

        // Accept ends the Exec call that blocks the main dialog's thread, with the result 1, and
        // the loop waits until the slot has stored it.
        objModal.Accept();
        while (objOpener.m_intResult.load() < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(objOpener.m_intResult.load(), 1);
        // The slot has stored its result, but the main dialog may still be finishing the press
        // that called it, so the menu's state is read only once the window is idle.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwndMain));
        EXPECT_FALSE(ptrRoot->Get_blnShowMenu());
        // The main dialog is closed before its widgets are deleted, so its thread cannot reach a
        // menu that is gone.
        objMain.Close();
        objMain.DeleteAllSubWidgets();
        objModal.DeleteAllSubWidgets();
    });
}

} // namespace
