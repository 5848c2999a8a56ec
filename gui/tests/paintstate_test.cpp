// Every widget kind hands the painter back as it found it: pen, brush, font
// and translation. A widget that forgot one would paint the sibling after it
// in its own colours or at its own origin.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kvcore/KvWidget.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvAnalogueMeter.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvDialKnob.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvDigit.h"
#include "kvgui/KvDigitalMeter.h"
#include "kvgui/KvFrame.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMainWindow.h"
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
#include "kvplatform/testing.h"
#include "kvtest/PixelCanvas.h"

using namespace KV::KvCore;
using namespace KV::KvGui;

namespace {

// Paints each widget in a list once, with a painter whose pen, brush, font and translation were
// set beforehand, and checks that all four read the same afterwards. Cases() pairs a name with a
// factory, and the subclasses above it bring widgets into states with more to draw. The test calls
// the factory in its own body, because googletest gathers parameters before it runs this SetUp,
// and a widget built that early would precede the switch to the headless display. Make applies the
// frame first and the case's settings second.
class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// Initialisation at namespace scope registers the environment before main runs; googletest then
// owns and deletes it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// The open states paint the most: rows, pop-ups, hover and check marks.
class OpenCombo : public KvComboBox {
public:
    OpenCombo()
    {
        for (const char* ptrText : {"A", "B"}) {
            KvComboBoxItem objItem;
            objItem.m_strText = ptrText;
            AddItem(objItem);
        }
        // The flag is set directly, so the list counts as open without a click. The items are in
        // by then and give it rows to draw.
        m_blnOpen = true;
    }
};

class ShownMenu : public KvMenu {
public:
    ShownMenu()
    {
        AddAction("Open");
        AddMenu("More");
        m_blnShowMenu = true;
    }
};

class HoveredAction : public KvAction {
public:
    HoveredAction()
    {
        m_blnHovered = true;
        m_blnChecked = true;
    }
};

// Content larger than the view, so both bars show.
class AreaWithContent : public KvScrollArea {
public:
    AreaWithContent()
    {
        // With the frame (10, 150, 10, 90) from Cases() the area is 140 by 80, so this content
        // overflows it both ways.
        m_objContent.Set_objFrame(KvRectI(0, 300, 0, 200));
        m_objContent.Set_strText("content");
        SetTarget(&m_objContent);
    }
    // Members are destroyed before the base class, so without this the base would be left pointing
    // at a dead label.
    ~AreaWithContent() override { ClearTarget(); }

private:
    KvLabel m_objContent;
};

// A main window with all four bands; it leaves its parts to whoever clears
// its slots.
class BandedWindow : public KvMainWindow {
public:
    BandedWindow()
    {
        SetMainMenu(new ShownMenu());
        SetCentralWidget(new KvLabel());
        SetStatusBar(new KvStatusBar());
        SetProgressBar(new KvProgressBar());
    }
    // Ending the loop cannot be left to the base class: once this body has finished, the object is
    // no longer a BandedWindow, and the thread could still call into it.
    ~BandedWindow() override
    {
        // The window's thread calls this class's operations until its loop ends.
        EndLoop();
        ClearMainMenu();
        ClearCentralWidget();
        ClearStatusBar();
        ClearProgressBar();
    }
};

// Page holders with more pages than fit, so the tab bar shows its arrows.
template <class Holder>
class HolderWithPages : public Holder {
public:
    HolderWithPages()
    {
        for (const char* ptrTitle : {"First", "Second", "Third", "Fourth"}) {
            auto* ptrPage = new KvTabPage(this);
            ptrPage->Set_strText(ptrTitle);
            this->AddTabPage(ptrPage);
        }
    }
    ~HolderWithPages() override { this->RemoveAllTabPages(); }

