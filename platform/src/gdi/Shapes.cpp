// Lines, rectangles, ellipses, pies, polygons and pixels.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "gdi/DeviceContext.h"
#include "gdi/Raster.h"

using namespace kvp::gdi;

namespace {

// With no pen selected the result is a PS_NULL pen, so callers need only test the style and never
// the object pointer.
Pen PenOf(const DeviceContext& dc) { return dc.penObject ? dc.penObject->pen : Pen{PS_NULL, 1, 0}; }
Brush BrushOf(const DeviceContext& dc) { return dc.brushObject ? dc.brushObject->brush : Brush{BS_NULL, 0, 0}; }

// Device-space box around [l, r) x [t, b), grown by a pen's reach.
RECT Reach(int l, int t, int r, int b, const Pen& pen) {
  // Half the width covers a stroke centred on the edge, and one more pixel covers rounding: a
  // width of 1 grows the box by 1, a width of 5 by 3.
  const int grow = pen.width / 2 + 1;
  return {l - grow, t - grow, r + grow, b + grow};
}

// Cairo path of a rounded box through the centres of its outline pixels.
void RoundBoxPath(cairo_t* cr, int l, int t, int r, int b, int w, int h) {
  const double x0 = PixelRule::PenCentre(l), y0 = PixelRule::PenCentre(t);
  const double x1 = PixelRule::PenCentre(r - 1), y1 = PixelRule::PenCentre(b - 1);
  // Radii run between pixel centres, hence the minus one, and cannot pass half the box. In a box
  // 20 wide, w = 9 gives rx = 4, while w = 50 is cut to 19 and gives 9.5.
  const double rx = std::clamp(w - 1, 0, r - l - 1) / 2.0, ry = std::clamp(h - 1, 0, b - t - 1) / 2.0;
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    return;
  }
  const double pi = std::numbers::pi;
  // Adds a quarter ellipse by scaling a unit circle. The matrix is restored at once because cairo
  // fixes path points as they are added, and a scale left in place would distort the later stroke.
  auto corner = [&](double cx, double cy, double from) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
    cairo_restore(cr);
  };
  // Cairo angles grow clockwise on screen because y points down, so the corners run top right,
  // bottom right, bottom left, top left. cairo_arc joins each to the one before with a straight
  // side.
  cairo_new_sub_path(cr);
  corner(x1 - rx, y0 + ry, -pi / 2);
  corner(x1 - rx, y1 - ry, 0);
  corner(x0 + rx, y1 - ry, pi / 2);
  corner(x0 + rx, y0 + ry, pi);
  cairo_close_path(cr);
}

// A box with square corners and a thin or no pen, row by row: the pixels
// the traced round box would give, without building its runs.
void PlainBox(Surface& s, BrushPainter& painter, POINT lt, POINT rb, const Pen& pen) {
  if (lt.x >= rb.x || lt.y >= rb.y) return;
  const bool framed = pen.style != PS_NULL;
  const uint32_t value = s.Pixel(pen.color);
  // Rows are cut to the surface here, so a box reaching far outside it costs no more than the
  // visible rows.
  for (int y = std::max<int>(lt.y, 0); y < std::min<int>(rb.y, s.height); ++y) {
    if (!framed) {
      // A Run includes both of its ends, whereas the box excludes rb.x, hence the minus one.
      // Without a pen the brush also covers the border pixels.
      painter.Paint(Run{y, lt.x, rb.x - 1});
    } else if (y == lt.y || y == rb.y - 1) {
      s.PutRun(y, lt.x, rb.x, value);
    } else {
      // Only boxes at least three pixels wide have an inside: from 5 to 8 the brush gets pixel 6,
      // from 5 to 7 it gets none.
      if (lt.x + 1 <= rb.x - 2) painter.Paint(Run{y, lt.x + 1, rb.x - 2});
      s.Put(lt.x, y, value);
      s.Put(rb.x - 1, y, value);
    }
  }
}

// Boxes up to this size are traced once at the origin and kept for the
// next of the same size: a chart's markers are thousands of equal ellipses.
constexpr int kKeptSide = 64;

// The runs of the box [lt, rb) with corners w x h: a kept small shape at the
// origin (the caller moves it by lt), or the runs traced in place into
// traced, rows [0, rows) only.
// Set when the thread's kept shape is destroyed at its exit, before other
// thread-local objects that may still draw.
[[gnu::tls_model("initial-exec")]] thread_local bool t_keptGone = false;

