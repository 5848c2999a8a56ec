/*
 * Creates and deletes device contexts, selects objects into them and gives drawing code their
 * pixels. FindDC turns a handle into a shared DC, so a thread still using a DC keeps it alive
 * after Destroy has dropped it from the table. Selection slots and the objects' selection counts
 * change under SelectionMutex(), which is taken after the DC's mutex where both are needed.
 * DrawOnTarget and ReadTarget choose the bitmap or the window surface by the DC's kind; screen DCs
 * have neither. A window's own DC is also kept in a map by window, and is released through that
 * map.
 */
#include "gdi/DeviceContext.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

#include "gdi/Bitmap.h"
#include "RectClip.h"
#include "internal.h"

namespace kvp::gdi {

HandleTable<DeviceContext>& DCs() {
  static auto* table = new HandleTable<DeviceContext>(kKindDC);  // never destroyed, as Objects()
  return *table;
}

namespace {

// Counts the DCs dropped from the table, so that a thread's last look-up
// stays good only while none was.
std::atomic<uint64_t> g_dcRemovals{0};

// Set when the thread's last look-up is destroyed at its exit: other
// thread-local objects destroyed later may still release DCs.
[[gnu::tls_model("initial-exec")]] thread_local bool t_lastFoundGone = false;

}  // namespace

// A repaint makes thousands of calls on one DC: each thread keeps the DC it
// found last and takes the table's lock only for another handle, or once
// any DC has been deleted since.
std::shared_ptr<DeviceContext> FindDC(HDC hdc) {
  struct LastFound {
    HDC hdc = nullptr;
    uint64_t removals = 0;
    // Weak, so that a thread's memory of its last DC does not keep a deleted one alive.
    std::weak_ptr<DeviceContext> dc;
    ~LastFound() { t_lastFoundGone = true; }
  };
  // Tested before t_last is touched, since using a thread-local after its destruction is
  // undefined.
  if (t_lastFoundGone) return DCs().Find(reinterpret_cast<uintptr_t>(hdc));
  [[gnu::tls_model("initial-exec")]] thread_local LastFound t_last;
  // Read before the table is searched: if a DC is removed in between, the stored count is already
  // out of date and the next call searches again. Read afterwards, it could make a removed DC look
  // current.
  const uint64_t removals = g_dcRemovals.load(std::memory_order_acquire);
  // A weak pointer that still locks is not proof enough, because another thread may be holding a
  // deleted DC; the count shows whether any DC has left the table.
  if (hdc && hdc == t_last.hdc && removals == t_last.removals)
    if (std::shared_ptr<DeviceContext> dc = t_last.dc.lock()) return dc;
  std::shared_ptr<DeviceContext> dc = DCs().Find(reinterpret_cast<uintptr_t>(hdc));
  if (dc) t_last = {hdc, removals, dc};
  return dc;
}

namespace {

// The selection slot of an object type in a DC.
struct Slot {
  // Both pointers lead into the DC itself, so a Slot is good only while that DC is alive.
  HGDIOBJ* handle = nullptr;
  std::shared_ptr<GdiObject>* object = nullptr;
};

bool SlotOf(DeviceContext& dc, DWORD type, Slot* slot) {
  switch (type) {
    case OBJ_PEN: *slot = {&dc.pen, &dc.penObject}; return true;
    case OBJ_BRUSH: *slot = {&dc.brush, &dc.brushObject}; return true;
    case OBJ_FONT: *slot = {&dc.font, &dc.fontObject}; return true;
    case OBJ_BITMAP: *slot = {&dc.bitmap, &dc.bitmapObject}; return true;
    default: return false;
  }
}

// Puts an object into its slot; the caller holds SelectionMutex().
HGDIOBJ Exchange(DeviceContext& dc, HGDIOBJ handle, std::shared_ptr<GdiObject> object) {
  Slot slot;
  // A type without a slot is turned down before any count changes.
  if (!SlotOf(dc, object->type, &slot)) return nullptr;
  HGDIOBJ previous = *slot.handle;
  // Each filled slot stands for one selection in its object's count, so the old object gives one
  // up as the new one gains one. SelectObject relies on the count to keep a bitmap in a single DC.
  if (*slot.object) --(*slot.object)->selections;
  ++object->selections;
  *slot.handle = handle;
  *slot.object = std::move(object);
  return previous;
}

void SelectDefault(DeviceContext& dc, HGDIOBJ handle) {
  // A handle that finds no object leaves the slot empty.
  if (std::shared_ptr<GdiObject> object = FindObject(handle)) Exchange(dc, handle, std::move(object));
}

// The DC enters the table only after its defaults are selected, so no other thread can meet it
// half set up and its own mutex is not needed here. Only memory DCs start with a bitmap.
HDC NewDC(DCKind kind, HWND window) {
  auto dc = std::make_shared<DeviceContext>();
  dc->kind = kind;
  dc->window = window;
  HGDIOBJ pen = GetStockObject(BLACK_PEN), brush = GetStockObject(WHITE_BRUSH), font = GetStockObject(SYSTEM_FONT);
  {
    std::lock_guard<std::mutex> guard(SelectionMutex());
    SelectDefault(*dc, pen);
    SelectDefault(*dc, brush);
    SelectDefault(*dc, font);
    if (kind == DCKind::Memory) SelectDefault(*dc, StockBitmap());
  }
  return reinterpret_cast<HDC>(DCs().Insert(std::move(dc)));
}

// Frees the DC's objects from it (they stay alive) and drops it from the table.
void Destroy(HDC hdc, const std::shared_ptr<DeviceContext>& dc) {
  // Waits until a call that holds the DC's mutex, such as a running BitBlt, is done with the
  // selected objects.
  std::lock_guard<std::mutex> dcGuard(dc->mutex);
  std::lock_guard<std::mutex> guard(SelectionMutex());
  for (DWORD type : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP}) {
    Slot slot;
    SlotOf(*dc, type, &slot);
    if (*slot.object) --(*slot.object)->selections;
    slot.object->reset();
    *slot.handle = nullptr;
  }
  DCs().Remove(reinterpret_cast<uintptr_t>(hdc));
  // Raised after the removal: if it came first, a thread could read the new count, still find the
  // DC in the table and remember it as current.
  g_dcRemovals.fetch_add(1, std::memory_order_acq_rel);
}

// The windows' own DCs (never destroyed, as the handle tables).
struct OwnDCs {
  std::mutex mutex;
  std::map<HWND, HDC> byWindow;
};

OwnDCs& Own() {
  static auto* own = new OwnDCs;
  return *own;
}

}  // namespace

