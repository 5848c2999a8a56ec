// Copies of every widget kind: a copy and an assignment of a widget whose
// members are set away from their defaults read back the same through the
// widget's getters, the widget base's and its own.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvAnalogueMeter.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvDialKnob.h"
#include "kvgui/KvDigit.h"
#include "kvgui/KvDigitalMeter.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridColumn.h"
#include "kvgui/KvGridRow.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvMeterScale.h"
#include "kvgui/KvMultiTextEdit.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvPushButton.h"
#include "kvgui/KvRadioButton.h"
#include "kvgui/KvScrollArea.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvSpinBox.h"
#include "kvgui/KvStatusBar.h"
#include "kvgui/KvSwitch.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvgui/KvTimeEdit.h"
#include "kvgui/KvToolBar.h"
#include "kvgui/KvToolBox.h"
#include "kvgui/KvVertScrollBar.h"

using namespace KV::KvCore;
using namespace KV::KvGui;

namespace {

// Rectangles, points and colours become text so that a whole widget can be compared as one string.
// The commas keep neighbours apart: without them 1 and 23 would read the same as 12 and 3.
std::string Text(const KvRectI& r)
{
    return std::to_string(r.xMin) + "," + std::to_string(r.xMax) + "," + std::to_string(r.yMin) + "," +
        std::to_string(r.yMax);
}

std::string Text(const KvPoint3DI& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

// What the widget base's getters read.
std::string Base(KvWidget& w)
{
    // A member takes part in the comparison once it is read here, so a new base getter needs its
    // own piece in this string. The flags stand side by side without a separator because a bool
    // turns into a single 0 or 1.
    return w.Get_strText() + "|" + w.Get_strName() + "|" + Text(w.Get_objFrame()) + "|" +
        std::to_string(w.Get_objPen().Get_objColor().ToLongRGB()) + "/" +
        std::to_string(w.Get_objPen().Get_sngWidth()) + "|" +
        std::to_string(w.Get_objBackBrush().Get_objColor().ToLongRGB()) + "|" +
        std::to_string(w.Get_objForeBrush().Get_objColor().ToLongRGB()) + "|" +
        std::to_string(w.Get_objFont().Get_intPoint()) + "|" + std::to_string(w.GetVisible()) +
        std::to_string(w.GetEnabled()) + std::to_string(w.Get_blnModal()) + std::to_string(w.Get_blnFullScreen()) +
        std::to_string(w.Get_blnAcceptsDrops()) + std::to_string(w.Get_blnAutoFillBackground()) + "|" +
        std::to_string(w.Get_intWinFlags()) + "|" + std::to_string(w.Get_intPaintOrder()) + "," +
        std::to_string(w.Get_intTabOrder()) + "|" + std::to_string(w.Get_intMinHeight()) + "," +
        std::to_string(w.Get_intMaxHeight()) + "," + std::to_string(w.Get_intMinWidth()) + "," +
        std::to_string(w.Get_intMaxWidth()) + "|" + Text(w.Get_objPos()) + "|" + Text(w.Get_objOffset()) + "|" +
        std::to_string(w.Get_objFocusPolicy()) + "," + std::to_string(w.Get_objContextPolicy());
}

// Limits of the same kind get different numbers, so a copy that mixes them up shows. Heights 10
// and 90 beside widths 11 and 91 read "10,90,11,91"; with height and width swapped the string
// would be "11,91,10,90".
void DressBase(KvWidget& w)
{
    w.Set_strText("text");
    w.Set_strName("name");
    w.Set_objPen(KvPen(KvColor(1, 2, 3), DashLine, 3.0f));
    w.Set_objBackBrush(KvBrush(KvColor(4, 5, 6), SolidPattern));
    w.Set_objForeBrush(KvBrush(KvColor(7, 8, 9), SolidPattern));
    w.Set_objFont(KvFont(L"Courier", KvColor(1, 1, 1), 2));
    w.SetVisible(false);
    w.SetEnabled(true);
    w.Set_blnModal(false);
    w.Set_blnFullScreen(true);
    w.Set_blnAcceptsDrops(true);
    w.Set_blnAutoFillBackground(true);
    w.Set_intWinFlags(5);
    w.Set_intPaintOrder(3);
    w.Set_intTabOrder(4);
    w.Set_intMinHeight(10);
    w.Set_intMaxHeight(90);
    w.Set_intMinWidth(11);
    w.Set_intMaxWidth(91);
    // Position and offset have the same type and are printed next to each other, so they share no
    // coordinate: 2,3,4 against 5,6,7.
    w.Set_objPos(KvPoint3DI(2, 3, 4));
    w.Set_objOffset(KvPoint3DI(5, 6, 7));
    w.Set_objFocusPolicy(StrongFocus);
    w.Set_objContextPolicy(DefaultContextMenu);
    w.Set_objFrame(KvRectI(10, 210, 20, 120));
}

// Each kind's own members; a kind without an overload here is described by
// its nearest base's.
std::string Own(KvWidget&)
{
    // Kinds that end up here add nothing of their own, so for them the copy test rests on what
    // Base reads.
    return "";
}
// Lets the typed test call DressOwn on a listed kind without asking whether it has members to set.
void DressOwn(KvWidget&) {}

std::string Own(KvFrame& w)
{
    // The frame width and the text flag are joined without a separator; dressed with 6 and false
    // they read "60".
    return Text(w.Get_objViewFrame()) + "|" + std::to_string(w.Get_objFrameStyle()) + "|" +
        std::to_string(w.Get_intFrameWidth()) + std::to_string(w.Get_blnDrawFrameText());
}
// Kinds derived from the frame call this first through a cast and then set their own members, so a
// change here also changes their dressed state.
void DressOwn(KvFrame& w)
{
    w.Set_objViewFrame(KvRectI(1, 2, 3, 4));
    w.Set_objFrameStyle(static_cast<KvFrameStyle>(2));
    w.Set_intFrameWidth(6);
    w.Set_blnDrawFrameText(false);
}

std::string Own(KvButton& w)
{
    // The cast picks the frame's overload; a plain Own(w) would choose this function again and
    // recurse without end. Longer chains work the same way: a check box is described as frame,
    // then button, then its own flag.
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_blnToggle()) +
        std::to_string(w.Get_blnButtonUp()) + std::to_string(w.Get_blnIcon());
}
void DressOwn(KvButton& w)
{
    // Needs the cast for the same reason as Own. The three flags set after it read back as "101".
    DressOwn(static_cast<KvFrame&>(w));
    w.Set_blnToggle(true);
    w.Set_blnButtonUp(false);
    w.Set_blnIcon(true);
}

std::string Own(KvCheckBox& w)
{
    return Own(static_cast<KvButton&>(w)) + "|" + std::to_string(w.Get_blnChecked());
}
void DressOwn(KvCheckBox& w)
{
    DressOwn(static_cast<KvButton&>(w));
    w.Set_blnChecked(true);
}

std::string Own(KvRadioButton& w)
{
    // The index leads and each option ends in a semicolon, so the dressed widget reads
    // "1|one;two;". The loop runs to CountOptions, so a copy that lost an option gives a shorter
    // string and fails the comparison.
    std::string strOut = std::to_string(w.GetIndex()) + "|";
    for (int i = 0; i < w.CountOptions(); ++i)
        strOut += w.AtOption(i) + ";";
    return strOut;
}
void DressOwn(KvRadioButton& w)
{
    // The options go in before the index, so that 1 already names one when it is set: counting
    // from 0 it is "two".
    w.AddOption("one");
    w.AddOption("two");
    w.SetIndex(1);
}

std::string Own(KvAction& w)
{
    return std::to_string(w.Get_blnHovered()) + std::to_string(w.Get_blnCheckable()) +
        std::to_string(w.Get_blnChecked()) + std::to_string(w.Get_blnSeparator()) + std::to_string(w.Get_blnIcon());
}
void DressOwn(KvAction& w)
{
    w.Set_blnHovered(true);
    w.Set_blnCheckable(true);
    w.Set_blnChecked(true);
    w.Set_blnSeparator(true);
    w.Set_blnIcon(true);
}

std::string Own(KvSlider& w)
{
    return std::to_string(w.Get_intMin()) + "," + std::to_string(w.Get_intMax()) + "," +
        std::to_string(w.Get_intValue());
}
void DressOwn(KvSlider& w)
{
    // The range goes in before the value, and 20 lies inside 5 to 50, so the value stands whether
    // or not the setter holds it to the range.
    w.SetRange(5, 50);
    w.Set_intValue(20);
}

std::string Own(KvHorizScrollBar& w)
{
    return Own(static_cast<KvSlider&>(w)) + "|" + std::to_string(w.Get_intDelta());
}
void DressOwn(KvHorizScrollBar& w)
{
    DressOwn(static_cast<KvSlider&>(w));
    // 7 differs from the slider's 5, 50 and 20, so the delta cannot be mistaken for one of them.
    w.Set_intDelta(7);
}

std::string Own(KvVertScrollBar& w)
{
    return Own(static_cast<KvSlider&>(w)) + "|" + std::to_string(w.Get_intDelta());
}
void DressOwn(KvVertScrollBar& w)
{
    DressOwn(static_cast<KvSlider&>(w));
    w.Set_intDelta(7);
}

std::string Own(KvSpinBox& w)
{
    // The cast goes to the frame here, not to the slider as in the scroll bars, so this overload
    // has to read the range and the value itself.
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_intMin()) + "," + std::to_string(w.Get_intMax()) +
        "," + std::to_string(w.Get_intValue()) + "," + std::to_string(w.Get_intDelta());
}
void DressOwn(KvSpinBox& w)
{
    DressOwn(static_cast<KvFrame&>(w));
    w.SetRange(5, 50);
    w.Set_intValue(20);
    w.Set_intDelta(3);
}

