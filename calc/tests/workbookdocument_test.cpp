// The workbook on a real headless window, driven by window messages.

#include <gtest/gtest.h>

#include <string>

#include "../../gui/tests/WindowRoot.h"
#include "kvcalc/KvSheetView.h"
#include "kvcalc/KvWorkbookView.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvplatform/testing.h"
#include "kvplatform/testing_services.h"
#include "kvtest/Watchdog.h"

namespace {

using namespace KV::KvCalc;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvTabBar;

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Real window messages on a headless dialog: the "SHEET" tab and Add give
// a sheet whose cells paint.
TEST(WorkbookWindow, AddThroughRealMessages)
{
    kvtest::RunWithWatchdog([] {
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 599, 0, 599));
        auto* ptrBook = new KvWorkbookView(&objDialog);
        ptrBook->Set_objFrame(KvRectI(0, 599, 0, 599));
        objDialog.AddSubWidget(ptrBook);
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        auto Click = [hwnd](const KvPoint3DI& objAt) {
            POINT objPoint{static_cast<LONG>(objAt.x), static_cast<LONG>(objAt.y)};
            ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        };
        KvTabBar* ptrRibbon = ptrBook->GetRibbonBar();
        auto TabAt = [&](int intTab) {
            KvPoint3DI objAt;
            objDialog.GetEventManager()->SendWork([&] {
                const KvPoint3DI objOffset = ptrRibbon->RequestOffset();
                const KvPoint3DI objCentre = ptrRibbon->AtTabPageRect(intTab).Center();
                objAt = KvPoint3DI(objOffset.x + objCentre.x, objOffset.y + objCentre.y, 0);
            });
            return objAt;
        };
        // The n-th button of a ribbon page.
        auto ButtonAt = [&](int intPage, unsigned int uintButton) {
            KvPoint3DI objAt;
            objDialog.GetEventManager()->SendWork([&] {
                KV::KvCore::KvWidget* ptrButton = ptrRibbon->AtTabPage(intPage)->AtSubWidget(uintButton);
                const KvPoint3DI objOffset = ptrButton->RequestOffset();
                const KvPoint3DI objCentre = ptrButton->Get_objFrame().Center();
                objAt = KvPoint3DI(objOffset.x + objCentre.x, objOffset.y + objCentre.y, 0);
            });
            return objAt;
        };

        Click(TabAt(1));
        Click(ButtonAt(1, 0));
        KvSheetView* ptrSheet = nullptr;
        std::string strCaption;
        KvPoint3DI objCell;
        objDialog.GetEventManager()->SendWork([&] {
            ptrSheet = ptrBook->GetSheetPtr(0);
            if (ptrBook->GetSheetBar()->CountTabs() == 1)
                strCaption = ptrBook->GetSheetBar()->AtTabPage(0)->Get_strText();
            if (ptrSheet) {
                const KvPoint3DI objOffset = ptrSheet->RequestOffset();
                const KvRectI objRect = ptrSheet->GetCellRect(1, 1);
                objCell = KvPoint3DI(objOffset.x + objRect.xMin, objOffset.y + objRect.yMin + 25, 0);
            }
        });
        ASSERT_NE(ptrSheet, nullptr);
        EXPECT_EQ(strCaption, "NewSheet");
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // R1C1 is white inside, with the grey headers beside it.
        int intWhite = 0;
        for (long y = objCell.y + 5; y < objCell.y + 20; ++y)
            for (long x = objCell.x + 5; x < objCell.x + 45; ++x)
                intWhite += kvp::testing::WindowPixel(hwnd, static_cast<int>(x), static_cast<int>(y)) ==
                            RGB(255, 255, 255);
        EXPECT_GT(intWhite, 400);
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, static_cast<int>(objCell.x - 10), static_cast<int>(objCell.y + 10)),
                  RGB(200, 200, 200));

        kvp::testing::ResetInput();
        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    });
}

} // namespace
