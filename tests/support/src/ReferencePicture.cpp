/*
 * Compares a window's pixels with a reference PNG through cairo and reports the outcome as a gtest
 * assertion. MatchesPicture checks the dimensions against the vector first, because the helpers
 * index it without bounds checks, then asks Difference for a description. An empty description
 * means success. Other text, including that for an unreadable reference, makes WritePicture save
 * the new picture at the path from NewPath, and the failure message says whether that worked.
 */
#include "kvtest/ReferencePicture.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

namespace kvtest {

namespace {

// Only an exact lower-case ending is cut: "a.png" gives "a.new.png", but "a.PNG" gives
// "a.PNG.new.png". The size test keeps the subtraction from wrapping on names shorter than the
// suffix.
std::string NewPath(const std::string& strReference)
{
    const std::string strSuffix = ".png";
    std::string strBase = strReference;
    if (strBase.size() >= strSuffix.size() &&
        strBase.compare(strBase.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0)
        strBase.resize(strBase.size() - strSuffix.size());
    return strBase + ".new.png";
}

bool WritePicture(const std::vector<uint32_t>& arrPixels, int intWidth, int intHeight, const std::string& strPath)
{
    cairo_surface_t* ptrSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, intWidth, intHeight);
    cairo_surface_flush(ptrSurface);
    unsigned char* ptrData = cairo_image_surface_get_data(ptrSurface);
    const int intStride = cairo_image_surface_get_stride(ptrSurface);
    // Copied row by row because cairo chooses the distance between rows of the surface, while the
    // vector is packed. RGB24 takes 4 bytes a pixel and ignores the top one, so the values go in
    // unchanged.
    for (int y = 0; y < intHeight; ++y)
        std::memcpy(ptrData + static_cast<size_t>(y) * intStride, &arrPixels[static_cast<size_t>(y) * intWidth],
                    static_cast<size_t>(intWidth) * 4);
    // Cairo has to be told that its pixels were written directly before it reads them for the PNG.
    cairo_surface_mark_dirty(ptrSurface);
    const bool blnWritten = cairo_surface_write_to_png(ptrSurface, strPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(ptrSurface);
    return blnWritten;
}

// The first difference, or "" when the reference shows the same pixels.
std::string Difference(const std::vector<uint32_t>& arrPixels, int intWidth, int intHeight,
                       const std::string& strReference)
{
    cairo_surface_t* ptrSurface = cairo_image_surface_create_from_png(strReference.c_str());
    std::string strDifference;
    // For a missing or broken file cairo returns an error surface, not null, so it can be asked
    // for its status and is still destroyed below.
    if (cairo_surface_status(ptrSurface) != CAIRO_STATUS_SUCCESS) {
        strDifference = "no readable reference";
    } else if (cairo_image_surface_get_width(ptrSurface) != intWidth ||
               cairo_image_surface_get_height(ptrSurface) != intHeight) {
        strDifference = "the reference is " + std::to_string(cairo_image_surface_get_width(ptrSurface)) + " x " +
            std::to_string(cairo_image_surface_get_height(ptrSurface)) + ", the picture " + std::to_string(intWidth) +
            " x " + std::to_string(intHeight);
    } else {
        cairo_surface_flush(ptrSurface);
        const unsigned char* ptrData = cairo_image_surface_get_data(ptrSurface);
        const int intStride = cairo_image_surface_get_stride(ptrSurface);
        int intDiffering = 0;
        for (int y = 0; y < intHeight; ++y) {
            const auto* ptrRow = reinterpret_cast<const uint32_t*>(ptrData + static_cast<size_t>(y) * intStride);
            for (int x = 0; x < intWidth; ++x) {
                // The top byte holds no colour and is masked off on both sides. In a picture 4
                // wide, pixel (1, 2) is element 2 * 4 + 1 = 9.
                const uint32_t uintSeen = arrPixels[static_cast<size_t>(y) * intWidth + x] & 0xFFFFFF;
                if ((ptrRow[x] & 0xFFFFFF) == uintSeen)
                    continue;
                // Only the first mismatch in row order is described; the loop goes on to count the
                // rest.
                if (intDiffering++ == 0) {
                    char szText[96];
                    std::snprintf(szText, sizeof szText, "first at (%d, %d): %06X, the reference %06X", x, y,
                                  static_cast<unsigned>(uintSeen), static_cast<unsigned>(ptrRow[x] & 0xFFFFFF));
                    strDifference = szText;
                }
            }
        }
        if (intDiffering)
            strDifference = std::to_string(intDiffering) + " pixels differ, " + strDifference;
    }
    cairo_surface_destroy(ptrSurface);
    return strDifference;
}

} // namespace

::testing::AssertionResult MatchesPicture(const std::vector<uint32_t>& arrPixels, int intWidth, int intHeight,
                                          const std::string& strReference)
{
    if (intWidth <= 0 || intHeight <= 0 || arrPixels.size() != static_cast<size_t>(intWidth) * intHeight)
        return ::testing::AssertionFailure() << "no picture of " << intWidth << " x " << intHeight;
    const std::string strDifference = Difference(arrPixels, intWidth, intHeight, strReference);
    if (strDifference.empty())
        return ::testing::AssertionSuccess();
    const std::string strNew = NewPath(strReference);
    const bool blnWritten = WritePicture(arrPixels, intWidth, intHeight, strNew);
    return ::testing::AssertionFailure() << strReference << ": " << strDifference << "; the new picture "
                                         << (blnWritten ? "is " + strNew : "could not be written to " + strNew);
}

} // namespace kvtest