std::string Own(KvComboBox& w)
{
    // The items enter the description by their number, not by their texts; the index, the width
    // and the two limits enter by value.
    return std::to_string(w.CountItems()) + "|" + std::to_string(w.Get_intCurrIndex()) + "|" +
        std::to_string(w.Get_intWidth()) + "," + std::to_string(w.Get_intMaxCount()) + "," +
        std::to_string(w.Get_intMaxVisible());
}
void DressOwn(KvComboBox& w)
{
    for (const char* ptrText : {"A", "B", "C"}) {
        KvComboBoxItem objItem;
        objItem.m_strText = ptrText;
        w.AddItem(objItem);
    }
    // Set after the three items are in, so that it names the last of them, "C", counting from 0.
    w.Set_intCurrIndex(2);
    w.Set_intWidth(77);
    w.Set_intMaxCount(9);
    w.Set_intMaxVisible(4);
}

std::string Own(KvMenu& w)
{
    return std::to_string(w.Get_intWidth()) + "|" + std::to_string(w.Get_blnShowMenu());
}
void DressOwn(KvMenu& w)
{
    // Own reads neither action back. They are there so that the copy, the assignment and the
    // destruction of the menus run on a menu that has entries.
    w.AddAction("Open");
    w.AddAction("Save");
    w.Set_intWidth(120);
}

