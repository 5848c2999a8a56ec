#pragma once

#include <string>

#include "kvcore/KvAABox.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPoint3DI.h"
#include "kvgl/KvHitRecord.h"
#include "kvgl/KvViewpoint.h"
#include "kvgl/kvgl_export.h"

namespace KV {
namespace KvOpenGL {

// Rows (viewing direction, side, corrected up, 0 0 0 1), each with its dot
// product with -eye last; element 4 * row + column. Null m does nothing.
KVGL_EXPORT void LookAtMatrix(KvViewpoint& objViewpoint, double* m);

// A ray from inside (or on) the box hits at distance 0; otherwise the
// distance is the entry parameter, on a hit and on a miss alike. The index
// is left -1 for the caller.
KVGL_EXPORT KvHitRecord RayIntersectAABB(KvCore::KvPoint3DF& objOrigin, KvCore::KvPoint3DF& objDirection,
                             KvCore::KvAABox& objBox);

// Window pixels (x right, y down) and GL window coordinates meet through
// the view's mirror: a frame rendered at its own corner counted from the
// bottom is shown at that corner counted from the top, so
// GL y = viewport height - pixel y + 2 * viewport y. Every conversion below
// uses it.

// The ray through a pixel: origin on the near plane, unit direction.
KVGL_EXPORT void ViewportPickRay(KvViewpoint& objViewpoint, const KvCore::KvPoint3DI& objPixel, KvCore::KvPoint3DF& objOrigin,
                     KvCore::KvPoint3DF& objDirection);
// The far-plane point under a pixel.
KVGL_EXPORT void ViewportToWorldCoord(const KvViewpoint& objViewpoint, const KvCore::KvPoint3DI& objPixel,
                          KvCore::KvPoint3DF& objWorld);
// The pixel of a world point, truncated; its z is left as it was.
KVGL_EXPORT void WorldToViewportCoord(const KvViewpoint& objViewpoint, const KvCore::KvPoint3DF& objWorld,
                          KvCore::KvPoint3DI& objPixel);

// The system's text for the calling thread's last error; empty for none.
KVGL_EXPORT std::string GetLastErrorStdStr();

} // namespace KvOpenGL
} // namespace KV
