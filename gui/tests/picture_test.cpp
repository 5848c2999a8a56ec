// Whole windows on the headless display, compared pixel for pixel with their
// reference pictures in tests/pictures/: a main window with its bands and a
// dialog with a few widgets, as their own threads paint them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kvcore/KvWidget.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvStatusBar.h"
#include "kvplatform/testing.h"
#include "kvtest/ReferencePicture.h"

using namespace KV::KvCore;
using namespace KV::KvGui;

namespace {

class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

std::string Reference(const std::string& strName)
{
    return std::string(KV_PICTURE_DIR) + "/" + strName + ".png";
}

// Once the window's thread has painted what was asked, its pixels against
// the reference.
void ExpectPicture(KvDialog& objWindow, const std::string& strName)
{
    HWND hwnd = objWindow.Get_winID();
    objWindow.PostPaint();
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    std::vector<uint32_t> arrPixels;
    int intWidth = 0;
    int intHeight = 0;
    ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwnd, &arrPixels, &intWidth, &intHeight));
    EXPECT_TRUE(kvtest::MatchesPicture(arrPixels, intWidth, intHeight, Reference(strName)));
}

template <class T>
T* Place(KvWidget& objParent, const KvRectI& objFrame, const std::string& strText)
{
    auto* ptrWidget = new T(&objParent);
    ptrWidget->Set_objFrame(objFrame);
    ptrWidget->Set_strText(strText);
    objParent.AddSubWidget(ptrWidget);
    return ptrWidget;
}

} // namespace

TEST(Pictures, MainWindowWithItsBands)
{
    KvMainWindow objWindow;
    auto* ptrMenu = new KvMenu();
    ptrMenu->Set_strText("File");
    ptrMenu->AddAction("Open");
    ptrMenu->AddAction("Save");
    objWindow.SetMainMenu(ptrMenu);
    auto* ptrCentre = new KvLabel();
    ptrCentre->Set_strText("The central widget");
    objWindow.SetCentralWidget(ptrCentre);
    objWindow.SetStatusBar(new KvStatusBar());
    objWindow.SetProgressBar(new KvProgressBar());
    objWindow.SetMessage("Ready", 0);
    objWindow.SetProgress(40);
    objWindow.Set_objFrame(KvRectI(0, 399, 0, 299));
    // A main window opens at its first Show, as a program's does.
    objWindow.Show();
    ExpectPicture(objWindow, "mainwindow");
    // The window leaves its parts to whoever clears its slots.
    objWindow.ClearMainMenu();
    objWindow.ClearCentralWidget();
    objWindow.ClearStatusBar();
    objWindow.ClearProgressBar();
}

TEST(Pictures, DialogWithAFewWidgets)
{
    KvDialog objDialog;
    objDialog.Set_strText("New sheet");
    Place<KvLabel>(objDialog, KvRectI(10, 200, 30, 50), "Name of the sheet");
    Place<KvButton>(objDialog, KvRectI(10, 110, 60, 90), "OK");
    Place<KvButton>(objDialog, KvRectI(120, 220, 60, 90), "Cancel")->Set_blnButtonUp(false);
    Place<KvCheckBox>(objDialog, KvRectI(10, 200, 100, 125), "Show the grid")->Set_blnChecked(true);
    Place<KvSlider>(objDialog, KvRectI(10, 250, 140, 165), "")->Set_intValue(30);
    objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
    ExpectPicture(objDialog, "dialog");
    objDialog.DeleteAllSubWidgets();
}
