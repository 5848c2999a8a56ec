#pragma once

#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KelSignal02.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// An integer value inside a range: a grey bar 25 pixels high with a blue
// thumb that the left button drags. Base of the scroll bars and the
// progress bar. The setters store what they are given and clamp nothing;
// dragging and the steps keep the value inside the range. Nothing here
// repaints except a drag: callers use PostPaint.
class KVGUI_EXPORT KvSlider : public KvCore::KvWidget {
public:
    explicit KvSlider(KvCore::KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvSlider(const KvSlider& objSrc);
    KvSlider& operator=(const KvSlider& objSrc);
    ~KvSlider() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // Fixes the bar's height to 25 and places the thumb.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    int Get_intMin() const { return m_intMin; }
    void Set_intMin(int intMin);
    int Get_intMax() const { return m_intMax; }
    void Set_intMax(int intMax);
    // One range signal for both ends.
    void SetRange(int intMin, int intMax);
    int Get_intValue() const { return m_intValue; }
    void Set_intValue(int intValue);

    // Step, then clamp at the end the step moves towards; the value signal
    // goes out even when nothing changed.
    void Increment(int intStep);
    void Decrement(int intStep);
    bool IsAtMaximum() const { return m_intValue >= m_intMax; }
    bool IsAtMinimum() const { return m_intValue <= m_intMin; }

    KEL::KelSignal01<int> m_sigValueChanged;
    KEL::KelSignal02<int, int> m_sigRangeChanged;

protected:
    // The value's place between two pixel edges, in single precision. An
    // empty or inverted range has no fraction: the value then sits at the
    // start, so painting never divides by zero.
    long PixelAlong(long lngStart, long lngEnd) const;
    // The range as a single-precision number, without integer overflow.
    float RangeSpan() const;
    // The event point, rounded, less the given origin.
    static KvCore::KvPoint3DI LocalPoint(const KvCore::KvEvent& objEvent, const KvCore::KvPoint3DI& objOrigin);
    // The grey bar of the slider and progress bar: height fixed to 25, the
    // widget pen and a grey brush left selected; returns the thumb line's x.
    long PaintBar(KvCore::KvPainter* ptrPainter);
    // The black 4-pixel line from (x, y0) to (x1, y1).
    static void PaintThumbLine(KvCore::KvPainter* ptrPainter, long lngX0, long lngY0, long lngX1, long lngY1);

    int m_intMin;
    int m_intMax;
    int m_intValue;
    KvCore::KvRectI m_objThumbRect;
    KvCore::KvPoint3DI m_objThumbPos;
    bool m_blnDragging;

private:
    // The value of the drag point x, inside the range.
    int ValueAt(long lngX) const;
};

} // namespace KvGui
} // namespace KV