// For a memory DC bounds is not used. For a window, fn is not confined to bounds; they only decide
// which area is reported as changed, so they must cover all that fn draws.
bool DrawOnTarget(DeviceContext& dc, const RECT& bounds, FunctionRef<void(Surface&)> fn) {
  if (dc.kind == DCKind::Memory) {
    if (!dc.bitmapObject || !dc.bitmapObject->bitmap) return false;
    dc.bitmapObject->bitmap->Use(true, fn);
    return true;
  }
  if (dc.kind != DCKind::Window) return false;
  RECT touched{0, 0, 0, 0};
  bool ok = WithWindowSurface(dc.window, [&](cairo_surface_t* surface) {
    Surface s = Surface::Of(surface, false);
    fn(s);
    // fn writes the pixels directly, and cairo has to be told before it uses the surface again.
    cairo_surface_mark_dirty(surface);
    touched = ClipToSize(bounds, s.width, s.height);
  });
  // Reported after WithWindowSurface has returned, and not at all when the drawing fell wholly
  // outside the surface.
  if (ok && !ClippedEmpty(touched)) WindowSurfaceChanged(dc.window, touched);
  return ok;
}

bool ReadTarget(DeviceContext& dc, FunctionRef<void(const Surface&)> fn) {
  if (dc.kind == DCKind::Memory) {
    if (!dc.bitmapObject || !dc.bitmapObject->bitmap) return false;
    dc.bitmapObject->bitmap->Use(false, [&](Surface& s) { fn(s); });
    return true;
  }
  if (dc.kind != DCKind::Window) return false;
  return WithWindowSurface(dc.window, [&](cairo_surface_t* surface) { fn(Surface::Of(surface, false)); });
}

