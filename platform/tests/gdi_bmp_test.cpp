// BMP files and bitmap resources through LoadImageA, and BMP headers that
// must be refused without reading past the data.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

#include "gdi_test_support.h"
#include "kvplatform/resources.h"
#include "kvtest/TempDir.h"

using namespace gditest;

namespace {

// Stores the low byte first, as BMP fields are laid out: 0x1234 becomes 34 12. Bits above the
// sixteenth are dropped, and the caller must leave room for two bytes at the offset.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
// Four bytes, low byte first. Negative numbers arrive converted to unsigned, so -4 is stored as FC
// FF FF FF.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP file: 40-byte header, an optional colour table (or three masks), and
// rows made by pixel(x, y) (y from the top): a palette index, or the raw
// pixel value for 16 and 32 bits, or 0xRRGGBB for 24 bits.
std::vector<uint8_t> MakeBmp(int width, int height, int bits, const std::vector<uint32_t>& table,
                             const std::function<uint32_t(int, int)>& pixel, bool topDown = false,
                             uint32_t compression = BI_RGB) {
  // Rows are padded to whole 32-bit units. Five pixels at 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 units, so 16 bytes for 15 bytes of colour.
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  const size_t tableBytes = table.size() * 4;
  // The 14-byte file header and the 40-byte info header make 54, and the table or masks follow
  // directly.
  const size_t offset = 54 + tableBytes;
  // The zero fill is needed, because the 1-bit and 4-bit cases below OR their pixels into the row.
  // It also clears the row padding.
  std::vector<uint8_t> b(offset + stride * height, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, 40);
  Put32(b, 18, width);
  // A negative height marks the rows as stored from the top down.
  Put32(b, 22, static_cast<uint32_t>(topDown ? -height : height));
  Put16(b, 26, 1);
  Put16(b, 28, bits);
  Put32(b, 30, compression);
  Put32(b, 34, static_cast<uint32_t>(stride * height));
  // With bit fields the table holds channel masks instead of colours, so the colour count stays 0.
  Put32(b, 46, compression == BI_BITFIELDS ? 0 : static_cast<uint32_t>(table.size()));
  // A palette entry of 0xRRGGBB ends up as the bytes blue, green, red, 0.
  for (size_t i = 0; i < table.size(); ++i) Put32(b, 54 + 4 * i, table[i]);
  for (int r = 0; r < height; ++r) {
    // Turns the stored row into the picture row. In a bottom-up file of height 3, stored row 0 is
    // picture row 2.
    const int y = topDown ? r : height - 1 - r;
    uint8_t* row = b.data() + offset + stride * r;
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixel(x, y);
      switch (bits) {
        // The leftmost pixel sits in the highest bit: x = 0 is bit 7 of byte 0, and x = 9 is bit 6
        // of byte 1.
        case 1: row[x / 8] |= static_cast<uint8_t>((v & 1) << (7 - x % 8)); break;
        // Even columns take the high half of the byte, odd columns the low half.
        case 4: row[x / 2] |= static_cast<uint8_t>((v & 0xF) << (x % 2 ? 0 : 4)); break;
        case 8: row[x] = static_cast<uint8_t>(v); break;
        case 16: row[2 * x] = v & 0xFF, row[2 * x + 1] = (v >> 8) & 0xFF; break;
        // The low byte goes first, so 0xRRGGBB is stored as blue, green, red.
        case 24: row[3 * x] = v & 0xFF, row[3 * x + 1] = (v >> 8) & 0xFF, row[3 * x + 2] = (v >> 16) & 0xFF; break;
        case 32: for (int i = 0; i < 4; ++i) row[4 * x + i] = (v >> (8 * i)) & 0xFF; break;
      }
    }
  }
  return b;
}

// 0xRRGGBB of a test picture: distinct per pixel.
uint32_t Colour(int x, int y) { return static_cast<uint32_t>((x * 40) << 16 | (y * 50) << 8 | (x + y) * 7); }

