#pragma once

#include "kvcore/KvWidget.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

class KvTabBar;
class KvToolBox;

// One page of a tab bar or tool box: a plain container whose widget text is
// its tab's title and whose name is what the holder looks it up by. Its
// parent object is the holder, which paints and hit-tests it itself; the
// page is not one of the holder's sub-widgets.
class KVGUI_EXPORT KvTabPage : public KvCore::KvWidget {
public:
    explicit KvTabPage(KvCore::KvObject* ptrParent = nullptr);
    KvTabPage(const KvTabPage& objSrc) = default;
    KvTabPage& operator=(const KvTabPage& objSrc) = default;
    ~KvTabPage() override;

    // Pages take no input of their own.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // The frame in the widget's pen and back brush, then the content.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    KvTabBar* GetTabBarPtr() const;
    KvToolBox* GetToolBoxPtr() const;
};

} // namespace KvGui
} // namespace KV
