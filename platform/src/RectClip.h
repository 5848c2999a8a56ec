#pragma once
// Rectangles cut to a surface or window of a given size, for the parts of the
// layer that put, present or repaint areas.

#include <algorithm>

#include "kvplatform/types.h"

namespace kvp {

// The part of r inside [0, width) x [0, height); ClippedEmpty when none is.
inline RECT ClipToSize(const RECT& r, LONG width, LONG height) {
  return RECT{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, width),
              std::min<LONG>(r.bottom, height)};
}

inline bool ClippedEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace kvp