std::string Own(KvScrollArea& w)
{
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_horizScrollPolicy()) + "," +
        std::to_string(w.Get_vertScrollPolicy()) + "|" + std::to_string(w.Get_viewMaxSize().deltaX) + "," +
        std::to_string(w.Get_viewMaxSize().deltaY);
}
void DressOwn(KvScrollArea& w)
{
    DressOwn(static_cast<KvFrame&>(w));
    // The two policies get different numbers, and so do the two sides of the size below, so a copy
    // that crosses horizontal with vertical reads differently.
    w.Set_horizScrollPolicy(static_cast<KvScrollBarPolicy>(1));
    w.Set_vertScrollPolicy(static_cast<KvScrollBarPolicy>(2));
    w.Set_viewMaxSize(KvSizeI(300, 200));
}

// Stands above the overloads that print a needle or highlight colour, since a plain function sees
// just the names declared before it.
std::string Text(const KvColor& c)
{
    return std::to_string(c.ToLongRGB());
}

std::string Own(KvTabBar& w)
{
    // DressOwn adds no tab, so the selected tab and the tab count are compared as the constructor
    // left them.
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_intTabWidth()) + "," +
        std::to_string(w.GetSelTab()) + "," + std::to_string(w.CountTabs());
}
void DressOwn(KvTabBar& w)
{
    DressOwn(static_cast<KvFrame&>(w));
    w.Set_intTabWidth(90);
}

std::string Own(KvTimeEdit& w)
{
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_intHour()) + ":" +
        std::to_string(w.Get_intMinute()) + ":" + std::to_string(w.Get_intSecond());
}
void DressOwn(KvTimeEdit& w)
{
    DressOwn(static_cast<KvFrame&>(w));
    // Three different values, each valid for its place, so that any two of them swapped would
    // change 13:14:15.
    w.Set_intHour(13);
    w.Set_intMinute(14);
    w.Set_intSecond(15);
}

