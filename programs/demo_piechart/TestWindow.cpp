/*
 * Places two pie charts side by side in one window, building each from the table row with the same
 * index.
 */
#include "TestWindow.h"

#include "KvProgramWidgets.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent), m_arrCharts{}
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1200, 0, 800));
    Set_objBackBrush(Solid(140, 140, 180));
    InitializeDialog();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    for (size_t i = 0; i < 2; ++i) {
        // A chart that exists is kept, so a repeated call adds nothing. The bound of 2 matches the
        // table's two rows.
        if (!m_arrCharts[i].ptrChart)
            m_arrCharts[i] = BuildPieChart(this, PieChartRows()[i]);
    }
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions() {}
