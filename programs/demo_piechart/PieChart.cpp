/*
 * Turns rows of plain data into finished pie charts. PieChartRows holds the table, and
 * BuildPieChart takes one row through chart, slices, geometry and canvas in that order, returning
 * pointers to the chart and its pie.
 */
#include "PieChart.h"

#include "KvChartSetup.h"
#include "KvProgramWidgets.h"
#include "kvchart/KvPieItem.h"
#include "kvcore/KvPoint3DI.h"

using KvPrograms::Frame;
using namespace KV::KvChart;

const std::vector<PieChartRow>& PieChartRows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PieChartRow> arrRows = {
        {Frame(100, 600, 100, 500),
         "My Plot",
         0,
         {{24, 0, 255, 0}, {75, 255, 0, 0}, {180, 130, 130, 130}, {6, 0, 0, 255}, {45, 255, 130, 190},
          {22, 140, 240, 240}}},
        {Frame(700, 1100, 100, 500),
         "My Plot2",
         100,
         {{75, 255, 0, 0}, {25, 255, 0, 255}, {250, 0, 130, 0}, {80, 255, 110, 0}, {45, 130, 130, 190},
          {10, 255, 255, 0}}},
    };
    return arrRows;
}

PieChart BuildPieChart(KV::KvCore::KvWidget* ptrWindow, const PieChartRow& objRow)
{
    PieChart objChart{new KvPlot2DPieChart(ptrWindow), nullptr};
    objChart.ptrChart->Set_objFrame(objRow.objFrame);
    objChart.ptrChart->Set_strTitle(objRow.strTitle);
    objChart.ptrPie = new KvPlotPie(objChart.ptrChart->GetCanvasPtr());
    KvPieItem objSlice;
    for (const PieSlice& objRowSlice : objRow.arrSlices) {
        objSlice.m_dblVal = objRowSlice.dblValue;
        objSlice.m_objColor.SetRGB(objRowSlice.intRed, objRowSlice.intGreen, objRowSlice.intBlue, 255);
        objChart.ptrPie->m_arrObjPoints.push_back(objSlice);
    }
    const KV::KvCore::KvRectI& objFrame = objRow.objFrame;
    // The centre is relative to the chart, not the window: the frame 700 to 1100 by 100 to 500
    // gives (200, 200), and the outer radius then leaves 25 pixels to each edge.
    objChart.ptrPie->Set_objCenterPos(KV::KvCore::KvPoint3DI(static_cast<long>((objFrame.xMax - objFrame.xMin) / 2.0),
                                                             static_cast<long>((objFrame.yMax - objFrame.yMin) / 2.0), 0));
    objChart.ptrPie->SetInnerRadius(objRow.sngInnerRadius);
    objChart.ptrPie->SetOuterRadius(175);
    // Shares depend on the total, so every slice must be in first. The first row adds up to 352,
    // which gives the slice of 180 about 184 degrees.
    objChart.ptrPie->UpdateData();
    objChart.ptrChart->GetCanvasPtr()->AddItem(objChart.ptrPie);
    KvPrograms::FinishChart(ptrWindow, objChart.ptrChart, objRow.strTitle);
    return objChart;
}
