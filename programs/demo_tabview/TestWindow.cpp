/*
 * Builds a window with a tab bar of four pages and a text editor beside it. InitializeControls
 * creates each page, adds it to the tab bar and then calls the Build method named in the page's
 * table row, which fills the page with its own widgets. Two of these methods also connect a slider
 * to a display on the same page, so InitializeActions has nothing left to do. The builders keep no
 * pointers in the class; widgets are handed on through AddSubWidget.
 */
#include "TestWindow.h"

#include "KvProgramWidgets.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvAnalogueMeter.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvDialKnob.h"
#include "kvgui/KvDigitalMeter.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvMeterScale.h"
#include "kvgui/KvMultiTextEdit.h"
#include "kvgui/KvPushButton.h"
#include "kvgui/KvRadioButton.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvSwitch.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvgui/KvToolBar.h"

using KV::KvCore::KvWidget;
using KvPrograms::Frame;
using KvPrograms::Opaque;
using KvPrograms::Solid;
using namespace KV::KvGui;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 600));
    Set_objBackBrush(Solid(140, 140, 180));
    // Called here and not left to the base constructor, during which virtual calls would not yet
    // reach this class's overrides.
    InitializeDialog();
    PostPaint();
}

TestWindow::~TestWindow()
{
    // Done while the object is still a TestWindow; once the base destructor runs, the overrides
    // are out of reach.
    EndLoop();
}

void TestWindow::InitializeControls()
{
    auto* ptrTabBar = new KvTabBar(this);
    ptrTabBar->Set_strText("MyTabBar");
    ptrTabBar->Set_objFrame(Frame(50, 600, 50, 300));
    ptrTabBar->Set_objBackBrush(Solid(160, 160, 160));
    ptrTabBar->Set_intTabWidth(150);
    ptrTabBar->SetVisible(true);
    AddSubWidget(ptrTabBar);

    auto* ptrEditor = new KvMultiTextEdit(this);
    ptrEditor->Set_objFrame(Frame(650, 900, 50, 300));
    ptrEditor->Set_objBackBrush(Solid(255, 255, 255));
    ptrEditor->Set_blnAutoExpand(false);
    ptrEditor->SetVisible(true);
    AddSubWidget(ptrEditor);

    // One page per row: caption, background colour and the method that fills it, so a new page
    // needs a row and a builder.
    struct PageRow {
        const char* szCaption;
        int intRed, intGreen, intBlue;
        void (TestWindow::*fnBuild)(KvWidget*);
    };
    const PageRow arrPages[] = {{"PageOne", 120, 120, 200, &TestWindow::BuildPageOne},
                                {"PageTwo", 120, 255, 255, &TestWindow::BuildPageTwo},
                                {"PageThree", 255, 120, 120, &TestWindow::BuildPageThree},
                                {"PageFour", 160, 160, 160, &TestWindow::BuildPageFour}};
    for (const PageRow& objRow : arrPages) {
        // The tab bar is the parent, and the page joins it before its builder runs, so the builder
        // adds widgets to a page already in place.
        auto* ptrPage = new KvTabPage(ptrTabBar);
        ptrPage->Set_objBackBrush(Solid(objRow.intRed, objRow.intGreen, objRow.intBlue));
        ptrPage->Set_strText(objRow.szCaption);
        ptrPage->SetVisible(true);
        ptrTabBar->AddTabPage(ptrPage);
        (this->*objRow.fnBuild)(ptrPage);
    }
}

