#pragma once

#include "kvcore/KelSignal00.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A time of day: boxes for hour, minute and second, two digits each, with
// an up and a down arrow beside each box. A left press on an arrow steps
// its field with wrap-around. Every paint lays the boxes out from the frame
// and sets the frame's right edge to the last arrow's; presses hit the
// rectangles of the last paint, none before the first.
class KVGUI_EXPORT KvTimeEdit : public KvFrame {
public:
    explicit KvTimeEdit(KvCore::KvObject* ptrParent = nullptr);
    KvTimeEdit(const KvTimeEdit& objSrc);
    KvTimeEdit& operator=(const KvTimeEdit& objSrc);
    ~KvTimeEdit() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    int Get_intHour() const { return m_intHour; }
    int Get_intMinute() const { return m_intMinute; }
    int Get_intSecond() const { return m_intSecond; }
    // Values outside the field's range are ignored; others are stored and
    // announced.
    void Set_intHour(int intHour);
    void Set_intMinute(int intMinute);
    void Set_intSecond(int intSecond);

    void IncrementHour();
    void DecrementHour();
    void IncrementMinute();
    void DecrementMinute();
    void IncrementSecond();
    void DecrementSecond();

    KEL::KelSignal00 m_sigTimeChanged;

protected:
    int m_intHour;
    int m_intMinute;
    int m_intSecond;
    KvCore::KvRectI m_objHourRect, m_objHourUpRect, m_objHourDownRect;
    KvCore::KvRectI m_objMinuteRect, m_objMinuteUpRect, m_objMinuteDownRect;
    KvCore::KvRectI m_objSecondRect, m_objSecondUpRect, m_objSecondDownRect;

private:
    void LayOut();
};

} // namespace KvGui
} // namespace KV
