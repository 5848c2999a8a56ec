/*
 * Checks how KvPixmap reads BMP data, holds it and gives it back. Byte images built from a BmpSpec
 * by MakeBmp are loaded from a file or a memory block, and the tests then look at sizes, pixels
 * and saved bytes. In memory a picture has 32 bits a pixel whatever its source, while saving to a
 * file or block writes 24-bit rows. Malformed input must leave the pixmap without an image, so
 * many tests load a good picture first to show that the old one is gone. The rest covers flips,
 * colour conversion, copying and exchange with GDI bitmaps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "BmpBuilder.h"
#include "kvcore/KvPixmap.h"
#include "kvplatform/win32.h"
#include "kvtest/TempDir.h"

using KV::KvCore::KvPixmap;
using kvcoretest::BmpSpec;
using kvcoretest::Get32;
using kvcoretest::MakeBmp;

namespace {

// Pixel values here have red in the high byte, 0xRRGGBB. A GDI COLORREF has red in the low byte,
// so RGB() must not be used for these constants.
const DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0, kGrey = 0x808080;

// The block form of Load takes its length from the caller; passing the vector's own size keeps the
// two in step.
void LoadBlock(KvPixmap& objPixmap, const std::vector<uint8_t>& arrBytes)
{
    objPixmap.Load(arrBytes.data(), static_cast<unsigned long>(arrBytes.size()));
}

// An 8-bit image 4 x 1 with the indexes 0, 1, 15 and 200.
BmpSpec Indexed(uint32_t ulngClrUsed, uint32_t ulngWritten)
{
    BmpSpec s;
    s.lngWidth = 4;
    s.lngHeight = 1;
    s.uintBits = 8;
    // The colour count claimed in the header and the number of entries written are set apart, so a
    // test can make them disagree.
    s.ulngClrUsed = ulngClrUsed;
    s.ulngPaletteWritten = ulngWritten;
    // Four one-byte indexes fill a row to the four-byte boundary, so no padding is needed.
    s.arrPixels = {0, 1, 15, 200};
    return s;
}

// Must match the palette that MakeBmp writes. Red is 3i, green 2i and blue i, each cut to a byte:
// index 200 gives 600 & 255 = 88, 400 & 255 = 144 and 200, or 0x5890C8.
DWORD PaletteColour(uint32_t i)
{
    return ((3 * i & 0xFF) << 16) | ((2 * i & 0xFF) << 8) | (i & 0xFF);
}

} // namespace

TEST(PixmapTest, EmptyPixmap)
{
    KvPixmap objPixmap;
    EXPECT_FALSE(objPixmap.IsValid());
    EXPECT_EQ(objPixmap.GetPixel(0, 0), 0u);
    EXPECT_EQ(objPixmap.m_intColorMode, 0);
    // With no image the flips and conversions do nothing; in particular the colour mode must not
    // switch to 1 when no pixels were converted.
    objPixmap.FlipHorizontal();
    objPixmap.ConvertToHSV();
    EXPECT_EQ(objPixmap.m_intColorMode, 0);
}

TEST(PixmapTest, Golden24BitLoadAndSave)
{
    kvtest::TempDir objDir(true);
    ASSERT_TRUE(kvcoretest::WriteFile("in.bmp", MakeBmp(kvcoretest::Golden3x2())));
    KvPixmap objPixmap;
    objPixmap.Load(std::string("in.bmp"));
    ASSERT_TRUE(objPixmap.IsValid());
    EXPECT_EQ(objPixmap.GetWidth(), 3);
    EXPECT_EQ(objPixmap.GetHeight(), 2);
    // Three pixels of four bytes give a pitch of 12, and two rows give 24 bytes. With the 54
    // header bytes the file size is 78.
    EXPECT_EQ(objPixmap.GetPitch(), 12);
    EXPECT_EQ(objPixmap.GetSize(), 24u);
    EXPECT_EQ(objPixmap.GetBpp(), 32);
    EXPECT_EQ(objPixmap.GetInfo().biBitCount, 32);
    EXPECT_EQ(static_cast<DWORD>(objPixmap.GetFileInfo().bfOffBits), 54u);
    EXPECT_EQ(static_cast<DWORD>(objPixmap.GetFileInfo().bfSize), 78u);

    // y counts from the top.
    EXPECT_EQ(objPixmap.GetPixel(0, 0), kWhite);
    EXPECT_EQ(objPixmap.GetPixel(1, 0), kBlack);
    EXPECT_EQ(objPixmap.GetPixel(2, 0), kGrey);
    EXPECT_EQ(objPixmap.GetPixel(0, 1), kRed);
    EXPECT_EQ(objPixmap.GetPixel(1, 1), kGreen);
    EXPECT_EQ(objPixmap.GetPixel(2, 1), kBlue);
    // Coordinates outside the image are clamped to the nearest edge: (-5, 999) reads (0, 1) and
    // (999, -5) reads (2, 0).
    EXPECT_EQ(objPixmap.GetPixel(-5, 999), kRed);
    EXPECT_EQ(objPixmap.GetPixel(999, -5), kGrey);

    objPixmap.Save(std::string("out.bmp"));
    const std::vector<uint8_t> arrOut = kvcoretest::ReadFile("out.bmp");
    ASSERT_EQ(arrOut.size(), 78u);
    EXPECT_EQ(arrOut[0], 'B');
    EXPECT_EQ(arrOut[1], 'M');
    EXPECT_EQ(Get32(arrOut, 2), 78u);
    EXPECT_EQ(Get32(arrOut, 10), 54u);
    EXPECT_EQ(Get32(arrOut, 14), 40u);
    // The bit count lies at 14 + 14 = 28 and is 24 here, though the picture in memory has 32. The
    // size still agrees: 3 x 3 = 9 bytes a row, padded to 12.
    EXPECT_EQ(arrOut[28], 24);
    EXPECT_EQ(Get32(arrOut, 30), 0u);  // BI_RGB
    EXPECT_EQ(Get32(arrOut, 34), 24u); // image size
    EXPECT_EQ(Get32(arrOut, 46), 0u);  // colours used
    // The rows come back exactly, zero padding included.
    const std::vector<uint8_t> arrRows(arrOut.begin() + 54, arrOut.end());
    EXPECT_EQ(arrRows, kvcoretest::Golden3x2().arrPixels);

    // The pixmap is 32-bit again after saving, and a second save is identical.
    EXPECT_EQ(objPixmap.GetBpp(), 32);
    EXPECT_EQ(objPixmap.GetPitch(), 12);
    objPixmap.Save(std::string("again.bmp"));
    // A save that left the rows or headers in their 24-bit form would make this second file differ
    // from the first.
    EXPECT_EQ(kvcoretest::ReadFile("again.bmp"), arrOut);
}

TEST(PixmapTest, BlockFormsCarryTheirSize)
{
    const std::vector<uint8_t> arrBmp = MakeBmp(kvcoretest::Golden3x2());
    KvPixmap objPixmap;
    LoadBlock(objPixmap, arrBmp);
    ASSERT_TRUE(objPixmap.IsValid());

    // One byte short of the 78 needed. The save must refuse before writing anything, so the filler
    // has to survive whole.
    std::vector<uint8_t> arrSmall(77, 0xAB);
    objPixmap.Save(arrSmall.data(), static_cast<unsigned long>(arrSmall.size()));
    EXPECT_EQ(arrSmall, std::vector<uint8_t>(77, 0xAB));

    std::vector<uint8_t> arrBlock(78, 0xAB);
    objPixmap.Save(arrBlock.data(), static_cast<unsigned long>(arrBlock.size()));
    EXPECT_EQ(Get32(arrBlock, 2), 78u);
    EXPECT_EQ(std::vector<uint8_t>(arrBlock.begin() + 54, arrBlock.end()), kvcoretest::Golden3x2().arrPixels);
    EXPECT_EQ(objPixmap.GetBpp(), 32);

    KvPixmap objNull;
    // A null block with a length above zero must be turned away before the length is believed.
    objNull.Load(static_cast<const BYTE*>(nullptr), 100);
    EXPECT_FALSE(objNull.IsValid());
}

TEST(PixmapTest, EightBitPaletteLength)
{
    struct Case {
        uint32_t ulngClrUsed, ulngWritten;
        long lngEntries;
        DWORD ulngIndex200;
    } arrCases[] = {
        {0, 256, 256, PaletteColour(200)},
        {16, 16, 16, kBlack}, // index 200 lies beyond the palette: black
        {256, 256, 256, PaletteColour(200)},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.ulngClrUsed);
        KvPixmap objPixmap;
        LoadBlock(objPixmap, MakeBmp(Indexed(c.ulngClrUsed, c.ulngWritten)));
        ASSERT_TRUE(objPixmap.IsValid());
        EXPECT_EQ(objPixmap.GetPaletteEntries(), c.lngEntries);
        EXPECT_EQ(objPixmap.GetPixel(0, 0), PaletteColour(0));
        EXPECT_EQ(objPixmap.GetPixel(1, 0), PaletteColour(1));
        EXPECT_EQ(objPixmap.GetPixel(2, 0), PaletteColour(15));
        EXPECT_EQ(objPixmap.GetPixel(3, 0), c.ulngIndex200);
        // The pitch is that of the widened rows, 4 pixels x 4 bytes, not the 4 bytes a row takes
        // in the source.
        EXPECT_EQ(objPixmap.GetPitch(), 16);
    }
}

TEST(PixmapTest, SixteenBitWidening)
{
    BmpSpec s;
    s.lngWidth = 2;
    s.uintBits = 16;
    // 0x7FFF is white; 0x7C00 is full red.
    s.arrPixels = {0xFF, 0x7F, 0x00, 0x7C};
    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(s));
    ASSERT_TRUE(objPixmap.IsValid());
    // The words are stored low byte first, with five bits a channel. A full channel of 31 has to
    // widen to 255; shifting it up by three bits alone would give 248 and miss pure white.
    EXPECT_EQ(objPixmap.GetPixel(0, 0), kWhite);
    EXPECT_EQ(objPixmap.GetPixel(1, 0), kRed);
}

TEST(PixmapTest, FewerThanEightBitsGiveNoPixels)
{
    KvPixmap objPixmap;
    // Loads a good picture first, so that the checks at the end prove it was dropped and not
    // merely that nothing was loaded.
    LoadBlock(objPixmap, MakeBmp(kvcoretest::Golden3x2()));
    ASSERT_TRUE(objPixmap.IsValid());
    BmpSpec s;
    s.uintBits = 1;
    s.ulngPaletteWritten = 2;
    s.arrPixels = {0x80, 0, 0, 0};
    LoadBlock(objPixmap, MakeBmp(s));
    EXPECT_FALSE(objPixmap.IsValid());
    EXPECT_EQ(objPixmap.GetPixel(0, 0), 0u);
}

TEST(PixmapTest, LongerHeadersAndGapsHonourTheOffsets)
{
    // A V5 header (124 bytes) with standard 32-bit masks, then a gap before
    // the pixels.
    BmpSpec s;
    s.lngWidth = 2;
    s.uintBits = 32;
    s.ulngHeaderSize = 124;
    s.ulngCompression = BI_BITFIELDS;
    s.arrMasks = {0xFF0000, 0x00FF00, 0x0000FF};
    s.ulngGap = 10;
    s.arrPixels = {0x30, 0x20, 0x10, 0, 0x60, 0x50, 0x40, 0};
    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(s));
    ASSERT_TRUE(objPixmap.IsValid());
    // The bytes of a pixel are stored as blue, green, red and an unused one, so 0x30, 0x20, 0x10,
    // 0 reads as 0x102030.
    EXPECT_EQ(objPixmap.GetPixel(0, 0), 0x102030u);
    EXPECT_EQ(objPixmap.GetPixel(1, 0), 0x405060u);
    // The long header is not kept: the pixmap describes its picture with a plain 40-byte one.
    EXPECT_EQ(objPixmap.GetInfo().biSize, 40u);

    // A V4 header with a 24-bit image and a gap.
    BmpSpec v4 = kvcoretest::Golden3x2();
    v4.ulngHeaderSize = 108;
    // With this gap the rows start at 14 + 108 + 3 = 125, which is no multiple of four, so the
    // loader cannot count on aligned pixel data.
    v4.ulngGap = 3;
    KvPixmap objV4;
    LoadBlock(objV4, MakeBmp(v4));
    ASSERT_TRUE(objV4.IsValid());
    EXPECT_EQ(objV4.GetPixel(0, 1), kRed);
    EXPECT_EQ(objV4.GetPixel(2, 0), kGrey);

    // Saved, it is a plain 40-byte-header BI_RGB file.
    std::vector<uint8_t> arrOut(54 + 8);
    objPixmap.Save(arrOut.data(), static_cast<unsigned long>(arrOut.size()));
    EXPECT_EQ(Get32(arrOut, 10), 54u);
    EXPECT_EQ(Get32(arrOut, 14), 40u);
    EXPECT_EQ(Get32(arrOut, 30), 0u);
    EXPECT_EQ(Get32(arrOut, 34), 8u);
    EXPECT_EQ(std::vector<uint8_t>(arrOut.begin() + 54, arrOut.end()),
              (std::vector<uint8_t>{0x30, 0x20, 0x10, 0x60, 0x50, 0x40, 0, 0}));
    KvPixmap objBack;
    LoadBlock(objBack, arrOut);
    EXPECT_EQ(objBack.GetPixel(1, 0), 0x405060u);
}

TEST(PixmapTest, HostileHeadersAreRejected)
{
    struct Case {
        const char* szWhat;
        BmpSpec objSpec;
    };
    std::vector<Case> arrCases;
    // Starts from a sound 8-bit image and changes only what the case names, so a refusal can be
    // put down to that change. The spec is stored by value, independent of the local one.
    auto add = [&](const char* szWhat, auto fnChange) {
        BmpSpec s = Indexed(0, 256);
        fnChange(s);
        arrCases.push_back({szWhat, s});
    };
    add("palette length 1000", [](BmpSpec& s) { s.ulngClrUsed = 1000; });
    // The header still claims 256 entries through its 0, but only 10 are written.
    add("palette beyond the file", [](BmpSpec& s) { s.ulngPaletteWritten = 10; });
    add("negative width", [](BmpSpec& s) { s.lngWidth = -4; });
    add("zero width", [](BmpSpec& s) { s.lngWidth = 0; });
    add("negative height", [](BmpSpec& s) { s.lngHeight = -1; });
    add("huge width", [](BmpSpec& s) { s.lngWidth = 0x7FFFFFFF; });
    // 0x10000 x 0x10000 is exactly 2 to the power 32, which comes out as 0 in 32-bit arithmetic,
    // so a size test done that way would let it through.
    add("huge size", [](BmpSpec& s) {
        s.lngWidth = 0x10000;
        s.lngHeight = 0x10000;
    });
    // The pitch is 0x4000 x 4 = 0x10000. Times 0x10001 rows that is 0x100010000, which wraps to a
    // modest 0x10000 in 32 bits.
    add("pitch times height wraps 32 bits", [](BmpSpec& s) {
        s.uintBits = 32;
        s.ulngPaletteWritten = 0;
        s.lngWidth = 0x4000;
        s.lngHeight = 0x10001;
    });
    add("bit count 12", [](BmpSpec& s) { s.uintBits = 12; });
    add("bit count 64", [](BmpSpec& s) { s.uintBits = 64; });
    add("no planes", [](BmpSpec& s) { s.uintPlanes = 0; });
    add("header size 12", [](BmpSpec& s) { s.ulngHeaderSize = 12; });
    // Value 1 is BI_RLE8, whose rows are not plain arrays of indexes.
    add("run-length compression", [](BmpSpec& s) { s.ulngCompression = 1; });
    // Offset 20 points into the info header, which occupies bytes 14 to 53.
    add("pixels inside the headers", [](BmpSpec& s) { s.ulngOffBitsOverride = 20; });
    add("pixels beyond the file", [](BmpSpec& s) { s.ulngOffBitsOverride = 0x7FFFFFF0; });
    add("truncated pixel rows", [](BmpSpec& s) { s.arrPixels.resize(2); });
    // Four 16-bit pixels need 8 bytes, so the row is complete and the masks are the reason to
    // refuse: they describe 5-6-5 pixels, while the widening test above reads 16-bit rows as
    // 5-5-5.
    add("bit fields not matching rows", [](BmpSpec& s) {
        s.uintBits = 16;
        s.ulngPaletteWritten = 0;
        s.ulngCompression = BI_BITFIELDS;
        s.arrMasks = {0xF800, 0x07E0, 0x001F};
        s.arrPixels = {0, 0, 0, 0, 0, 0, 0, 0};
    });
    add("bit fields cut off", [](BmpSpec& s) {
        s.uintBits = 32;
        s.ulngPaletteWritten = 0;
        s.ulngCompression = BI_BITFIELDS;
        s.arrPixels.clear();
    });
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.szWhat);
        KvPixmap objPixmap;
        LoadBlock(objPixmap, kvcoretest::MakeBmp(kvcoretest::Golden3x2()));
        ASSERT_TRUE(objPixmap.IsValid());
        // Reuses the pixmap that holds a good picture; a failed load must leave width 0 and no
        // pixels, not the earlier image.
        LoadBlock(objPixmap, MakeBmp(c.objSpec));
        EXPECT_FALSE(objPixmap.IsValid());
        EXPECT_EQ(objPixmap.GetPixel(0, 0), 0u);
        EXPECT_EQ(objPixmap.GetWidth(), 0);
    }

    // A 124-byte header claimed by a file that ends inside it.
    std::vector<uint8_t> arrCut = MakeBmp(kvcoretest::Golden3x2());
    // Byte 14 is the low byte of the header size. The claimed header would end at 14 + 124 = 138,
    // but the data stops at 114.
    arrCut[14] = 124;
    arrCut.resize(14 + 100);
    KvPixmap objCut;
    LoadBlock(objCut, arrCut);
    EXPECT_FALSE(objCut.IsValid());

    // A header size field larger than the file.
    std::vector<uint8_t> arrBmp = MakeBmp(Indexed(0, 256));
    // Byte 16 is the third byte of the header size, so the claim becomes 0x10000 + 40 = 65576
    // bytes, well past the end of this small file.
    arrBmp[16] = 0x01;
    KvPixmap objPixmap;
    LoadBlock(objPixmap, arrBmp);
    EXPECT_FALSE(objPixmap.IsValid());
}

TEST(PixmapTest, EveryPrefixOfAFileIsSafe)
{
    for (const BmpSpec& s : {Indexed(16, 16), kvcoretest::Golden3x2()}) {
        const std::vector<uint8_t> arrBmp = MakeBmp(s);
        // Runs up to one byte less than the whole, so even a single missing pixel or padding byte
        // must make the load fail. At n = 0 the vector is empty and its data pointer may be null.
        for (size_t n = 0; n < arrBmp.size(); ++n) {
            // A copy of exactly n bytes, so that any read beyond shows.
            std::vector<uint8_t> arrPrefix(arrBmp.begin(), arrBmp.begin() + static_cast<long>(n));
            KvPixmap objPixmap;
            objPixmap.Load(arrPrefix.data(), static_cast<unsigned long>(n));
            EXPECT_FALSE(objPixmap.IsValid()) << n;
        }
        KvPixmap objWhole;
        LoadBlock(objWhole, arrBmp);
        // The complete file must load, otherwise the failures above could come from a bad image
        // instead of the cut.
        EXPECT_TRUE(objWhole.IsValid());
    }
}

TEST(PixmapTest, CorruptedFieldsNeverReadOutside)
{
    // Every header byte set to a few hostile values in turn.
    const std::vector<uint8_t> arrBmp = MakeBmp(Indexed(16, 16));
    // The range covers the 14 bytes of the file header and the 40 of the info header; palette and
    // pixels stay as they were.
    for (size_t uintAt = 0; uintAt < 54; ++uintAt) {
        for (uint8_t uchrValue : {uint8_t(0), uint8_t(1), uint8_t(0x7F), uint8_t(0x80), uint8_t(0xFF)}) {
            std::vector<uint8_t> arrCopy = arrBmp;
            arrCopy[uintAt] = uchrValue;
            KvPixmap objPixmap;
            LoadBlock(objPixmap, arrCopy);
            // Some changes are harmless, for example in a reserved field, so either outcome is
            // accepted. What counts is that an image which does load can be used throughout.
            if (objPixmap.IsValid()) {
                EXPECT_GT(objPixmap.GetWidth(), 0);
                // The value is dropped on purpose: reaching the last column is the test, and the
                // flips then move pixels across the whole image.
                objPixmap.GetPixel(objPixmap.GetWidth() - 1, 0);
                objPixmap.FlipVertical();
                objPixmap.FlipHorizontal();
            }
        }
    }
}

TEST(PixmapTest, MissingFileChangesNothing)
{
    kvtest::TempDir objDir(true);
    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(kvcoretest::Golden3x2()));
    // A file that cannot be opened, or an empty name, leaves the current picture in place.
    objPixmap.Load(std::string("no-such-file.bmp"));
    objPixmap.Load(std::string(""));
    EXPECT_TRUE(objPixmap.IsValid());
    EXPECT_EQ(objPixmap.GetPixel(0, 1), kRed);

    // A pixmap without pixels writes no file.
    KvPixmap objEmpty;
    objEmpty.Save(std::string("empty.bmp"));
    EXPECT_FALSE(objDir.exists("empty.bmp"));

    ASSERT_TRUE(kvcoretest::WriteFile("short.bmp", {'B', 'M', 0, 0}));
    // This file does open but ends inside its headers. Unlike the missing file, it empties the
    // pixmap.
    objPixmap.Load(std::string("short.bmp"));
    EXPECT_FALSE(objPixmap.IsValid());
}

// A directory opens for reading on Linux, so the load dropped the picture
// before its read failed.
TEST(PixmapTest, LoadingADirectoryKeepsThePicture)
{
    kvtest::TempDir objDir;
    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(kvcoretest::Golden3x2()));
    ASSERT_TRUE(objPixmap.IsValid());
    // Tries a directory with and without a trailing slash, and the root, since the spelling must
    // not matter.
    for (const std::string& strPath : {objDir.path(), objDir.path() + "/", std::string("/")}) {
        objPixmap.Load(strPath);
        EXPECT_TRUE(objPixmap.IsValid()) << strPath;
        EXPECT_EQ(objPixmap.GetPixel(0, 1), kRed) << strPath;
    }
    // A readable file that holds no image still empties it.
    std::ofstream(objDir.file("empty.bmp")).close();
    objPixmap.Load(objDir.file("empty.bmp"));
    EXPECT_FALSE(objPixmap.IsValid());
}

TEST(PixmapTest, FlipsAndPixelAccess)
{
    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(kvcoretest::Golden3x2()));
    objPixmap.FlipHorizontal();
    EXPECT_EQ(objPixmap.GetPixel(0, 1), kBlue);
    EXPECT_EQ(objPixmap.GetPixel(1, 1), kGreen);
    EXPECT_EQ(objPixmap.GetPixel(2, 1), kRed);
    objPixmap.FlipVertical();
    EXPECT_EQ(objPixmap.GetPixel(0, 0), kBlue);
    // White began at (0, 0); the horizontal flip moved it to (2, 0) and the vertical one to (2,
    // 1).
    EXPECT_EQ(objPixmap.GetPixel(2, 1), kWhite);
    objPixmap.SetPixel(1, 0, 0x123456);
    EXPECT_EQ(objPixmap.GetPixel(1, 0), 0x123456u);
    // Writing clamps as reading does, so (-3, 100) lands on (0, 1).
    objPixmap.SetPixel(-3, 100, 0xABCDEF);
    EXPECT_EQ(objPixmap.GetPixel(0, 1), 0xABCDEFu);
}

TEST(PixmapTest, ColourModel)
{
    // The arguments are x, then y, the reverse of atan2. The origin also differs: it gives half of
    // pi, where atan2 gives 0.
    EXPECT_FLOAT_EQ(KvPixmap::_ARGH(0, 0), 1.5707963f);
    EXPECT_FLOAT_EQ(KvPixmap::_ARGH(0, -2), -1.5707963f);
    EXPECT_FLOAT_EQ(KvPixmap::_ARGH(-1, 0), 3.1415925f);
    EXPECT_FLOAT_EQ(KvPixmap::_ARGH(1, 1), 0.78539819f);
    // In the third quadrant the angle of the ratio, pi / 4, has pi taken off, which keeps the
    // result between -pi and pi.
    EXPECT_FLOAT_EQ(KvPixmap::_ARGH(-1, -1), 0.78539819f - 3.1415925f);
    // The length of the vector: the square root of 1 + 4 + 4 is 3.
    EXPECT_FLOAT_EQ(KvPixmap::_MODH(1, 2, 2), 3);

    const DWORD ulngGrey = KvPixmap::_RGB2HSV(0x646464);
    // A grey has neither hue nor saturation, so the two bytes above the lowest must be zero.
    EXPECT_EQ((ulngGrey >> 16) & 0xFF, 0u);
    EXPECT_EQ((ulngGrey >> 8) & 0xFF, 0u);
    // Near-black pixels stay within their bytes.
    const DWORD ulngDark = KvPixmap::_RGB2HSV(0x010000);
    // A component above 255 would spill into the byte above it; for the highest one that would
    // show in these top bits.
    EXPECT_EQ(ulngDark >> 24, 0u);

    // A colour survives the round trip within a few levels.
    for (DWORD ulngColour : {0xC86432u, 0x3264C8u, 0x20A040u}) {
        const DWORD ulngBack = KvPixmap::_HSV2RGB(KvPixmap::_RGB2HSV(ulngColour));
        for (int intShift : {16, 8, 0}) {
            const int intWant = static_cast<int>((ulngColour >> intShift) & 0xFF);
            const int intGot = static_cast<int>((ulngBack >> intShift) & 0xFF);
            EXPECT_NEAR(intGot, intWant, 6) << std::hex << ulngColour << " channel " << intShift;
        }
    }

    KvPixmap objPixmap;
    LoadBlock(objPixmap, MakeBmp(kvcoretest::Golden3x2()));
    // The picture is already RGB, so this must change nothing. Running the inverse conversion on
    // it would spoil the red.
    objPixmap.ConvertToRGB();
    EXPECT_EQ(objPixmap.GetPixel(0, 1), kRed);
    objPixmap.ConvertToHSV();
    EXPECT_EQ(objPixmap.m_intColorMode, 1);
    const DWORD ulngHsvRed = objPixmap.GetPixel(0, 1);
    // The second call must see mode 1 and do nothing; converting HSV values once more would change
    // the pixel.
    objPixmap.ConvertToHSV();
    EXPECT_EQ(objPixmap.GetPixel(0, 1), ulngHsvRed);
    objPixmap.ConvertToRGB();
    EXPECT_EQ(objPixmap.m_intColorMode, 0);
}

TEST(PixmapTest, CopiesCarryNoImage)
{
    KvPixmap objSource;
    LoadBlock(objSource, MakeBmp(kvcoretest::Golden3x2()));
    KvPixmap objCopy(objSource);
    EXPECT_FALSE(objCopy.IsValid());
    KvPixmap objTarget;
    LoadBlock(objTarget, MakeBmp(Indexed(0, 256)));
    objTarget = objSource;
    // Assignment leaves the target's own picture alone: the width is still 4, not the source's 3.
    // Code that needs a second copy of an image must load it again.
    EXPECT_EQ(objTarget.GetWidth(), 4);
}

TEST(PixmapTest, ExchangeWithGdiBitmaps)
{
    // Top-down 32-bit rows: top row red, green; bottom row blue, white.
    const DWORD arrTopDown[4] = {kRed, kGreen, kBlue, kWhite};
    HBITMAP ptrBitmap = CreateBitmap(2, 2, 1, 32, arrTopDown);
    ASSERT_NE(ptrBitmap, nullptr);
    KvPixmap objPixmap;
    objPixmap.Load(ptrBitmap);
    ASSERT_TRUE(objPixmap.IsValid());
    // Only the three colour bytes are compared, as the fourth byte of a 32-bit GDI pixel carries
    // no colour.
    EXPECT_EQ(objPixmap.GetPixel(0, 0) & 0xFFFFFF, kRed);
    EXPECT_EQ(objPixmap.GetPixel(1, 0) & 0xFFFFFF, kGreen);
    EXPECT_EQ(objPixmap.GetPixel(0, 1) & 0xFFFFFF, kBlue);
    EXPECT_EQ(objPixmap.GetPixel(1, 1) & 0xFFFFFF, kWhite);
    // 19778 is 0x4D42, the letters B and M stored low byte first. The pixmap has to fill in the
    // file header itself, since a GDI bitmap has none.
    EXPECT_EQ(static_cast<DWORD>(objPixmap.GetFileInfo().bfType), 19778);
    EXPECT_EQ(objPixmap.GetInfo().biSize, 40u);
    // The pixmap is still read and saved after this, so it must hold its own copy of the rows.
    DeleteObject(ptrBitmap);

    // A null handle asks Save to create a bitmap, which then belongs to the caller and is deleted
    // below.
    HBITMAP ptrOut = nullptr;
    objPixmap.Save(ptrOut);
    ASSERT_NE(ptrOut, nullptr);
    DWORD arrBack[4] = {};
    EXPECT_EQ(GetBitmapBits(ptrOut, sizeof(arrBack), arrBack), static_cast<LONG>(sizeof(arrBack)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(arrBack[i] & 0xFFFFFF, arrTopDown[i]) << i;
    // An existing handle is left alone.
    HBITMAP ptrKept = ptrOut;
    // Replacing a handle that is already set would lose the caller's bitmap, so the save must
    // leave it unchanged.
    objPixmap.Save(ptrOut);
    EXPECT_EQ(ptrOut, ptrKept);
    DeleteObject(ptrOut);
    // The rows in memory are bottom-up again.
    EXPECT_EQ(objPixmap.GetPixel(0, 0) & 0xFFFFFF, kRed);
}