void TestWindow::BuildPageOne(KvWidget* ptrPage)
{
    auto* ptrButton = new KvButton(ptrPage);
    ptrButton->Set_strText("MyButton");
    ptrButton->Set_objFrame(Frame(100, 200, 50, 100));
    ptrButton->Set_objBackBrush(Solid(160, 160, 160));
    ptrButton->SetVisible(true);
    ptrPage->AddSubWidget(ptrButton);

    auto* ptrMeter = new KvAnalogueMeter(ptrPage);
    ptrMeter->Set_objFrame(Frame(250, 400, 25, 200));
    ptrMeter->Set_objBackBrush(Solid(150, 220, 230));
    ptrMeter->Set_objNeedleColor(Opaque(0, 0, 255));
    // The scale sweeps 270 degrees, from 30 to 300, for values 0..1000; major steps of 100 divide
    // it into ten and minor steps of 50 halve those.
    ptrMeter->Set_sngStartDeg(30.0f);
    ptrMeter->Set_sngEndDeg(300.0f);
    ptrMeter->Set_sngStartValue(0.0f);
    ptrMeter->Set_sngEndValue(1000.0f);
    ptrMeter->Set_sngDeltaMajor(100.0f);
    ptrMeter->Set_sngDeltaMinor(50.0f);
    ptrMeter->SetCurrValue(200.0f);
    // One scale, copied by the meter at each addition.
    struct BandRow {
        float sngStart, sngEnd, sngInner, sngOuter;
        int intRed, intGreen, intBlue;
    };
    // The bands meet at 400 and 800 and together cover 0..1000; the red one starts at radius 50
    // instead of 60, making it 25 deep against 15.
    const BandRow arrBands[] = {
        {0, 400, 60, 75, 0, 255, 0}, {400, 800, 60, 75, 255, 240, 0}, {800, 1000, 50, 75, 255, 0, 0}};
    KvMeterScale objScale;
    for (const BandRow& objBand : arrBands) {
        // Each pass overwrites the same five fields, so nothing of the previous band remains in
        // them.
        objScale.m_sngStartValue = objBand.sngStart;
        objScale.m_sngEndValue = objBand.sngEnd;
        objScale.m_sngInnerRadius = objBand.sngInner;
        objScale.m_sngOuterRadius = objBand.sngOuter;
        objScale.m_objColor.SetRGB(objBand.intRed, objBand.intGreen, objBand.intBlue, 255);
        ptrMeter->AddSeries(objScale);
    }
    // Called once, after the last band has been added.
    ptrMeter->OnUpdateSeries();
    ptrMeter->SetVisible(true);
    ptrPage->AddSubWidget(ptrMeter);

    auto* ptrSlider = new KvSlider(ptrPage);
    ptrSlider->Set_strText("MySlider");
    ptrSlider->Set_objFrame(Frame(25, 200, 125, 150));
    ptrSlider->Set_intMin(0);
    ptrSlider->Set_intMax(1000);
    ptrSlider->Set_intValue(75);
    // The slider's 0..1000 matches the meter's range, so values pass over unscaled. Connected
    // after Set_intValue(75), the slider does not send that first value here, and the meter keeps
    // its 200 until the slider changes.
    ptrSlider->m_sigValueChanged.SlotConnect(ptrMeter, &KvAnalogueMeter::SetCurrValueInt);
    ptrSlider->Set_objBackBrush(Solid(200, 200, 200));
    ptrPage->AddSubWidget(ptrSlider);
}

void TestWindow::BuildPageTwo(KvWidget* ptrPage)
{
    auto* ptrCheck = new KvCheckBox(ptrPage);
    ptrCheck->Set_strText("MyCheckBox");
    ptrCheck->Set_objFrame(Frame(100, 200, 50, 100));
    ptrCheck->Set_objBackBrush(Solid(255, 255, 0));
    ptrCheck->Set_blnChecked(true);
    ptrCheck->SetVisible(true);
    ptrPage->AddSubWidget(ptrCheck);

    auto* ptrCombo = new KvComboBox(ptrPage);
    ptrCombo->Set_strText("MyComboBox");
    ptrCombo->Set_objFrame(Frame(100, 300, 150, 175));
    ptrCombo->Set_objBackBrush(Solid(255, 255, 255));
    KvPrograms::AddOptions(ptrCombo);
    ptrCombo->Set_intWidth(200);
    ptrCombo->SetVisible(true);
    ptrPage->AddSubWidget(ptrCombo);

    auto* ptrKnob = new KvDialKnob(ptrPage);
    ptrKnob->Set_objFrame(Frame(350, 550, 25, 200));
    ptrKnob->Set_objBackBrush(Solid(150, 220, 230));
    ptrKnob->Set_objNeedleColor(Opaque(0, 0, 255));
    // The range is in place before the value 200 is set.
    ptrKnob->Set_intMin(0);
    ptrKnob->Set_intMax(1000);
    ptrKnob->Set_intValue(200);
    ptrKnob->SetVisible(true);
    ptrPage->AddSubWidget(ptrKnob);
}

