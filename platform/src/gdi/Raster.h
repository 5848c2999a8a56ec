#pragma once
// The layer's own rasteriser for what cairo draws differently from GDI:
// 1-pixel lines (Bresenham), ellipse and rounded-box outlines and their
// interiors, scanline polygon fills, hatch brushes. Coordinates are device
// pixels; cairo is left with wide pens and text.

#include <cairo.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "gdi/Objects.h"
#include "gdi/Surface.h"

namespace kvp::gdi {

// GDI's half-pixel rule, in one place: fills cover [l, r) x [t, b) on integer
// edges (a pixel belongs to a shape when its centre does); pen paths run
// through pixel centres.
struct PixelRule {
  static double PenCentre(int v) { return v + 0.5; }
  // First pixel whose centre lies at or right of a fill edge.
  static int FirstPixelFrom(double edge);
  // Sample line of pixel row y.
  static double RowCentre(int y) { return y + 0.5; }
  // Where pixel v is sampled along either axis, and the pixel whose centre
  // lies nearest to the edge coordinate c.
  static double Centre(int v) { return v + 0.5; }
  static int NearestPixel(double c) { return static_cast<int>(std::lround(c - 0.5)); }
};

// A horizontal run of pixels [x0, x1] (inclusive) on row y.
struct Run {
  int y, x0, x1;
};

// Every pixel of a 1-px line from (x0, y0) to (x1, y1) (Bresenham), the end
// pixel only when last is set (LineTo leaves it out).
template <class Plot>
void LinePixels(int x0, int y0, int x1, int y1, bool last, Plot&& plot) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y0 - y1 : y1 - y0;
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x0 == x1 && y0 == y1) {
      if (last) plot(x0, y0);
      return;
    }
    plot(x0, y0);
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// Device coordinates beyond this draw nothing, so that no size overflows
// and no loop runs away (Windows itself stops at 2^27).
constexpr int kMaxCoordinate = 1 << 24;
inline bool InRange(const POINT& p) {
  return p.x >= -kMaxCoordinate && p.x <= kMaxCoordinate && p.y >= -kMaxCoordinate && p.y <= kMaxCoordinate;
}

// The 1-px outline and the interior of the box [l, r) x [t, b) whose corners
// are quarters of a w x h ellipse (w = r - l, h = b - t gives an ellipse).
// Only rows in [0, rows) are produced.
struct RoundBox {
  std::vector<Run> outline;
  std::vector<Run> interior;
};
RoundBox TraceRoundBox(int l, int t, int r, int b, int w, int h, int rows);
// The same into a box whose runs are replaced, so that a caller drawing many
// small shapes can keep one box and its storage.
void TraceRoundBox(RoundBox& box, int l, int t, int r, int b, int w, int h, int rows);

// Scanline fill of a polygon with vertices on integer points: the runs of
// pixels whose centres are inside (even-odd, or non-zero when winding), for
// rows in [0, rows).
std::vector<Run> ScanPolygon(const std::vector<POINT>& points, bool winding, int rows);

// Paints brush spans: solid colour, or the 8 x 8 hatch aligned to device
// (0, 0) whose gaps take the background colour only when opaque.
class BrushPainter {
 public:
  BrushPainter(Surface& surface, const Brush& brush, bool opaque, COLORREF background);
  bool Paints() const { return m_style != BS_NULL; }
  // Pixels [x0, x1] of row y.
  void Paint(const Run& run) {
    if (m_style == BS_SOLID)
      m_surface.PutRun(run.y, run.x0, run.x1 + 1, m_color);
    else if (m_style == BS_HATCHED)
      PaintHatched(run);
  }
  void Paint(const std::vector<Run>& runs) {
    for (const Run& run : runs) Paint(run);
  }

 private:
  void PaintHatched(const Run& run);

  Surface& m_surface;
  int m_style;
  int m_hatch;
  bool m_opaque;
  uint32_t m_color;
  uint32_t m_background;
};

// Whether the hatch pattern sets pixel (x mod 8, y mod 8).
bool HatchBit(int hatch, int x, int y);

// Serialises every use of cairo in the layer. cairo hands freed contexts and
// patterns between threads through lock-free pools whose atomics the thread
// sanitizer cannot see; under one lock the hand-over has an order it can see.
// The layer's own rasteriser (thin pens, fills, BitBlt) runs in parallel.
std::mutex& CairoMutex();

// A cairo context on the surface for the wide-pen and text paths: no
// antialiasing, device coordinates, CairoMutex() held. Flushes on
// destruction so direct pixel access may follow.
class CairoContext {
 public:
  explicit CairoContext(Surface& surface);
  ~CairoContext();
  CairoContext(const CairoContext&) = delete;
  CairoContext& operator=(const CairoContext&) = delete;
  cairo_t* get() const { return m_cr; }
  // Strokes the current path as a geometric pen: centred, round caps and joins.
  void StrokeWide(const Pen& pen);

 private:
  std::lock_guard<std::mutex> m_lock;
  Surface& m_surface;
  cairo_t* m_cr;
};

}  // namespace kvp::gdi
