#pragma once

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPen.h"

// Charts, axes, legends and series draw with a hairline solid pen in their
// fore colour and a solid brush in their back colour; frames and axes in
// black on white.
namespace KV {
namespace KvChart {

inline void UseDrawColours(KvCore::KvPainter* ptrPainter, const KvCore::KvColor& objFore,
                           const KvCore::KvColor& objBack)
{
    KvCore::KvBrush objBrush(objBack, KvCore::SolidPattern);
    KvCore::KvPen objPen(objFore, KvCore::SolidLine, 0.0f);
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->Set_objPen(objPen);
}

inline void UseFrameColours(KvCore::KvPainter* ptrPainter)
{
    UseDrawColours(ptrPainter, KvCore::KvColor(0, 0, 0, 255), KvCore::KvColor(255, 255, 255, 255));
}

} // namespace KvChart
} // namespace KV
