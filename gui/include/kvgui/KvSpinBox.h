#pragma once

#include "kvcore/KvRectI.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// An integer field with an up and a down button: a 150 x 25 box showing the
// value, and right of it two buttons 25 wide and 15 high, one above the
// other. A left press on a button steps the value inside the range; the
// value is shown, not edited. The setters store what they are given and
// clamp nothing; nothing repaints but a press.
class KVGUI_EXPORT KvSpinBox : public KvFrame {
public:
    explicit KvSpinBox(KvCore::KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvSpinBox(const KvSpinBox& objSrc);
    KvSpinBox& operator=(const KvSpinBox& objSrc);
    ~KvSpinBox() override;

    // The press is taken where the buttons are painted, without an offset:
    // right when the spin box's parent has its origin at the window's.
    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Lays the box out and widens the frame to reach the buttons; replaces
    // the frame's painting (no background, border, caption or sub-widgets).
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    int Get_intMin() const { return m_intMin; }
    void Set_intMin(int intMin);
    int Get_intMax() const { return m_intMax; }
    void Set_intMax(int intMax);
    void SetRange(int intMin, int intMax);
    int Get_intValue() const { return m_intValue; }
    void Set_intValue(int intValue);
    int Get_intDelta() const { return m_intDelta; }
    // No signal, no modified flag.
    void Set_intDelta(int intDelta);

    // As the slider's: clamped at the end stepped towards, always emitted.
    void Increment(int intStep);
    void Decrement(int intStep);
    bool IsAtMaximum() const { return m_intValue >= m_intMax; }
    bool IsAtMinimum() const { return m_intValue <= m_intMin; }

    KEL::KelSignal01<int> m_sigValueChanged;
    KEL::KelSignal02<int, int> m_sigRangeChanged;

protected:
    int m_intMin;
    int m_intMax;
    int m_intValue;
    int m_intDelta;
    // Recomputed by every paint; until the first, no press hits a button.
    KvCore::KvRectI m_objTextRect;
    KvCore::KvRectI m_objUpRect;
    KvCore::KvRectI m_objDownRect;
};

} // namespace KvGui
} // namespace KV
