/*
 * Sets the window's frame and background, then lets InitializeDialog lead to the one chart, whose
 * pointers start null.
 */
#include "TestWindow.h"

#include "KvProgramWidgets.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent), m_objChart{nullptr, nullptr, nullptr}
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 800));
    Set_objBackBrush(Solid(140, 140, 180));
    InitializeDialog();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    // A repeated call keeps the chart already built instead of adding another.
    if (!m_objChart.ptrChart)
        m_objChart = BuildLogChart(this);
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions() {}
