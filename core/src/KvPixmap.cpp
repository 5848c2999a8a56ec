/*
 * Keeps one picture in memory as 32-bit pixels in bottom-up rows, the usual row order of a BMP
 * file. The Load overloads take a BMP file, a BMP block in memory or a GDI bitmap, check it and
 * widen its pixels through ConvertTo32Bpp. Saving to a file or block switches the picture to 24
 * bits for the write and then back. The methods share m_ptrData, the pitch, the bytes per pixel
 * and the two headers, which have to change together. m_intColorMode tells whether the pixels hold
 * RGB (0) or HSV (1).
 */
#include "kvcore/KvPixmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "KvFilePath.h"

namespace KV {
namespace KvCore {

namespace {

const WORD kBmpType = 0x4D42; // "BM"
const uint64_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
const uint64_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
// The two headers take 14 + 40 = 54 bytes, which is also where the pixels of a saved image begin.
const uint64_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// Pixel blocks are sized by 32-bit values: pitch and size must fit.
const uint64_t kMaxBlockSize = INT32_MAX;
const uint64_t kMaskSize = 3 * sizeof(DWORD);

uint64_t RowPitch(uint64_t ulngBytesPerPixel, uint64_t ulngWidth)
{
    // Rounds a row up to a multiple of 4 bytes, as BMP requires: 5 pixels of 3 bytes are 15, and
    // (15 + 3) & ~3 gives 16.
    return (ulngBytesPerPixel * ulngWidth + 3) & ~uint64_t(3);
}

DWORD ReadWord(const BYTE* ptrBytes)
{
    DWORD ulngValue;
    // Copying the bytes avoids a misaligned access, since the masks in a caller's block may start
    // at any address.
    std::memcpy(&ulngValue, ptrBytes, sizeof(ulngValue));
    return ulngValue;
}

void WriteWord(BYTE* ptrBytes, DWORD ulngValue)
{
    std::memcpy(ptrBytes, &ulngValue, sizeof(ulngValue));
}

DWORD PackRGB(DWORD ulngRed, DWORD ulngGreen, DWORD ulngBlue)
{
    return (ulngRed << 16) | (ulngGreen << 8) | ulngBlue;
}

// 5-bit channel to 8 bits, so that 31 becomes 255.
DWORD Widen5(DWORD ulngValue)
{
    // The top bits are repeated at the bottom to fill the range: 16 becomes 128 | 4 = 132, and 31
    // becomes 248 | 7 = 255.
    return (ulngValue << 3) | (ulngValue >> 2);
}

// Truncation toward zero into 0..255.
DWORD ClampByte(float sngValue)
{
    // Written as a negated comparison so that NaN also ends up as 0 instead of reaching the cast.
    if (!(sngValue > 0))
        return 0;
    if (sngValue >= 255)
        return 255;
    return static_cast<DWORD>(sngValue);
}

// Truncation toward zero cut to its low 8 bits.
DWORD CutByte(float sngValue)
{
    if (std::isnan(sngValue))
        return 0;
    // The largest float below 2^31. Limiting to it keeps the cast to int32_t defined. Unlike
    // ClampByte, values outside a byte wrap: 256.7 gives 0 and -1.5 gives 255.
    const float sngLimit = 2147483520.0f;
    const float sngClamped = std::max(-sngLimit, std::min(sngValue, sngLimit));
    return static_cast<DWORD>(static_cast<int32_t>(sngClamped)) & 0xFFu;
}

BYTE* NewZeroedBlock(uint64_t ulngSize)
{
    if (ulngSize == 0 || ulngSize > kMaxBlockSize)
        return nullptr;
    // The trailing parentheses zero the block, and nothrow turns a failed allocation into the same
    // nullptr that a refused size gives.
    return new (std::nothrow) BYTE[ulngSize]();
}

// Compression the reader decodes: uncompressed rows, or bit fields that
// describe exactly the uncompressed layout of 16- and 32-bit pixels.
bool IsReadableLayout(const BYTE* ptrBlock, uint64_t ulngBlockSize, const BITMAPINFOHEADER& objInfo)
{
    if (objInfo.biCompression == BI_RGB)
        return true;
    // Bit fields are accepted only for the two depths whose masks can be compared below.
    if (objInfo.biCompression != BI_BITFIELDS || (objInfo.biBitCount != 16 && objInfo.biBitCount != 32))
        return false;
    // The masks follow a 40-byte header and are part of every longer one.
    if (kHeadersSize + kMaskSize > ulngBlockSize)
        return false;
    const BYTE* ptrMasks = ptrBlock + kHeadersSize;
    // Five bits per channel at shifts 10, 5 and 0, matching how SourcePixel takes a 16-bit pixel
    // apart. A file with a 6-bit green channel is therefore refused.
    const DWORD arrExpect16[3] = {0x7C00, 0x03E0, 0x001F};
    const DWORD arrExpect32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    const DWORD* ptrExpect = objInfo.biBitCount == 16 ? arrExpect16 : arrExpect32;
    for (int i = 0; i < 3; ++i) {
        if (ReadWord(ptrMasks + 4 * i) != ptrExpect[i])
            return false;
    }
    return true;
}

} // namespace

KvPixmap::KvPixmap() : m_ptrBitmap(nullptr), m_ptrData(nullptr)
{
    // Clear frees m_ptrData, so the pointer has to be null before this call.
    Clear();
}

// Both arguments are ignored: the pixmap starts empty and gets its size from a later Load.
KvPixmap::KvPixmap(long, long) : KvPixmap() {}

// Pixels are not copied. The new object starts empty, so each pixel block keeps a single owner to
// delete it.
KvPixmap::KvPixmap(const KvPixmap&) : KvPixmap() {}

KvPixmap& KvPixmap::operator=(const KvPixmap&)
{
    // Assignment leaves the target with the picture it already holds.
    return *this;
}

KvPixmap::~KvPixmap()
{
    if (m_ptrBitmap)
        DeleteObject(m_ptrBitmap);
    delete[] m_ptrData;
}

// Returns to the empty state, in which IsValid is false and width and height are 0. The colour
// mode goes back to RGB, so the next picture is not taken for HSV data. m_ptrBitmap is left alone.
void KvPixmap::Clear()
{
    delete[] m_ptrData;
    m_ptrData = nullptr;
    std::memset(&m_objFileHeader, 0, sizeof(m_objFileHeader));
    std::memset(&m_objInfoHeader, 0, sizeof(m_objInfoHeader));
    std::memset(m_arrPalette, 0, sizeof(m_arrPalette));
    m_lngPaletteEntries = 0;
    m_lngPitch = 0;
    m_lngBytesPerPixel = 0;
    m_ulngSize = 0;
    m_intColorMode = 0;
}

void KvPixmap::Load(const std::string& strFileName)
{
    // A directory is no file to open, as on Windows.
    if (strFileName.empty() || IsDirectoryPath(strFileName))
        return;
    FILE* ptrFile = std::fopen(strFileName.c_str(), "rb");
    if (!ptrFile)
        return;
    std::vector<BYTE> arrBytes;
    // -1: the bytes could not be read, 0: no image worth reading, 1: read.
    int intRead = -1;
    if (std::fseek(ptrFile, 0, SEEK_END) == 0) {
        const long lngFileSize = std::ftell(ptrFile);
        // Nothing larger than the biggest readable image is worth reading.
        const bool blnWorthReading = lngFileSize > 0 && static_cast<uint64_t>(lngFileSize) <= kMaxBlockSize + (1u << 16);
        if (lngFileSize >= 0 && !blnWorthReading) {
            // An empty or oversized file counts as a file without an image, so the picture held
            // before is cleared.
            intRead = 0;
        } else if (blnWorthReading && std::fseek(ptrFile, 0, SEEK_SET) == 0) {
            arrBytes.resize(static_cast<size_t>(lngFileSize));
            if (std::fread(arrBytes.data(), 1, arrBytes.size(), ptrFile) == arrBytes.size())
                intRead = 1;
        }
    }
    std::fclose(ptrFile);
    // A read that failed leaves the picture held before.
    if (intRead < 0)
        return;
    Clear();
    if (intRead > 0)
        ReadImage(arrBytes.data(), arrBytes.size());
}

void KvPixmap::Load(const BYTE* ptrBlock, unsigned long ulngBlockSize)
{
    if (!ptrBlock)
        return;
    Clear();
    // The old picture is already gone here, so a block that ReadImage refuses leaves the pixmap
    // empty. Only a null block keeps the old picture.
    ReadImage(ptrBlock, ulngBlockSize);
}

// Expects a cleared pixmap, because m_ptrData is overwritten without being freed. The checks work
// on local copies of the headers, and members change only once the whole layout has been accepted
// and the block allocated.
bool KvPixmap::ReadImage(const BYTE* ptrBlock, uint64_t ulngBlockSize)
{
    if (ulngBlockSize < kHeadersSize)
        return false;
    BITMAPFILEHEADER objFile;
    BITMAPINFOHEADER objInfo;
    std::memcpy(&objFile, ptrBlock, kFileHeaderSize);
    std::memcpy(&objInfo, ptrBlock + kFileHeaderSize, kInfoHeaderSize);

    const WORD uintBits = objInfo.biBitCount;
    // The size test above guarantees at least 54 bytes, so subtracting the file header size cannot
    // wrap around.
    if (objFile.bfType != kBmpType || objInfo.biSize < kInfoHeaderSize || objInfo.biSize > ulngBlockSize - kFileHeaderSize ||
        objInfo.biPlanes != 1 || objInfo.biWidth <= 0 || objInfo.biHeight <= 0)
        return false;
    // Top-down images (negative height) and fewer than 8 bits give no pixels.
    if (uintBits != 8 && uintBits != 16 && uintBits != 24 && uintBits != 32)
        return false;
    if (!IsReadableLayout(ptrBlock, ulngBlockSize, objInfo))
        return false;

    const uint64_t ulngBytesPerPixel = uintBits / 8;
    const uint64_t ulngWidth = static_cast<uint64_t>(objInfo.biWidth);
    const uint64_t ulngHeight = static_cast<uint64_t>(objInfo.biHeight);
    const uint64_t ulngPitch = RowPitch(ulngBytesPerPixel, ulngWidth);
    // Cannot overflow 64 bits: the pitch stays below 2^33 and the height below 2^31.
    const uint64_t ulngImageSize = ulngPitch * ulngHeight;
    // Both the rows as read and as 32-bit pixels must be addressable.
    if (ulngImageSize > kMaxBlockSize || RowPitch(4, ulngWidth) * ulngHeight > kMaxBlockSize)
        return false;

    uint64_t ulngHeadersEnd = kFileHeaderSize + objInfo.biSize;
    // With a 40-byte header the three masks lie behind it and push the pixels back by 12 bytes;
    // longer headers already include them in biSize.
    if (objInfo.biCompression == BI_BITFIELDS && objInfo.biSize == kInfoHeaderSize)
        ulngHeadersEnd += kMaskSize;
    uint64_t ulngEntries = 0;
    if (uintBits == 8) {
        // A count of 0 stands for the full palette of 256 entries. Larger counts are refused,
        // since an 8-bit index cannot reach them.
        ulngEntries = objInfo.biClrUsed == 0 ? 256 : objInfo.biClrUsed;
        if (ulngEntries > 256)
            return false;
    }
    const uint64_t ulngPaletteEnd = ulngHeadersEnd + ulngEntries * sizeof(RGBQUAD);
    const uint64_t ulngPixelOffset = objFile.bfOffBits;
    // The order matters: the offset is known to lie within the block before it is subtracted. For
    // an 8-bit image with a 40-byte header and a full palette, pixels may start at 54 + 256 * 4 =
    // 1078 at the earliest.
    if (ulngPaletteEnd > ulngBlockSize || ulngPixelOffset < ulngPaletteEnd || ulngPixelOffset > ulngBlockSize ||
        ulngImageSize > ulngBlockSize - ulngPixelOffset)
        return false;

    BYTE* ptrData = NewZeroedBlock(ulngImageSize);
    if (!ptrData)
        return false;
    std::memcpy(ptrData, ptrBlock + ulngPixelOffset, ulngImageSize);
    // Entries beyond the palette length stay black.
    std::memcpy(m_arrPalette, ptrBlock + ulngHeadersEnd, ulngEntries * sizeof(RGBQUAD));
    m_lngPaletteEntries = static_cast<long>(ulngEntries);

    // In memory the image is plain rows behind a 40-byte header.
    objInfo.biSize = kInfoHeaderSize;
    objInfo.biCompression = BI_RGB;
    m_objFileHeader = objFile;
    m_objInfoHeader = objInfo;
    m_ptrData = ptrData;
    m_lngBytesPerPixel = static_cast<long>(ulngBytesPerPixel);
    m_lngPitch = static_cast<long>(ulngPitch);
    m_ulngSize = static_cast<unsigned long>(ulngImageSize);
    // Palette, pitch, pixel size and block size must be set by now, because the conversion reads
    // the source through them.
    ConvertTo32Bpp();
    // If the 32-bit block could not be allocated, the pixels are still in their source depth. An
    // empty pixmap is preferred to one that the 32-bit methods would refuse.
    if (!Has32BitPixels()) {
        Clear();
        return false;
    }
    return true;
}

void KvPixmap::Load(HBITMAP ptrBitmap)
{
    if (!ptrBitmap)
        return;
    Clear();
    BITMAP objBitmap;
    if (GetObjectA(ptrBitmap, sizeof(objBitmap), &objBitmap) == 0)
        return;
    const WORD uintBits = objBitmap.bmBitsPixel;
    // 8-bit bitmaps are refused because this path fills no palette, and SourcePixel would need
    // one.
    if ((uintBits != 16 && uintBits != 24 && uintBits != 32) || objBitmap.bmWidth <= 0 || objBitmap.bmHeight <= 0)
        return;
    const uint64_t ulngBytesPerPixel = uintBits / 8;
    const uint64_t ulngWidth = static_cast<uint64_t>(objBitmap.bmWidth);
    const uint64_t ulngHeight = static_cast<uint64_t>(objBitmap.bmHeight);
    // The row length comes from GDI and need not match RowPitch: three 24-bit pixels need 9 bytes,
    // which is 10 when rounded to a word but 12 by RowPitch. It only has to hold a full row.
    if (objBitmap.bmWidthBytes <= 0 || static_cast<uint64_t>(objBitmap.bmWidthBytes) < ulngBytesPerPixel * ulngWidth)
        return;
    const uint64_t ulngPitch = static_cast<uint64_t>(objBitmap.bmWidthBytes);
    const uint64_t ulngSize = ulngPitch * ulngHeight;
    if (ulngSize > kMaxBlockSize || RowPitch(4, ulngWidth) * ulngHeight > kMaxBlockSize)
        return;
    BYTE* ptrData = NewZeroedBlock(ulngSize);
    if (!ptrData)
        return;
    if (GetBitmapBits(ptrBitmap, static_cast<LONG>(ulngSize), ptrData) <= 0) {
        // The block does not belong to the pixmap yet, so it has to be freed here.
        delete[] ptrData;
        return;
    }
    m_ptrData = ptrData;
    m_lngBytesPerPixel = static_cast<long>(ulngBytesPerPixel);
    m_lngPitch = static_cast<long>(ulngPitch);
    m_ulngSize = static_cast<unsigned long>(ulngSize);
    // A bitmap handle brings no file headers, so they are built here. Width and height must be in
    // place before ConvertTo32Bpp, which takes them from the info header.
    m_objFileHeader.bfType = kBmpType;
    m_objFileHeader.bfSize = static_cast<DWORD>(ulngSize + kHeadersSize);
    m_objFileHeader.bfOffBits = static_cast<DWORD>(kHeadersSize);
    m_objInfoHeader.biSize = kInfoHeaderSize;
    m_objInfoHeader.biWidth = objBitmap.bmWidth;
    m_objInfoHeader.biHeight = objBitmap.bmHeight;
    m_objInfoHeader.biPlanes = 1;
    m_objInfoHeader.biBitCount = uintBits;
    ConvertTo32Bpp();
    if (!Has32BitPixels()) {
        Clear();
        return;
    }
    // GDI rows come top-down.
    FlipVertical();
}

// Describes the block as it is at the time of the call, so it has to run after ConvertTo24Bpp. A 3
// x 2 picture then has a pitch of 12, 24 bytes of pixels and a file size of 78. Fields not set
// here, such as width and height, come from the stored headers.
void KvPixmap::MakeSaveHeaders(BITMAPFILEHEADER& objFile, BITMAPINFOHEADER& objInfo) const
{
    objFile = m_objFileHeader;
    objFile.bfType = kBmpType;
    objFile.bfSize = static_cast<DWORD>(m_ulngSize + kHeadersSize);
    objFile.bfOffBits = static_cast<DWORD>(kHeadersSize);
    objInfo = m_objInfoHeader;
    objInfo.biSize = kInfoHeaderSize;
    objInfo.biPlanes = 1;
    objInfo.biBitCount = static_cast<WORD>(8 * m_lngBytesPerPixel);
    objInfo.biCompression = BI_RGB;
    objInfo.biSizeImage = static_cast<DWORD>(m_ulngSize);
    // A picture loaded with 8 bits may still carry its palette count, but no palette is written.
    objInfo.biClrUsed = 0;
    objInfo.biClrImportant = 0;
}

void KvPixmap::Save(const std::string& strFileName)
{
    if (strFileName.empty() || !IsValid())
        return;
    ConvertTo24Bpp();
    // If the conversion found no memory, the pixels still have 4 bytes each and the file is not
    // opened, so an existing file keeps its content.
    if (m_lngBytesPerPixel == 3) {
        if (FILE* ptrFile = std::fopen(strFileName.c_str(), "wb")) {
            BITMAPFILEHEADER objFile;
            BITMAPINFOHEADER objInfo;
            MakeSaveHeaders(objFile, objInfo);
            std::fwrite(&objFile, 1, kFileHeaderSize, ptrFile);
            std::fwrite(&objInfo, 1, kInfoHeaderSize, ptrFile);
            std::fwrite(m_ptrData, 1, m_ulngSize, ptrFile);
            std::fclose(ptrFile);
        }
    }
    // Back to the depth that the flips and colour conversions expect.
    ConvertTo32Bpp();
}

void KvPixmap::Save(BYTE* ptrBlock, unsigned long ulngBlockSize)
{
    if (!ptrBlock || !IsValid() || GetWidth() <= 0 || GetHeight() <= 0)
        return;
    // The size is worked out before anything is converted, so a block that is too small is left
    // untouched. A 3 x 2 picture needs 54 + 12 * 2 = 78 bytes.
    const uint64_t ulngNeeded = kHeadersSize + RowPitch(3, static_cast<uint64_t>(GetWidth())) * static_cast<uint64_t>(GetHeight());
    if (ulngBlockSize < ulngNeeded)
        return;
    ConvertTo24Bpp();
    if (m_lngBytesPerPixel == 3 && kHeadersSize + m_ulngSize <= ulngBlockSize) {
        BITMAPFILEHEADER objFile;
        BITMAPINFOHEADER objInfo;
        MakeSaveHeaders(objFile, objInfo);
        std::memcpy(ptrBlock, &objFile, kFileHeaderSize);
        std::memcpy(ptrBlock + kFileHeaderSize, &objInfo, kInfoHeaderSize);
        std::memcpy(ptrBlock + kHeadersSize, m_ptrData, m_ulngSize);
    }
    ConvertTo32Bpp();
}

void KvPixmap::Save(HBITMAP& ptrBitmap)
{
    // A handle that is already set is neither replaced nor freed; the caller has to pass a null
    // one.
    if (!IsValid() || ptrBitmap)
        return;
    // CreateBitmap expects top-down rows, so the picture is turned over for the call and turned
    // back afterwards. The new handle belongs to the caller, who has to delete it.
    FlipVertical();
    ptrBitmap = CreateBitmap(GetWidth(), GetHeight(), 1, static_cast<UINT>(GetBpp()), m_ptrData);
    FlipVertical();
}

// Guards the methods that walk the block in steps of 4 bytes: every row must be wide enough, and
// all rows must lie within the block.
bool KvPixmap::Has32BitPixels() const
{
    return m_ptrData && m_lngBytesPerPixel == 4 && GetWidth() > 0 && GetHeight() > 0 &&
           static_cast<uint64_t>(m_lngPitch) * static_cast<uint64_t>(GetHeight()) <= m_ulngSize &&
           static_cast<uint64_t>(m_lngPitch) >= 4 * static_cast<uint64_t>(GetWidth());
}

DWORD KvPixmap::GetPixel(long lngX, long lngY) const
{
    if (!IsValid() || GetWidth() <= 0 || GetHeight() <= 0)
        return 0;
    // Coordinates outside the picture are moved to the nearest edge: in a 4 x 3 picture, (-5, 9)
    // reads the pixel at (0, 2).
    const uint64_t ulngX = static_cast<uint64_t>(std::clamp<long>(lngX, 0, GetWidth() - 1));
    const uint64_t ulngY = static_cast<uint64_t>(std::clamp<long>(lngY, 0, GetHeight() - 1));
    // Callers count y from the top while rows are stored from the bottom, so y = 0 in a picture of
    // height 3 is row 2 in memory.
    const uint64_t ulngRow = static_cast<uint64_t>(GetHeight()) - ulngY - 1;
    // Rounding down to a multiple of 4 changes nothing for 32-bit pixels, whose offsets are
    // multiples of 4 already.
    const uint64_t ulngOffset = (ulngRow * static_cast<uint64_t>(m_lngPitch) + ulngX * static_cast<uint64_t>(m_lngBytesPerPixel)) & ~uint64_t(3);
    if (ulngOffset + 4 > m_ulngSize)
        return 0;
    return ReadWord(m_ptrData + ulngOffset);
}

// Uses the same addressing as GetPixel, so a position outside the picture overwrites an edge pixel
// instead of being ignored. The value is stored as given and has to match the current colour mode.
void KvPixmap::SetPixel(long lngX, long lngY, DWORD ulngValue)
{
    if (!IsValid() || GetWidth() <= 0 || GetHeight() <= 0)
        return;
    const uint64_t ulngX = static_cast<uint64_t>(std::clamp<long>(lngX, 0, GetWidth() - 1));
    const uint64_t ulngY = static_cast<uint64_t>(std::clamp<long>(lngY, 0, GetHeight() - 1));
    const uint64_t ulngRow = static_cast<uint64_t>(GetHeight()) - ulngY - 1;
    const uint64_t ulngOffset = (ulngRow * static_cast<uint64_t>(m_lngPitch) + ulngX * static_cast<uint64_t>(m_lngBytesPerPixel)) & ~uint64_t(3);
    if (ulngOffset + 4 > m_ulngSize)
        return;
    WriteWord(m_ptrData + ulngOffset, ulngValue);
}

void KvPixmap::FlipHorizontal()
{
    if (!Has32BitPixels())
        return;
    const long lngWidth = GetWidth();
    for (long i = 0; i < GetHeight(); ++i) {
        BYTE* ptrRow = m_ptrData + static_cast<uint64_t>(i) * static_cast<uint64_t>(m_lngPitch);
        // Stops at the middle: with a width of 5, pixels 0 and 4 and then 1 and 3 change places,
        // and pixel 2 stays.
        for (long j = 0; j < lngWidth / 2; ++j) {
            const DWORD ulngLeft = ReadWord(ptrRow + 4 * j);
            WriteWord(ptrRow + 4 * j, ReadWord(ptrRow + 4 * (lngWidth - 1 - j)));
            WriteWord(ptrRow + 4 * (lngWidth - 1 - j), ulngLeft);
        }
    }
}

// Swaps whole rows through a one-row buffer, so it works for any pixel depth.
void KvPixmap::FlipVertical()
{
    const long lngHeight = GetHeight();
    if (!IsValid() || lngHeight <= 0 || m_lngPitch <= 0 ||
        static_cast<uint64_t>(m_lngPitch) * static_cast<uint64_t>(lngHeight) > m_ulngSize)
        return;
    const size_t uintPitch = static_cast<size_t>(m_lngPitch);
    std::vector<BYTE> arrRow(uintPitch);
    for (long i = 0; i < lngHeight / 2; ++i) {
        BYTE* ptrTop = m_ptrData + static_cast<size_t>(i) * uintPitch;
        BYTE* ptrBottom = m_ptrData + static_cast<size_t>(lngHeight - 1 - i) * uintPitch;
        std::memcpy(arrRow.data(), ptrTop, uintPitch);
        std::memcpy(ptrTop, ptrBottom, uintPitch);
        std::memcpy(ptrBottom, arrRow.data(), uintPitch);
    }
}

void KvPixmap::ConvertToHSV()
{
    if (!Has32BitPixels() || m_intColorMode != 0)
        return;
    // Rows of 32-bit pixels have no padding after ConvertTo32Bpp, so the whole block can be walked
    // as one run of pixels.
    for (unsigned long i = 0; i + 4 <= m_ulngSize; i += 4)
        WriteWord(m_ptrData + i, _RGB2HSV(ReadWord(m_ptrData + i)));
    m_intColorMode = 1;
}

// Undoes ConvertToHSV only approximately, since each part was cut to a byte on the way. The mode
// check keeps RGB pixels from being converted as if they were HSV.
void KvPixmap::ConvertToRGB()
{
    if (!Has32BitPixels() || m_intColorMode != 1)
        return;
    for (unsigned long i = 0; i + 4 <= m_ulngSize; i += 4)
        WriteWord(m_ptrData + i, _HSV2RGB(ReadWord(m_ptrData + i)));
    m_intColorMode = 0;
}

// Reads a pixel of any supported depth as 0x00RRGGBB; 32-bit pixels pass through with their top
// byte. Rows count in memory order, so row 0 is the bottom one, unlike y in GetPixel.
DWORD KvPixmap::SourcePixel(long lngRow, long lngCol) const
{
    const uint64_t ulngBpp = static_cast<uint64_t>(m_lngBytesPerPixel);
    const uint64_t ulngOffset = static_cast<uint64_t>(lngRow) * static_cast<uint64_t>(m_lngPitch) + static_cast<uint64_t>(lngCol) * ulngBpp;
    if (ulngBpp == 0 || ulngOffset + ulngBpp > m_ulngSize)
        return 0;
    const BYTE* ptrPixel = m_ptrData + ulngOffset;
    switch (ulngBpp) {
    case 1: {
        const RGBQUAD& objEntry = m_arrPalette[ptrPixel[0]];
        return PackRGB(objEntry.rgbRed, objEntry.rgbGreen, objEntry.rgbBlue);
    }
    case 2: {
        // The low byte comes first and the top bit is ignored: 0x7C00 has 31 in the red field and
        // 0 elsewhere, which gives 0xFF0000.
        const DWORD ulngWord = static_cast<DWORD>(ptrPixel[0]) | (static_cast<DWORD>(ptrPixel[1]) << 8);
        return PackRGB(Widen5((ulngWord >> 10) & 31), Widen5((ulngWord >> 5) & 31), Widen5(ulngWord & 31));
    }
    case 3:
        return PackRGB(ptrPixel[2], ptrPixel[1], ptrPixel[0]);
    case 4:
        return ReadWord(ptrPixel);
    default:
        return 0;
    }
}

void KvPixmap::ConvertTo32Bpp()
{
    const long lngWidth = GetWidth();
    const long lngHeight = GetHeight();
    if (!IsValid() || lngWidth <= 0 || lngHeight <= 0)
        return;
    const uint64_t ulngPitch = RowPitch(4, static_cast<uint64_t>(lngWidth));
    const uint64_t ulngSize = ulngPitch * static_cast<uint64_t>(lngHeight);
    // A second block is needed because SourcePixel keeps reading the old one with its old pitch
    // and depth. The members change only after the loop, and a failed allocation leaves the
    // picture as it was.
    BYTE* ptrData = NewZeroedBlock(ulngSize);
    if (!ptrData)
        return;
    for (long i = 0; i < lngHeight; ++i) {
        for (long j = 0; j < lngWidth; ++j)
            WriteWord(ptrData + static_cast<uint64_t>(i) * ulngPitch + 4 * static_cast<uint64_t>(j), SourcePixel(i, j));
    }
    delete[] m_ptrData;
    m_ptrData = ptrData;
    m_lngPitch = static_cast<long>(ulngPitch);
    m_lngBytesPerPixel = 4;
    m_ulngSize = static_cast<unsigned long>(ulngSize);
    m_objFileHeader.bfSize = static_cast<DWORD>(ulngSize + kHeadersSize);
    m_objFileHeader.bfOffBits = static_cast<DWORD>(kHeadersSize);
    m_objInfoHeader.biBitCount = 32;
}

void KvPixmap::ConvertTo24Bpp()
{
    const long lngWidth = GetWidth();
    const long lngHeight = GetHeight();
    if (!IsValid() || lngWidth <= 0 || lngHeight <= 0)
        return;
    const uint64_t ulngPitch = RowPitch(3, static_cast<uint64_t>(lngWidth));
    const uint64_t ulngSize = ulngPitch * static_cast<uint64_t>(lngHeight);
    // Zeroed, so the row padding of saved files is always the same.
    BYTE* ptrData = NewZeroedBlock(ulngSize);
    if (!ptrData)
        return;
    for (long i = 0; i < lngHeight; ++i) {
        for (long j = 0; j < lngWidth; ++j) {
            // The top byte of a 32-bit pixel is dropped here and comes back as 0 when the picture
            // is widened again.
            const DWORD ulngPixel = SourcePixel(i, j);
            BYTE* ptrOut = ptrData + static_cast<uint64_t>(i) * ulngPitch + 3 * static_cast<uint64_t>(j);
            ptrOut[0] = static_cast<BYTE>(ulngPixel & 0xFF);
            ptrOut[1] = static_cast<BYTE>((ulngPixel >> 8) & 0xFF);
            ptrOut[2] = static_cast<BYTE>((ulngPixel >> 16) & 0xFF);
        }
    }
    delete[] m_ptrData;
    m_ptrData = ptrData;
    m_lngPitch = static_cast<long>(ulngPitch);
    m_lngBytesPerPixel = 3;
    m_ulngSize = static_cast<unsigned long>(ulngSize);
    m_objFileHeader.bfSize = static_cast<DWORD>(ulngSize + kHeadersSize);
    m_objFileHeader.bfOffBits = static_cast<DWORD>(kHeadersSize);
    m_objInfoHeader.biBitCount = 24;
}

long KvPixmap::GetBpp() const { return 8 * m_lngBytesPerPixel; }
// The pixmap keeps ownership. The pointer goes stale not just after Load but also after saving to
// a file or block, because both conversions replace the block.
BYTE* KvPixmap::GetData() const { return m_ptrData; }
BITMAPFILEHEADER KvPixmap::GetFileInfo() const { return m_objFileHeader; }
BITMAPINFOHEADER KvPixmap::GetInfo() const { return m_objInfoHeader; }
long KvPixmap::GetWidth() const { return m_objInfoHeader.biWidth; }
long KvPixmap::GetHeight() const { return m_objInfoHeader.biHeight; }
// Changing entries after loading does not recolour the picture, whose pixels were already resolved
// to 32 bits.
RGBQUAD* KvPixmap::GetPalette() { return m_arrPalette; }
long KvPixmap::GetPaletteEntries() const { return m_lngPaletteEntries; }
long KvPixmap::GetPitch() const { return m_lngPitch; }
unsigned long KvPixmap::GetSize() const { return m_ulngSize; }
bool KvPixmap::IsValid() const { return m_ptrData != nullptr; }

namespace {

const float kPi = 3.1415925f;
const float kHalfPi = 1.5707963f;

} // namespace

// Angle of the point (sngA, sngB) in radians, from -pi to pi, much like atan2(sngB, sngA). The
// quadrant is chosen by sign: (-1, 1) gives 3/4 pi and (-1, -1) gives -3/4 pi. For (0, 0) the
// result is pi/2.
float KvPixmap::_ARGH(float sngA, float sngB)
{
    if (sngA == 0)
        return sngB >= 0 ? kHalfPi : -kHalfPi;
    if (sngB == 0 && sngA < 0)
        return kPi;
    if (sngA > 0)
        return std::atan(sngB / sngA);
    if (sngB >= 0)
        return kPi - std::atan(-sngB / sngA);
    return std::atan(sngB / sngA) - kPi;
}

float KvPixmap::_MODH(float sngA, float sngB, float sngC)
{
    return std::sqrt(sngA * sngA + sngB * sngB + sngC * sngC);
}

// Splits a colour into its mean intensity and its distance and direction from the grey axis. Pure
// red has intensity 85, an angle of about -150 degrees that the offset moves to a hue of about 0,
// and full saturation.
DWORD KvPixmap::_RGB2HSV(DWORD ulngPixel)
{
    const int intR = static_cast<int>((ulngPixel >> 16) & 0xFF);
    const int intG = static_cast<int>((ulngPixel >> 8) & 0xFF);
    const int intB = static_cast<int>(ulngPixel & 0xFF);
    const float sngX = (intG - intR) / std::sqrt(2.0f);
    const float sngY = (2 * intB - intR - intG) / std::sqrt(6.0f);
    const float sngE = _ARGH(sngX, sngY);
    const int intI = (intR + intG + intB) / 3;
    const float sngC = _MODH(static_cast<float>(intR - intI), static_cast<float>(intG - intI), static_cast<float>(intB - intI));
    const float sngS = _ARGH(static_cast<float>(intI), sngC);
    // atan(sqrt(6)) is the angle of a pure primary: red deviates from its mean of 85 by 85 *
    // sqrt(6), so it comes out at 100 percent.
    const float sngSatPercent = sngS * 100 / std::atan(std::sqrt(6.0f));
    float sngHue = 0;
    // Grey has no direction, yet _ARGH(0, 0) would turn into a hue of 90 + 150 = 240 degrees, so
    // the hue stays 0.
    if (sngSatPercent != 0 && intI != 0) {
        sngHue = sngE * 57.295784f + 150;
        if (sngHue < 0)
            sngHue += 360;
        else if (sngHue >= 360)
            sngHue -= 360;
    }
    // Each part is clamped into its byte: near-black pixels reach a
    // saturation above 100 percent.
    return (ClampByte(sngHue * 255 / 360) << 16) | (ClampByte(sngSatPercent / 100 * 255) << 8) |
           ClampByte(intI / 2.55f / 100 * 255);
}

DWORD KvPixmap::_HSV2RGB(DWORD ulngPixel)
{
    const float sngH = static_cast<float>((ulngPixel >> 16) & 0xFF);
    const float sngS = static_cast<float>((ulngPixel >> 8) & 0xFF);
    const float sngV = static_cast<float>(ulngPixel & 0xFF);
    // Turns the saturation byte back into the ratio of chroma to intensity.
    const float t = std::tan(sngS / 255 * std::atan(std::sqrt(6.0f)));
    const float a = (sngH / 255 * 360 - 150) * kPi / 180;
    const float I = sngV / 255 * 100 * 2.55f;
    const float l = t * I * std::cos(a) / std::sqrt(2.0f);
    const float m = t * I * std::sin(a) / std::sqrt(6.0f);
    float r = I - l - m;
    float g = I + l - m;
    float b;
    // Out-of-range values are pulled back along the chroma direction.
    if (r < 0) {
        // Shrinks the chroma until red is exactly 0 while keeping the mean. With I = 100, l = 90
        // and m = 30, red would be -20; k = 100 / 120 turns the colour into 0, 150, 150.
        const float k = I / (l + m);
        b = 2 * m * k + I;
        g = (l - m) * k + I;
        r = 0;
    } else if (g < 0) {
        const float k = -I / (l - m);
        b = 2 * m * k + I;
        g = 0;
        r = I - (l + m) * k;
    } else {
        b = 2 * m + I;
        if (b < 0) {
            const float k = -I / (2 * m);
            b = 0;
            g = (l - m) * k + I;
            r = I - (l + m) * k;
        }
    }
    // The upper limit works the same way, starting again from I, l and m: with I = 200 and l + m =
    // -80, red would be 280, and k = 55 / 80 brings it to 255.
    if (r > 255) {
        const float k = (I - 255) / (l + m);
        b = 2 * m * k + I;
        g = (l - m) * k + I;
        r = 255;
    }
    if (g > 255) {
        const float k = (255 - I) / (l - m);
        b = 2 * m * k + I;
        g = 255;
        r = I - (l + m) * k;
    }
    if (b > 255) {
        const float k = (255 - I) / (2 * m);
        b = 255;
        g = (l - m) * k + I;
        r = I - (l + m) * k;
    }
    // Truncation absorbs small rounding errors, so -0.4 becomes 0 and 255.3 becomes 255. The top
    // byte of the result is 0.
    return (CutByte(r) << 16) | (CutByte(g) << 8) | CutByte(b);
}

} // namespace KvCore
} // namespace KV