std::string Own(KvAnalogueMeter& w)
{
    return std::to_string(w.Get_blnDisplayDigital()) + "|" + std::to_string(w.Get_intRadius()) + "|" +
        Text(w.Get_objNeedleColor()) + "|" + Text(w.Get_ptCenter());
}
void DressOwn(KvAnalogueMeter& w)
{
    w.Set_blnDisplayDigital(true);
    w.Set_intRadius(33);
    w.Set_objNeedleColor(KvColor(10, 20, 30));
    w.Set_ptCenter(KvPoint3DI(40, 50, 0));
}

std::string Own(KvDialKnob& w)
{
    return std::to_string(w.Get_intMin()) + "," + std::to_string(w.Get_intMax()) + "," +
        std::to_string(w.Get_intValue()) + "|" + Text(w.Get_objNeedleColor()) + "|" + Text(w.Get_ptCenter());
}
void DressOwn(KvDialKnob& w)
{
    w.SetRange(5, 50);
    w.Set_intValue(20);
    w.Set_objNeedleColor(KvColor(10, 20, 30));
    w.Set_ptCenter(KvPoint3DI(40, 50, 0));
}

// The push button and the switch share their members' names.
template <class T>
std::string OwnButtonLike(T& w)
{
    // The flags are read on T itself, so one body serves two classes; the cast asks that T derives
    // from KvFrame.
    return Own(static_cast<KvFrame&>(w)) + "|" + std::to_string(w.Get_blnToggle()) +
        std::to_string(w.Get_blnButtonUp()) + std::to_string(w.Get_blnIcon());
}
// The two templates have names of their own on purpose. A template called DressOwn would match a
// label or a tool bar exactly and so win over the overload for their base, which needs a
// conversion.
template <class T>
void DressButtonLike(T& w)
{
    DressOwn(static_cast<KvFrame&>(w));
    w.Set_blnToggle(true);
    w.Set_blnButtonUp(false);
    w.Set_blnIcon(true);
}
std::string Own(KvPushButton& w)
{
    return OwnButtonLike(w);
}
void DressOwn(KvPushButton& w)
{
    DressButtonLike(w);
}
std::string Own(KvSwitch& w)
{
    return OwnButtonLike(w);
}
void DressOwn(KvSwitch& w)
{
    DressButtonLike(w);
}

std::string Own(KvSimpleTextEdit& w)
{
    return w.GetTextString() + "|" + std::to_string(w.Get_lngCursor()) + "," + std::to_string(w.Get_lngSelStart()) +
        "," + std::to_string(w.Get_lngSelEnd()) + "|" + Text(w.Get_objHighColor()) + "|" + Text(w.Get_objHighRect());
}
void DressOwn(KvSimpleTextEdit& w)
{
    // The text goes in first, so that cursor 4 and the selection from 2 to 6 are set on a text of
    // 11 characters and lie inside it.
    w.SetTextString("edited text");
    w.Set_lngCursor(4);
    w.Set_lngSelStart(2);
    w.Set_lngSelEnd(6);
    KvColor objHigh(10, 20, 30);
    w.Set_objHighColor(objHigh);
    KvRectI objRect(1, 2, 3, 4);
    w.Set_objHighRect(objRect);
}

std::string Own(KvGridCell& w)
{
    return Own(static_cast<KvSimpleTextEdit&>(w)) + "|" + std::to_string(w.Get_blnNumeric()) +
        std::to_string(w.Get_blnEditable()) + "|" + std::to_string(w.Get_lngRow()) + "," +
        std::to_string(w.Get_lngColumn()) + "|" + std::to_string(w.Get_intWidth()) + "," +
        std::to_string(w.Get_intHeight());
}
void DressOwn(KvGridCell& w)
{
    DressOwn(static_cast<KvSimpleTextEdit&>(w));
    w.Set_blnNumeric(true);
    w.Set_blnEditable(false);
    // Row and column differ, as do the width and height below, so a copy that crosses the two
    // directions is caught.
    w.Set_lngRow(3);
    w.Set_lngColumn(4);
    w.Set_intWidth(55);
    w.Set_intHeight(22);
}

std::string Own(KvMultiTextEdit& w)
{
    const KvCursor objCursor = w.Get_objCursor();
    return w.GetTextString() + "|" + std::to_string(w.Get_blnAutoExpand()) + "|" + std::to_string(w.Get_lngSelStart()) +
        "," + std::to_string(w.Get_lngSelEnd()) + "|" + std::to_string(objCursor.m_lngLine) + "," +
        std::to_string(objCursor.m_ulngPos) + "|" + Text(w.Get_objHighColor());
}
void DressOwn(KvMultiTextEdit& w)
{
    w.SetTextString("first line\nsecond line");
    w.Set_blnAutoExpand(true);
    w.Set_lngSelStart(2);
    w.Set_lngSelEnd(13);
    KvCursor objCursor;
    objCursor.m_lngLine = 1;
    objCursor.m_ulngPos = 12;
    w.Set_objCursor(objCursor);
    KvColor objHigh(10, 20, 30);
    w.Set_objHighColor(objHigh);
}

