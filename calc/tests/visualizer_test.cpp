// The formula visualiser: its widgets, the analysis of a cell carried to
// its own thread, and its destruction while it repaints. The sheet view's
// own visualiser serves the suite.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "kvcalc/KvCalcVisualizer.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetView.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvSimpleTextEdit.h"
#include "kvgui/KvTabBar.h"
#include "kvgui/KvTabPage.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using KV::KvCore::KvRectI;

static_assert(!std::is_copy_constructible_v<KvCalcVisualizer> && !std::is_copy_assignable_v<KvCalcVisualizer>);

namespace {

std::vector<long> Edges(const KvRectI& objRect) { return {objRect.xMin, objRect.xMax, objRect.yMin, objRect.yMax}; }

class Visualizer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new KvSheetView(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(s_ptrSheet->Resize(5, 5), 1);
        m_ptrVis = s_ptrSheet->GetVisualizer();
    }

    // Runs on the visualiser's thread and waits: what was handed to it
    // before has run by then.
    void OnVisThread(const std::function<void()>& fnWork) { m_ptrVis->GetEventManager()->SendWork(fnWork); }

    // The grid's rows as "left|right" texts, with the column widths.
    std::vector<std::string> Rows(KV::KvGui::KvGridView* ptrGrid)
    {
        std::vector<std::string> vecRows;
        OnVisThread([&] {
            for (long r = 0; r < ptrGrid->CountRows(); ++r)
                vecRows.push_back(ptrGrid->GetText(r, 0) + "|" + ptrGrid->GetText(r, 1));
            vecRows.push_back("widths " + std::to_string(ptrGrid->GetColumnWidth(0)) + " " +
                              std::to_string(ptrGrid->GetColumnWidth(1)));
        });
        return vecRows;
    }

    std::string Text(KV::KvGui::KvSimpleTextEdit* ptrField)
    {
        std::string strText;
        OnVisThread([&] { strText = ptrField->Get_strText(); });
        return strText;
    }

    static KvSheetView* s_ptrSheet;
    KvCalcVisualizer* m_ptrVis = nullptr;
};

KvSheetView* Visualizer::s_ptrSheet = nullptr;

} // namespace

TEST_F(Visualizer, WidgetsInTheirPlaces)
{
    EXPECT_EQ(m_ptrVis->Get_strType(), "KvCalcVisualizer");
    EXPECT_FALSE(m_ptrVis->Get_blnDrawFrameText());
    const KV::KvCore::KvColor objBack = m_ptrVis->Get_objBackBrush().Get_objColor();
    EXPECT_EQ(std::vector<int>({objBack.m_intRed, objBack.m_intGreen, objBack.m_intBlue}),
              std::vector<int>({100, 150, 255}));
    const std::vector<std::pair<std::vector<long>, std::string>> vecWant = {
        {{25, 575, 50, 175}, ""},           {{25, 100, 225, 250}, "ANSWER"}, {{125, 400, 225, 250}, "0.0"},
        {{425, 575, 200, 250}, "EVALUATE"}, {{425, 575, 0, 50}, "HIDE"},    {{25, 575, 275, 775}, ""}};
    ASSERT_EQ(m_ptrVis->CountSubWidgets(), vecWant.size());
    for (unsigned int i = 0; i < vecWant.size(); ++i) {
        EXPECT_EQ(Edges(m_ptrVis->AtSubWidget(i)->Get_objFrame()), vecWant[i].first) << i;
        EXPECT_EQ(m_ptrVis->AtSubWidget(i)->Get_strText(), vecWant[i].second) << i;
    }
    KV::KvGui::KvTabBar* ptrBar = m_ptrVis->GetTabBar();
    EXPECT_EQ(ptrBar->Get_intTabWidth(), 150);
    ASSERT_EQ(ptrBar->CountTabs(), 3);
    EXPECT_EQ(ptrBar->AtTabPage(0)->Get_strText(), "VARIABLES");
    EXPECT_EQ(ptrBar->AtTabPage(1)->Get_strText(), "TOKENS");
    EXPECT_EQ(ptrBar->AtTabPage(2)->Get_strText(), "RPN");
    ASSERT_EQ(ptrBar->AtTabPage(0)->CountSubWidgets(), 2u);
    EXPECT_EQ(ptrBar->AtTabPage(0)->AtSubWidget(0u)->Get_strText(), "SAVE VARS");
    EXPECT_EQ(Edges(ptrBar->AtTabPage(0)->AtSubWidget(0u)->Get_objFrame()), (std::vector<long>{25, 150, 25, 75}));
    EXPECT_EQ(Edges(m_ptrVis->GetVariablesGrid()->Get_objFrame()), (std::vector<long>{25, 525, 100, 425}));
    EXPECT_EQ(Edges(m_ptrVis->GetTokenGrid()->Get_objFrame()), (std::vector<long>{25, 525, 25, 425}));
    EXPECT_EQ(Edges(m_ptrVis->GetQueueGrid()->Get_objFrame()), (std::vector<long>{25, 525, 25, 425}));
    const std::vector<std::string> vecVariables = Rows(m_ptrVis->GetVariablesGrid());
    ASSERT_EQ(vecVariables.size(), 12u);
    EXPECT_EQ(vecVariables.front(), "Name|Value");
    EXPECT_EQ(vecVariables.back(), "widths 200 150");
}

