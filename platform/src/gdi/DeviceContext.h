#pragma once
// Device contexts: memory DCs (drawing into their selected bitmap), window
// DCs (drawing into the window's backing surface) and screen DCs (metrics
// only). Each DC's state is guarded by its own mutex, so any thread may use
// any DC.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "HandleTable.h"
#include "gdi/FunctionRef.h"
#include "gdi/Objects.h"
#include "gdi/Surface.h"
#include "kvplatform/testing_gdi.h"

namespace kvp::gdi {

enum class DCKind { Memory, Window, Screen };

struct DeviceContext {
  std::mutex mutex;
  DCKind kind = DCKind::Memory;
  HWND window = nullptr;

  // Selected objects (handle and object); changed under SelectionMutex().
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, bitmap = nullptr;
  std::shared_ptr<GdiObject> penObject, brushObject, fontObject, bitmapObject;

  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int polyFillMode = ALTERNATE;
  POINT origin{0, 0};
  POINT position{0, 0};
  int pixelFormat = 0;

  bool logging = false;
  std::vector<kvp::testing::GdiCall> log;
};

HandleTable<DeviceContext>& DCs();
std::shared_ptr<DeviceContext> FindDC(HDC hdc);

// Logical -> device coordinates, saturated far outside any surface so that
// the sum never overflows.
inline POINT ToDevice(const DeviceContext& dc, int x, int y) {
  auto saturate = [](int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, -(1 << 29), 1 << 29)); };
  return {saturate(int64_t{x} + dc.origin.x), saturate(int64_t{y} + dc.origin.y)};
}

// Runs fn on the DC's pixels (its selected bitmap or its window's surface),
// with the DC's mutex held by the caller. bounds is the device area the
// drawing may touch; a window learns of it. false when the DC has no pixels.
bool DrawOnTarget(DeviceContext& dc, const RECT& bounds, FunctionRef<void(Surface&)> fn);
// The same for reading only.
bool ReadTarget(DeviceContext& dc, FunctionRef<void(const Surface&)> fn);

// Records a call in the DC's log (caller holds the mutex).
void Record(DeviceContext& dc, const char* op, std::span<const int> args, std::string_view text);
// The same when logging is on. Arguments and text are views and the test is
// inline, so a DC that does not log costs one flag per call.
inline void Log(DeviceContext& dc, const char* op, std::span<const int> args, std::string_view text = {}) {
  if (dc.logging) Record(dc, op, args, text);
}
inline void Log(DeviceContext& dc, const char* op, std::initializer_list<int> args, std::string_view text = {}) {
  if (dc.logging) Record(dc, op, std::span<const int>(args.begin(), args.size()), text);
}

}  // namespace kvp::gdi
