#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WidgetProbe.h"
#include "kvcore/KvEvent.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvRadioButton.h"
#include "kvtest/RecordingPainter.h"

using namespace KV::KvCore;
using namespace KV::KvGui;
using kvguitest::SignalProbe;
using kvguitest::TestWindow;
using kvtest::PaintCall;
using kvtest::RecordingPainter;
using Log = std::vector<std::string>;
using Points = RecordingPainter::Points;

namespace {

// The shape recorder with ellipses and boxed text added.
class ButtonPainter : public RecordingPainter {
public:
    void KvDrawEllipse(KvRectI& objRect, bool blnAddOffset) override { Record("Ellipse", objRect, "", blnAddOffset); }
    void KvDrawText(std::string strText, KvRectI& objRect, int intFlags, bool blnAddOffset) override
    {
        Record("BoxText", objRect, strText, blnAddOffset).intArg = intFlags;
    }

private:
    PaintCall& Record(const char* ptrOp, const KvRectI& objRect, const std::string& strText, bool blnAddOffset)
    {
        PaintCall objCall;
        objCall.strOp = ptrOp;
        objCall.lngXMin = objRect.xMin;
        objCall.lngXMax = objRect.xMax;
        objCall.lngYMin = objRect.yMin;
        objCall.lngYMax = objRect.yMax;
        objCall.strText = strText;
        objCall.ulngPen = m_objPen.Get_objColor().ToLongRGB();
        objCall.ulngBrush = m_objBrush.Get_objColor().ToLongRGB();
        objCall.blnAddOffset = blnAddOffset;
        m_arrCalls.push_back(objCall);
        return m_arrCalls.back();
    }
};

unsigned long Rgb(int r, int g, int b)
{
    return KvColor(r, g, b, 255).ToLongRGB();
}

// A window holding a panel at (50, 30); the widgets under test sit in the
// panel, so window points are widget points plus (50, 30).
class ButtonFixture : public ::testing::Test {
protected:
    ButtonFixture() : m_objWindow(KvRectI(0, 800, 0, 600))
    {
        m_ptrPanel = new KvFrame(&m_objWindow);
        m_ptrPanel->Set_objFrame(KvRectI(50, 750, 30, 570));
        m_objWindow.AddSubWidget(m_ptrPanel);
    }
    // Widgets do not own their children: the panel's go first.
    ~ButtonFixture() override
    {
        m_ptrPanel->DeleteAllSubWidgets();
        m_objWindow.DeleteAllSubWidgets();
    }

    template <class W>
    W* Add(const KvRectI& objFrame)
    {
        auto* ptrWidget = new W(m_ptrPanel);
        ptrWidget->Set_objFrame(objFrame);
        m_ptrPanel->AddSubWidget(ptrWidget);
        return ptrWidget;
    }
    void Connect(KvButton& objButton)
    {
        objButton.m_sigToggled.SlotConnect(&m_objProbe, &SignalProbe::Toggled);
        objButton.m_sigPressed.SlotConnect(&m_objProbe, &SignalProbe::Pressed);
        objButton.m_sigClicked.SlotConnect(&m_objProbe, &SignalProbe::Clicked);
        objButton.m_sigReleased.SlotConnect(&m_objProbe, &SignalProbe::Released);
    }

