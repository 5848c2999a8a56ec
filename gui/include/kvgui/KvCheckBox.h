#pragma once

#include "kvcore/KvRectI.h"
#include "kvgui/KvButton.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A button drawn as a 25-pixel sunken box with a check cross and its text to
// the right. Every left press flips checked.
class KVGUI_EXPORT KvCheckBox : public KvButton {
public:
    explicit KvCheckBox(KvCore::KvObject* ptrParent = nullptr);
    KvCheckBox(const KvCheckBox& objSrc);
    KvCheckBox& operator=(const KvCheckBox& objSrc);
    ~KvCheckBox() override;

    // Handles the press and release as the button does but returns 0.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    bool Get_blnChecked() const { return m_blnChecked; }
    // Emits the toggled signal with the value and repaints; the toggle flag
    // and the modified flag stay as they are.
    void Set_blnChecked(bool blnChecked);

protected:
    bool m_blnChecked;
    KvCore::KvRectI m_objBoxRect;
};

} // namespace KvGui
} // namespace KV
