#include "KvRibbonResources.h"

#include "kvplatform/resources.h"

namespace KV {
namespace KvCalc {
namespace {

// Registered as the library loads, as a DLL's resource section would be there.
int RegisterRibbonPictures()
{
    int intRegistered = 0;
    for (size_t i = 0; i < g_lngRibbonPictureCount; ++i)
        intRegistered += kvp::RegisterBitmapResource(kCalcModuleName, g_arrRibbonPictures[i].uintId,
                                                     g_arrRibbonPictures[i].ptrData, g_arrRibbonPictures[i].lngSize);
    return intRegistered;
}

const int g_intRibbonRegistered = RegisterRibbonPictures();

} // namespace
} // namespace KvCalc
} // namespace KV
