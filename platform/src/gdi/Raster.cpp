/*
 * Turns rounded boxes and polygons into horizontal pixel runs, and paints hatched runs onto a
 * surface. The tracers limit rows to [0, rows) but leave columns unclipped; PaintHatched clamps
 * those to the surface. CairoContext covers wide strokes, holding the cairo lock for its whole
 * life and synchronising the surface at both ends, since other code writes the same pixels
 * directly.
 */
#include "gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace kvp::gdi {

// An edge exactly on a centre includes that pixel: 2.5 gives 2, while 2.6 gives 3.
int PixelRule::FirstPixelFrom(double edge) { return static_cast<int>(std::ceil(edge - 0.5)); }

RoundBox TraceRoundBox(int l, int t, int r, int b, int w, int h, int rows) {
  RoundBox box;
  TraceRoundBox(box, l, t, r, b, w, h, rows);
  return box;
}

// Walks one corner quadrant from its outermost row inwards and mirrors each row four ways, then
// adds the straight sides. An empty box leaves both lists empty.
void TraceRoundBox(RoundBox& box, int l, int t, int r, int b, int w, int h, int rows) {
  box.outline.clear();
  box.interior.clear();
  const int width = r - l, height = b - t;
  if (width <= 0 || height <= 0) return;
  // Up to three outline runs and one interior run per row.
  const size_t shown = static_cast<size_t>(std::clamp(std::min(b, rows) - std::max(t, 0), 0, height));
  box.outline.reserve(3 * shown);
  box.interior.reserve(shown);
  // A 1 x 1 corner degenerates to a plain rectangle with square corners.
  w = std::clamp(w, 1, width);
  h = std::clamp(h, 1, height);
  // One quadrant of the corner ellipse, mirrored: the ellipse's pixel-centre
  // radii are (w - 1) / 2 and (h - 1) / 2; an even size puts the centre
  // between two pixels. The straight parts of the box join the quadrants.
  const int nx = (w + 1) / 2, ny = (h + 1) / 2;
  const double a = (w - 1) / 2.0, bb = (h - 1) / 2.0;
  const double offX = w % 2 ? 0.0 : 0.5, offY = h % 2 ? 0.0 : 0.5;
  // The columns where the left and right quadrants begin. For w = 6 in a box 6 wide they are l + 2
  // and l + 3; for w = 5 in a box 5 wide both are l + 2.
  const int leftBase = l + (w - 1) / 2, rightBase = l + w / 2 + (width - w);
  const int topBase = t + (h - 1) / 2, bottomBase = t + h / 2 + (height - h);

  // start and end are distances outwards from the base columns. On the top and bottom rows the gap
  // between quadrants is outline; on other rows it is interior.
  auto emitRow = [&](int y, int start, int end, bool edgeRow) {
    if (y < 0 || y >= rows) return;
    box.outline.push_back({y, leftBase - end, leftBase - start});
    box.outline.push_back({y, rightBase + start, rightBase + end});
    if (edgeRow) {
      if (leftBase + 1 <= rightBase - 1) box.outline.push_back({y, leftBase + 1, rightBase - 1});
    } else if (leftBase - start + 1 <= rightBase + start - 1) {
      box.interior.push_back({y, leftBase - start + 1, rightBase + start - 1});
    }
  };

  int previous = 0;
  for (int iy = ny - 1; iy >= 0; --iy) {
    const double dy = iy + offY;
    // bb is 0 when h is 1, which would divide by zero; max keeps rounding errors from making the
    // root's argument negative.
    const double ex = bb > 0 ? a * std::sqrt(std::max(0.0, 1.0 - (dy / bb) * (dy / bb))) : a;
    // The ellipse's horizontal extreme lies within the middle row.
    const int end = iy == 0 ? nx - 1 : std::clamp(static_cast<int>(std::lround(ex - offX)), 0, nx - 1);
    const bool edgeRow = iy == ny - 1;
    // Starting one past the previous row's end keeps the outline connected but thin, and min
    // leaves at least one pixel. A 5 x 5 ellipse gives (0, 0), (1, 2), (2, 2) from the outer row
    // to the middle.
    const int start = edgeRow ? 0 : std::min(previous + 1, end);
    previous = end;
    emitRow(topBase - iy, start, end, edgeRow);
    // With an odd full-height ellipse both halves share the middle row, which must be emitted
    // once.
    if (bottomBase + iy != topBase - iy) emitRow(bottomBase + iy, start, end, edgeRow);
  }
  for (int y = std::max(topBase + 1, 0); y < std::min(bottomBase, rows); ++y) {
    box.outline.push_back({y, l, l});
    box.outline.push_back({y, r - 1, r - 1});
    if (l + 1 <= r - 2) box.interior.push_back({y, l + 1, r - 2});
  }
}

