// Fonts and text: "Arial" served by Liberation Sans with Arial's metrics,
// extents as sums of hinted advances, DrawTextA measuring.

#include <climits>
#include <cstdint>
#include <cstring>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

HFONT Arial(int height) {
  return CreateFontA(height, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "Arial");
}

// A screen DC with a font selected for the test's life.
class TextTest : public ::testing::Test {
 protected:
  void Use(int height) {
    font = Arial(height);
    ASSERT_NE(font, nullptr);
    old = SelectObject(dc, font);
  }
  void TearDown() override {
    if (old) SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
  }
  SIZE Extent(const char* text) {
    SIZE size{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size));
    return size;
  }
  HDC dc = GetDC(nullptr);
  HFONT font = nullptr;
  HGDIOBJ old = nullptr;
};

TEST_F(TextTest, ArialResolvesToLiberationSans) {
  Use(20);
  // Without fonts-liberation2 fontconfig would pick another family and every
  // text metric of the framework would change: fail loudly.
  ASSERT_EQ(kvp::testing::FontFamily(font), "Liberation Sans")
      << "\"Arial\" must resolve to Liberation Sans (install fonts-liberation2); got "
      << kvp::testing::FontFile(font);
  EXPECT_NE(kvp::testing::FontFile(font).find("LiberationSans-Regular"), std::string::npos);
}

// Arial's design metrics: units per em 2048, winAscent 1854, winDescent 434,
// average width 904. A positive height is the cell, a negative one the em.
TEST_F(TextTest, MetricsAreArials) {
  struct Row {
    int height;
    LONG cell, ascent, descent, internalLeading, aveCharWidth;
  };
  for (Row row : {Row{20, 20, 16, 4, 2, 8}, Row{-18, 20, 16, 4, 2, 8}, Row{40, 40, 32, 8, 4, 16},
                  Row{12, 12, 10, 2, 1, 5}}) {
    HFONT f = Arial(row.height);
    HGDIOBJ previous = SelectObject(dc, f);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, row.cell) << row.height;
    EXPECT_EQ(tm.tmAscent, row.ascent) << row.height;
    EXPECT_EQ(tm.tmDescent, row.descent) << row.height;
    EXPECT_EQ(tm.tmInternalLeading, row.internalLeading) << row.height;
    EXPECT_EQ(tm.tmAveCharWidth, row.aveCharWidth) << row.height;
    EXPECT_EQ(tm.tmWeight, 400);
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
    SelectObject(dc, previous);
    DeleteObject(f);
  }
}

TEST_F(TextTest, ExtentIsTheSumOfTheCharactersAdvances) {
  Use(20);
  const char* text = "Hello, World!\n\t~";
  int sum = 0;
  for (const char* p = text; *p; ++p) {
    const char one[2] = {*p, 0};
    SIZE size = Extent(one);
    EXPECT_GT(size.cx, 0) << "control characters are glyphs too: " << int(*p);
    sum += size.cx;
  }
  EXPECT_EQ(Extent(text).cx, sum);
  EXPECT_EQ(Extent(text).cy, 20);
  EXPECT_EQ(Extent("").cx, 0);
  EXPECT_EQ(Extent("").cy, 20);
  EXPECT_LT(Extent("iiii").cx, Extent("WWWW").cx);
  SIZE size;
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "x", -1, &size));
}

TEST_F(TextTest, NarrowTextIsWindows1252) {
  Use(20);
  struct Row {
    const char* narrow;
    const wchar_t* wide;
  };
  for (Row row : {Row{"\x80", L"\u20AC"}, Row{"\x93x\x94", L"\u201Cx\u201D"}, Row{"\xe9t\xe9", L"\u00e9t\u00e9"},
                  Row{"ABC", L"ABC"}}) {
    SIZE a = Extent(row.narrow), w{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc, row.wide, static_cast<int>(wcslen(row.wide)), &w));
    EXPECT_EQ(a.cx, w.cx) << row.narrow;
  }
  // The euro sign is a real glyph, not the missing-glyph box of U+0080.
  SIZE box{};
  const wchar_t control[] = {0x80, 0};
  GetTextExtentPoint32W(dc, control, 1, &box);
  EXPECT_NE(Extent("\x80").cx, box.cx);
}

