#pragma once

#include "kvcore/KvWidget.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// Static text: the widget text in the widget pen, nothing else (no
// background, no sub-widgets).
class KVGUI_EXPORT KvLabel : public KvCore::KvWidget {
public:
    explicit KvLabel(KvCore::KvObject* ptrParent = nullptr);
    KvLabel(const KvLabel& objSrc);
    KvLabel& operator=(const KvLabel& objSrc);
    ~KvLabel() override;

    // 0: the event is left to others.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvGui
} // namespace KV