    static constexpr double DX = 50;
    static constexpr double DY = 30;
    TestWindow m_objWindow;
    KvFrame* m_ptrPanel;
    SignalProbe m_objProbe;
};

TEST_F(ButtonFixture, PressAndReleaseReportInOrderAndClickOnlyInside)
{
    struct Case {
        double dblReleaseX, dblReleaseY;
        Log arrExpected;
    };
    const Case arrCases[] = {
        {DX + 15, DY + 25, {"toggled(1)", "pressed", "clicked", "released"}},
        {DX + 300, DY + 25, {"toggled(1)", "pressed", "released"}},
    };
    for (const Case& objCase : arrCases) {
        auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
        Connect(*ptrButton);
        m_objProbe.m_arrLog.clear();
        m_objWindow.Press(DX + 15, DY + 25);
        ASSERT_EQ(m_objWindow.Focus(), ptrButton);
        EXPECT_FALSE(ptrButton->Get_blnButtonUp());
        m_objWindow.Release(objCase.dblReleaseX, objCase.dblReleaseY);
        EXPECT_EQ(m_objProbe.m_arrLog, objCase.arrExpected);
        EXPECT_TRUE(ptrButton->Get_blnButtonUp());
        EXPECT_TRUE(ptrButton->Get_blnToggle());
        m_ptrPanel->DeleteSubWidget(ptrButton);
    }
}

TEST_F(ButtonFixture, AReleaseWhileUpOnlyReleasesAndEveryPressFlipsTheToggle)
{
    auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
    Connect(*ptrButton);
    KvEvent objRelease;
    objRelease.m_objType = MouseLeftRelease;
    objRelease.m_objPos = KvPoint3DF(DX + 15, DY + 25, 0);
    EXPECT_EQ(ptrButton->HandleEvent(&objRelease), 1);
    m_objWindow.Press(DX + 15, DY + 25);
    m_objWindow.Release(DX + 15, DY + 25);
    m_objWindow.Press(DX + 15, DY + 25);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"released", "toggled(1)", "pressed", "clicked", "released", "toggled(0)",
                                        "pressed"}));
    EXPECT_EQ(ptrButton->HandleEvent(nullptr), 0);
}

TEST_F(ButtonFixture, TheFaceIsFourBevelsFiveInsideTheFrame)
{
    auto* ptrButton = Add<KvButton>(KvRectI(10, 110, 20, 45));
    ptrButton->Set_strText("OK");
    // The stored position stays where the constructor put it.
    EXPECT_EQ(ptrButton->Get_objPos().x, 0);

    ButtonPainter objPainter;
    EXPECT_EQ(ptrButton->OnPaint(&objPainter), 1);
    // Bottom, right, top, left; outer (10, 110, 20, 45), inner (15, 105, 25, 40).
    EXPECT_EQ(objPainter.m_arrPolygons,
              (std::vector<Points>{{{10, 45}, {110, 45}, {105, 40}, {15, 40}, {10, 45}},
                                   {{110, 45}, {110, 20}, {105, 25}, {105, 40}, {110, 45}},
                                   {{110, 20}, {10, 20}, {15, 25}, {105, 25}, {110, 20}},
                                   {{10, 20}, {10, 45}, {15, 40}, {15, 25}, {10, 20}}}));
    std::vector<PaintCall> arrPolygons = objPainter.Calls("Polygon");
    EXPECT_EQ(arrPolygons[0].ulngBrush, Rgb(150, 150, 150));
    EXPECT_EQ(arrPolygons[2].ulngBrush, Rgb(210, 210, 210));
    std::vector<PaintCall> arrTexts = objPainter.Calls("BoxText");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].strText, "OK");
    EXPECT_EQ(arrTexts[0].intArg, 17);
    EXPECT_EQ(arrTexts[0].lngXMin, 15);
    EXPECT_EQ(arrTexts[0].lngYMax, 40);
    EXPECT_TRUE(objPainter.Calls("Text").empty());

    // Down: the light and dark bevels swap and a blue frame goes round.
    m_objWindow.Press(DX + 15, DY + 25);
    ButtonPainter objDown;
    ptrButton->OnPaint(&objDown);
    EXPECT_EQ(objDown.Calls("Polygon")[0].ulngBrush, Rgb(210, 210, 210));
    EXPECT_EQ(objDown.Calls("Polygon")[2].ulngBrush, Rgb(150, 150, 150));
    ASSERT_EQ(objDown.Calls("Frame").size(), 1u);
    EXPECT_EQ(objDown.Calls("Frame")[0].ulngPen, Rgb(0, 0, 255));
    EXPECT_EQ(objDown.Calls("BoxText")[0].ulngPen, Rgb(0, 0, 255));
}