// Colours and styles are copied as they are now, so later selections do not alter the entry. An
// empty pen or brush slot leaves those fields at their defaults.
void Record(DeviceContext& dc, const char* op, std::span<const int> args, std::string_view text) {
  kvp::testing::GdiCall call;
  call.op = op;
  call.args.assign(args.begin(), args.end());
  call.text = std::string(text);
  if (dc.penObject) {
    call.pen = dc.penObject->pen.color;
    call.penWidth = dc.penObject->pen.width;
  }
  if (dc.brushObject) {
    call.brush = dc.brushObject->brush.color;
    call.brushStyle = dc.brushObject->brush.style;
  }
  call.textColor = dc.textColor;
  call.bkMode = dc.bkMode;
  call.origin = dc.origin;
  dc.log.push_back(std::move(call));
}

}  // namespace kvp::gdi

using namespace kvp::gdi;

namespace kvp {

HDC WindowOwnDC(HWND hwnd) {
  if (!hwnd) return nullptr;
  // Held across the creation too, so two threads asking for the same window get one DC.
  std::lock_guard<std::mutex> guard(Own().mutex);
  auto it = Own().byWindow.find(hwnd);
  if (it != Own().byWindow.end()) return it->second;
  HDC hdc = NewDC(DCKind::Window, hwnd);
  Own().byWindow[hwnd] = hdc;
  return hdc;
}

void ReleaseWindowOwnDC(HWND hwnd) {
  HDC hdc = nullptr;
  {
    std::lock_guard<std::mutex> guard(Own().mutex);
    auto it = Own().byWindow.find(hwnd);
    if (it == Own().byWindow.end()) return;
    hdc = it->second;
    // Erased before the DC is destroyed, so WindowOwnDC cannot hand out a handle that is about to
    // die. The map's lock is dropped first, as Destroy may have to wait for a drawing call.
    Own().byWindow.erase(it);
  }
  if (std::shared_ptr<DeviceContext> dc = FindDC(hdc)) Destroy(hdc, dc);
}

HWND DCWindow(HDC hdc) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  // Read without the DC's mutex: NewDC sets the window before the DC can be found.
  return dc ? dc->window : nullptr;
}

int DCPixelFormat(HDC hdc) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return 0;
  std::lock_guard<std::mutex> guard(dc->mutex);
  return dc->pixelFormat;
}

}  // namespace kvp

HDC CreateCompatibleDC(HDC hdc) {
  // A given DC only has to exist; none of its state is carried over. Null is accepted as well.
  if (hdc && !FindDC(hdc)) return nullptr;
  return NewDC(DCKind::Memory, nullptr);
}

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  // The driver name is compared without regard to case; the other arguments are ignored.
  if (!driver || strcasecmp(driver, "DISPLAY") != 0) return nullptr;
  return NewDC(DCKind::Screen, nullptr);
}

BOOL DeleteDC(HDC hdc) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  // A window's DC goes only through ReleaseWindowOwnDC, otherwise the map would keep a dead
  // handle.
  if (!dc || dc->kind == DCKind::Window) return FALSE;
  Destroy(hdc, dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ handle) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !handle) return nullptr;
  std::lock_guard<std::mutex> dcGuard(dc->mutex);
  std::lock_guard<std::mutex> guard(SelectionMutex());
  // Painters select their pen and brush before every shape: an object that
  // is selected already (so alive: a selected object cannot be deleted)
  // stays, and is its own previous object.
  if (handle == dc->pen || handle == dc->brush || handle == dc->font || handle == dc->bitmap) return handle;
  std::shared_ptr<GdiObject> object = FindObject(handle);
  if (!object) return nullptr;
  if (object->type == OBJ_BITMAP) {
    if (dc->kind != DCKind::Memory) return nullptr;
    if (object == dc->bitmapObject) return handle;
    // A bitmap lives in one DC at a time; only the stock bitmap is shared.
    if (!object->stock && object->selections > 0) return nullptr;
  }
  return Exchange(*dc, handle, std::move(object));
}

