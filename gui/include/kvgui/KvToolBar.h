#pragma once

#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A rounded panel with a grip strip on its left edge that holds tool widgets
// as its sub-widgets. The frame's own background, border and caption are not
// painted. It keeps the type name of its base.
class KVGUI_EXPORT KvToolBar : public KvFrame {
public:
    explicit KvToolBar(KvCore::KvObject* ptrParent = nullptr);
    KvToolBar(const KvToolBar& objSrc);
    KvToolBar& operator=(const KvToolBar& objSrc);
    ~KvToolBar() override;

    // 0: the event is left to the tool widgets.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // The strip of the last paint: the frame, 5 pixels wide.
    KvCore::KvRectI Get_objGripRect() const { return m_objGripRect; }

protected:
    KvCore::KvRectI m_objGripRect;
};

} // namespace KvGui
} // namespace KV
