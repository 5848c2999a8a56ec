#pragma once
// What both text editors do alike: make the Windows font they measure with
// from the widget's font (the face name byte by byte, the point size as the
// cell height, normal weight, the metrics read on the screen context), and
// paint their box.

#include <functional>

#include "kvcore/KvFont.h"
#include "kvcore/KvWidget.h"
#include "kvcore/KvWinFont.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvCore {
class KvPainter;
} // namespace KvCore

namespace KvGui {

// Makes the font into objWinFont and reads its metrics; fnMeasure, when
// given, measures further with the font selected on the screen context.
// The caller deletes the font it replaces.
void MakeEditFont(const KvCore::KvFont& objFont, KvCore::KvWinFont& objWinFont,
                  const std::function<void(HDC)>& fnMeasure = nullptr);

// The editor's own pen, back brush and font on the painter, its frame
// filled and outlined. The caller keeps the painter's state.
void PaintEditBox(KvCore::KvPainter* ptrPainter, const KvCore::KvWidget& objEdit);

} // namespace KvGui
} // namespace KV
