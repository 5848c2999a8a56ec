#pragma once

#include <string>

#include "kvcore/KelSignal00.h"
#include "kvcore/KvWidget.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A one-line message strip; the message is the widget text.
class KVGUI_EXPORT KvStatusBar : public KvCore::KvWidget {
public:
    explicit KvStatusBar(KvCore::KvObject* ptrParent = nullptr);
    KvStatusBar(const KvStatusBar& objSrc);
    KvStatusBar& operator=(const KvStatusBar& objSrc);
    ~KvStatusBar() override;

    // 0: the event is left to others.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // Shows the text at once. With a time above 0 the calling thread sleeps
    // that many milliseconds and then clears the text; no timer is used, so
    // the owning window handles no input meanwhile.
    void SetMessage(std::string strText, int intMilliseconds);

    // Emitted once per SetMessage, when the new text is set.
    KEL::KelSignal00 m_sigMessageChanged;
};

} // namespace KvGui
} // namespace KV
