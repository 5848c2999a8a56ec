#pragma once

#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPolylineI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvGui {

// The four closed quadrilaterals between an outer and an inner rectangle
// that give buttons and the combo box's arrow square their relief, each
// closed by repeating its first point. Rebuilt in the order bottom, right,
// top, left.
void BuildBevels(const KvCore::KvRectI& o, const KvCore::KvRectI& i, KvCore::KvPolylineI& objBottom,
                 KvCore::KvPolylineI& objRight, KvCore::KvPolylineI& objTop, KvCore::KvPolylineI& objLeft);

// Bottom and right in one solid colour, then top and left in the other
// (odd-even fill); the painter keeps the last brush.
void PaintBevels(KvCore::KvPainter* ptrPainter, KvCore::KvPolylineI& objBottom, KvCore::KvPolylineI& objRight,
                 KvCore::KvPolylineI& objTop, KvCore::KvPolylineI& objLeft, const KvCore::KvColor& objBottomRight,
                 const KvCore::KvColor& objTopLeft);

} // namespace KvGui
} // namespace KV
