#pragma once

#include <cstddef>

namespace KV {
namespace KvCalc {

// The workbook ribbon's button pictures: bitmap resources of "kvcalc.dll",
// whole BMP files written by the build (calc/resources/RibbonGenerator.cpp).
struct KvRibbonPicture {
    unsigned short uintId;
    const unsigned char* ptrData;
    size_t lngSize;
};

constexpr const char* kCalcModuleName = "kvcalc.dll";
extern const KvRibbonPicture g_arrRibbonPictures[];
extern const size_t g_lngRibbonPictureCount;

} // namespace KvCalc
} // namespace KV
