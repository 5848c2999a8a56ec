#pragma once

#include <string>

#include "kelbase/Kel1DList.h"
#include "kelbase/KelObjectType.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KvButton.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A button holding text options, one round marker per option in a column of
// 25-pixel squares 30 pixels apart; it keeps the index of the one chosen.
// Set the frame before adding options: the options lay themselves out from
// its corner.
class KVGUI_EXPORT KvRadioButton : public KvButton {
public:
    explicit KvRadioButton(KvCore::KvObject* ptrParent = nullptr);
    KvRadioButton(const KvRadioButton& objSrc);
    KvRadioButton& operator=(const KvRadioButton& objSrc);
    ~KvRadioButton() override;

    // A left press on an option other than the chosen one chooses it.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // An empty text is ignored.
    void AddOption(const std::string& strOption);
    // Empty outside 0 to count - 1.
    std::string AtOption(int intIndex);
    // Empties the texts only; the squares and the index stay.
    void ClearOptions();
    int CountOptions();
    int GetIndex() const { return m_intIndex; }
    // Outside 0 to count - 1 ignored; a new index is announced before it is
    // stored. No repaint.
    void SetIndex(int intIndex);

public:
    KEL::KelSignal01<int> m_sigIndexChanged;

protected:
    void UpdateGeometry();

    int m_intIndex;
    KEL::Kel1DList<std::string, KEL::STL_STRING> m_arrOptions;
    KEL::Kel1DList<KvCore::KvRectI, KEL::KEL_BASE> m_arrOptionRects;
};

} // namespace KvGui
} // namespace KV
