#pragma once
// Every public header of kvchart.

#include "kvchart/KvAxisHorizontal.h"
#include "kvchart/KvAxisVertical.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/KvPlotPointSet.h"
#include "kvchart/KvPlotSymbol.h"
#include "kvchart/KvScaleBase.h"
#include "kvchart/KvScaleLogarithm.h"
#include "kvchart/KvScalePower.h"
#include "kvchart/KvScaleType.h"
#include "kvchart/KvSymbolType.h"