DWORD GetObjectType(HGDIOBJ handle) {
  // DC handles are tried first; window and screen DCs both report OBJ_DC.
  if (std::shared_ptr<DeviceContext> dc = FindDC(static_cast<HDC>(handle)))
    return dc->kind == DCKind::Memory ? OBJ_MEMDC : OBJ_DC;
  std::shared_ptr<GdiObject> object = FindObject(handle);
  return object ? object->type : 0;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return nullptr;
  // SelectionMutex() alone is enough here, since slots change only under it.
  std::lock_guard<std::mutex> guard(SelectionMutex());
  Slot slot;
  return SlotOf(*dc, type, &slot) ? *slot.handle : nullptr;
}

namespace {

// Applies a setter to a live DC under its mutex; fallback for a stale one.
template <class T, class F>
T WithDC(HDC hdc, T fallback, F&& fn) {
  // The shared pointer keeps the DC alive through fn even if another thread deletes it meanwhile.
  // The mutex is not recursive, so fn must not call a function that locks the same DC.
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return fallback;
  std::lock_guard<std::mutex> guard(dc->mutex);
  return fn(*dc);
}

template <class T>
T Swap(T& slot, T value) {
  T previous = slot;
  slot = value;
  return previous;
}

}  // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  // Dropping the top byte keeps CLR_INVALID from ever being stored, so that result can only mean a
  // stale handle: setting 0xFFFFFFFF stores 0xFFFFFF.
  return WithDC(hdc, COLORREF(CLR_INVALID), [&](DeviceContext& dc) { return Swap(dc.textColor, color & 0xFFFFFF); });
}
COLORREF GetTextColor(HDC hdc) {
  return WithDC(hdc, COLORREF(CLR_INVALID), [](DeviceContext& dc) { return dc.textColor; });
}
COLORREF SetBkColor(HDC hdc, COLORREF color) {
  return WithDC(hdc, COLORREF(CLR_INVALID), [&](DeviceContext& dc) { return Swap(dc.bkColor, color & 0xFFFFFF); });
}
COLORREF GetBkColor(HDC hdc) {
  return WithDC(hdc, COLORREF(CLR_INVALID), [](DeviceContext& dc) { return dc.bkColor; });
}
int SetBkMode(HDC hdc, int mode) {
  // Neither accepted mode is 0, so a result of 0 always means failure.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return WithDC(hdc, 0, [&](DeviceContext& dc) { return Swap(dc.bkMode, mode); });
}
int GetBkMode(HDC hdc) {
  return WithDC(hdc, 0, [](DeviceContext& dc) { return dc.bkMode; });
}
int SetPolyFillMode(HDC hdc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return WithDC(hdc, 0, [&](DeviceContext& dc) { return Swap(dc.polyFillMode, mode); });
}
int GetPolyFillMode(HDC hdc) {
  return WithDC(hdc, 0, [](DeviceContext& dc) { return dc.polyFillMode; });
}
int GetMapMode(HDC hdc) {
  // MM_TEXT is the one mapping mode: a logical unit is a pixel, and only the viewport origin
  // shifts coordinates.
  return WithDC(hdc, 0, [](DeviceContext&) { return MM_TEXT; });
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  return WithDC(hdc, FALSE, [&](DeviceContext& dc) {
    // Saved before the change. With an origin of (10, 20), ToDevice then takes logical (5, 5) to
    // (15, 25).
    if (previous) *previous = dc.origin;
    dc.origin = {x, y};
    return TRUE;
  });
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT origin) {
  if (!origin) return FALSE;
  return WithDC(hdc, FALSE, [&](DeviceContext& dc) {
    *origin = dc.origin;
    return TRUE;
  });
}