// Writes the bytes to a file and loads it by path. Repeated calls with one directory overwrite the
// same file. The caller owns the bitmap and gets null when the file is refused.
HBITMAP LoadBytes(const std::vector<uint8_t>& bytes, const kvtest::TempDir& dir) {
  const std::string path = dir.file("image.bmp");
  // The stream is a temporary, so the file is closed and complete before LoadImageA opens it.
  // Binary mode keeps the bytes unchanged.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

// Every pixel of a loaded bitmap against an expected picture.
void ExpectPicture(HBITMAP bitmap, int width, int height, const std::function<COLORREF(int, int)>& expected,
                   const char* what) {
  // A failed ASSERT leaves just this helper, so the calling test goes on with its next step.
  ASSERT_NE(bitmap, nullptr) << what;
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmWidth, width) << what;
  EXPECT_EQ(bm.bmHeight, height) << what;
  // Loaded bitmaps are expected at 32 bits, whatever the depth of the file.
  EXPECT_EQ(bm.bmBitsPixel, 32) << what;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) EXPECT_EQ(GetPixel(dc, x, y), expected(x, y)) << what << " at " << x << "," << y;
  // The old object goes back in first, so the bitmap is no longer selected when the DC goes and
  // the caller deletes it.
  SelectObject(dc, old);
  DeleteDC(dc);
}

