// Pixel rules of the drawing primitives: GDI's edges, its 1-px pens, brushes
// and hatches, text backgrounds and the viewport origin; small shapes drawn
// like the same shapes traced in place.

#include <cmath>
#include <functional>
#include <numbers>

#include "gdi/Raster.h"
#include "gdi_test_support.h"

using namespace gditest;

namespace {

// Coordinates are device pixels of the canvas, so a case that moves the viewport origin must give
// its probes with the origin added.
struct Probe {
  int x, y;
  COLORREF expected;
};

// The name appears in the failure message, draw receives a DC with the default tools already
// selected, and the probes are read once drawing is over.
struct PixelCase {
  const char* name;
  std::function<void(HDC)> draw;
  std::vector<Probe> probes;
};

// Draws with a 1-px red pen and a blue brush unless the case selects others.
void RunCases(const std::vector<PixelCase>& cases) {
  for (const PixelCase& c : cases) {
    // A new canvas per case keeps one case's pixels and DC state, such as a fill mode or an
    // origin, from reaching the next.
    Canvas canvas(160, 100);
    {
      // The tools live in a block of their own, so they are gone before the pixels are read.
      Tools tools(canvas.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
      c.draw(canvas.dc);
    }
    for (const Probe& p : c.probes)
      EXPECT_EQ(canvas.At(p.x, p.y), p.expected)
          << c.name << " at (" << p.x << ", " << p.y << ")\n" << canvas.Picture(p.x, p.y);
  }
}

std::vector<POINT> Star(int cx, int cy, int r) {
  std::vector<POINT> points;
  for (int k = 0; k < 5; ++k) {
    // Steps of 144 degrees, two fifths of a turn, join every second corner of a pentagon, so the
    // edges cross and enclose the centre twice. Since y grows downwards, -90 puts the first point
    // at the top: Star(50, 50, 40) starts at (50, 10) and goes on to (74, 82).
    const double a = (-90 + 144 * k) * std::numbers::pi / 180;
    points.push_back({static_cast<LONG>(std::lround(cx + r * std::cos(a))), static_cast<LONG>(std::lround(cy + r * std::sin(a)))});
  }
  return points;
}

TEST(GdiPixels, RectanglesAndFills) {
  RunCases({
      {"FillRect covers [l,r) x [t,b)",
       [](HDC dc) {
         HBRUSH green = CreateSolidBrush(kGreen);
         RECT r{10, 10, 20, 15};
         FillRect(dc, &r, green);
         DeleteObject(green);
       },
       {{10, 10, kGreen}, {19, 14, kGreen}, {20, 14, kWhite}, {19, 15, kWhite}, {9, 10, kWhite}, {10, 9, kWhite}}},
      {"the painter's small dot: FillRect (9,9)-(11,11) is 2 x 2 pixels",
       [](HDC dc) {
         RECT r{9, 9, 11, 11};
         FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       },
       {{9, 9, kBlack}, {10, 9, kBlack}, {9, 10, kBlack}, {10, 10, kBlack}, {11, 10, kWhite}, {10, 11, kWhite},
        {8, 9, kWhite}, {9, 8, kWhite}}},
      {"Rectangle outline on the inner edge pixels",
       [](HDC dc) { Rectangle(dc, 20, 30, 30, 36); },
       {{20, 30, kRed}, {29, 30, kRed}, {29, 35, kRed}, {20, 35, kRed}, {25, 30, kRed}, {20, 33, kRed},
        {21, 31, kBlue}, {28, 34, kBlue}, {30, 30, kWhite}, {20, 36, kWhite}, {19, 30, kWhite}, {20, 29, kWhite}}},
      {"Rectangle with reversed corners is normalised",
       [](HDC dc) { Rectangle(dc, 30, 36, 20, 30); },
       {{20, 30, kRed}, {29, 35, kRed}, {21, 31, kBlue}, {30, 36, kWhite}}},
      {"FillRect with an empty or inverted rectangle paints nothing",
       [](HDC dc) {
         // Rectangle puts reversed corners in order, but FillRect does not: (55, 65) lies within
         // the swapped box and has to stay white.
         RECT empty{40, 40, 40, 50}, inverted{60, 60, 50, 70};
         FillRect(dc, &empty, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         FillRect(dc, &inverted, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       },
       {{40, 40, kWhite}, {55, 65, kWhite}}},
      {"RoundRect rounds its corners and keeps straight edges",
       [](HDC dc) { RoundRect(dc, 10, 10, 40, 30, 10, 10); },
       {{10, 10, kWhite}, {39, 29, kWhite}, {25, 10, kRed}, {25, 29, kRed}, {10, 20, kRed}, {39, 20, kRed},
        {25, 20, kBlue}, {11, 11, kWhite}, {12, 11, kRed}, {11, 12, kRed}, {13, 13, kBlue}, {9, 20, kWhite}, {40, 20, kWhite}}},
  });
}

TEST(GdiPixels, Lines) {
  RunCases({
      {"LineTo leaves out its end pixel",
       [](HDC dc) {
         MoveToEx(dc, 10, 13, nullptr);
         LineTo(dc, 20, 13);
       },
       {{10, 13, kRed}, {19, 13, kRed}, {20, 13, kWhite}, {15, 12, kWhite}, {15, 14, kWhite}}},
      {"vertical LineTo, upwards",
       [](HDC dc) {
         // The pixel left out is the one the line runs to, here the top one at y = 10, and not the
         // lower or right-hand one.
         MoveToEx(dc, 5, 20, nullptr);
         LineTo(dc, 5, 10);
       },
       {{5, 20, kRed}, {5, 11, kRed}, {5, 10, kWhite}}},
      {"a frame drawn back to its start has all four corners",
       [](HDC dc) {
         // A LineTo starts where the one before it ended. The corner that one side leaves out is
         // thus the first pixel of the next side, and the last side ends on (50, 50), which the
         // first has already drawn.
         MoveToEx(dc, 50, 50, nullptr);
         LineTo(dc, 60, 50);
         LineTo(dc, 60, 60);
         LineTo(dc, 50, 60);
         LineTo(dc, 50, 50);
       },
       {{50, 50, kRed}, {60, 50, kRed}, {60, 60, kRed}, {50, 60, kRed}, {55, 55, kWhite}}},
      {"a 4-px pen is centred on the path",
       [](HDC dc) {
         // The stroke spans roughly y = 48 to 52. The probes take rows 49 to 51 inside it and rows
         // 46 and 54 clear of it, so they do not depend on how its edge rows are rounded.
         HPEN wide = CreatePen(PS_SOLID, 4, kGreen);
         HGDIOBJ old = SelectObject(dc, wide);
         MoveToEx(dc, 100, 50, nullptr);
         LineTo(dc, 140, 50);
         // The wide pen has to leave the DC before it is deleted, since DeleteObject refuses a
         // selected object.
         SelectObject(dc, old);
         DeleteObject(wide);
       },
       {{120, 49, kGreen}, {120, 50, kGreen}, {120, 51, kGreen}, {120, 46, kWhite}, {120, 54, kWhite}}},
  });
}

TEST(GdiPixels, ThinDiagonalIsOnePixelPerColumn) {
  Canvas canvas(60, 30);
  // Declared after the canvas and therefore destroyed before it, while the DC that the tools were
  // selected into still exists.
  Tools tools(canvas.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
  MoveToEx(canvas.dc, 30, 10, nullptr);
  LineTo(canvas.dc, 40, 15);
  // Bresenham: 10 pixels (the end left out), one per column, runs of two.
  EXPECT_EQ(canvas.Count(kRed), 10) << canvas.Picture();
  // Together with the total of 10, one red pixel in each of columns 30 to 39 leaves none anywhere
  // else.
  for (int x = 30; x < 40; ++x) {
    int inColumn = 0;
    for (int y = 0; y < 30; ++y) inColumn += canvas.At(x, y) == kRed;
    EXPECT_EQ(inColumn, 1) << "column " << x << "\n" << canvas.Picture();
  }
  EXPECT_EQ(canvas.At(30, 10), kRed);
  EXPECT_EQ(canvas.At(40, 15), kWhite);
}

TEST(GdiPixels, EllipsesPolygonsAndPies) {
  RunCases({
      {"Ellipse stays inside [l,r) x [t,b) and touches every side",
       [](HDC dc) { Ellipse(dc, 20, 50, 36, 60); },
       {{20, 54, kRed}, {35, 55, kRed}, {28, 50, kRed}, {27, 59, kRed}, {28, 55, kBlue}, {19, 55, kWhite},
        {36, 55, kWhite}, {28, 49, kWhite}, {28, 60, kWhite}, {20, 50, kWhite}, {35, 59, kWhite}}},
      {"Polygon fill excludes right and bottom edges",
       [](HDC dc) {
         // Without a pen the fill's own edge shows. The probes fit a fill that takes pixels by
         // their centres: through the middle of row 58 the sides lie at 86.8 and 89.2, which takes
         // in the centres 87.5 and 88.5. In row 59 they lie at 87.6 and 88.4 with no centre
         // between them, so (88, 59) stays white.
         SelectObject(dc, GetStockObject(NULL_PEN));
         POINT tri[] = {{80, 50}, {96, 50}, {88, 60}};
         Polygon(dc, tri, 3);
       },
       {{80, 50, kBlue}, {95, 50, kBlue}, {96, 50, kWhite}, {87, 58, kBlue}, {88, 58, kBlue}, {88, 59, kWhite},
        {79, 50, kWhite}, {88, 49, kWhite}}},
      {"Polygon outline includes every vertex",
       [](HDC dc) {
         // The same triangle with the red pen: the outline reaches (96, 50) and (88, 60), the
         // right and bottom vertices that the fill alone leaves out.
         POINT tri[] = {{80, 50}, {96, 50}, {88, 60}};
         Polygon(dc, tri, 3);
       },
       {{80, 50, kRed}, {96, 50, kRed}, {88, 60, kRed}, {88, 53, kBlue}}},
      {"a two-point polygon is its line",
       [](HDC dc) {
         // Polygon closes its figure, so the line runs there and back. That is why (30, 80) is
         // red, where a single LineTo would have left it out.
         POINT line[] = {{10, 80}, {30, 80}};
         Polygon(dc, line, 2);
       },
       {{10, 80, kRed}, {30, 80, kRed}, {20, 80, kRed}, {20, 79, kWhite}, {20, 81, kWhite}}},
      {"alternate fill leaves the star's centre empty",
       [](HDC dc) {
         // Uses the DC's default mode, ALTERNATE. A ray from the centre crosses two edges, an even
         // number, so the centre counts as outside. From (50, 20), in the top arm, it crosses one,
         // so that pixel is filled.
         std::vector<POINT> star = Star(50, 50, 40);
         Polygon(dc, star.data(), 5);
       },
       {{50, 50, kWhite}, {50, 20, kBlue}}},
      {"winding fill fills the star's centre",
       [](HDC dc) {
         // The edges around the centre all turn the same way, which gives it a winding number of
         // 2. WINDING fills wherever that number is not zero.
         SetPolyFillMode(dc, WINDING);
         std::vector<POINT> star = Star(50, 50, 40);
         Polygon(dc, star.data(), 5);
       },
       {{50, 50, kBlue}, {50, 20, kBlue}}},
      {"Pie from 0 to 90 degrees fills the upper-right quadrant",
       [](HDC dc) { Pie(dc, 120, 50, 140, 70, 140, 60, 130, 50); },
       {{135, 55, kBlue}, {125, 55, kWhite}, {125, 65, kWhite}, {135, 65, kWhite}, {139, 59, kRed},
        {130, 51, kRed}}},
  });
}

TEST(GdiPixels, HatchBrushes) {
  // Builds a draw function for one hatch style and background mode. The inner lambda copies both,
  // because it runs after this call has returned and references to the parameters would dangle.
  auto hatch = [](int style, int mode) {
    return [=](HDC dc) {
      // The gaps between hatch lines take this colour in OPAQUE mode. In TRANSPARENT mode they
      // keep what was there, so the same probe at (3, 3) expects green in one case and white in
      // the other.
      SetBkColor(dc, kGreen);
      SetBkMode(dc, mode);
      HBRUSH brush = CreateHatchBrush(style, kBlue);
      // The pattern repeats every 8 pixels, so the square holds four repeats each way. Hence (3,
      // 3) and (11, 3) lie on the same set of forward diagonals.
      RECT r{0, 0, 32, 32};
      FillRect(dc, &r, brush);
      // The brush is passed to FillRect and never selected, so it can be deleted straight away.
      DeleteObject(brush);
    };
  };
  RunCases({
      {"cross hatch, opaque gaps", hatch(HS_CROSS, OPAQUE),
       {{0, 0, kBlue}, {8, 3, kBlue}, {3, 8, kBlue}, {3, 3, kGreen}, {9, 9, kGreen}, {32, 0, kWhite}}},
      {"cross hatch, transparent gaps", hatch(HS_CROSS, TRANSPARENT), {{16, 5, kBlue}, {3, 3, kWhite}}},
      {"horizontal hatch", hatch(HS_HORIZONTAL, OPAQUE), {{5, 8, kBlue}, {5, 9, kGreen}, {8, 5, kGreen}}},
      {"vertical hatch", hatch(HS_VERTICAL, OPAQUE), {{8, 5, kBlue}, {9, 5, kGreen}, {5, 8, kGreen}}},
      {"forward diagonal", hatch(HS_FDIAGONAL, OPAQUE), {{3, 3, kBlue}, {11, 3, kBlue}, {4, 3, kGreen}}},
      {"backward diagonal", hatch(HS_BDIAGONAL, OPAQUE), {{0, 7, kBlue}, {7, 0, kBlue}, {9, 6, kBlue}, {3, 3, kGreen}}},
      {"diagonal cross", hatch(HS_DIAGCROSS, OPAQUE), {{3, 3, kBlue}, {3, 4, kBlue}, {3, 5, kGreen}}},
      {"the pattern sticks to device (0, 0), not to the viewport origin",
       [](HDC dc) {
         // The logical square from 0 to 16 covers device pixels 3 to 18. A pattern tied to the
         // origin would put a line through device (3, 3), which must be green; the lines stay on
         // device column 8 and row 8.
         SetViewportOrgEx(dc, 3, 3, nullptr);
         SetBkColor(dc, kGreen);
         HBRUSH brush = CreateHatchBrush(HS_CROSS, kBlue);
         RECT r{0, 0, 16, 16};
         FillRect(dc, &r, brush);
         DeleteObject(brush);
       },
       {{3, 3, kGreen}, {8, 4, kBlue}, {4, 8, kBlue}, {5, 5, kGreen}}},
      {"Rectangle fills with the selected hatch inside its outline",
       [](HDC dc) {
         // No SetBkMode is needed, since OPAQUE is the default and the gaps turn green.
         SetBkColor(dc, kGreen);
         HBRUSH brush = CreateHatchBrush(HS_VERTICAL, kBlue);
         HGDIOBJ old = SelectObject(dc, brush);
         // The outline takes columns 4 and 19. Between them the hatch keeps its device position,
         // with a line at x = 8 and not at the rectangle's first inner column.
         Rectangle(dc, 4, 4, 20, 20);
         SelectObject(dc, old);
         DeleteObject(brush);
       },
       {{4, 4, kRed}, {8, 10, kBlue}, {9, 10, kGreen}, {19, 10, kRed}}},
  });
}

// The text cell starts at the reference point; its top rows are above every
// glyph of "ll", so they show only the background.
TEST(GdiPixels, TextBackgrounds) {
  struct Row {
    int mode;
    COLORREF cellTop;
  };
  for (Row row : {Row{OPAQUE, kGreen}, Row{TRANSPARENT, kWhite}}) {
    Canvas canvas(80, 40);
    // A positive height asks for a cell of 20 pixels, internal leading included, which leaves the
    // rows above the glyphs that the probes at y = 10 rely on.
    HFONT font = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "Arial");
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkColor(canvas.dc, kGreen);
    SetBkMode(canvas.dc, row.mode);
    ASSERT_TRUE(TextOutA(canvas.dc, 10, 10, "ll", 2));
    SIZE size;
    GetTextExtentPoint32A(canvas.dc, "ll", 2, &size);
    EXPECT_EQ(canvas.At(10, 10), row.cellTop);
    // The cell runs from x = 10 to 10 + cx - 1, so the measured extent and the painted background
    // have to agree to the pixel.
    EXPECT_EQ(canvas.At(10 + size.cx - 1, 10), row.cellTop);
    EXPECT_EQ(canvas.At(10 + size.cx, 10), kWhite) << "the cell ends at the extent";
    EXPECT_EQ(canvas.At(9, 10), kWhite);
    // The text colour is the default black. The loose bound of 10 pixels proves there is ink
    // without tying the test to the shape of the glyphs.
    EXPECT_EQ(canvas.Count(kBlack) > 10, true) << "black glyph ink\n" << canvas.Picture();
    int grey = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x) {
        COLORREF c = canvas.At(x, y);
        // Counts pixels in none of the three expected colours. Antialiased glyph edges would blend
        // black with the backdrop and be counted here.
        grey += c != kBlack && c != kWhite && c != kGreen;
      }
    EXPECT_EQ(grey, 0) << "text is bilevel";
    SelectObject(canvas.dc, old);
    DeleteObject(font);
  }
}

TEST(GdiPixels, ExtTextOutClipsToItsRectangle) {
  Canvas canvas(100, 40);
  SetBkMode(canvas.dc, OPAQUE);
  SetBkColor(canvas.dc, kGreen);
  // The text starts at x = 5, left of this rectangle, so clipping has to cut both glyphs and
  // background to columns 10 to 19.
  RECT clip{10, 10, 20, 40};
  ExtTextOutA(canvas.dc, 5, 10, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
  EXPECT_EQ(canvas.At(9, 10), kWhite);
  EXPECT_EQ(canvas.At(10, 10), kGreen);
  EXPECT_EQ(canvas.At(19, 10), kGreen);
  EXPECT_EQ(canvas.At(20, 10), kWhite);
  // Column 5 holds the text's starting point and column 30 lies beyond the right end of the clip.
  // Both are checked over the full height, so stray ink in any row shows up.
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(canvas.At(30, y), kWhite);
    EXPECT_EQ(canvas.At(5, y), kWhite);
  }
}

// Every primitive drawn with the viewport origin at (5, 7) equals the same
// primitive drawn at coordinates moved by (5, 7).
TEST(GdiPixels, ViewportOriginShiftsEveryPrimitive) {
  // The offset goes into all positions, including the two points that set a Pie's angles, but not
  // into sizes such as RoundRect's corners.
  struct Primitive {
    const char* name;
    std::function<void(HDC, int, int)> draw;  // draws at offset (dx, dy)
  };
  const std::vector<Primitive> primitives = {
      {"LineTo", [](HDC dc, int dx, int dy) { MoveToEx(dc, 3 + dx, 4 + dy, nullptr); LineTo(dc, 30 + dx, 20 + dy); }},
      {"Rectangle", [](HDC dc, int dx, int dy) { Rectangle(dc, 2 + dx, 3 + dy, 30 + dx, 25 + dy); }},
      {"RoundRect", [](HDC dc, int dx, int dy) { RoundRect(dc, 2 + dx, 3 + dy, 30 + dx, 25 + dy, 8, 8); }},
      {"Ellipse", [](HDC dc, int dx, int dy) { Ellipse(dc, 2 + dx, 3 + dy, 31 + dx, 22 + dy); }},
      {"Pie", [](HDC dc, int dx, int dy) { Pie(dc, 2 + dx, 2 + dy, 32 + dx, 32 + dy, 32 + dx, 17 + dy, 17 + dx, 2 + dy); }},
      {"Polygon",
       [](HDC dc, int dx, int dy) {
         POINT p[] = {{2 + dx, 2 + dy}, {30 + dx, 8 + dy}, {12 + dx, 28 + dy}};
         Polygon(dc, p, 3);
       }},
      {"FillRect",
       [](HDC dc, int dx, int dy) {
         RECT r{4 + dx, 4 + dy, 20 + dx, 9 + dy};
         FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       }},
      {"TextOutA", [](HDC dc, int dx, int dy) { TextOutA(dc, 1 + dx, 1 + dy, "Ag", 2); }},
      {"ExtTextOutA",
       [](HDC dc, int dx, int dy) {
         // The clip rectangle is in logical coordinates as well, so it has to move along with the
         // text.
         RECT clip{3 + dx, 3 + dy, 12 + dx, 12 + dy};
         ExtTextOutA(dc, 1 + dx, 1 + dy, ETO_CLIPPED, &clip, "Ag", 2, nullptr);
       }},
      {"SetPixel", [](HDC dc, int dx, int dy) { SetPixel(dc, 9 + dx, 9 + dy, kGreen); }},
  };
  for (const Primitive& p : primitives) {
    Canvas moved(48, 48), shifted(48, 48);
    // The cross hatch is tied to device (0, 0), so it looks the same on both canvases. If it
    // followed the viewport origin, the filled shapes would differ even with their outlines in the
    // right place.
    Tools a(moved.dc, CreatePen(PS_SOLID, 1, kRed), CreateHatchBrush(HS_CROSS, kBlue));
    Tools b(shifted.dc, CreatePen(PS_SOLID, 1, kRed), CreateHatchBrush(HS_CROSS, kBlue));
    SetViewportOrgEx(moved.dc, 5, 7, nullptr);
    p.draw(moved.dc, 0, 0);
    p.draw(shifted.dc, 5, 7);
    // Two blank canvases would be equal too, so the comparison below means something only once
    // this has passed.
    EXPECT_NE(shifted.Count(kWhite), 48 * 48) << p.name << " drew nothing";
    EXPECT_EQ(moved.Bits(), shifted.Bits()) << p.name << "\n" << moved.Picture() << "\n" << shifted.Picture();
  }
}

TEST(GdiPixels, ViewportOriginAppliesToBothSidesOfBitBlt) {
  Canvas source(20, 20), target(40, 40);
  // Set while the source's origin is still (0, 0), so these coordinates are device pixels.
  SetPixel(source.dc, 3, 4, kRed);
  SetPixel(source.dc, 0, 0, kBlue);
  SetViewportOrgEx(source.dc, 3, 4, nullptr);   // logical (0, 0) is the red pixel
  SetViewportOrgEx(target.dc, 10, 20, nullptr);  // logical (0, 0) lands at device (10, 20)
  // The target's logical (1, 1) is device (11, 21), and the source's logical (0, 0) is device (3,
  // 4). The red pixel is therefore the first one copied.
  ASSERT_TRUE(BitBlt(target.dc, 1, 1, 5, 5, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(11, 21), kRed);
  EXPECT_EQ(target.At(10, 20), kWhite) << "outside the copied block";
  EXPECT_EQ(target.Count(kBlue), 0) << "the source's device (0, 0) lies before its logical origin";
  EXPECT_EQ(GetPixel(target.dc, 1, 1), kRed) << "GetPixel is logical too";
}

TEST(GdiPixels, BitBltClipsToBothSurfacesAndCopiesNothingWhenEmpty) {
  Canvas source(10, 10, kRed), target(30, 30);
  // A zero or negative size succeeds and copies nothing; it is not an error.
  EXPECT_TRUE(BitBlt(target.dc, 25, 25, 0, 10, source.dc, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(target.dc, 25, 25, 10, -1, source.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(target.Count(kRed), 0);
  // A source block larger than the source bitmap copies what exists.
  EXPECT_TRUE(BitBlt(target.dc, 5, 5, 40, 40, source.dc, -2, -3, SRCCOPY));
  EXPECT_EQ(target.Count(kRed), 100);
  EXPECT_EQ(target.At(7, 8), kRed);
  EXPECT_EQ(target.At(16, 17), kRed);
  EXPECT_EQ(target.At(6, 8), kWhite);
  EXPECT_EQ(target.At(17, 17), kWhite);
  EXPECT_FALSE(BitBlt(target.dc, 0, 0, 5, 5, source.dc, 0, 0, 0x00EE0086)) << "only SRCCOPY";
}

TEST(GdiPixels, NullBrushAndNullPenDrawNothingOfTheirOwn) {
  Canvas canvas(40, 40);
  RECT r{0, 0, 40, 40};
  EXPECT_EQ(FillRect(canvas.dc, &r, nullptr), 0);
  EXPECT_EQ(SelectObject(canvas.dc, nullptr), nullptr);
  // No Tools here, so the DC still has its default pen and the outline comes out black while the
  // inside stays white.
  SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
  Rectangle(canvas.dc, 5, 5, 30, 30);
  EXPECT_EQ(canvas.At(10, 10), kWhite);
  EXPECT_EQ(canvas.At(5, 10), kBlack) << "the default pen is BLACK_PEN";
  SelectObject(canvas.dc, GetStockObject(NULL_PEN));
  // Row 35 lies below the rectangle, whose last row is 29, so any ink in it could only come from
  // this line.
  MoveToEx(canvas.dc, 0, 35, nullptr);
  LineTo(canvas.dc, 39, 35);
  EXPECT_EQ(canvas.At(10, 35), kWhite);
}

// Shapes far larger than the bitmap draw their visible part; absurd
// coordinates draw nothing rather than overflow or run for ages.
TEST(GdiPixels, HugeCoordinatesStayBounded) {
  Canvas canvas(40, 40);
  Tools tools(canvas.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
  // The bottom edge is far below the 40 rows of the canvas. Row 39 therefore shows the two sides
  // and the fill between them, with no bottom outline.
  Rectangle(canvas.dc, 5, 5, 30, 10000000);
  EXPECT_EQ(canvas.At(5, 39), kRed);
  EXPECT_EQ(canvas.At(29, 20), kRed);
  EXPECT_EQ(canvas.At(15, 39), kBlue);
  // Wipes the rectangle so that the final count judges the calls from here on.
  canvas.Fill(kWhite);
  // The width, 4,000,000,000, does not fit in an int, so right minus left would overflow in 32-bit
  // arithmetic.
  Ellipse(canvas.dc, -2000000000, -2000000000, 2000000000, 2000000000);
  POINT far[] = {{-2000000000, 0}, {2000000000, 10}, {0, 2000000000}};
  Polygon(canvas.dc, far, 3);
  MoveToEx(canvas.dc, -2000000000, 5, nullptr);
  LineTo(canvas.dc, 2000000000, 5);
  // The corner sizes are the two extremes of int. The lowest is written as -2147483647 - 1 because
  // 2147483648 is not an int literal, and its absolute value does not fit in an int either.
  RoundRect(canvas.dc, -5, -5, -1, -1, -2147483647 - 1, 2147483647);
  Canvas source(8, 8, kRed);
  // Here the target's start plus its width overflows. In the next call the block ends exactly at x
  // = 0, so its last column is -1 and nothing may appear on the canvas.
  BitBlt(canvas.dc, 2147483647, 2147483647, 2147483647, 2147483647, source.dc, -2147483647, 0, SRCCOPY);
  BitBlt(canvas.dc, -2147483647, 0, 2147483647, 2147483647, source.dc, 0, 0, SRCCOPY);
  HPEN wide = CreatePen(PS_SOLID, 2147483647, kGreen);
  HGDIOBJ old = SelectObject(canvas.dc, wide);
  // Half of this pen's width is over a thousand million pixels, enough to reach the canvas by
  // plain geometry. The count below nevertheless requires such a stroke to draw nothing.
  MoveToEx(canvas.dc, 1000000, 1000000, nullptr);
  LineTo(canvas.dc, 1000001, 1000000);
  SelectObject(canvas.dc, old);
  DeleteObject(wide);
  // Adding the origin to the rectangle's corner gives 4,000,000,000, so the move to device
  // coordinates has to cope with sums beyond int.
  SetViewportOrgEx(canvas.dc, 2000000000, 2000000000, nullptr);
  Rectangle(canvas.dc, 2000000000, 2000000000, 2100000000, 2100000000);
  EXPECT_EQ(canvas.Count(kWhite), 40 * 40);
}

// Small boxes and ellipses (a chart's markers) are traced once and moved into
// place: every pixel equals that of the shape traced where it stands, for any
// size, pen and brush, clipped at each edge of the surface.
TEST(GdiPixels, SmallShapesDrawAsTracedInPlace) {
  constexpr int kW = 40, kH = 30;
  // Yellow differs from the white canvas and from the pen and brush colours, so a painted hatch
  // gap can be told from a pixel that was never touched.
  constexpr COLORREF kBack = RGB(255, 255, 0);
  struct Tool {
    const char* name;
    int penStyle;  // PS_SOLID (1 px red) or PS_NULL
    int brushStyle;  // BS_SOLID (blue), BS_HATCHED (green cross, opaque) or BS_NULL
  };
  const Tool tools[] = {{"pen, solid brush", PS_SOLID, BS_SOLID},
                        {"pen, hatch", PS_SOLID, BS_HATCHED},
                        {"no pen, hatch", PS_NULL, BS_HATCHED},
                        {"pen, no brush", PS_SOLID, BS_NULL}};
  // Corner sizes: -1 for an ellipse, else RoundRect's.
  const int corners[] = {-1, 4};
  const int sides[] = {1, 2, 3, 4, 5, 6, 7, 9, 12};
  // Together with ys these put a shape outside, across and inside the surface. At x = -9 a width
  // of 9 ends just off the left edge, while 12 leaves columns 0 to 2 visible. All combinations
  // come to 4 * 2 * 9 * 9 * 7 * 6 = 27216 shapes.
  const int xs[] = {-9, -3, 0, 6, kW - 7, kW - 2, kW + 1};
  const int ys[] = {-9, -2, 0, 5, kH - 6, kH - 1};
  // One reference image serves all the shapes. It is wiped before each of them and released after
  // the loops.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
  int mismatches = 0;
  for (const Tool& tool : tools) {
    for (int corner : corners) {
      for (int width : sides) {
        for (int height : sides) {
          for (int x : xs) {
            for (int y : ys) {
              Canvas canvas(kW, kH);
              // The same colour goes to the BrushPainter below, so that the hatch gaps agree on
              // both sides of the comparison.
              SetBkColor(canvas.dc, kBack);
              // Stock objects can stand in for created ones here, since DeleteObject leaves a
              // stock object alive.
              HPEN pen = tool.penStyle == PS_NULL ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                                                  : CreatePen(PS_SOLID, 1, kRed);
              HBRUSH brush = tool.brushStyle == BS_SOLID     ? CreateSolidBrush(kBlue)
                             : tool.brushStyle == BS_HATCHED ? CreateHatchBrush(HS_DIAGCROSS, kGreen)
                                                             : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
              {
                Tools selected(canvas.dc, pen, brush);
                if (corner < 0)
                  Ellipse(canvas.dc, x, y, x + width, y + height);
                else
                  RoundRect(canvas.dc, x, y, x + width, y + height, corner, corner);
              }
              const std::vector<uint8_t> bits = canvas.Bits();

              // The shape traced in place, as every size used to be.
              cairo_surface_flush(image);
              kvp::gdi::Surface s = kvp::gdi::Surface::Of(image, false);
              // Wipes the previous shape, which would otherwise count as a mismatch.
              for (int row = 0; row < kH; ++row) s.PutRun(row, 0, kW, kvp::gdi::ToPixel(kWhite));
              // An ellipse is a round box whose corner ellipse is as large as the box itself, so
              // one tracer serves both shapes.
              const int cw = corner < 0 ? width : corner, ch = corner < 0 ? height : corner;
              const kvp::gdi::RoundBox box = kvp::gdi::TraceRoundBox(x, y, x + width, y + height, cw, ch, kH);
              // Style, hatch and colour have to repeat those of the brush created above, or the
              // two drawings would differ for reasons that have nothing to do with tracing.
              kvp::gdi::Brush brushValue{tool.brushStyle, HS_DIAGCROSS,
                                         tool.brushStyle == BS_SOLID ? kBlue : kGreen};
              kvp::gdi::BrushPainter painter(s, brushValue, true, kBack);
              painter.Paint(box.interior);
              // Without a pen the outline pixels belong to the fill, so the brush paints them too.
              // With a pen they turn red, and with the null brush they are the only part that
              // shows.
              if (tool.penStyle == PS_NULL)
                painter.Paint(box.outline);
              else
                for (const kvp::gdi::Run& run : box.outline) s.PutRun(run.y, run.x0, run.x1 + 1, kvp::gdi::ToPixel(kRed));

              for (int py = 0; py < kH; ++py) {
                for (int px = 0; px < kW; ++px) {
                  // Four bytes per pixel and no padding between rows: pixel (2, 1) starts at 4 *
                  // (1 * 40 + 2) = 168.
                  const size_t i = 4 * (static_cast<size_t>(py) * kW + px);
                  // Packs the three colour bytes into the low 24 bits and leaves out the fourth,
                  // which RGB24 does not use.
                  const uint32_t drawn = bits[i] | bits[i + 1] << 8 | bits[i + 2] << 16;
                  // The counter rises only for pixels that differ. After five reports it goes on
                  // counting silently, so a broken tracer does not flood the log and the final
                  // check still sees the full number.
                  if (drawn != s.At(px, py) && ++mismatches <= 5)
                    ADD_FAILURE() << tool.name << ", corner " << corner << ", " << width << " x " << height
                                  << " at (" << x << ", " << y << "): pixel (" << px << ", " << py << ")";
                }
              }
            }
          }
        }
      }
    }
  }
  cairo_surface_destroy(image);
  EXPECT_EQ(mismatches, 0);
}

// Thin lines in every direction, inside the surface and across each edge,
// set exactly the pixels of their traced line that lie on the surface, the
// end pixel left out.
TEST(GdiPixels, ThinLinesDrawTheirTracedPixels) {
  constexpr int kW = 30, kH = 20;
  // Six points lie on the surface, three of them in corners, and four lie beyond the left, right,
  // top and bottom edges. Pairing each point with all ten gives 100 lines, both directions of
  // every pair and the zero-length ones included.
  const POINT ends[] = {{0, 0}, {29, 19}, {15, 10}, {3, 17}, {-4, 8}, {33, 5}, {12, -6}, {20, 25}, {29, 0}, {7, 19}};
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
  int mismatches = 0;
  for (const POINT& from : ends) {
    for (const POINT& to : ends) {
      Canvas canvas(kW, kH);
      {
        // Only the pen matters to LineTo; the brush is there because Tools takes both.
        Tools selected(canvas.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
        MoveToEx(canvas.dc, from.x, from.y, nullptr);
        LineTo(canvas.dc, to.x, to.y);
      }
      const std::vector<uint8_t> bits = canvas.Bits();
      cairo_surface_flush(image);
      kvp::gdi::Surface s = kvp::gdi::Surface::Of(image, false);
      // The reference image is shared by all the lines, so the previous one has to be wiped first.
      for (int row = 0; row < kH; ++row) s.PutRun(row, 0, kW, kvp::gdi::ToPixel(kWhite));
      // LinePixels is not told the size of the surface, so for lines that cross an edge it is up
      // to Put to drop the pixels outside the image.
      kvp::gdi::LinePixels(from.x, from.y, to.x, to.y, false,
                           [&](int x, int y) { s.Put(x, y, kvp::gdi::ToPixel(kRed)); });
      for (int py = 0; py < kH; ++py) {
        for (int px = 0; px < kW; ++px) {
          const size_t i = 4 * (static_cast<size_t>(py) * kW + px);
          // The same packing as for the small shapes: three colour bytes, with the unused fourth
          // left out, in the form that At is compared with.
          const uint32_t drawn = bits[i] | bits[i + 1] << 8 | bits[i + 2] << 16;
          if (drawn != s.At(px, py) && ++mismatches <= 5)
            ADD_FAILURE() << "(" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << "): pixel (" << px
                          << ", " << py << ")";
        }
      }
    }
  }
  cairo_surface_destroy(image);
  // Counts all differing pixels over the 100 lines, including those past the five that were
  // reported.
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