// The result refers either to traced or to the thread's kept box, which the next call on this
// thread may overwrite. Callers tell them apart by address and must use the runs before asking for
// others.
const RoundBox& ShapeRuns(RoundBox& traced, POINT lt, POINT rb, int w, int h, int rows) {
  const int width = rb.x - lt.x, height = rb.y - lt.y;
  // t_keptGone has to be tested before t_kept is touched, since a drawing call during thread exit
  // would otherwise use a destroyed object.
  if (width > kKeptSide || height > kKeptSide || t_keptGone) {
    TraceRoundBox(traced, lt.x, lt.y, rb.x, rb.y, w, h, rows);
    return traced;
  }
  struct Kept {
    // The starting values of -1 make the first lookup miss, so the box is traced before it is ever
    // returned.
    int width = -1, height = -1, w = -1, h = -1;
    RoundBox box;
    ~Kept() { t_keptGone = true; }
  };
  [[gnu::tls_model("initial-exec")]] thread_local Kept t_kept;
  if (t_kept.width != width || t_kept.height != height || t_kept.w != w || t_kept.h != h) {
    // The kept shape is traced to its full height, not to rows, because its next use may be at
    // another position where other rows are visible.
    TraceRoundBox(t_kept.box, 0, 0, width, height, w, h, height);
    t_kept.width = width;
    t_kept.height = height;
    t_kept.w = w;
    t_kept.h = h;
  }
  return t_kept.box;
}

// Corner size meaning the whole box: an ellipse.
constexpr int kWholeBox = -1;

// A corner size as given, made non-negative without overflow.
int Corner(int v) { return static_cast<int>(std::min<int64_t>(std::abs(int64_t{v}), kMaxCoordinate)); }

