#pragma once

#include <string>
#include <vector>

#include "kvchart/KvPlot2DPieChart.h"
#include "kvchart/KvPlotPie.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"

// One pie chart of the demonstration: its frame in the window, title, inner
// radius (0 for a full pie, more for a ring) and slices in drawing order.
struct PieSlice {
    double dblValue;
    int intRed, intGreen, intBlue;
};

struct PieChartRow {
    KV::KvCore::KvRectI objFrame;
    std::string strTitle;
    float sngInnerRadius;
    std::vector<PieSlice> arrSlices;
};

// The full pie on the left and the ring on the right.
const std::vector<PieChartRow>& PieChartRows();

struct PieChart {
    KV::KvChart::KvPlot2DPieChart* ptrChart;
    KV::KvChart::KvPlotPie* ptrPie;
};

// Builds the chart as a child and sub-widget of the window: the pie centred
// in the chart's frame, outer radius 175, shares and angles worked out.
PieChart BuildPieChart(KV::KvCore::KvWidget* ptrWindow, const PieChartRow& objRow);
