#pragma once

#include "kvchart/KvPlot2DScatter.h"
#include "kvchart/KvPlotCurve.h"
#include "kvcore/KvWidget.h"

// The logarithmic scatter chart: its x axis maps 0.1..1000 onto pixels
// 100..600 of the chart (x = 125 log10(x) + 225), its two curves are drawn
// against it, and it is fitted once, before the scale and bounds change.
struct LogChart {
    KV::KvChart::KvPlot2DScatter* ptrChart;
    KV::KvChart::KvPlotCurve* ptrCurveOne;
    KV::KvChart::KvPlotCurve* ptrCurveTwo;
};

// Builds the chart as a child and sub-widget of the window.
LogChart BuildLogChart(KV::KvCore::KvWidget* ptrWindow);