TEST_F(TextTest, DrawTextCalcRectMeasuresLines) {
  Use(20);
  struct Row {
    const char* text;
    UINT format;
    std::vector<const char*> lines;  // as measured
  };
  const std::vector<Row> rows = {
      {"ab\ncdef\n&x", DT_CALCRECT | DT_NOPREFIX, {"ab", "cdef", "&x"}},
      {"one line", DT_CALCRECT | DT_NOPREFIX, {"one line"}},
      {"a\r\nb\rc", DT_CALCRECT | DT_NOPREFIX, {"a", "b", "c"}},
      {"&Save && go", DT_CALCRECT, {"Save & go"}},
      {"ab\ncd", DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE, {"ab\ncd"}},
      {"tail\n", DT_CALCRECT | DT_NOPREFIX, {"tail", ""}},
  };
  for (const Row& row : rows) {
    RECT r{0, 0, 0, 0};
    const int height = DrawTextA(dc, row.text, -1, &r, row.format);
    LONG width = 0;
    for (const char* line : row.lines) width = std::max(width, Extent(line).cx);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, width) << row.text;
    EXPECT_EQ(r.bottom, 20 * static_cast<LONG>(row.lines.size())) << row.text;
    EXPECT_EQ(height, r.bottom) << row.text;
  }
  // Measuring draws nothing and the rectangle grows from where it starts.
  RECT moved{10, 20, 10, 20};
  DrawTextA(dc, "xy", 2, &moved, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(moved.right, 10 + Extent("xy").cx);
  EXPECT_EQ(moved.bottom, 40);
}

TEST(GdiText, DrawTextDrawsLinesAndTextOutKeepsThePosition) {
  Canvas canvas(120, 60);
  HFONT font = Arial(20);
  HGDIOBJ old = SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  MoveToEx(canvas.dc, 3, 4, nullptr);
  RECT r{0, 0, 120, 60};
  EXPECT_EQ(DrawTextA(canvas.dc, "I\nI", -1, &r, DT_NOPREFIX), 40);
  POINT position{};
  GetCurrentPositionEx(canvas.dc, &position);
  EXPECT_EQ(position.x, 3);
  EXPECT_EQ(position.y, 4);
  int first = 0, second = 0;
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) {
      first += canvas.At(x, y) == kBlack;
      second += canvas.At(x, y + 20) == kBlack;
    }
  EXPECT_GT(first, 0);
  EXPECT_EQ(first, second) << "the same glyph, one line height lower";
  // Right-aligned text ends at the rectangle's right edge.
  canvas.Fill(kWhite);
  RECT right{0, 0, 100, 20};
  DrawTextA(canvas.dc, "I", 1, &right, DT_RIGHT | DT_SINGLELINE);
  int rightmost = -1;
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 20; ++y)
      if (canvas.At(x, y) == kBlack) rightmost = x;
  EXPECT_GT(rightmost, 90);
  EXPECT_LT(rightmost, 100);
  SelectObject(canvas.dc, old);
  DeleteObject(font);
}

