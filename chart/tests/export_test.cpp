#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

// Applications reach the chart classes across the library boundary: each
// class's type information and virtual table are exported.
TEST(ChartExports, ClassesCarryTheirTypeInformation)
{
    // By its soname: the test program has loaded it already, whatever
    // directory the library was found in.
    void* ptrLibrary = dlopen("libkvchart.so.1", RTLD_NOW);
    ASSERT_NE(ptrLibrary, nullptr) << dlerror();
    const char* arrClasses[] = {"11KvScaleBase",      "16KvScaleLogarithm", "12KvScalePower",
                                "12KvPlotSymbol",     "10KvPlotItem",       "16KvAxisHorizontal",
                                "14KvAxisVertical",   "11KvPlotCurve",      "14KvPlotPointSet",
                                "12KvPlotCanvas",     "12KvPlot2DBase",     "14KvPlot2DLegend",
                                "11KvPlot2DBar",      "14KvPlot2DColumn",   "13KvPlot2DCurve",
                                "15KvPlot2DGeneric",  "16KvPlot2DPieChart", "15KvPlot2DScatter",
                                "9KvPlotBar",         "12KvPlotColumn",     "9KvPlotPie",
                                "9KvBarItem",         "12KvColumnItem",     "9KvPieItem",
                                "15KvPlotSelection"};
    for (const char* szClass : arrClasses) {
        for (const char* szPrefix : {"_ZTIN2KV7KvChart", "_ZTVN2KV7KvChart"}) {
            const std::string strSymbol = std::string(szPrefix) + szClass + "E";
            EXPECT_NE(dlsym(ptrLibrary, strSymbol.c_str()), nullptr) << strSymbol;
        }
    }
    // The canvas's item loaders, by their full signatures.
    for (const char* szLoader : {"12LoadBarItems", "15LoadColumnItems", "14LoadCurveItems", "12LoadPieItems",
                                 "16LoadScatterItems"}) {
        const std::string strSymbol = std::string("_ZN2KV7KvChart12KvPlotCanvas") + szLoader +
                                      "EPN3KEL10KelElementENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
        EXPECT_NE(dlsym(ptrLibrary, strSymbol.c_str()), nullptr) << strSymbol;
    }
    dlclose(ptrLibrary);
}
