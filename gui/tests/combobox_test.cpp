/*
 * Drives a combo box with presses, moves and direct paints, and checks which row gets chosen, when
 * the closed signal fires and who owns the rows. Input enters through a test window in window
 * coordinates, while painting and row layout use those of the panel inside it. An open list makes
 * the combo box the top widget, a static state shared by all windows, so each test must leave it
 * cleared. Choosing a row emits m_sigClosed, which a probe logs; closing without a choice leaves
 * that log empty.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvComboBox.h"
#include "kvtest/PixelCanvas.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvguitest::SignalProbe;
using kvguitest::TestWindow;
using kvtest::RunWithWatchdog;
using Log = std::vector<std::string>;
using Rect = std::vector<long>;

namespace {

// Exposes the rows of a combo box.
class OpenCombo : public KvComboBox {
public:
    using KvComboBox::KvComboBox;
    // The row still belongs to the combo box, and the pointer dies with the item. An index past
    // the end throws instead of reading outside the list.
    KvAction* Row(unsigned int uintIndex) { return m_arrRows.at(uintIndex); }
};

// Shades the pixel checks look for. White is the untouched canvas: finding it proves that nothing
// was painted there.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(210, 210, 210);
constexpr COLORREF kDark = RGB(150, 150, 150);
constexpr COLORREF kFace = RGB(200, 200, 200);
constexpr COLORREF kShadow = RGB(50, 50, 50);

KvComboBoxItem Item(const std::string& strText, int intData = 0, void* ptrObj = nullptr)
{
    KvComboBoxItem objItem;
    objItem.m_strText = strText;
    objItem.m_varData = intData;
    objItem.m_ptrObj = ptrObj;
    return objItem;
}

// A window with a panel at (50, 30) holding a combo box at 10-160 by 20-45
// (the panel's coordinates) with rows "A", "B", "C": window points are
// panel points plus (50, 30). Rows lie at x 10-110, y 45-70, 70-95, 95-120.
class ComboFixture : public ::testing::Test {
protected:
    ComboFixture() : m_objWindow(KvRectI(0, 800, 0, 600))
    {
        m_ptrPanel = new KvFrame(&m_objWindow);
        m_ptrPanel->Set_objFrame(KvRectI(50, 750, 30, 570));
        m_objWindow.AddSubWidget(m_ptrPanel);
        m_ptrCombo = new OpenCombo(m_ptrPanel);
        m_ptrCombo->Set_objFrame(KvRectI(10, 160, 20, 45));
        m_ptrPanel->AddSubWidget(m_ptrCombo);
        for (const char* ptrText : {"A", "B", "C"}) {
            KvComboBoxItem objItem = Item(ptrText);
            m_ptrCombo->AddItem(objItem);
        }
        m_ptrCombo->m_sigClosed.SlotConnect(&m_objProbe, &SignalProbe::Closed);
    }
    // Widgets do not own their children: the panel's go first.
    ~ComboFixture() override
    {
        // The order matters: deleting the window's children deletes the panel, after which
        // m_ptrPanel could no longer be used to reach the combo box.
        m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
        // The top widget is static and outlives the fixture, so a test that ends with its list
        // open must not hand it on to the next one.
        KvWidget::SetTopWidget(nullptr);
    }

    // Presses window point (65, 60), panel point (15, 30), at the left of the widget. The same
    // press closes a list that is already open, so call this only on a closed one.
    void Open() { m_objWindow.Press(DX + 15, DY + 30); }
    // Window point of row i, a few pixels inside it.
    double RowY(int i) const { return DY + 45 + 25 * i + 5; }

    static constexpr double DX = 50;
    static constexpr double DY = 30;
    TestWindow m_objWindow;
    KvFrame* m_ptrPanel;
    OpenCombo* m_ptrCombo;
    // Slots of the fixture's combo box point here. The destructor body deletes the widgets before
    // any member goes, so the probe outlives the signals connected to it.
    SignalProbe m_objProbe;
};

TEST_F(ComboFixture, OpeningLaysTheRowsAndShadowOutBelowTheWidget)
{
    Open();
    ASSERT_EQ(KvWidget::GetTopWidget(), m_ptrCombo);
    // Painted in panel coordinates, without the window's offset. The rows end at x 110 and y 120,
    // so 180 by 130 leaves room for the shadow up to 114 and 124, and for blank canvas beyond it.
    kvtest::PixelCanvas objCanvas(180, 130);
    EXPECT_EQ(objCanvas.Paint(*m_ptrCombo), 1);
    // The raised arrow square pointing down, the text field, three rows
    // below the widget and their dark shadow four pixels down and right.
    objCanvas.Expect("open combo box", {{22, 21, kLight},
                                        {22, 43, kDark},
                                        {22, 30, kBlack},
                                        {100, 32, kFace},
                                        {100, 57, kFace},
                                        {100, 82, kFace},
                                        {100, 107, kFace},
                                        {112, 100, kShadow},
                                        {60, 122, kShadow},
                                        {116, 100, kWhite},
                                        {60, 126, kWhite}});
    for (int intRow = 0; intRow < 3; ++intRow) {
        const int intTop = 45 + 25 * intRow;
        // Counts black pixels in a strip that stays inside one row, 72 to 94 for row 1. Asking for
        // more than none keeps the check independent of the font's exact shapes.
        EXPECT_GT(objCanvas.Count(35, intTop + 2, 60, intTop + 24, kBlack), 0) << "text of row " << intRow << "\n"
                                                                               << objCanvas.Picture();
    }
}

TEST_F(ComboFixture, ChoosingARowWithThePointerClosesOnceAndShowsTheRow)
{
    Open();
    m_objWindow.Move(DX + 20, RowY(1));
    EXPECT_TRUE(m_ptrCombo->Row(1)->Get_blnHovered());
    m_objWindow.Press(DX + 20, RowY(1));
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"closed"}));
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), 1);
    EXPECT_EQ(m_ptrCombo->Get_strText(), "B");
    EXPECT_FALSE(m_ptrCombo->Row(1)->GetVisible());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);

    // Closed: the same point now reaches what lies beneath.
    m_objWindow.Press(DX + 20, RowY(1));
    EXPECT_EQ(m_objWindow.Focus(), m_ptrPanel);
    EXPECT_EQ(m_objProbe.m_arrLog.size(), 1u);
}

TEST_F(ComboFixture, APressWithoutAMoveCommitsThePressedRow)
{
    Open();
    m_objWindow.Move(DX + 20, RowY(0));
    // The pointer was last seen over row 0, and no move comes before this press. The choice must
    // follow the pressed row, not the hovered one.
    m_objWindow.Press(DX + 20, RowY(2));
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), 2);
    EXPECT_EQ(m_ptrCombo->Get_strText(), "C");
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"closed"}));
}

TEST_F(ComboFixture, ASecondPressClosesWithoutAChoice)
{
    // Gives the test a choice that could be lost: the index must still be 0 after hovering row 2.
    // It also shows that setting the index emits no closed signal, as the log stays empty.
    m_ptrCombo->Set_intCurrIndex(0);
    Open();
    m_objWindow.Move(DX + 20, RowY(2));
    m_objWindow.Press(DX + 15, DY + 30);
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), 0);
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());
    EXPECT_FALSE(m_ptrCombo->Row(0)->GetVisible());
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
    // Closed: the arrow points right and nothing lies below the widget.
    kvtest::PixelCanvas objCanvas(180, 130);
    m_ptrCombo->OnPaint(&objCanvas.Painter());
    objCanvas.Expect("closed combo box", {{22, 30, kBlack}, {22, 22, kLight}});
    // From y 47 down to 130 there are 83 lines of 180 pixels; all must be white, so neither a row
    // nor a shadow is left.
    EXPECT_EQ(objCanvas.Count(0, 47, 180, 130, kWhite), 180 * 83) << objCanvas.Picture();
}

TEST_F(ComboFixture, APressElsewhereInTheWindowClosesTheListWithoutAChoice)
{
    Open();
    // Window point (450, 330) lies in the panel but well away from the combo box and its rows. The
    // press both closes the list and goes on to the panel, which takes the focus.
    m_objWindow.Press(DX + 400, DY + 300);
    EXPECT_EQ(m_objWindow.Focus(), m_ptrPanel);
    EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
    EXPECT_FALSE(m_ptrCombo->Row(0)->GetVisible());
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), -1);
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());
    // The next press on the widget opens it again.
    Open();
    EXPECT_TRUE(m_ptrCombo->Row(0)->GetVisible());
}

// Refills the combo box from its closed signal, inside the chosen row's
// trigger: the row that is being pressed is deleted.
class Refiller : public KEL::KelHasSlots {
public:
    explicit Refiller(KvComboBox& objCombo) : m_objCombo(objCombo) {}
    void Refill()
    {
        // The text has to be read first: the next call deletes the rows it comes from.
        m_strChosen = m_objCombo.AtText(m_objCombo.Get_intCurrIndex());
        m_objCombo.DeleteAllItems();
        for (const char* ptrText : {"X", "Y"}) {
            KvComboBoxItem objItem = Item(ptrText);
            m_objCombo.AddItem(objItem);
        }
        ++m_intCalls;
    }
    // Only a reference, so the combo box must live as long as this object.
    KvComboBox& m_objCombo;
    std::string m_strChosen;
    int m_intCalls = 0;
};

TEST_F(ComboFixture, RefillingTheComboInsideItsClosedSlotFinishes)
{
    // The slot deletes the row whose trigger is still running. Should that ever loop or block, the
    // watchdog ends the wait instead of letting the whole run hang.
    RunWithWatchdog([this] {
        Refiller objRefiller(*m_ptrCombo);
        m_ptrCombo->m_sigClosed.SlotConnect(&objRefiller, &Refiller::Refill);
        Open();
        m_objWindow.Press(DX + 20, RowY(2));
        EXPECT_EQ(objRefiller.m_intCalls, 1);
        EXPECT_EQ(objRefiller.m_strChosen, "C");
        EXPECT_EQ(m_ptrCombo->CountItems(), 2);
        // The pressed row held the focus and was deleted inside its own press, so the window must
        // be left with no focus, not with a pointer to the dead row.
        EXPECT_EQ(m_objWindow.Focus(), nullptr);

        // The new rows work like the old ones.
        Open();
        m_objWindow.Press(DX + 20, RowY(1));
        EXPECT_EQ(objRefiller.m_intCalls, 2);
        EXPECT_EQ(objRefiller.m_strChosen, "Y");
    });
}

TEST_F(ComboFixture, AnOpenListDoesNotTakeAPressMeantForAnotherWindow)
{
    // Has the same size and coordinates as the first window, so point (70, 105) hits the button
    // here and the open row 1 there. Only the window the press arrives in can tell them apart.
    TestWindow objOther(KvRectI(0, 800, 0, 600));
    auto* ptrButton = new KvButton(&objOther);
    ptrButton->Set_objFrame(KvRectI(0, 300, 0, 300));
    objOther.AddSubWidget(ptrButton);
    SignalProbe objOtherProbe;
    ptrButton->m_sigPressed.SlotConnect(&objOtherProbe, &SignalProbe::Pressed);

    Open();
    objOther.Press(DX + 20, RowY(1));
    EXPECT_EQ(objOther.Focus(), ptrButton);
    EXPECT_EQ(objOtherProbe.m_arrLog, (Log{"pressed"}));
    EXPECT_EQ(KvWidget::GetTopWidget(), m_ptrCombo);
    EXPECT_TRUE(m_ptrCombo->Row(1)->GetVisible());
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), -1);

    // The list still answers in its own window.
    m_objWindow.Press(DX + 20, RowY(1));
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), 1);
    // The button is not owned by the window, and objOther is local to this test, so the fixture's
    // destructor does not clean it up.
    objOther.DeleteAllSubWidgets();
}

TEST_F(ComboFixture, IndexesOutsideTheRowsChangeNothing)
{
    int intObject = 7;
    KvComboBoxItem objItem = Item("D", 42, &intObject);
    m_ptrCombo->AddItem(objItem);
    EXPECT_EQ(m_ptrCombo->AtData(3).GetInt(), 42);
    EXPECT_EQ(m_ptrCombo->AtPtrObj(3), &intObject);

    // With four rows the valid indexes are 0 to 3; these are the nearest ones outside on either
    // side.
    for (int intIndex : {-1, 4}) {
        m_ptrCombo->Set_intCurrIndex(intIndex);
        EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), -1);
        EXPECT_EQ(m_ptrCombo->AtText(intIndex), "");
        EXPECT_EQ(m_ptrCombo->AtPtrObj(intIndex), nullptr);
        m_ptrCombo->DeleteItem(intIndex);
        EXPECT_EQ(m_ptrCombo->CountItems(), 4);
    }
    m_ptrCombo->Set_intCurrIndex(1);
    EXPECT_EQ(m_ptrCombo->Get_strText(), "B");
    // The current index is kept as a plain number when an earlier row goes. It stays 1 although
    // "B", the text chosen before, has moved to row 0.
    m_ptrCombo->DeleteItem(0);
    EXPECT_EQ(m_ptrCombo->CountItems(), 3);
    EXPECT_EQ(m_ptrCombo->AtText(0), "B");
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), 1);
    EXPECT_EQ(m_ptrCombo->Get_strType(), "KvFrame");
}

TEST_F(ComboFixture, TheComboBoxDeletesItsRows)
{
    for (unsigned int i = 0; i < 3; ++i)
        m_ptrCombo->Row(i)->m_sigDestroyed.SlotConnect(&m_objProbe, &SignalProbe::Destroyed);
    // Deletes the combo box, so m_ptrCombo must not be used after this. The fixture's destructor
    // is unaffected, as it goes through the panel.
    m_ptrPanel->DeleteSubWidget(m_ptrCombo);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"destroyed", "destroyed", "destroyed"}));
}

TEST_F(ComboFixture, ACopyChoosesAmongRowsOfItsOwn)
{
    OpenCombo objCopy(*m_ptrCombo);
    ASSERT_EQ(objCopy.CountItems(), 3);
    EXPECT_NE(objCopy.Row(0), m_ptrCombo->Row(0));
    EXPECT_EQ(objCopy.Row(0)->Get_ptrParent(), &objCopy);
    EXPECT_EQ(objCopy.AtText(2), "C");

    // A copy's row commits in the copy.
    SignalProbe objCopyProbe;
    objCopy.m_sigClosed.SlotConnect(&objCopyProbe, &SignalProbe::Closed);
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    // The copy was never added to a window, so the events go straight to the widgets: the first
    // opens its list, the second commits row 1.
    objCopy.HandleEvent(&objPress);
    objCopy.Row(1)->HandleEvent(&objPress);
    EXPECT_EQ(objCopyProbe.m_arrLog, (Log{"closed"}));
    // The copy's choice must not reach the slot connected to the source, nor change the source's
    // index.
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());
    EXPECT_EQ(m_ptrCombo->Get_intCurrIndex(), -1);

    // Assignment replaces the rows the copy already had: the count stays 3 instead of growing to
    // 6, and the new rows are again separate objects.
    objCopy = *m_ptrCombo;
    EXPECT_EQ(objCopy.CountItems(), 3);
    EXPECT_NE(objCopy.Row(2), m_ptrCombo->Row(2));
}

} // namespace