// COLORREF keeps red in the low byte, the reverse of 0xRRGGBB, so 0x102030 becomes 0x00302010.
COLORREF FromRgb(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

TEST(GdiBmp, LoadsFilesOfEachFormat) {
  kvtest::TempDir dir;
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  // Runs through all five palette entries and shifts by two on each row, so swapped rows or
  // columns show up as wrong colours.
  auto index = [](int x, int y) { return static_cast<uint32_t>((x + 2 * y) % 5); };
  auto paletted = [&](int x, int y) { return FromRgb(palette[index(x, y)]); };
  struct Row {
    const char* what;
    std::vector<uint8_t> bytes;
    std::function<COLORREF(int, int)> expected;
  };
  // Several widths leave padding or partly used bytes: 9 pixels at 1 bit fill one byte and one bit
  // of the next. In the 5-5-5 row a full 5-bit channel must widen from 31 to 255. The bit-field
  // masks come in the order red, green, blue and put red at 0x0000FF00, so a loader assuming the
  // usual layout would get the colours wrong.
  const std::vector<Row> rows = {
      {"24-bit bottom-up", MakeBmp(3, 2, 24, {}, Colour), [](int x, int y) { return FromRgb(Colour(x, y)); }},
      {"24-bit top-down", MakeBmp(5, 3, 24, {}, Colour, true), [](int x, int y) { return FromRgb(Colour(x, y)); }},
      {"8-bit with a palette", MakeBmp(7, 3, 8, palette, index), paletted},
      {"4-bit", MakeBmp(5, 2, 4, palette, index), paletted},
      {"1-bit", MakeBmp(9, 2, 1, {0x102030, 0xF0E0D0}, [](int x, int y) { return uint32_t((x + y) & 1); }),
       [](int x, int y) { return (x + y) & 1 ? RGB(0xF0, 0xE0, 0xD0) : RGB(0x10, 0x20, 0x30); }},
      {"16-bit 5-5-5", MakeBmp(2, 1, 16, {}, [](int x, int) { return x ? 0x7C00u : 0x001Fu; }),
       [](int x, int) { return x ? kRed : kBlue; }},
      {"32-bit", MakeBmp(2, 2, 32, {}, Colour), [](int x, int y) { return FromRgb(Colour(x, y)); }},
      {"32-bit bit fields",
       MakeBmp(2, 1, 32, {0x0000FF00, 0x00FF0000, 0xFF000000}, [](int x, int) { return x ? 0xFF000000u : 0x0000FF00u; },
               false, BI_BITFIELDS),
       [](int x, int) { return x ? kBlue : kRed; }},
  };
  for (const Row& row : rows) {
    HBITMAP bitmap = LoadBytes(row.bytes, dir);
    // Starts zeroed, so the size is defined even if loading failed. ExpectPicture then stops at
    // the null bitmap.
    BITMAP bm{};
    GetObjectA(bitmap, sizeof(bm), &bm);
    ExpectPicture(bitmap, bm.bmWidth, bm.bmHeight, row.expected, row.what);
    DeleteObject(bitmap);
  }
}

TEST(GdiBmp, FilePathsWithBackslashesAndAnOpenFile) {
  kvtest::TempDir dir(true);
  std::system("mkdir -p sub");
  const std::vector<uint8_t> bytes = MakeBmp(3, 2, 24, {}, Colour);
  std::ofstream("sub/pic.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The framework opens the file itself first and keeps it open.
  FILE* held = std::fopen("sub/pic.bmp", "rb");
  ASSERT_NE(held, nullptr);
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, "sub\\pic.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ExpectPicture(bitmap, 3, 2, [](int x, int y) { return FromRgb(Colour(x, y)); }, "backslash path");
  DeleteObject(bitmap);
  std::fclose(held);
  // Cleared so that the code checked below must come from the failed load.
  SetLastError(0);
  EXPECT_EQ(LoadImageA(nullptr, "missing.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // The file exists and loads as a bitmap above, so the refusal here is due to the image type.
  EXPECT_EQ(LoadImageA(nullptr, "sub/pic.bmp", 1 /* IMAGE_ICON */, 0, 0, LR_LOADFROMFILE), nullptr);
}

// The colour dialog's palette: bitmap 10001 of "kvgui.dll", 234 x 220, 24 bits.
// Registered here as the widget library registers its own.
std::vector<uint8_t>& TestPalette() {
  // Static storage keeps the bytes in place after a test ends, since their address is handed to
  // the resource registry. Red falls by one per row and green equals the column, so a pixel's
  // colour tells its position.
  static std::vector<uint8_t> bytes = MakeBmp(234, 220, 24, {}, [](int x, int y) {
    return static_cast<uint32_t>((255 - y) << 16 | (x % 256) << 8 | 128);
  });
  return bytes;
}

TEST(GdiBmp, LoadsRegisteredResourcesOfANamedModule) {
  const std::vector<uint8_t>& palette = TestPalette();
  // Registration answers 1 when added, 0 when the module already has that name and -1 when the
  // arguments are refused.
  ASSERT_EQ(kvp::RegisterBitmapResource("kvgui.dll", 10001, palette.data(), palette.size()), 1);
  EXPECT_EQ(kvp::RegisterBitmapResource("kvgui.dll", 10001, palette.data(), palette.size()), 0) << "taken";
  EXPECT_EQ(kvp::RegisterBitmapResource(nullptr, 10001, palette.data(), palette.size()), -1);
  HMODULE module = GetModuleHandleA("kvgui.dll");
  ASSERT_NE(module, nullptr);
  // Module names are matched without regard to case and lead to the same handle.
  EXPECT_EQ(GetModuleHandleA("KVGUI.DLL"), module);
  HBITMAP bitmap =
      static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(10001), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmWidth, 234);
  EXPECT_EQ(bm.bmHeight, 220);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 10, 0), RGB(255, 10, 128));
  // Row 219 has red 255 - 219 = 36, which confirms that the last picture row was found and the
  // rows are the right way up.
  EXPECT_EQ(GetPixel(dc, 0, 219), RGB(36, 0, 128));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // Not in this module, nor in the program.
  EXPECT_EQ(LoadImageA(module, MAKEINTRESOURCEA(10002), IMAGE_BITMAP, 0, 0, 0), nullptr);
  // The id is registered under kvgui.dll, and a lookup with a null module must not find it there.
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(10001), IMAGE_BITMAP, 0, 0, 0), nullptr);
  // A packed DIB (no file header) under a string name in the program.
  static const std::vector<uint8_t> packed(TestPalette().begin() + 14, TestPalette().end());
  // Skipping the 14-byte file header leaves data that begins with the info header, so there is no
  // stored offset to the pixels.
  ASSERT_EQ(kvp::RegisterBitmapResource("", "Swatch", packed.data(), packed.size()), 1);
  // The resource was registered as "Swatch", so this also checks that string names ignore case.
  HBITMAP named = static_cast<HBITMAP>(LoadImageA(nullptr, "SWATCH", IMAGE_BITMAP, 0, 0, 0));
  EXPECT_NE(named, nullptr);
  DeleteObject(named);
}