// A filled and outlined rounded box: Rectangle (1 x 1 corners), Ellipse
// (corners the whole box) and RoundRect.
BOOL DrawRoundBox(HDC hdc, const char* op, std::initializer_list<int> args, int l, int t, int r, int b, int w, int h) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return FALSE;
  // Held to the end, so that the selected pen, brush, modes and the target cannot change between
  // being read and being drawn with.
  std::lock_guard<std::mutex> guard(dc->mutex);
  // Logged before the corners are swapped or checked, so the log shows the caller's own arguments
  // even when nothing is drawn.
  Log(*dc, op, args);
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const POINT lt = ToDevice(*dc, l, t), rb = ToDevice(*dc, r, b);
  // Coordinates beyond the supported range draw nothing, yet the call still reports success.
  if (!InRange(lt) || !InRange(rb)) return TRUE;
  // The corners can only be set here, once the device size of the box is known. Testing w is
  // enough because Ellipse passes kWholeBox for both.
  if (w == kWholeBox) {
    w = rb.x - lt.x;
    h = rb.y - lt.y;
  }
  const Pen pen = PenOf(*dc);
  const Brush brush = BrushOf(*dc);
  DrawOnTarget(*dc, Reach(lt.x, lt.y, rb.x, rb.y, pen), [&](Surface& s) {
    BrushPainter painter(s, brush, dc->bkMode == OPAQUE, dc->bkColor);
    // Corners of 0 or 1 pixel are square, so Rectangle and a RoundRect with such corners both take
    // the short way when the pen is thin or absent.
    if (w <= 1 && h <= 1 && pen.width <= 1) {
      PlainBox(s, painter, lt, rb, pen);
      return;
    }
    // Declared outside ShapeRuns because box may refer to it and has to stay valid until the last
    // run is painted.
    RoundBox traced;
    const RoundBox& box = ShapeRuns(traced, lt, rb, w, h, s.height);
    // Small shapes come traced at the origin, larger ones in place.
    const bool moved = &box != &traced;
    const int dx = moved ? lt.x : 0, dy = moved ? lt.y : 0;
    auto paint = [&](const std::vector<Run>& runs) {
      for (const Run& run : runs) painter.Paint(Run{run.y + dy, run.x0 + dx, run.x1 + dx});
    };
    paint(box.interior);
    // Without a pen the outline pixels belong to the brush, so the shape is filled right to its
    // edge.
    if (pen.style == PS_NULL) {
      paint(box.outline);
    } else if (pen.width <= 1) {
      const uint32_t value = s.Pixel(pen.color);
      // Runs include their last pixel and PutRun excludes its end: a run from 3 to 5 is written as
      // 3 to 6.
      for (const Run& run : box.outline) s.PutRun(run.y + dy, run.x0 + dx, run.x1 + dx + 1, value);
    } else {
      // The brush fills the outline pixels as well, and the wide stroke centred on them goes on
      // last. Stroking first would let the brush cover its inner half.
      paint(box.outline);
      CairoContext cairo(s);
      RoundBoxPath(cairo.get(), lt.x, lt.y, rb.x, rb.y, w, h);
      cairo.StrokeWide(pen);
    }
  });
  return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  Log(*dc, "MoveToEx", {x, y});
  if (previous) *previous = dc->position;
  // The position is stored in logical coordinates and goes through ToDevice only when LineTo uses
  // it.
  dc->position = {x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT position) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !position) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  *position = dc->position;
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  Log(*dc, "LineTo", {x, y});
  const POINT from = ToDevice(*dc, dc->position.x, dc->position.y), to = ToDevice(*dc, x, y);
  // Moved before the tests below, so a line that is invisible or out of range still leaves the
  // position at its end. The old position has already been turned into from.
  dc->position = {x, y};
  const Pen pen = PenOf(*dc);
  if (pen.style == PS_NULL || !InRange(from) || !InRange(to)) return TRUE;
  const RECT bounds = Reach(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                            std::max(from.y, to.y) + 1, pen);
  DrawOnTarget(*dc, bounds, [&](Surface& s) {
    if (pen.width <= 1) {
      const uint32_t value = s.Pixel(pen.color);
      // Level and upright lines fill their span directly; the end pixel
      // stays out as on the traced line.
      if (from.y == to.y) {
        // From 2 to 5 this fills 2, 3 and 4. The other direction, from 5 to 2, fills 3, 4 and 5,
        // so the end pixel is left out both ways and a line of no length draws nothing.
        if (from.x < to.x) s.PutRun(from.y, from.x, to.x, value);
        else s.PutRun(from.y, to.x + 1, from.x + 1, value);
        return;
      }
      if (from.x == to.x) {
        // The loop below writes without Put's bounds test, so the column is checked once here and
        // the rows are cut in the loop's limits.
        if (from.x < 0 || from.x >= s.width) return;
        const int y0 = from.y < to.y ? from.y : to.y + 1, y1 = from.y < to.y ? to.y : from.y + 1;
        for (int y = std::max<int>(y0, 0); y < std::min<int>(y1, s.height); ++y) s.pixels[y * s.stride + from.x] = value;
        return;
      }
      // Every pixel of the line lies in the box of its ends: inside the
      // surface (a chart's short segments) none needs clipping.
      if (s.Contains(from.x, from.y) && s.Contains(to.x, to.y)) {
        // The callback writes straight to memory, which is allowed only because both ends were
        // just found inside the surface.
        LinePixels(from.x, from.y, to.x, to.y, false, [&](int px, int py) { s.pixels[py * s.stride + px] = value; });
        return;
      }
      LinePixels(from.x, from.y, to.x, to.y, false, [&](int px, int py) { s.Put(px, py, value); });
      return;
    }
    CairoContext cairo(s);
    cairo_move_to(cairo.get(), PixelRule::PenCentre(from.x), PixelRule::PenCentre(from.y));
    cairo_line_to(cairo.get(), PixelRule::PenCentre(to.x), PixelRule::PenCentre(to.y));
    cairo.StrokeWide(pen);
  });
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  // Corners of 1 x 1 are square: a wider pen leads to RoundBoxPath, where w - 1 is 0 and the path
  // becomes a plain rectangle.
  return DrawRoundBox(hdc, "Rectangle", {left, top, right, bottom}, left, top, right, bottom, 1, 1);
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return DrawRoundBox(hdc, "Ellipse", {left, top, right, bottom}, left, top, right, bottom, kWholeBox, kWholeBox);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
  // The log gets the corner sizes as passed while the drawing gets them through Corner: a width of
  // -8 is logged as -8 and drawn as 8.
  return DrawRoundBox(hdc, "RoundRect", {left, top, right, bottom, width, height}, left, top, right, bottom,
                      Corner(width), Corner(height));
}