// Collects the edge crossings of each row's centre line, sorts them by x and fills between
// neighbours. The last point is joined to the first; fewer than three points give no runs.
std::vector<Run> ScanPolygon(const std::vector<POINT>& points, bool winding, int rows) {
  std::vector<Run> runs;
  if (points.size() < 3) return runs;
  int top = points[0].y, bottom = points[0].y;
  for (const POINT& p : points) {
    top = std::min<int>(top, p.y);
    bottom = std::max<int>(bottom, p.y);
  }
  struct Crossing {
    double x;
    int direction;
  };
  std::vector<Crossing> crossings;
  for (int y = std::max(top, 0); y < std::min(bottom, rows); ++y) {
    const double yc = PixelRule::RowCentre(y);
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % points.size()];
      // Horizontal edges never cross a centre line and would divide by zero below.
      if (p.y == q.y) continue;
      const bool down = p.y < q.y;
      const double y0 = down ? p.y : q.y, y1 = down ? q.y : p.y;
      if (yc < y0 || yc >= y1) continue;
      const double x = p.x + (yc - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y);
      crossings.push_back({x, down ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& c, const Crossing& d) { return c.x < d.x; });
    int inside = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      // For two nested squares drawn in the same direction, winding counts 1, 2, 1, 0 and fills
      // the middle; even-odd goes 1, 0, 1, 0 and leaves a hole.
      inside = winding ? inside + crossings[i].direction : inside ^ 1;
      if (inside == 0) continue;
      const int x0 = PixelRule::FirstPixelFrom(crossings[i].x);
      // Ending just before the next edge's first pixel keeps abutting spans from overlapping:
      // edges 0 and 4 give pixels 0 to 3.
      const int x1 = PixelRule::FirstPixelFrom(crossings[i + 1].x) - 1;
      if (x0 <= x1) runs.push_back({y, x0, x1});
    }
  }
  return runs;
}

// Expects x and y already reduced to 0..7.
bool HatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    default: return false;
  }
}

// Colours are converted once here, not per pixel. The surface is kept by reference and must
// outlive the painter.
BrushPainter::BrushPainter(Surface& surface, const Brush& brush, bool opaque, COLORREF background)
    : m_surface(surface),
      m_style(brush.style),
      m_hatch(brush.hatch),
      m_opaque(opaque),
      m_color(surface.Pixel(brush.color)),
      m_background(surface.Pixel(background)) {}

void BrushPainter::PaintHatched(const Run& run) {
  if (run.y >= 0) {
    const int x0 = std::max(run.x0, 0), x1 = std::min(run.x1, m_surface.width - 1);
    for (int x = x0; x <= x1; ++x) {
      if (HatchBit(m_hatch, x & 7, run.y & 7))
        m_surface.Put(x, run.y, m_color);
      else if (m_opaque)
        m_surface.Put(x, run.y, m_background);
    }
  }
}

std::mutex& CairoMutex() {
  static auto* mutex = new std::mutex;  // never destroyed: see Objects()
  return *mutex;
}

// m_lock is declared first, so the lock is taken before cairo_create. The mutex is not recursive:
// a thread must not open a second context while one is alive.
CairoContext::CairoContext(Surface& surface)
    : m_lock(CairoMutex()), m_surface(surface), m_cr(cairo_create(surface.surface)) {
  cairo_surface_mark_dirty(surface.surface);
  cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
}

// The lock is released after this body, so the destroy and flush still run under it.
CairoContext::~CairoContext() {
  cairo_destroy(m_cr);
  cairo_surface_flush(m_surface.surface);
}

// cairo_stroke consumes the path, so it must be built before each call.
void CairoContext::StrokeWide(const Pen& pen) {
  m_surface.SetSource(m_cr, pen.color);
  cairo_set_line_width(m_cr, pen.width);
  cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(m_cr);
}

}  // namespace kvp::gdi
