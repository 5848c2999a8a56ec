#pragma once

#include "kvcore/KvColor.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A round knob for an integer in a range: while the left button is held the
// direction from the centre to the mouse sets the value, one turn covering
// the range from the minimum at the bottom, clockwise. It draws the meter's
// face (circle, needle, hub, readout) without bands or ticks. The setters
// store what they are given and clamp nothing; the mouse and the steps keep
// the value inside the range.
class KVGUI_EXPORT KvDialKnob : public KvCore::KvWidget {
public:
    explicit KvDialKnob(KvCore::KvObject* ptrParent = nullptr);
    KvDialKnob(const KvDialKnob& objSrc) = default;
    KvDialKnob& operator=(const KvDialKnob& objSrc) = default;
    ~KvDialKnob() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    void Set_intValue(int intValue);
    // Step, then clamp at the end the step moves towards; the value signal
    // goes out even when nothing changed.
    void Increment(int intStep);
    void Decrement(int intStep);
    void SetRange(int intMin, int intMax);
    void Set_intMin(int intMin);
    void Set_intMax(int intMax);
    int Get_intMin() const { return m_intMin; }
    int Get_intMax() const { return m_intMax; }
    int Get_intValue() const { return m_intValue; }
    bool IsAtMaximum() const { return m_intValue >= m_intMax; }
    bool IsAtMinimum() const { return m_intMin >= m_intValue; }

    void Set_objNeedleColor(const KvCore::KvColor& objColor);
    // Worked out again at every paint.
    void Set_ptCenter(const KvCore::KvPoint3DI& objCenter);
    KvCore::KvColor Get_objNeedleColor() const { return m_objNeedleColor; }
    KvCore::KvPoint3DI Get_ptCenter() const { return m_ptCenter; }

protected:
    KvCore::KvColor m_objNeedleColor;
    KvCore::KvPoint3DI m_ptCenter;

public:
    KEL::KelSignal01<int> m_sigValueChanged;
    KEL::KelSignal02<int, int> m_sigRangeChanged;

protected:
    int m_intMin;
    int m_intMax;
    int m_intValue;
    int m_intRadius;
    bool m_blnDragging;

private:
    void DrawBackground(KvCore::KvPainter* ptrPainter);
    void DrawNeedle(KvCore::KvPainter* ptrPainter);
    void DrawDigital(KvCore::KvPainter* ptrPainter);
    // The value the direction from the centre to the point chooses; false
    // at the centre itself, which has no direction.
    bool ValueAt(double dblX, double dblY, int& intValue) const;
};

} // namespace KvGui
} // namespace KV