// Takes the runs of the whole ellipse and keeps the pixels whose angle from the centre lies in the
// sweep from the first point's ray counter-clockwise to the second's. The points give directions
// only; their distance from the centre does not matter.
BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  Log(*dc, "Pie", {left, top, right, bottom, x1, y1, x2, y2});
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const POINT lt = ToDevice(*dc, left, top), rb = ToDevice(*dc, right, bottom);
  const POINT p1 = ToDevice(*dc, x1, y1), p2 = ToDevice(*dc, x2, y2);
  if (!InRange(lt) || !InRange(rb) || !InRange(p1) || !InRange(p2)) return TRUE;
  const Pen pen = PenOf(*dc);
  const Brush brush = BrushOf(*dc);
  const double cx = (lt.x + rb.x) / 2.0, cy = (lt.y + rb.y) / 2.0;
  const double twoPi = 2 * std::numbers::pi;
  // Angles grow counter-clockwise on screen, so y is flipped.
  auto angle = [&](double x, double y) { return std::atan2(cy - y, x - cx); };
  const double start = angle(p1.x, p1.y);
  // The difference of two atan2 results can be negative, so two full turns are added before fmod.
  // With the start at the top (pi/2) and the end at the right (0), -pi/2 becomes 3pi/2, three
  // quarters of a turn.
  double sweep = std::fmod(angle(p2.x, p2.y) - start + 2 * twoPi, twoPi);
  // Two points on the same ray mean the full ellipse, not an empty slice.
  if (sweep == 0) sweep = twoPi;
  auto inside = [&](int x, int y) {
    return std::fmod(angle(PixelRule::Centre(x), PixelRule::Centre(y)) - start + 2 * twoPi, twoPi) <= sweep;
  };
  DrawOnTarget(*dc, Reach(lt.x, lt.y, rb.x, rb.y, pen), [&](Surface& s) {
    const RoundBox box = TraceRoundBox(lt.x, lt.y, rb.x, rb.y, rb.x - lt.x, rb.y - lt.y, s.height);
    BrushPainter painter(s, brush, dc->bkMode == OPAQUE, dc->bkColor);
    // Goes pixel by pixel because the sector's edges can cut a run anywhere, even into two pieces.
    auto each = [&](const std::vector<Run>& runs, const std::function<void(int, int)>& fn) {
      for (const Run& run : runs)
        for (int x = run.x0; x <= run.x1; ++x)
          if (inside(x, run.y)) fn(x, run.y);
    };
    auto paint = [&](int x, int y) { painter.Paint(Run{y, x, x}); };
    each(box.interior, paint);
    if (pen.style == PS_NULL) {
      each(box.outline, paint);
      return;
    }
    const double rx = (rb.x - lt.x - 1) / 2.0, ry = (rb.y - lt.y - 1) / 2.0;
    if (pen.width > 1) {
      each(box.outline, paint);
      CairoContext cairo(s);
      cairo_t* cr = cairo.get();
      cairo_move_to(cr, cx, cy);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // A box one pixel wide or high has a radius of 0, and scaling by 0 would put the cairo
      // context into an error state.
      cairo_scale(cr, std::max(rx, 0.5), std::max(ry, 0.5));
      // Cairo's angles grow clockwise on screen, the reverse of those here, so both are negated
      // and the arc runs in the negative direction. It starts with a line from the centre, and
      // closing the path adds the second radius.
      cairo_arc_negative(cr, 0, 0, 1, -start, -start - sweep);
      cairo_restore(cr);
      cairo_close_path(cr);
      cairo.StrokeWide(pen);
      return;
    }
    const uint32_t value = s.Pixel(pen.color);
    each(box.outline, [&](int x, int y) { s.Put(x, y, value); });
    // The two radii, from the centre pixel to the arc's ends.
    const int px = lt.x + (rb.x - lt.x - 1) / 2, py = lt.y + (rb.y - lt.y - 1) / 2;
    // The end angle is rebuilt as start + sweep, so both radii match the sector that inside()
    // accepts.
    for (double a : {start, start + sweep}) {
      const int ex = PixelRule::NearestPixel(cx + rx * std::cos(a));
      const int ey = PixelRule::NearestPixel(cy - ry * std::sin(a));
      // Passing true keeps the end pixel, so that each radius reaches the arc.
      LinePixels(px, py, ex, ey, true, [&](int x, int y) { s.Put(x, y, value); });
    }
  });
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !points || count < 2) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  std::vector<POINT> device;
  device.reserve(count);
  for (int i = 0; i < count; ++i) device.push_back(ToDevice(*dc, points[i].x, points[i].y));
  // The argument list is built only while logging is on, which spares ordinary calls a second copy
  // of the points.
  if (dc->logging) {
    std::vector<int> args;
    for (int i = 0; i < count; ++i) args.insert(args.end(), {points[i].x, points[i].y});
    Log(*dc, "Polygon", args);
  }
  // One point out of range drops the whole polygon, since its edges could not be traced.
  if (!std::all_of(device.begin(), device.end(), InRange)) return TRUE;
  LONG l = device[0].x, t = device[0].y, r = l, b = t;
  for (const POINT& p : device) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  const Pen pen = PenOf(*dc);
  const Brush brush = BrushOf(*dc);
  DrawOnTarget(*dc, Reach(l, t, r + 1, b + 1, pen), [&](Surface& s) {
    BrushPainter painter(s, brush, dc->bkMode == OPAQUE, dc->bkColor);
    painter.Paint(ScanPolygon(device, dc->polyFillMode == WINDING, s.height));
    if (pen.style == PS_NULL) return;
    if (pen.width <= 1) {
      const uint32_t value = s.Pixel(pen.color);
      for (size_t i = 0; i < device.size(); ++i) {
        const POINT& p = device[i];
        // The modulo joins the last point to the first: with three points, i = 2 draws from point
        // 2 to point 0. Each edge omits its end pixel, which the next edge then draws as its
        // start.
        const POINT& q = device[(i + 1) % device.size()];
        LinePixels(p.x, p.y, q.x, q.y, false, [&](int x, int y) { s.Put(x, y, value); });
      }
      return;
    }
    CairoContext cairo(s);
    // With no current point yet, the first cairo_line_to acts as a move, so the loop needs no
    // special case.
    for (const POINT& p : device) cairo_line_to(cairo.get(), PixelRule::PenCentre(p.x), PixelRule::PenCentre(p.y));
    cairo_close_path(cairo.get());
    cairo.StrokeWide(pen);
  });
  return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brushHandle) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  std::shared_ptr<GdiObject> brush = FindObject(brushHandle);
  if (!dc || !rect || !brush || brush->type != OBJ_BRUSH) return 0;
  std::lock_guard<std::mutex> guard(dc->mutex);
  Log(*dc, "FillRect", {rect->left, rect->top, rect->right, rect->bottom});
  if (dc->logging) {
    // Fills in the entry that Log has just added, so it must come right after that call and under
    // the same lock.
    dc->log.back().brush = brush->brush.color;
    dc->log.back().brushStyle = brush->brush.style;
  }
  const POINT lt = ToDevice(*dc, rect->left, rect->top), rb = ToDevice(*dc, rect->right, rect->bottom);
  // An empty or reversed rectangle is a success that paints nothing; unlike Rectangle, the corners
  // are not swapped.
  if (lt.x >= rb.x || lt.y >= rb.y) return 1;
  DrawOnTarget(*dc, {lt.x, lt.y, rb.x, rb.y}, [&](Surface& s) {
    BrushPainter painter(s, brush->brush, dc->bkMode == OPAQUE, dc->bkColor);
    for (int y = std::max<int>(lt.y, 0); y < std::min<int>(rb.y, s.height); ++y) painter.Paint(Run{y, lt.x, rb.x - 1});
  });
  return 1;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  std::lock_guard<std::mutex> guard(dc->mutex);
  const POINT p = ToDevice(*dc, x, y);
  // Stays CLR_INVALID unless the point is found inside the target.
  COLORREF color = CLR_INVALID;
  ReadTarget(*dc, [&](const Surface& s) {
    if (s.Contains(p.x, p.y)) color = ToColorRef(s.At(p.x, p.y));
  });
  return color;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return CLR_INVALID;
  std::lock_guard<std::mutex> guard(dc->mutex);
  Log(*dc, "SetPixel", {x, y, static_cast<int>(color)});
  const POINT p = ToDevice(*dc, x, y);
  COLORREF result = CLR_INVALID;
  DrawOnTarget(*dc, {p.x, p.y, p.x + 1, p.y + 1}, [&](Surface& s) {
    if (!s.Contains(p.x, p.y)) return;
    s.Put(p.x, p.y, s.Pixel(color));
    // Reports the colour as stored, not as asked for: on a monochrome target RGB(200, 200, 200)
    // sums to 600, at least 384, and comes back as white.
    result = ToColorRef(s.Pixel(color));
  });
  return result;
}