TEST_F(ButtonFixture, ACheckBoxFlipsOnEveryPressAndReportsTheToggleFlag)
{
    auto* ptrBox = Add<KvCheckBox>(KvRectI(10, 200, 20, 60));
    Connect(*ptrBox);
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objPress.m_objPos = KvPoint3DF(DX + 15, DY + 25, 0);
    EXPECT_EQ(ptrBox->HandleEvent(&objPress), 0);
    EXPECT_TRUE(ptrBox->Get_blnChecked());
    m_objWindow.Release(DX + 15, DY + 25);
    m_objWindow.Press(DX + 15, DY + 25);
    EXPECT_FALSE(ptrBox->Get_blnChecked());
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)", "pressed", "toggled(0)", "pressed"}));

    // Set_blnChecked reports the value it is given; the toggle flag stays.
    m_objProbe.m_arrLog.clear();
    ptrBox->Set_blnChecked(true);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"toggled(1)"}));
    EXPECT_FALSE(ptrBox->Get_blnToggle());
}

TEST_F(ButtonFixture, ACheckBoxPaintsASunkenBoxItsCrossAndTheTextBeside)
{
    auto* ptrBox = Add<KvCheckBox>(KvRectI(10, 200, 20, 60));
    ptrBox->Set_strText("Grid");
    ptrBox->Set_blnChecked(true);
    ButtonPainter objPainter;
    EXPECT_EQ(ptrBox->OnPaint(&objPainter), 1);

    std::vector<PaintCall> arrRects = objPainter.Calls("DrawRect");
    ASSERT_EQ(arrRects.size(), 1u);
    EXPECT_EQ(std::vector<long>({arrRects[0].lngXMin, arrRects[0].lngXMax, arrRects[0].lngYMin, arrRects[0].lngYMax}),
              (std::vector<long>{10, 35, 20, 45}));
    EXPECT_EQ(objPainter.Calls("Polygon")[0].ulngBrush, Rgb(210, 210, 210));
    EXPECT_EQ(objPainter.Calls("Polygon")[3].ulngBrush, Rgb(150, 150, 150));
    std::vector<PaintCall> arrLines = objPainter.Calls("Line");
    ASSERT_EQ(arrLines.size(), 2u);
    EXPECT_EQ(std::vector<long>({arrLines[0].lngXMin, arrLines[0].lngYMin, arrLines[0].lngXMax, arrLines[0].lngYMax}),
              (std::vector<long>{15, 25, 30, 40}));
    EXPECT_EQ(std::vector<long>({arrLines[1].lngXMin, arrLines[1].lngYMin, arrLines[1].lngXMax, arrLines[1].lngYMax}),
              (std::vector<long>{30, 25, 15, 40}));
    EXPECT_EQ(arrLines[0].intArg, 4);
    std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 1u);
    EXPECT_EQ(arrTexts[0].lngXMin, 40);
    EXPECT_EQ(arrTexts[0].lngYMin, 20);
    EXPECT_FALSE(ptrBox->Get_blnDrawFrameText());
}

