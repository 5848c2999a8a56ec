#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Hand-made BMP images for the image tests: every header field can be set,
// so that valid, unusual and hostile files come from the same code.
namespace kvcoretest {

struct BmpSpec {
    int32_t lngWidth = 1;
    int32_t lngHeight = 1;
    uint16_t uintBits = 24;
    uint16_t uintPlanes = 1;
    uint32_t ulngHeaderSize = 40;
    uint32_t ulngCompression = 0;
    uint32_t ulngClrUsed = 0;
    // Palette entries written (8-bit images).
    uint32_t ulngPaletteWritten = 0;
    // Bytes left between the palette and the pixels.
    uint32_t ulngGap = 0;
    // Colour masks written after a 40-byte header (bit fields).
    std::vector<uint32_t> arrMasks;
    // Overrides of bfOffBits and bfSize when not zero.
    uint32_t ulngOffBitsOverride = 0;
    // Pixel rows bottom-up, each already padded.
    std::vector<uint8_t> arrPixels;
};

inline void Put16(std::vector<uint8_t>& arrOut, uint16_t uintValue)
{
    arrOut.push_back(static_cast<uint8_t>(uintValue & 0xFF));
    arrOut.push_back(static_cast<uint8_t>(uintValue >> 8));
}

inline void Put32(std::vector<uint8_t>& arrOut, uint32_t ulngValue)
{
    for (int i = 0; i < 4; ++i)
        arrOut.push_back(static_cast<uint8_t>((ulngValue >> (8 * i)) & 0xFF));
}

inline uint32_t Get32(const std::vector<uint8_t>& arrIn, size_t uintAt)
{
    uint32_t ulngValue = 0;
    for (int i = 3; i >= 0; --i)
        ulngValue = (ulngValue << 8) | arrIn.at(uintAt + i);
    return ulngValue;
}

// Palette entry i is (blue i, green 2i, red 3i), cut to bytes.
inline std::vector<uint8_t> MakeBmp(const BmpSpec& s)
{
    std::vector<uint8_t> arrOut;
    const uint32_t ulngPalette = 4 * s.ulngPaletteWritten;
    // Masks lie inside a longer header and follow a 40-byte one.
    const uint32_t ulngMasks = s.ulngHeaderSize > 40 ? 0 : 4 * static_cast<uint32_t>(s.arrMasks.size());
    const uint32_t ulngHeaders = 14 + s.ulngHeaderSize + ulngMasks;
    const uint32_t ulngOffBits = s.ulngOffBitsOverride ? s.ulngOffBitsOverride : ulngHeaders + ulngPalette + s.ulngGap;
    const uint32_t ulngFileSize = ulngHeaders + ulngPalette + s.ulngGap + static_cast<uint32_t>(s.arrPixels.size());
    arrOut.push_back('B');
    arrOut.push_back('M');
    Put32(arrOut, ulngFileSize);
    Put32(arrOut, 0);
    Put32(arrOut, ulngOffBits);
    Put32(arrOut, s.ulngHeaderSize);
    Put32(arrOut, static_cast<uint32_t>(s.lngWidth));
    Put32(arrOut, static_cast<uint32_t>(s.lngHeight));
    Put16(arrOut, s.uintPlanes);
    Put16(arrOut, s.uintBits);
    Put32(arrOut, s.ulngCompression);
    Put32(arrOut, static_cast<uint32_t>(s.arrPixels.size()));
    Put32(arrOut, 2835);
    Put32(arrOut, 2835);
    Put32(arrOut, s.ulngClrUsed);
    Put32(arrOut, 0);
    // The rest of a longer header (V4/V5): masks first when given, zeros after.
    const size_t uintHeaderEnd = 14 + s.ulngHeaderSize;
    if (s.ulngHeaderSize > 40) {
        for (uint32_t ulngMask : s.arrMasks)
            Put32(arrOut, ulngMask);
        arrOut.resize(uintHeaderEnd, 0);
    } else {
        for (uint32_t ulngMask : s.arrMasks)
            Put32(arrOut, ulngMask);
    }
    for (uint32_t i = 0; i < s.ulngPaletteWritten; ++i) {
        arrOut.push_back(static_cast<uint8_t>(i));
        arrOut.push_back(static_cast<uint8_t>(2 * i));
        arrOut.push_back(static_cast<uint8_t>(3 * i));
        arrOut.push_back(0);
    }
    arrOut.resize(arrOut.size() + s.ulngGap, 0xEE);
    arrOut.insert(arrOut.end(), s.arrPixels.begin(), s.arrPixels.end());
    return arrOut;
}

// The 3 x 2 24-bit image of the golden tests. Bottom row (first in the
// file): red, green, blue; top row: white, black, grey (128).
inline BmpSpec Golden3x2()
{
    BmpSpec s;
    s.lngWidth = 3;
    s.lngHeight = 2;
    s.arrPixels = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,
                   255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0};
    return s;
}

inline bool WriteFile(const std::string& strPath, const std::vector<uint8_t>& arrBytes)
{
    FILE* ptrFile = std::fopen(strPath.c_str(), "wb");
    if (!ptrFile)
        return false;
    const bool blnOk = std::fwrite(arrBytes.data(), 1, arrBytes.size(), ptrFile) == arrBytes.size();
    std::fclose(ptrFile);
    return blnOk;
}

inline std::vector<uint8_t> ReadFile(const std::string& strPath)
{
    std::vector<uint8_t> arrBytes;
    FILE* ptrFile = std::fopen(strPath.c_str(), "rb");
    if (!ptrFile)
        return arrBytes;
    uint8_t arrChunk[4096];
    size_t uintRead;
    while ((uintRead = std::fread(arrChunk, 1, sizeof(arrChunk), ptrFile)) > 0)
        arrBytes.insert(arrBytes.end(), arrChunk, arrChunk + uintRead);
    std::fclose(ptrFile);
    return arrBytes;
}

} // namespace kvcoretest
