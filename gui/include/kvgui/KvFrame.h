#pragma once

#include "kvcore/KvBitmap.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvFrameStyle.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// The framed windowless widget most widgets build on: a filled background,
// an optional border, bitmap and caption, then the sub-widgets. It takes no
// input itself.
class KVGUI_EXPORT KvFrame : public KvCore::KvWidget {
public:
    explicit KvFrame(KvCore::KvObject* ptrParent = nullptr);
    KvFrame(const KvFrame& objSrc);
    KvFrame& operator=(const KvFrame& objSrc);
    ~KvFrame() override;

    // 0: the event is left to others.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Paints even when invisible; only the sub-widgets follow the visible flag.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    KvCore::KvRectI Get_objViewFrame() const { return m_objViewFrame; }
    void Set_objViewFrame(const KvCore::KvRectI& objViewFrame);
    KvFrameStyle Get_objFrameStyle() const { return m_objFrameStyle; }
    void Set_objFrameStyle(KvFrameStyle objFrameStyle);
    // Shares the picture (a bitmap's copy constructor would take nothing).
    KvCore::KvBitmap Get_objBitmap() const;
    void Set_objBitmap(const KvCore::KvBitmap& objBitmap);
    // Stored for derived widgets; painting does not read it.
    int Get_intFrameWidth() const { return m_intFrameWidth; }
    void Set_intFrameWidth(int intFrameWidth);
    bool Get_blnDrawFrameText() const { return m_blnDrawFrameText; }
    void Set_blnDrawFrameText(bool blnDrawFrameText);

protected:
    KvCore::KvRectI m_objViewFrame;
    KvFrameStyle m_objFrameStyle;
    KvCore::KvBitmap m_objBitmap;
    int m_intFrameWidth;
    bool m_blnDrawFrameText;
};

} // namespace KvGui
} // namespace KV
