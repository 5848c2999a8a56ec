/*
 * Fills a window with sample widgets and lets one button ask for a date. Two file-local templates
 * carry the repeated set-up steps, and InitializeControls adds each finished widget to the window.
 * InitializeActions needs the date button from InitializeControls, so it must run afterwards to
 * connect the click to OnDate. OnDate runs the dialog and writes the accepted date into that
 * button.
 */
#include "TestWindow.h"

#include "DateCaption.h"
#include "KvProgramWidgets.h"
#include "kvcore/KvBitmap.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvDateDialog.h"
#include "kvgui/KvDateEdit.h"
#include "kvgui/KvHorizScrollBar.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvRadioButton.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvSpinBox.h"
#include "kvgui/KvTimeEdit.h"
#include "kvgui/KvVertScrollBar.h"

using KV::KvCore::KvWidget;
using KvPrograms::Frame;
using KvPrograms::Opaque;
using KvPrograms::Solid;
using namespace KV::KvGui;

namespace {

// Text (when there is one), frame and back colour, then the widget is
// shown when asked.
template <class TWidget>
TWidget* Place(TWidget* ptrWidget, const KV::KvCore::KvRectI& objFrame, const KV::KvCore::KvBrush& objBack,
               const char* szText, bool blnShown)
{
    // A null text leaves the widget's own text alone, as the text edit below uses.
    if (szText)
        ptrWidget->Set_strText(szText);
    ptrWidget->Set_objFrame(objFrame);
    ptrWidget->Set_objBackBrush(objBack);
    // False does not hide the widget; it leaves visibility as it was, so the caller can finish the
    // set-up and show it later.
    if (blnShown)
        ptrWidget->SetVisible(true);
    // Returned with its concrete type, so callers can go on with setters that belong to that
    // widget alone.
    return ptrWidget;
}

// A slider-based widget on 0..100 at 75.
template <class TSlider>
void AddRangeAt75(KvWidget* ptrWindow, const KV::KvCore::KvRectI& objFrame, const char* szText)
{
    auto* ptrSlider = Place(new TSlider(ptrWindow), objFrame, Solid(160, 160, 160), szText, false);
    // The range comes before the value, so 75 is set with 0..100 already in place.
    ptrSlider->Set_intMin(0);
    ptrSlider->Set_intMax(100);
    ptrSlider->Set_intValue(75);
    ptrWindow->AddSubWidget(ptrSlider);
}

} // namespace

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent), m_ptrDateButton(nullptr)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 600));
    Set_objBackBrush(Solid(140, 140, 180));
    // Called from this body because virtual calls made during the base's construction would not
    // reach the overrides of this class.
    InitializeDialog();
    PostPaint();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    // Kept in a member because InitializeActions and OnDate need it again; the other widgets are
    // held in locals at most.
    m_ptrDateButton = Place(new KvButton(this), Frame(25, 125, 50, 100), Solid(160, 160, 160), "Date", true);
    AddSubWidget(m_ptrDateButton);
    AddSubWidget(Place(new KvButton(this), Frame(125, 250, 50, 100), Solid(50, 220, 100), "ColorButton", true));

    auto* ptrCheck = Place(new KvCheckBox(this), Frame(50, 200, 150, 175), Solid(200, 0, 200), "MyCheckBox", false);
    ptrCheck->Set_blnChecked(true);
    ptrCheck->SetVisible(true);
    AddSubWidget(ptrCheck);

    auto* ptrCombo = Place(new KvComboBox(this), Frame(50, 250, 200, 225), Solid(255, 255, 255), "MyComboBox", false);
    KvPrograms::AddOptions(ptrCombo);
    ptrCombo->Set_intWidth(200);
    ptrCombo->SetVisible(true);
    AddSubWidget(ptrCombo);

    auto* ptrDate = Place(new KvDateEdit(this), Frame(50, 200, 250, 275), Solid(255, 255, 255), "MyDateEdit", true);
    ptrDate->Set_intDay(7);
    ptrDate->Set_intMonth(10);
    ptrDate->Set_intYear(2014);
    AddSubWidget(ptrDate);

    auto* ptrTime = Place(new KvTimeEdit(this), Frame(50, 200, 300, 325), Solid(255, 255, 255), "MyTimeEdit", true);
    ptrTime->Set_intHour(5);
    ptrTime->Set_intMinute(30);
    ptrTime->Set_intSecond(45);
    AddSubWidget(ptrTime);

    AddSubWidget(Place(new KvLabel(this), Frame(50, 200, 350, 375), Solid(255, 255, 255), "MyLabelText", true));

    auto* ptrSpin = Place(new KvSpinBox(this), Frame(50, 200, 400, 425), Solid(255, 255, 0), "MySpinBox", true);
    ptrSpin->Set_intValue(85);
    AddSubWidget(ptrSpin);

    AddRangeAt75<KvVertScrollBar>(this, Frame(300, 325, 50, 200), "MyVertScroll");
    AddRangeAt75<KvHorizScrollBar>(this, Frame(400, 600, 50, 75), "MyHorizScroll");
    AddRangeAt75<KvSlider>(this, Frame(400, 600, 100, 125), "MySlider");
    AddRangeAt75<KvProgressBar>(this, Frame(400, 600, 150, 175), "MyProgressBar");

    auto* ptrRadio =
        Place(new KvRadioButton(this), Frame(400, 600, 200, 225), Solid(160, 160, 160), "MyRadioButton", false);
    for (const char* szOption : {"Option One", "Option Two", "Option Three"})
        ptrRadio->AddOption(szOption);
    // Chosen once the three options exist.
    ptrRadio->SetIndex(1);
    AddSubWidget(ptrRadio);

    AddSubWidget(Place(new KvSimpleTextEdit(this), Frame(400, 600, 350, 375), Solid(255, 255, 255), nullptr, false));

    // The program's own picture, scaled to the button's frame.
    const KV::KvCore::KvRectI objImageFrame = Frame(400, 600, 400, 500);
    auto* ptrImage = new KvButton(this);
    ptrImage->Set_objFrame(objImageFrame);
    ptrImage->Set_objBackBrush(Solid(160, 160, 160));
    ptrImage->Set_objPen(KV::KvCore::KvPen(Opaque(255, 255, 255), KV::KvCore::SolidLine, 0.0f));
    ptrImage->Set_strText("ImageButton");
    KV::KvCore::KvBitmap objPicture;
    // Load takes no arguments, so the ID has to be set first; scaling follows, as it needs the
    // loaded picture.
    objPicture.m_intResourceID = 101;
    objPicture.Load();
    objPicture.ScaleBitmap(objImageFrame);
    ptrImage->Set_objBitmap(objPicture);
    ptrImage->SetVisible(true);
    AddSubWidget(ptrImage);
}

void TestWindow::InitializeActions()
{
    // Without the button there is nothing to connect, so a null member is passed over.
    if (m_ptrDateButton)
        m_ptrDateButton->m_sigClicked.SlotConnect(this, &TestWindow::OnDate);
}

void TestWindow::OnDate()
{
    // A local dialog without a parent; it outlives Exec, so the chosen date can still be read from
    // it below.
    KvDateDialog objDialog(nullptr);
    objDialog.Set_intDay(1);
    objDialog.Set_intMonth(1);
    objDialog.Set_intYear(2017);
    // Comes after the three setters so that it sees the whole start date.
    objDialog.OnUpdateData();
    // Zero means no date was accepted, and the caption stays as it was; accepting the preset date
    // gives 01/01/2017.
    if (objDialog.Exec() == 0)
        return;
    // No repaint: the caption shows at the window's next paint.
    m_ptrDateButton->Set_strText(DateCaption(objDialog.Get_intMonth(), objDialog.Get_intDay(), objDialog.Get_intYear()));
}