// Has to stay below the Own overloads. The call depends on T, but the overloads sit in this
// unnamed namespace, which is not searched by argument when the template is instantiated, so one
// declared further down would be passed over for the overload of a base.
template <class T>
std::string Describe(T& w)
{
    return Base(w) + " || " + Own(w);
}

template <class T>
class WidgetCopy : public ::testing::Test {
protected:
    // The top widget belongs to the class, not to an object, and the widgets of the test body are
    // already destroyed when this runs. Clearing it keeps a pointer to one of them from reaching
    // the next test.
    void TearDown() override { KvWidget::SetTopWidget(nullptr); }
};

using WidgetTypes =
    ::testing::Types<KvWidget, KvFrame, KvLabel, KvButton, KvCheckBox, KvRadioButton, KvAction, KvMenu, KvComboBox,
                     KvSlider, KvProgressBar, KvSpinBox, KvStatusBar, KvToolBar, KvHorizScrollBar, KvVertScrollBar,
                     KvScrollArea, KvTabPage, KvTabBar, KvToolBox, KvTimeEdit, KvAnalogueMeter, KvDialKnob,
                     KvPushButton, KvSwitch, KvSimpleTextEdit, KvMultiTextEdit, KvGridCell>;
// A kind in the list has to be default constructible, copyable and assignable. The digit is tested
// apart because its assignment carries over less than its copy, and the two owners below are
// checked for having no copy.
TYPED_TEST_SUITE(WidgetCopy, WidgetTypes);

TYPED_TEST(WidgetCopy, CopyAndAssignmentReadBackAsTheWidget)
{
    TypeParam objWidget;
    const std::string strDefault = Describe(objWidget);
    // The own members go first and the base's after them. The expected string is read back from
    // the widget once both are done, so a setter that adjusts its value or touches another member
    // does not upset the comparison.
    DressOwn(objWidget);
    DressBase(objWidget);
    const std::string strDressed = Describe(objWidget);
    // Without this difference the checks below would also pass for a copy that takes nothing and
    // stays at its defaults.
    ASSERT_NE(strDressed, strDefault);

    TypeParam objCopy(objWidget);
    EXPECT_EQ(Describe(objCopy), strDressed);
    // Built first and assigned in a separate statement: an initialisation with an equals sign
    // would run the copy constructor again instead of the assignment operator.
    TypeParam objAssigned;
    objAssigned = objWidget;
    EXPECT_EQ(Describe(objAssigned), strDressed);
}

// The digit's copy takes everything; its assignment only the character and
// the frame, which it lays out again.
class OpenDigit : public KvDigit {
public:
    using KvDigit::m_chrDigit;
};

TEST(DigitCopy, CopyTakesAllAndAssignmentTheCharacterAndFrame)
{
    OpenDigit objDigit;
    DressBase(objDigit);
    // With the cast the digit is dressed and later described purely as a frame; the character is
    // set and compared by itself.
    DressOwn(static_cast<KvFrame&>(objDigit));
    objDigit.m_chrDigit = '7';
    const std::string strDressed = Describe(static_cast<KvFrame&>(objDigit));

    OpenDigit objCopy(objDigit);
    EXPECT_EQ(Describe(static_cast<KvFrame&>(objCopy)), strDressed);
    EXPECT_EQ(objCopy.m_chrDigit, '7');

    OpenDigit objAssigned;
    // OpenDigit declares no assignment of its own, so the implicit one passes the work on to the
    // digit's operator.
    objAssigned = objDigit;
    EXPECT_EQ(objAssigned.m_chrDigit, '7');
    EXPECT_EQ(Text(objAssigned.Get_objFrame()), Text(objDigit.Get_objFrame()));
    // The source carries "text" from DressBase, so this shows that the assignment leaves the text
    // behind.
    EXPECT_EQ(objAssigned.Get_strText(), "");
    // There is no fixture here to clear the top widget. The checks above are EXPECT and not
    // ASSERT, so a failed one still lets control get here.
    KvWidget::SetTopWidget(nullptr);
}

