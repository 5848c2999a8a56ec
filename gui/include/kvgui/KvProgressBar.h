#pragma once

#include "kvcore/KvRectI.h"
#include "kvgui/KvSlider.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A slider without input that shows its value as a filled gradient.
class KVGUI_EXPORT KvProgressBar : public KvSlider {
public:
    explicit KvProgressBar(KvCore::KvObject* ptrParent = nullptr);
    KvProgressBar(const KvProgressBar& objSrc);
    KvProgressBar& operator=(const KvProgressBar& objSrc);
    ~KvProgressBar() override;

    // 0: the bar takes no input.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

protected:
    // The filled part, recomputed by every paint.
    KvCore::KvRectI m_objFillRect;
};

} // namespace KvGui
} // namespace KV