TEST_F(ButtonFixture, RadioOptionsStackAsSquaresThirtyApartAndTheFrameFollows)
{
    auto* ptrRadio = Add<KvRadioButton>(KvRectI(400, 600, 200, 220));
    for (const char* ptrText : {"Lines", "", "Points", "Both"})
        ptrRadio->AddOption(ptrText);
    EXPECT_EQ(ptrRadio->CountOptions(), 3);
    KvRectI objFrame = ptrRadio->Get_objFrame();
    EXPECT_EQ(std::vector<long>({objFrame.xMin, objFrame.xMax, objFrame.yMin, objFrame.yMax}),
              (std::vector<long>{400, 425, 200, 290}));

    ptrRadio->SetIndex(1);
    ButtonPainter objPainter;
    EXPECT_EQ(ptrRadio->OnPaint(&objPainter), 1);
    std::vector<PaintCall> arrEllipses = objPainter.Calls("Ellipse");
    ASSERT_EQ(arrEllipses.size(), 4u);
    const long arrExpected[4][5] = {{400, 425, 200, 225, 255},
                                    {400, 425, 230, 255, 150},
                                    {405, 420, 235, 250, 0},
                                    {400, 425, 260, 285, 255}};
    for (int i = 0; i < 4; ++i) {
        const PaintCall& c = arrEllipses[i];
        EXPECT_EQ(std::vector<long>({c.lngXMin, c.lngXMax, c.lngYMin, c.lngYMax}),
                  std::vector<long>(arrExpected[i], arrExpected[i] + 4))
            << "ellipse " << i;
        const int intGrey = static_cast<int>(arrExpected[i][4]);
        EXPECT_EQ(c.ulngBrush, Rgb(intGrey, intGrey, intGrey)) << "ellipse " << i;
    }
    std::vector<PaintCall> arrTexts = objPainter.Calls("Text");
    ASSERT_EQ(arrTexts.size(), 3u);
    EXPECT_EQ(arrTexts[2].strText, "Both");
    EXPECT_EQ(arrTexts[2].lngXMin, 430);
    EXPECT_EQ(arrTexts[2].lngYMin, 265);
}

TEST_F(ButtonFixture, APressOnAnotherOptionChoosesItAndAnnouncesItFirst)
{
    auto* ptrRadio = Add<KvRadioButton>(KvRectI(400, 600, 200, 220));
    for (const char* ptrText : {"Lines", "Points", "Both"})
        ptrRadio->AddOption(ptrText);
    ptrRadio->m_sigIndexChanged.SlotConnect(&m_objProbe, &SignalProbe::IndexChanged);
    Connect(*ptrRadio);

    m_objWindow.Press(DX + 410, DY + 265);
    EXPECT_EQ(ptrRadio->GetIndex(), 2);
    KvEvent objPress;
    objPress.m_objType = MouseLeftPress;
    objPress.m_objPos = KvPoint3DF(DX + 410, DY + 265, 0);
    EXPECT_EQ(ptrRadio->HandleEvent(&objPress), 0);
    // The gap between squares is no option.
    objPress.m_objPos = KvPoint3DF(DX + 410, DY + 257, 0);
    EXPECT_EQ(ptrRadio->HandleEvent(&objPress), 0);
    m_objWindow.Release(DX + 410, DY + 265);
    EXPECT_EQ(m_objProbe.m_arrLog, (Log{"index(2)"}));

    struct Case {
        int intIndex;
        int intAfter;
        Log arrLog;
    };
    for (const Case& c : {Case{-1, 2, {}}, Case{3, 2, {}}, Case{2, 2, {}}, Case{0, 0, {"index(0)"}}}) {
        m_objProbe.m_arrLog.clear();
        ptrRadio->SetIndex(c.intIndex);
        EXPECT_EQ(ptrRadio->GetIndex(), c.intAfter) << "SetIndex(" << c.intIndex << ")";
        EXPECT_EQ(m_objProbe.m_arrLog, c.arrLog) << "SetIndex(" << c.intIndex << ")";
    }
    EXPECT_EQ(ptrRadio->AtOption(1), "Points");
    EXPECT_EQ(ptrRadio->AtOption(3), "");
    ptrRadio->ClearOptions();
    EXPECT_EQ(ptrRadio->CountOptions(), 0);
    EXPECT_EQ(ptrRadio->GetIndex(), 0);
}

TEST_F(ButtonFixture, CopiesStartWithoutTheSourcesConnections)
{
    KvCheckBox objSource;
    objSource.Set_objFrame(KvRectI(0, 100, 0, 30));
    Connect(objSource);
    KvCheckBox objCopy(objSource);
    objCopy.Set_blnChecked(true);
    EXPECT_TRUE(m_objProbe.m_arrLog.empty());
    EXPECT_EQ(objCopy.Get_strType(), "KvButton");
}

} // namespace