// Owners of what a copy would delete twice have no copy at all.
static_assert(!std::is_copy_constructible<KvDigitalMeter>::value && !std::is_copy_assignable<KvDigitalMeter>::value,
              "the meter owns its digits");
// Checked while compiling: giving the grid a copy constructor or an assignment stops the build at
// this line.
static_assert(!std::is_copy_constructible<KvGridView>::value && !std::is_copy_assignable<KvGridView>::value,
              "the grid owns its cells, rows and columns");

TEST(GridPartCopies, RowsAndColumnsCopyTheirMembers)
{
    KvGridRow objRow;
    objRow.Set_lngRow(4);
    objRow.Set_intHeight(31);
    KvGridRow objRowCopy(objRow);
    KvGridRow objRowAssigned;
    objRowAssigned = objRow;
    // The copy and the assigned row go through the same checks, against the numbers set above and
    // not against the source.
    for (KvGridRow* ptrRow : {&objRowCopy, &objRowAssigned}) {
        EXPECT_EQ(ptrRow->Get_lngRow(), 4);
        EXPECT_EQ(ptrRow->Get_intHeight(), 31);
    }

    KvGridColumn objColumn;
    objColumn.Set_lngColumn(5);
    objColumn.Set_intWidth(77);
    KvGridColumn objColumnCopy(objColumn);
    KvGridColumn objColumnAssigned;
    objColumnAssigned = objColumn;
    for (KvGridColumn* ptrColumn : {&objColumnCopy, &objColumnAssigned}) {
        EXPECT_EQ(ptrColumn->Get_lngColumn(), 5);
        EXPECT_EQ(ptrColumn->Get_intWidth(), 77);
    }
}

TEST(GridPartCopies, ASelectionCopyHoldsNoCellOfTheSource)
{
    KvGridCell objFirst;
    KvGridCell objLast;
    objLast.Set_lngRow(1);
    objLast.Set_lngColumn(1);
    // Declared after the two cells and so destroyed before them, which keeps its pointers to them
    // valid for its whole life.
    KvGridSelection objSelection;
    objSelection.Set_ptrTopLeft(&objFirst);
    objSelection.Set_ptrBottomRight(&objLast);
    // Together with the two corners this gives the source something that a member by member copy
    // would carry over.
    objSelection.AddSelIndex(&objFirst);

    KvGridSelection objCopy(objSelection);
    KvGridSelection objAssigned;
    objAssigned = objSelection;
    for (KvGridSelection* ptrSel : {&objCopy, &objAssigned}) {
        EXPECT_EQ(ptrSel->Get_ptrGrid(), nullptr);
        EXPECT_EQ(ptrSel->Get_ptrTopLeft(), nullptr);
        EXPECT_EQ(ptrSel->Get_ptrBottomRight(), nullptr);
        EXPECT_EQ(ptrSel->CountCells(), 0);
    }
    // The copy drops the cells but still has to know its own type name.
    EXPECT_EQ(objCopy.Get_strType(), "KvGridSelection");
}

TEST(MeterScaleCopy, CopyAndAssignmentTakeEveryMember)
{
    KvMeterScale objScale;
    // The six numbers differ, so a member copied into its neighbour shows. Small whole numbers are
    // exact in a float, which makes plain equality enough below.
    objScale.m_sngStartValue = 1.0f;
    objScale.m_sngEndValue = 2.0f;
    objScale.m_sngInnerRadius = 3.0f;
    objScale.m_sngOuterRadius = 4.0f;
    objScale.m_sngStartDeg = 5.0f;
    objScale.m_sngEndDeg = 6.0f;
    objScale.m_objColor = KvColor(7, 8, 9);
    KvMeterScale objCopy(objScale);
    KvMeterScale objAssigned;
    objAssigned = objScale;
    for (KvMeterScale* ptrScale : {&objCopy, &objAssigned}) {
        EXPECT_EQ(ptrScale->m_sngStartValue, 1.0f);
        EXPECT_EQ(ptrScale->m_sngEndValue, 2.0f);
        EXPECT_EQ(ptrScale->m_sngInnerRadius, 3.0f);
        EXPECT_EQ(ptrScale->m_sngOuterRadius, 4.0f);
        EXPECT_EQ(ptrScale->m_sngStartDeg, 5.0f);
        EXPECT_EQ(ptrScale->m_sngEndDeg, 6.0f);
        EXPECT_EQ(Text(ptrScale->m_objColor), Text(KvColor(7, 8, 9)));
    }
}

} // namespace