// Rectangles near the ends of the int range overflowed the measuring,
// centring and pen arithmetic (undefined behaviour; in practice text
// drawn far away or nowhere).
TEST(GdiText, RectanglesNearTheIntLimitsLayOutWithoutOverflow) {
  HFONT font = Arial(20);
  Canvas drawn(120, 60), expected(120, 60);
  HGDIOBJ oldDrawn = SelectObject(drawn.dc, font), oldExpected = SelectObject(expected.dc, font);
  SetBkMode(drawn.dc, TRANSPARENT);
  SetBkMode(expected.dc, TRANSPARENT);
  SIZE extent{};
  ASSERT_TRUE(GetTextExtentPoint32A(drawn.dc, "WIDE", 4, &extent));

  // Measuring from near the top clamps the grown edges.
  RECT measured{INT_MAX - 5, INT_MAX - 5, INT_MAX - 5, INT_MAX - 5};
  EXPECT_EQ(DrawTextA(drawn.dc, "WIDE\nWIDE", -1, &measured, DT_CALCRECT | DT_NOPREFIX), 40);
  EXPECT_EQ(measured.right, INT_MAX);
  EXPECT_EQ(measured.bottom, INT_MAX);

  // Centred across the whole range: the text straddles 0 as the 64-bit
  // arithmetic places it.
  const struct {
    RECT rect;
    UINT format;
    int64_t x, y;
  } rows[] = {
      {{INT_MIN, 0, INT_MAX, 20}, DT_CENTER | DT_SINGLELINE,
       int64_t{INT_MIN} + (int64_t{INT_MAX} - INT_MIN - extent.cx) / 2, 0},
      {{0, INT_MIN, 120, INT_MAX}, DT_VCENTER | DT_SINGLELINE, 0, int64_t{INT_MIN} + (int64_t{INT_MAX} - INT_MIN - 20) / 2},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
       int64_t{INT_MIN} + (int64_t{INT_MAX} - INT_MIN - extent.cx) / 2, int64_t{INT_MIN} + (int64_t{INT_MAX} - INT_MIN - 20) / 2},
  };
  for (const auto& row : rows) {
    drawn.Fill(kWhite);
    expected.Fill(kWhite);
    RECT r = row.rect;
    DrawTextA(drawn.dc, "WIDE", 4, &r, row.format | DT_NOPREFIX);
    ASSERT_TRUE(TextOutA(expected.dc, static_cast<int>(row.x), static_cast<int>(row.y), "WIDE", 4));
    EXPECT_GT(expected.Count(kBlack), 0) << row.x << "," << row.y;
    EXPECT_EQ(drawn.Bits(), expected.Bits()) << row.x << "," << row.y << "\n" << drawn.Picture();
  }
  // Aligned to an edge near the bottom of the range: far outside, nothing drawn.
  drawn.Fill(kWhite);
  RECT low{INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN + 3};
  DrawTextA(drawn.dc, "WIDE", 4, &low, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
  RECT high{INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX};
  DrawTextA(drawn.dc, "WIDE", 4, &high, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
  EXPECT_EQ(drawn.Count(kWhite), 120 * 60);

  // Advances that sum past the range: the first glyph stands where it should.
  drawn.Fill(kWhite);
  expected.Fill(kWhite);
  const INT dx[] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  ASSERT_TRUE(ExtTextOutA(drawn.dc, 2, 2, 0, nullptr, "WIDE", 4, dx));
  ASSERT_TRUE(TextOutA(expected.dc, 2, 2, "W", 1));
  EXPECT_GT(expected.Count(kBlack), 0);
  EXPECT_EQ(drawn.Bits(), expected.Bits()) << drawn.Picture();

  SelectObject(drawn.dc, oldDrawn);
  SelectObject(expected.dc, oldExpected);
  DeleteObject(font);
}

TEST(GdiText, FontsAreMadeOncePerFaceAndSize) {
  HFONT a = Arial(20), b = Arial(20);
  EXPECT_NE(a, b) << "each CreateFontA gives its own handle";
  EXPECT_EQ(kvp::testing::FontFile(a), kvp::testing::FontFile(b));
  EXPECT_TRUE(DeleteObject(a));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  TEXTMETRICA tm{};
  EXPECT_TRUE(GetTextMetricsA(dc, &tm)) << "deleting a sibling leaves the shared face alive";
  EXPECT_EQ(tm.tmHeight, 20);
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_EQ(Arial(-2147483647 - 1), nullptr) << "absurd heights are refused";
}

}  // namespace