// "#99999999999999999999" ended the program (an uncaught out_of_range) and
// "#4294967297" silently named the id 1.
TEST(GdiBmp, NumberNamesBeyond16BitsNameNoResource) {
  const std::vector<uint8_t>& palette = TestPalette();
  // Ids 1 and 65535 are both taken so that a number cut to 16 bits could hit a real bitmap.
  // "#4294967297" is 2^32 + 1 and 65537 is 2^16 + 1, and both would shrink to 1.
  ASSERT_EQ(kvp::RegisterBitmapResource("numbers.dll", 1, palette.data(), palette.size()), 1);
  ASSERT_EQ(kvp::RegisterBitmapResource("numbers.dll", 65535, palette.data(), palette.size()), 1);
  HMODULE module = GetModuleHandleA("numbers.dll");
  ASSERT_NE(module, nullptr);
  for (const char* name : {"#99999999999999999999", "#4294967297", "#65536", "#4294967296", "#000000000000065537"}) {
    // Reset for each name, so an error left by the one before cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0), nullptr) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << name;
    // Registering must refuse the same names with -1. A 0 would mean the number had been taken for
    // an existing id.
    EXPECT_EQ(kvp::RegisterBitmapResource("numbers.dll", name, palette.data(), palette.size()), -1) << name;
  }
  // Numbers within 16 bits still name the integer resources.
  for (const char* name : {"#1", "#0001", "#65535"}) {
    // Leading zeros do not change the value, so "#0001" is id 1.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0));
    EXPECT_NE(bitmap, nullptr) << name;
    DeleteObject(bitmap);
  }
  // The text "#65535" and the integer 65535 are one key, so the second registration finds it in
  // use.
  EXPECT_EQ(kvp::RegisterBitmapResource("numbers.dll", "#65535", palette.data(), palette.size()), 0) << "taken";
}

