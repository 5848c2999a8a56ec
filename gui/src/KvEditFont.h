#pragma once
// The Windows font both text editors measure with, made from the widget's
// font alike: the face name byte by byte, the point size as the cell
// height, normal weight, the metrics read on the screen context.

#include <functional>

#include "kvcore/KvFont.h"
#include "kvcore/KvWinFont.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// Makes the font into objWinFont and reads its metrics; fnMeasure, when
// given, measures further with the font selected on the screen context.
// The caller deletes the font it replaces.
void MakeEditFont(const KvCore::KvFont& objFont, KvCore::KvWinFont& objWinFont,
                  const std::function<void(HDC)>& fnMeasure = nullptr);

} // namespace KvGui
} // namespace KV