TEST_F(Visualizer, AnalysisShowsTokensQueueAndAnswer)
{
    KvCellData* ptrCell = s_ptrSheet->GetCellPtr(1, 1);
    ptrCell->m_strFormula = "=1+2";
    m_ptrVis->Set_ptrCell(ptrCell);
    OnVisThread([&] { m_ptrVis->GetTabBar()->SetSelTab(2); });
    m_ptrVis->OnEvaluate_Clicked();
    EXPECT_EQ(Text(m_ptrVis->GetFormulaField()), "=1+2");
    EXPECT_EQ(Rows(m_ptrVis->GetTokenGrid()),
              (std::vector<std::string>{"ASSIGN|=", "NUMBER|1.000000", "ADD|+", "NUMBER|2.000000", "widths 250 150"}));
    const std::vector<std::string> vecQueue = Rows(m_ptrVis->GetQueueGrid());
    ASSERT_EQ(vecQueue.size(), 5u);
    EXPECT_EQ(vecQueue[0].substr(vecQueue[0].find('|')), "|1.000000");
    EXPECT_EQ(vecQueue[1].substr(vecQueue[1].find('|')), "|2.000000");
    EXPECT_EQ(vecQueue[2].substr(vecQueue[2].find('|')), "|+");
    EXPECT_EQ(vecQueue[3].substr(vecQueue[3].find('|')), "|=");
    EXPECT_EQ(Text(m_ptrVis->GetAnswerField()), "3.000000");
    EXPECT_EQ(m_ptrVis->GetTabBar()->GetSelTab(), 1);

    // A text that cannot be cut into tokens: the token grid shrinks to one
    // row of two narrow columns, the queue stays as it was.
    ptrCell->m_strFormula = "=a$b";
    m_ptrVis->OnEvaluate_Clicked();
    EXPECT_EQ(Rows(m_ptrVis->GetTokenGrid()), (std::vector<std::string>{"ASSIGN|=", "widths 50 50"}));
    EXPECT_EQ(Rows(m_ptrVis->GetQueueGrid()).size(), 5u);

    // A plain cell is analysed by its shown text.
    KvCellData* ptrPlain = s_ptrSheet->GetCellPtr(1, 2);
    ptrPlain->m_strFormula = "42";
    ptrPlain->m_strData = "42";
    m_ptrVis->Set_ptrCell(ptrPlain);
    m_ptrVis->OnEvaluate_Clicked();
    EXPECT_EQ(Text(m_ptrVis->GetFormulaField()), "42");
    EXPECT_EQ(Text(m_ptrVis->GetAnswerField()), "42.000000");

    m_ptrVis->Set_ptrCell(nullptr);
    m_ptrVis->OnEvaluate_Clicked();
    EXPECT_EQ(Text(m_ptrVis->GetFormulaField()), "42");
}

// A click on EVALUATE runs on the visualiser's own thread; a sheet that no
// window shows is analysed there.
TEST_F(Visualizer, EvaluateClickedOnItsOwnThread)
{
    KvCellData* ptrCell = s_ptrSheet->GetCellPtr(2, 2);
    ptrCell->m_strFormula = "=2*3";
    m_ptrVis->Set_ptrCell(ptrCell);
    OnVisThread([&] { m_ptrVis->OnEvaluate_Clicked(); });
    EXPECT_EQ(Text(m_ptrVis->GetAnswerField()), "6.000000");
}

// Views go while their visualisers repaint: each visualiser's loop ends
// before its widgets, pages and grids are deleted (run under the address
// and leak checkers).
TEST(VisualizerLife, DestroyedWhileRepainting)
{
    for (int i = 0; i < 3; ++i) {
        kvtest::RunWithWatchdog([] {
            auto* ptrSheet = new KvSheetView();
            ptrSheet->Resize(5, 5);
            KvCalcVisualizer* ptrVis = ptrSheet->GetVisualizer();
            ptrVis->Set_ptrCell(ptrSheet->GetCellPtr(1, 1));
            ptrVis->Show();
            for (int k = 0; k < 20; ++k)
                ptrVis->PostPaint();
            delete ptrSheet;
        });
    }
}
