// The formula visualiser between two threads: presses on the sheet retarget
// and analyse it on the sheet's thread while EVALUATE clicks arrive on the
// visualiser's own. The visualiser stays hidden, as a sheet keeps it until
// "Calc Vis": every analysis would repaint its whole window, which under
// the thread sanitizer takes most of a second. Run by the thread sanitizer pass, in a binary of its
// own so no other suite's threads cloud its report.
#include <gtest/gtest.h>

#include <string>

#include "../../../gui/tests/WindowRoot.h"
#include "kvcalc/KvCalcVisualizer.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvplatform/testing.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;

namespace {

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);
constexpr int BAR = 25;

void Click(HWND hwnd, long lngX, long lngY)
{
    ASSERT_TRUE(PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(lngX, lngY)));
    ASSERT_TRUE(PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(lngX, lngY)));
}

// "=r*c", the formula each cell holds.
std::string Product(long lngRow, long lngCol)
{
    std::string strFormula("=");
    strFormula += std::to_string(lngRow);
    strFormula += '*';
    strFormula += std::to_string(lngCol);
    return strFormula;
}

} // namespace

TEST(VisualizerThreads, SheetPressesAmongEvaluateClicks)
{
    kvtest::RunWithWatchdog([] {
        KV::KvGui::KvDialog objDialog;
        objDialog.Set_objFrame(KvRectI(0, 399, 0, 249));
        auto* ptrSheet = new KvSheetView(&objDialog);
        ptrSheet->Set_objFrame(KvRectI(0, 399, 0, 249));
        objDialog.AddSubWidget(ptrSheet);
        HWND hwnd = objDialog.Get_winID();
        KvCalcVisualizer* ptrVis = ptrSheet->GetVisualizer();
        objDialog.GetEventManager()->SendWork([&] {
            ptrSheet->Resize(6, 6);
            for (long r = 1; r <= 5; ++r)
                for (long c = 1; c <= 5; ++c)
                    ptrSheet->GetCellPtr(r, c)->m_strFormula = Product(r, c);
        });
        HWND hwndVis = ptrVis->Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwndVis));

        long lngLastRow = 0;
        long lngLastCol = 0;
        for (int i = 0; i < 200; ++i) {
            lngLastRow = 1 + i % 5;
            lngLastCol = 1 + (i / 5) % 5;
            const KvPoint3DI objCentre = ptrSheet->GetCellRect(lngLastRow, lngLastCol).Center();
            Click(hwnd, objCentre.x, objCentre.y + BAR);
            if (i % 4 == 0)
                Click(hwndVis, 500, 225);
        }
        // Each side may hand work to the other: wait until both are quiet.
        const DWORD dwLimit = static_cast<DWORD>(60000 * kvtest::TimeScale());
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd, dwLimit));
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwndVis, dwLimit));
        }

        KvCellData* ptrSelected = nullptr;
        objDialog.GetEventManager()->SendWork([&] { ptrSelected = ptrSheet->GetSelection()->Get_ptrTopLeft(); });
        EXPECT_EQ(ptrSelected, ptrSheet->GetCellPtr(lngLastRow, lngLastCol));
        std::string strFormula;
        std::string strAnswer;
        ptrVis->GetEventManager()->SendWork([&] {
            strFormula = ptrVis->GetFormulaField()->Get_strText();
            strAnswer = ptrVis->GetAnswerField()->Get_strText();
        });
        EXPECT_EQ(strFormula, Product(lngLastRow, lngLastCol));
        EXPECT_EQ(strAnswer, std::to_string(lngLastRow * lngLastCol) + ".000000");

        objDialog.Close();
        objDialog.DeleteAllSubWidgets();
    }, std::chrono::seconds(170));
}
