#pragma once
// What the build-time picture generators share: a picture as a 24-bit BMP
// (BITMAPFILEHEADER, BITMAPINFOHEADER, bottom-up rows, BI_RGB, 2835 pixels
// per metre, i.e. 72 dpi), its file, and its bytes as a C++ array.

#include <cstdint>
#include <cstdio>
#include <vector>

namespace kvgen {

struct Rgb {
    uint8_t r, g, b;
};

inline void Put16(std::vector<uint8_t>& arrOut, unsigned intValue)
{
    arrOut.push_back(static_cast<uint8_t>(intValue));
    arrOut.push_back(static_cast<uint8_t>(intValue >> 8));
}

inline void Put32(std::vector<uint8_t>& arrOut, uint32_t intValue)
{
    Put16(arrOut, intValue & 0xFFFF);
    Put16(arrOut, intValue >> 16);
}

// The BMP of a picture whose pixel (x, y), y = 0 the top row, fnPixel gives
// as an Rgb.
template <class PixelFn>
std::vector<uint8_t> Bmp24(int intWidth, int intHeight, PixelFn&& fnPixel)
{
    const uint32_t intStride = (static_cast<uint32_t>(intWidth) * 3 + 3) & ~3u;
    const uint32_t intPixelBytes = intStride * static_cast<uint32_t>(intHeight);
    std::vector<uint8_t> arrOut;
    arrOut.reserve(54 + intPixelBytes);
    Put16(arrOut, 0x4D42);
    Put32(arrOut, 54 + intPixelBytes);
    Put32(arrOut, 0);
    Put32(arrOut, 54);
    Put32(arrOut, 40);
    Put32(arrOut, static_cast<uint32_t>(intWidth));
    Put32(arrOut, static_cast<uint32_t>(intHeight));
    Put16(arrOut, 1);
    Put16(arrOut, 24);
    Put32(arrOut, 0);
    Put32(arrOut, intPixelBytes);
    Put32(arrOut, 2835);
    Put32(arrOut, 2835);
    Put32(arrOut, 0);
    Put32(arrOut, 0);
    for (int y = intHeight - 1; y >= 0; --y) {
        for (int x = 0; x < intWidth; ++x) {
            const Rgb objPixel = fnPixel(x, y);
            // Stored blue, green, red.
            arrOut.insert(arrOut.end(), {objPixel.b, objPixel.g, objPixel.r});
        }
        arrOut.resize(arrOut.size() + intStride - static_cast<uint32_t>(intWidth) * 3, 0);
    }
    return arrOut;
}

// False, with the reason on standard error, when the file could not be
// written whole.
inline bool WriteBytes(const char* szPath, const std::vector<uint8_t>& arrBytes)
{
    FILE* ptrFile = std::fopen(szPath, "wb");
    const bool blnWritten = ptrFile && std::fwrite(arrBytes.data(), 1, arrBytes.size(), ptrFile) == arrBytes.size();
    if (!ptrFile || std::fclose(ptrFile) != 0 || !blnWritten) {
        std::perror(szPath);
        return false;
    }
    return true;
}

// "const unsigned char <name>[<size>] = { ... };", 24 bytes a line.
inline void PrintByteArray(FILE* ptrOut, const char* szName, const std::vector<uint8_t>& arrBytes)
{
    std::fprintf(ptrOut, "const unsigned char %s[%zu] = {", szName, arrBytes.size());
    for (size_t i = 0; i < arrBytes.size(); ++i)
        std::fprintf(ptrOut, "%s%u,", i % 24 == 0 ? "\n    " : "", arrBytes[i]);
    std::fprintf(ptrOut, "\n};\n");
}

} // namespace kvgen