void TestWindow::BuildPageThree(KvWidget* ptrPage)
{
    auto* ptrRadio = new KvRadioButton(ptrPage);
    ptrRadio->Set_strText("MyRadioButton");
    ptrRadio->Set_objFrame(Frame(100, 200, 50, 100));
    ptrRadio->Set_objBackBrush(Solid(160, 160, 160));
    // The options go in before SetIndex, which picks one of them.
    for (const char* szOption : {"Option One", "Option Two", "Option Three"})
        ptrRadio->AddOption(szOption);
    ptrRadio->SetIndex(1);
    ptrPage->AddSubWidget(ptrRadio);

    auto* ptrMenu = new KvMenu(ptrPage);
    ptrMenu->Set_strText("MyMenu");
    ptrMenu->Set_objFrame(Frame(250, 400, 50, 75));
    ptrMenu->Set_objBackBrush(Solid(160, 160, 160));
    ptrMenu->SetVisible(true);
    ptrMenu->Set_intWidth(150);
    // Adding an entry makes the receiving menu its parent.
    auto fnAction = [](KvMenu* ptrInto, const char* szText, bool blnCheckable) {
        auto* ptrAction = new KvAction(ptrInto);
        ptrAction->Set_strText(szText);
        ptrAction->Set_objBackBrush(Solid(160, 160, 160));
        // False leaves the action's default untouched rather than clearing it.
        if (blnCheckable)
            ptrAction->Set_blnCheckable(true);
        ptrInto->AddAction(ptrAction);
    };
    fnAction(ptrMenu, "ActionOne", true);
    fnAction(ptrMenu, "ActionTwo", false);
    // It follows ActionOne and ActionTwo into the menu and is filled after being added, through
    // the pointer still held here.
    auto* ptrSubMenu = new KvMenu(ptrMenu);
    ptrSubMenu->Set_strText("MySubMenu");
    ptrSubMenu->Set_objBackBrush(Solid(160, 160, 160));
    ptrSubMenu->Set_intWidth(150);
    ptrMenu->AddMenu(ptrSubMenu);
    fnAction(ptrSubMenu, "ActionThree", false);
    fnAction(ptrSubMenu, "ActionFour", false);
    ptrPage->AddSubWidget(ptrMenu);
}

void TestWindow::BuildPageFour(KvWidget* ptrPage)
{
    // The range 0..100 stays well within the five digits of the display it drives below.
    auto* ptrSlider = new KvSlider(ptrPage);
    ptrSlider->Set_strText("MySlider");
    ptrSlider->Set_objFrame(Frame(100, 300, 50, 75));
    ptrSlider->Set_objBackBrush(Solid(200, 200, 200));
    ptrSlider->Set_intMin(0);
    ptrSlider->Set_intMax(100);
    ptrSlider->Set_intValue(75);
    ptrPage->AddSubWidget(ptrSlider);

    auto* ptrToolBar = new KvToolBar(ptrPage);
    ptrToolBar->Set_strText("MyToolBar");
    ptrToolBar->Set_objFrame(Frame(100, 350, 150, 200));
    ptrToolBar->Set_objBackBrush(Solid(130, 130, 200));
    struct ToolRow {
        const char* szText;
        long lngXMin, lngXMax;
    };
    // ToolRow is spelled out on each entry because the loop deduces its list type from them, which
    // bare braces would not allow.
    for (const ToolRow& objTool : {ToolRow{"ADD", 10, 60}, ToolRow{"DEL", 65, 115}, ToolRow{"DEL ALL", 120, 225}}) {
        auto* ptrButton = new KvButton(ptrToolBar);
        ptrButton->Set_strText(objTool.szText);
        // Positions count from the tool bar's own corner: the bar is 250 by 50, and the buttons
        // take x 10..225 over its full height, 5 apart.
        ptrButton->Set_objFrame(Frame(objTool.lngXMin, objTool.lngXMax, 0, 50));
        ptrButton->Set_objBackBrush(Solid(160, 160, 160));
        ptrButton->SetVisible(true);
        ptrToolBar->AddSubWidget(ptrButton);
    }
    ptrPage->AddSubWidget(ptrToolBar);

    // The meter hands its brushes to its digits when it rebuilds them, at
    // the digit count and the frame: the brushes come first.
    auto* ptrDigital = new KvDigitalMeter(ptrPage);
    ptrDigital->Set_objBackBrush(Solid(0, 0, 0));
    ptrDigital->Set_objForeBrush(Solid(255, 0, 0));
    ptrDigital->Set_intNumDigits(5);
    ptrDigital->Set_objFrame(Frame(325, 450, 50, 100));
    ptrDigital->Set_intValue(150);
    ptrDigital->SetVisible(true);
    ptrPage->AddSubWidget(ptrDigital);
    // Connected after both values are set, so the display starts at 150 although the slider stands
    // at 75, and follows it from its next change.
    ptrSlider->m_sigValueChanged.SlotConnect(ptrDigital, &KvDigitalMeter::Set_intValue);

    auto* ptrPush = new KvPushButton(ptrPage);
    ptrPush->Set_objFrame(Frame(375, 425, 150, 200));
    ptrPush->Set_objBackBrush(Solid(160, 160, 160));
    ptrPush->Set_objForeBrush(Solid(0, 255, 0));
    ptrPush->SetVisible(true);
    ptrPage->AddSubWidget(ptrPush);

    auto* ptrSwitch = new KvSwitch(ptrPage);
    ptrSwitch->Set_objFrame(Frame(450, 500, 150, 200));
    ptrSwitch->Set_objBackBrush(Solid(160, 160, 160));
    ptrSwitch->SetVisible(true);
    ptrPage->AddSubWidget(ptrSwitch);
}

void TestWindow::InitializeModels() {}

// Both connections are made in BuildPageOne and BuildPageFour, where slider and display are at
// hand as local pointers.
void TestWindow::InitializeActions() {}