    // Make calls this after construction, so the tab is selected with the real frame in place; a
    // selection in the constructor would come before it.
    void Set_objFrame(const KvRectI& objFrame) override
    {
        Holder::Set_objFrame(objFrame);
        this->SetSelTab(1);
    }
};

class BandedMeter : public KvAnalogueMeter {
public:
    BandedMeter()
    {
        KvMeterScale objBand;
        objBand.m_sngEndValue = 60.0f;
        objBand.m_objColor = KvColor(0, 200, 0);
        AddSeries(objBand);
        Set_blnDisplayDigital(true);
        SetCurrValue(40.0f);
    }
};

class LitDigit : public KvDigit {
public:
    LitDigit() { m_chrDigit = '8'; }
};

// Text with a stretch selected, so the highlight paints too.
template <class Edit>
void SelectSome(Edit& w)
{
    // The text goes in first, since the positions count within it. Both 2 and 7 fall in the first
    // line, whose nine characters precede the newline.
    w.SetTextString("some text\nand more");
    w.Set_lngSelStart(2);
    w.Set_lngSelEnd(7);
}

class FilledGrid : public KvGridView {
public:
    FilledGrid()
    {
        Set_intNumFixedRows(1);
        Set_intNumFixedCols(1);
    }
    void Set_objFrame(const KvRectI& objFrame) override
    {
        KvGridView::Set_objFrame(objFrame);
        // The selection holds cell pointers, so they are fetched after Resize has made the 6 by 6
        // grid. All of this runs again on each new frame.
        Resize(6, 6);
        SetText(1, 1, "cell");
        GetSelection()->Set_ptrTopLeft(GetCellPtr(1, 1));
        GetSelection()->Set_ptrBottomRight(GetCellPtr(2, 2));
    }
};

struct WidgetCase {
    std::string strName;
    // A factory and not a finished widget: each call yields a new object, owned by the test that
    // asked for it.
    std::function<std::unique_ptr<KvWidget>()> fnMake;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WidgetCase; without it a failing case would be printed as raw bytes.
void PrintTo(const WidgetCase& objCase, std::ostream* ptrOut)
{
    *ptrOut << objCase.strName;
}

template <class T>
std::unique_ptr<KvWidget> Make(const KvRectI& objFrame, const std::function<void(T&)>& fnSetUp = nullptr)
{
    auto ptrWidget = std::make_unique<T>();
    ptrWidget->Set_objFrame(objFrame);
    // An empty function means no further settings. Otherwise they come after the frame, so a
    // setting that depends on the size sees the final one.
    if (fnSetUp)
        fnSetUp(*ptrWidget);
    return ptrWidget;
}

// The edges are xMin, xMax, yMin, yMax. Shifted by the test's translation of (3, 5) the box ends
// at (193, 65), still inside the 200 by 100 canvas.
const KvRectI kBox(10, 190, 10, 60);

std::vector<WidgetCase> Cases()
{
    // Names must stay distinct after the name generator below has turned spaces and hyphens into
    // underscores. The short scroll bars are 30 long, against 180 and 80 for the other two, which
    // leaves little room between their ends.
    return {
        {"widget", [] { return Make<KvWidget>(kBox); }},
        {"frame", [] { return Make<KvFrame>(kBox, [](KvFrame& w) { w.Set_strText("frame"); }); }},
        {"label", [] { return Make<KvLabel>(kBox, [](KvLabel& w) { w.Set_strText("label"); }); }},
        {"button up", [] { return Make<KvButton>(kBox, [](KvButton& w) { w.Set_strText("OK"); }); }},
        {"button down", [] { return Make<KvButton>(kBox, [](KvButton& w) { w.Set_blnButtonUp(false); }); }},
        {"check box", [] { return Make<KvCheckBox>(kBox, [](KvCheckBox& w) { w.Set_blnChecked(true); }); }},
        {"radio button",
         [] {
             return Make<KvRadioButton>(kBox, [](KvRadioButton& w) {
                 w.AddOption("one");
                 w.AddOption("two");
                 w.SetIndex(1);
             });
         }},
        {"open combo box", [] { return Make<OpenCombo>(kBox); }},
        {"hovered action", [] { return Make<HoveredAction>(kBox); }},
        {"shown menu", [] { return Make<ShownMenu>(kBox); }},
        {"slider", [] { return Make<KvSlider>(kBox, [](KvSlider& w) { w.Set_intValue(40); }); }},
        {"progress bar", [] { return Make<KvProgressBar>(kBox, [](KvProgressBar& w) { w.Set_intValue(40); }); }},
        {"spin box", [] { return Make<KvSpinBox>(kBox); }},
        {"status bar", [] { return Make<KvStatusBar>(kBox, [](KvStatusBar& w) { w.SetMessage("ready", 0); }); }},
        {"tool bar", [] { return Make<KvToolBar>(kBox); }},
        {"horizontal scroll bar", [] { return Make<KvHorizScrollBar>(KvRectI(10, 190, 10, 35)); }},
        {"short horizontal scroll bar", [] { return Make<KvHorizScrollBar>(KvRectI(10, 40, 10, 35)); }},
        {"vertical scroll bar", [] { return Make<KvVertScrollBar>(KvRectI(10, 35, 10, 90)); }},
        {"short vertical scroll bar", [] { return Make<KvVertScrollBar>(KvRectI(10, 35, 10, 40)); }},
        {"scroll area", [] { return Make<AreaWithContent>(KvRectI(10, 150, 10, 90)); }},
        {"dialog", [] { return Make<KvDialog>(kBox); }},
        {"tab bar with pages", [] { return Make<HolderWithPages<KvTabBar>>(kBox); }},
        {"tab page", [] { return Make<KvTabPage>(kBox, [](KvTabPage& w) { w.Set_strText("page"); }); }},
        {"tool box with pages", [] { return Make<HolderWithPages<KvToolBox>>(KvRectI(10, 190, 5, 95)); }},
        {"time edit", [] { return Make<KvTimeEdit>(kBox, [](KvTimeEdit& w) { w.Set_intHour(12); }); }},
        {"analogue meter", [] { return Make<BandedMeter>(KvRectI(10, 110, 0, 100)); }},
        {"dial knob", [] { return Make<KvDialKnob>(KvRectI(10, 110, 0, 100)); }},
        {"digit", [] { return Make<LitDigit>(KvRectI(10, 40, 10, 60)); }},
        {"digital meter", [] { return Make<KvDigitalMeter>(kBox, [](KvDigitalMeter& w) { w.Set_intValue(150); }); }},
        {"push button up", [] { return Make<KvPushButton>(kBox, [](KvPushButton& w) { w.Set_strText("Go"); }); }},
        {"push button down",
         [] { return Make<KvPushButton>(kBox, [](KvPushButton& w) { w.Set_blnButtonUp(false); }); }},
        {"switch up", [] { return Make<KvSwitch>(kBox, [](KvSwitch& w) { w.Set_strText("On"); }); }},
        {"switch down", [] { return Make<KvSwitch>(kBox, [](KvSwitch& w) { w.Set_blnButtonUp(false); }); }},
        {"simple text edit", [] { return Make<KvSimpleTextEdit>(kBox, SelectSome<KvSimpleTextEdit>); }},
        {"multi-line text edit", [] { return Make<KvMultiTextEdit>(kBox, SelectSome<KvMultiTextEdit>); }},
        {"grid view", [] { return Make<FilledGrid>(KvRectI(0, 190, 0, 95)); }},
        {"grid cell", [] { return Make<KvGridCell>(kBox, [](KvGridCell& w) { w.SetTextString("12.5"); }); }},
        {"main window with bands", [] { return Make<BandedWindow>(KvRectI(0, 190, 0, 95)); }},
    };
}

class PaintState : public ::testing::TestWithParam<WidgetCase> {};

TEST_P(PaintState, PainterComesBackAsItWent)
{
    std::unique_ptr<KvWidget> ptrWidget = GetParam().fnMake();
    kvtest::PixelCanvas objCanvas(200, 100);
    KvPainterGDI& objPainter = objCanvas.Painter();
    // These values are unlike usual defaults: a widget that put back a default instead of what it
    // found would fail the comparison.
    KvPen objPen(KvColor(1, 2, 3), DashLine, 3.0f);
    KvBrush objBrush(KvColor(4, 5, 6), SolidPattern);
    KvFont objFont(L"Courier", KvColor(7, 8, 9), 9);
    objPainter.Set_objPen(objPen);
    objPainter.Set_objBrush(objBrush);
    objPainter.Set_objFont(objFont);
    objPainter.KvTranslate(3, 5);

    EXPECT_EQ(objCanvas.Paint(*ptrWidget), 1);

    EXPECT_TRUE(objPainter.Get_objPen() == objPen);
    KvBrush objAfter = objPainter.Get_objBrush();
    EXPECT_TRUE(objAfter == objBrush);
    EXPECT_TRUE(objPainter.Get_objFont() == objFont);
    // A widget that moved to its own origin and did not move back would show here: for kBox the
    // offset would read (13, 15).
    EXPECT_EQ(objPainter.Get_ptOffset(), KvPoint3DI(3, 5, 0));
    // The top widget is static state. Clearing it before ptrWidget is destroyed at the end of the
    // scope leaves the next case no pointer to a dead widget.
    KvWidget::SetTopWidget(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryWidget, PaintState, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<WidgetCase>& objInfo) {
                             // googletest takes letters, digits and underscores here, so
                             // "multi-line text edit" becomes "multi_line_text_edit". The cast is
                             // needed because isalnum is undefined for negative values other than
                             // EOF, which a plain char can hold.
                             std::string strName;
                             for (char ch : objInfo.param.strName)
                                 strName += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return strName;
                         });

} // namespace