// One field at a time made hostile in an otherwise valid 8-bit file.
TEST(GdiBmp, RefusesHostileHeaders) {
  // The pixels start at 54 + 3 * 4 = 66 and take 4 rows of 4 bytes, 82 bytes in all. The rows
  // below rely on there being no spare data: a fifth row would need 86 bytes, and 32 bits per
  // pixel would need 130.
  const std::vector<uint8_t> good =
      MakeBmp(4, 4, 8, {0x000000, 0xFFFFFF, 0xFF0000}, [](int x, int y) { return uint32_t((x + y) % 3); });
  struct Row {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  // Each entry overwrites header fields at the offsets MakeBmp uses. 65536 x 65536 is 2^32, which
  // wraps to 0 in 32 bits, and INT_MIN has no positive counterpart when a top-down height is
  // negated.
  const std::vector<Row> rows = {
      {"not BM and no header size", [](std::vector<uint8_t>& b) { b[1] = 'X'; }},
      {"pixel offset past the end", [](std::vector<uint8_t>& b) { Put32(b, 10, 0xFFFFFFF0u); }},
      {"pixel offset inside the headers", [](std::vector<uint8_t>& b) { Put32(b, 10, 20); }},
      {"header size 0", [](std::vector<uint8_t>& b) { Put32(b, 14, 0); }},
      {"header size 39", [](std::vector<uint8_t>& b) { Put32(b, 14, 39); }},
      {"header size huge", [](std::vector<uint8_t>& b) { Put32(b, 14, 0xFFFFFFFFu); }},
      {"width 0", [](std::vector<uint8_t>& b) { Put32(b, 18, 0); }},
      {"negative width", [](std::vector<uint8_t>& b) { Put32(b, 18, static_cast<uint32_t>(-4)); }},
      {"width huge", [](std::vector<uint8_t>& b) { Put32(b, 18, 0x7FFFFFFF); }},
      {"height 0", [](std::vector<uint8_t>& b) { Put32(b, 22, 0); }},
      {"height INT_MIN", [](std::vector<uint8_t>& b) { Put32(b, 22, 0x80000000u); }},
      {"width x height overflows", [](std::vector<uint8_t>& b) { Put32(b, 18, 65536), Put32(b, 22, 65536); }},
      {"more rows than data", [](std::vector<uint8_t>& b) { Put32(b, 22, 5); }},
      {"planes 0", [](std::vector<uint8_t>& b) { Put16(b, 26, 0); }},
      {"planes 2", [](std::vector<uint8_t>& b) { Put16(b, 26, 2); }},
      {"bit count 0", [](std::vector<uint8_t>& b) { Put16(b, 28, 0); }},
      {"bit count 7", [](std::vector<uint8_t>& b) { Put16(b, 28, 7); }},
      {"bit count 64", [](std::vector<uint8_t>& b) { Put16(b, 28, 64); }},
      {"bit count 32 with too little data", [](std::vector<uint8_t>& b) { Put16(b, 28, 32); }},
      {"RLE8", [](std::vector<uint8_t>& b) { Put32(b, 30, 1); }},
      {"PNG inside", [](std::vector<uint8_t>& b) { Put32(b, 30, 5); }},
      {"bit fields on 8 bits", [](std::vector<uint8_t>& b) { Put32(b, 30, BI_BITFIELDS); }},
      {"257 colours for 8 bits", [](std::vector<uint8_t>& b) { Put32(b, 46, 257); }},
      {"colour count huge", [](std::vector<uint8_t>& b) { Put32(b, 46, 0xFFFFFFFFu); }},
      {"colour table past the end", [](std::vector<uint8_t>& b) { Put32(b, 46, 200); }},
  };
  kvtest::TempDir dir;
  // Without this control, a loader that refused everything would pass the whole table.
  HBITMAP control = LoadBytes(good, dir);
  ASSERT_NE(control, nullptr) << "the unspoilt file loads";
  DeleteObject(control);
  for (const Row& row : rows) {
    // A fresh copy for each row keeps one change from adding to the next.
    std::vector<uint8_t> bytes = good;
    row.spoil(bytes);
    HBITMAP bitmap = LoadBytes(bytes, dir);
    EXPECT_EQ(bitmap, nullptr) << row.what;
    DeleteObject(bitmap);
  }
  // Bit-field masks that are no channel.
  std::vector<uint8_t> fields =
      MakeBmp(1, 1, 32, {0xFFFFFFFFu, 0x00FF00, 0x0000FF}, [](int, int) { return 0u; }, false, BI_BITFIELDS);
  // The first mask covers all 32 bits and so overlaps the other two.
  EXPECT_EQ(LoadBytes(fields, dir), nullptr) << "a 32-bit wide mask";
  // Offset 54 is the first mask. 0x00F0F000 has two runs of four bits with four clear bits between
  // them, so it is not one continuous channel.
  Put32(fields, 54, 0x00F0F000);
  EXPECT_EQ(LoadBytes(fields, dir), nullptr) << "a mask with a gap";
}

// Every truncation of a valid file is refused, and deterministic garbage
// never reads past the data (the sanitizer build checks the reads).
TEST(GdiBmp, TruncatedAndScrambledFilesNeverOverrun) {
  // Five pixels by three rows give 54 + 3 * 16 = 102 bytes, so the loop below tries the lengths 0
  // to 101.
  const std::vector<uint8_t> good = MakeBmp(5, 3, 24, {}, Colour);
  EXPECT_EQ(kvp::RegisterBitmapResource("truncated", 1, nullptr, 0), -1);
  // The registry is given pointers into these vectors, so they are static. When the outer vector
  // grows, the inner ones are moved and keep their buffers, which leaves earlier pointers valid.
  static std::vector<std::vector<uint8_t>> keep;
  for (size_t size = 0; size < good.size(); ++size) {
    keep.emplace_back(good.begin(), good.begin() + size);
    // The id is the length plus one, because id 0 would turn into a null resource name.
    kvp::RegisterBitmapResource("truncated", static_cast<WORD>(size + 1), keep.back().data(), keep.back().size());
    EXPECT_EQ(LoadImageA(GetModuleHandleA("truncated"), MAKEINTRESOURCEA(size + 1), IMAGE_BITMAP, 0, 0, 0), nullptr)
        << size << " bytes";
  }
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps at 2^32, and the fixed seed gives the same sequence on every run.
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  static std::vector<std::vector<uint8_t>> scrambled;
  for (int round = 0; round < 300; ++round) {
    std::vector<uint8_t> bytes = good;
    // Changes land in the 54 header bytes, where sizes and offsets are kept. The shifts avoid the
    // lowest bits of this kind of generator, which repeat after short periods. Two of the four
    // writes may hit the same byte.
    for (int flips = 0; flips < 4; ++flips) bytes[(next() >> 8) % 54] = static_cast<uint8_t>(next() >> 16);
    scrambled.push_back(bytes);
    kvp::RegisterBitmapResource("scrambled", static_cast<WORD>(round + 1), scrambled.back().data(),
                                scrambled.back().size());
    // The result is not compared with anything, since some scrambled headers may still describe a
    // loadable picture. What counts is that loading returns without reading outside the data.
    HANDLE bitmap = LoadImageA(GetModuleHandleA("scrambled"), MAKEINTRESOURCEA(round + 1), IMAGE_BITMAP, 0, 0, 0);
    DeleteObject(bitmap);
  }
}

}  // namespace
