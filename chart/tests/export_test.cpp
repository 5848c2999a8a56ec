#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

// Applications reach the chart classes across the library boundary: each
// class's type information and virtual table are exported.
TEST(ChartExports, ClassesCarryTheirTypeInformation)
{
    void* ptrLibrary = dlopen("libkvchart.so", RTLD_NOW);
    ASSERT_NE(ptrLibrary, nullptr) << dlerror();
    const char* arrClasses[] = {"11KvScaleBase",      "16KvScaleLogarithm", "12KvScalePower",
                                "12KvPlotSymbol",     "10KvPlotItem",       "16KvAxisHorizontal",
                                "14KvAxisVertical",   "11KvPlotCurve",      "14KvPlotPointSet",
                                "12KvPlotCanvas",     "12KvPlot2DBase",     "14KvPlot2DLegend",
                                "11KvPlot2DBar",      "14KvPlot2DColumn",   "13KvPlot2DCurve",
                                "15KvPlot2DGeneric",  "16KvPlot2DPieChart", "15KvPlot2DScatter"};
    for (const char* szClass : arrClasses) {
        for (const char* szPrefix : {"_ZTIN2KV7KvChart", "_ZTVN2KV7KvChart"}) {
            const std::string strSymbol = std::string(szPrefix) + szClass + "E";
            EXPECT_NE(dlsym(ptrLibrary, strSymbol.c_str()), nullptr) << strSymbol;
        }
    }
    dlclose(ptrLibrary);
}
