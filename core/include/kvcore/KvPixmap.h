#pragma once

#include <cstdint>
#include <string>

#include "kvcore/KvPixmapPoint.h"
#include "kvcore/KvPixmapQuad.h"
#include "kvcore/KvPixmapSize.h"
#include "kvcore/kvcore_export.h"
#include "kvplatform/gdi.h"

namespace KV {
namespace KvCore {

// Device-independent image in memory with 32-bit pixels (red * 65536 +
// green * 256 + blue, rows bottom-up as in a BMP file). Reads and writes
// BMP files and blocks, which are outside input: every header field is
// checked before it sizes a read, and a rejected image leaves the pixmap
// without pixels. Copies never carry the image.
class KVCORE_EXPORT KvPixmap {
public:
    KvPixmap();
    // The size is not used.
    KvPixmap(long lngWidth, long lngHeight);
    // An empty pixmap.
    KvPixmap(const KvPixmap& objSrc);
    // Leaves the target unchanged.
    KvPixmap& operator=(const KvPixmap& objSrc);
    ~KvPixmap();

    // An empty name or a file that cannot be opened changes nothing.
    void Load(const std::string& strFileName);
    // A BMP image held in a block of that many bytes; null changes nothing.
    void Load(const BYTE* ptrBlock, unsigned long ulngBlockSize);
    // The pixels of a GDI bitmap of 16, 24 or 32 bits; null changes nothing.
    void Load(HBITMAP ptrBitmap);

    // Writes a 24-bit BMP: a 40-byte information header, BI_RGB, no palette,
    // zero row padding. A pixmap without pixels writes nothing.
    void Save(const std::string& strFileName);
    // The same into a block, which must hold 54 bytes plus the 24-bit rows;
    // a smaller block receives nothing.
    void Save(BYTE* ptrBlock, unsigned long ulngBlockSize);
    // Creates a GDI bitmap owned by the caller, only when the pixmap has
    // pixels and the handle is null.
    void Save(HBITMAP& ptrBitmap);

    // (0, 0) is the top-left pixel; coordinates are clamped into the image.
    // Nothing (0) without pixels.
    DWORD GetPixel(long lngX, long lngY) const;
    void SetPixel(long lngX, long lngY, DWORD ulngValue);

    void FlipHorizontal();
    void FlipVertical();
    void ConvertToHSV();
    void ConvertToRGB();
    void ConvertTo32Bpp();
    void ConvertTo24Bpp();

    long GetBpp() const;
    BYTE* GetData() const;
    BITMAPFILEHEADER GetFileInfo() const;
    BITMAPINFOHEADER GetInfo() const;
    long GetWidth() const;
    long GetHeight() const;
    RGBQUAD* GetPalette();
    long GetPaletteEntries() const;
    long GetPitch() const;
    unsigned long GetSize() const;
    bool IsValid() const;

    // Colour model of the pixel words: hue, saturation, value in the places
    // of red, green, blue.
    static DWORD _RGB2HSV(DWORD ulngPixel);
    static DWORD _HSV2RGB(DWORD ulngPixel);
    // Angle of the point (a, b) in single precision.
    static float _ARGH(float sngA, float sngB);
    static float _MODH(float sngA, float sngB, float sngC);

    HBITMAP m_ptrBitmap;
    BITMAPFILEHEADER m_objFileHeader;
    BITMAPINFOHEADER m_objInfoHeader;
    long m_lngPaletteEntries;
    RGBQUAD m_arrPalette[256];
    long m_lngPitch;
    long m_lngBytesPerPixel;
    unsigned long m_ulngSize;
    BYTE* m_ptrData;
    int m_intColorMode;

private:
    void Clear();
    bool ReadImage(const BYTE* ptrBlock, uint64_t ulngBlockSize);
    bool ReplaceData(uint64_t ulngSize);
    DWORD SourcePixel(long lngRow, long lngCol) const;
    bool Has32BitPixels() const;
    void MakeSaveHeaders(BITMAPFILEHEADER& objFile, BITMAPINFOHEADER& objInfo) const;
};

} // namespace KvCore
} // namespace KV
