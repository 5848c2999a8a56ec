#pragma once

#include "kelbase/StlVector.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvDigit.h"
#include "kvgui/KvFrame.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// An integer shown right-aligned in a row of seven-segment digits that share
// the frame's width. The meter makes, paints and deletes its digits itself;
// they are its children but not in its sub-widget list. A rebuild (new frame,
// new count) gives the digits the meter's brushes and shows the last value
// set again; before the first value the row is blank.
class KVGUI_EXPORT KvDigitalMeter : public KvFrame {
public:
    // Five blank digits; the value is 0.
    explicit KvDigitalMeter(KvCore::KvObject* ptrParent = nullptr);
    // The digits belong to one meter.
    KvDigitalMeter(const KvDigitalMeter&) = delete;
    KvDigitalMeter& operator=(const KvDigitalMeter&) = delete;
    ~KvDigitalMeter() override;

    // Stores the frame and rebuilds the digits.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    // Paints the digits and leaves a default pen and brush selected.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    int Get_intNumDigits() const { return m_intNumDigits; }
    // 1 to 10 digits; other counts are ignored.
    void Set_intNumDigits(int intNumDigits);
    int Get_intValue() const { return m_intValue; }
    // The decimal text, right-aligned; what does not fit is cut on the left.
    void Set_intValue(int intValue);

protected:
    int m_intNumDigits;
    int m_intValue;
    KEL::StlVector<KvDigit*, KEL::KEL_BASE_PTR> m_vecDigits;
    // Whether a value has been set, so a rebuild knows to show it.
    bool m_blnHasValue;

private:
    void Initialize();
    void DeleteDigits();
    // Writes the value into the digits.
    void ShowValue();
};

} // namespace KvGui
} // namespace KV
