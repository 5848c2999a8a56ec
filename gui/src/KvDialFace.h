#pragma once
// The round face the analogue meter and the dial knob share: a circle filling
// the smaller side of the frame, a triangular needle with a hub and a white
// readout of the value below the centre. Model angles are degrees clockwise
// from straight down; draw angles are the painter's (from +x towards +y).

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvGui {

// Truncation toward zero for computed coordinates; NaN gives 0 and values
// beyond the int range its nearest end, so no conversion is undefined.
int TruncToIntClamped(double dblValue);

// a - 270: 0 (bottom) becomes 90 in the painter's angles less a full turn.
float ModelToDrawDeg(float sngModelDeg);

// Centre (rounded midpoint) and radius (half the smaller inclusive side, at
// least 0) of the dial in the frame.
void PlaceDial(const KvCore::KvRectI& objFrame, KvCore::KvPoint3DI& objCentre, int& intRadius);

// The back brush and the circle, in the painter's pen.
void PaintDialBackground(KvCore::KvPainter* ptrPainter, const KvCore::KvBrush& objBackBrush,
                         KvCore::KvPoint3DI& objCentre, int intRadius);

// The needle towards the draw angle, with a blade 0.09 of the frame width
// long, and the hub of radius 10, both in the needle colour. A needle angle
// that is not finite has no direction: only the hub is drawn.
void PaintNeedle(KvCore::KvPainter* ptrPainter, KvCore::KvPoint3DI& objCentre, int intRadius, long lngFrameWidth,
                 float sngDrawDeg, const KvCore::KvColor& objColor);

// The value as "%6.1f" in a white box as wide as the radius, 15 to 40
// pixels below the centre.
void PaintReadout(KvCore::KvPainter* ptrPainter, const KvCore::KvPoint3DI& objCentre, int intRadius, float sngValue);

} // namespace KvGui
} // namespace KV
