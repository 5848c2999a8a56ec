#pragma once

#include "kelbase/StlVector.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvcore/KvWidget.h"
#include "kvgui/KvMeterScale.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// A round gauge: the dial fills the smaller side of the frame, with coloured
// bands, minor and major ticks, a white readout of the value and a needle.
// The scale maps [start value, end value] onto an arc from the start to the
// end angle (model degrees, clockwise from straight down). It takes no input
// and draws its outlines in the painter's current pen.
class KVGUI_EXPORT KvAnalogueMeter : public KvCore::KvWidget {
public:
    // What a meter shows before the application sets its scale.
    static constexpr float kDefaultStartValue = 0.0f;
    static constexpr float kDefaultEndValue = 100.0f;
    static constexpr float kDefaultStartDeg = 30.0f;
    static constexpr float kDefaultEndDeg = 330.0f;
    static constexpr float kDefaultDeltaMajor = 10.0f;
    static constexpr float kDefaultDeltaMinor = 5.0f;
    // Ticks of one kind drawn at most, whatever the step.
    static constexpr int kMaxTicks = 10000;

    explicit KvAnalogueMeter(KvCore::KvObject* ptrParent = nullptr);
    KvAnalogueMeter(const KvAnalogueMeter& objSrc) = default;
    KvAnalogueMeter& operator=(const KvAnalogueMeter& objSrc) = default;
    ~KvAnalogueMeter() override;

    // Stores the frame only: no move of the position, no repaint.
    void Set_objFrame(const KvCore::KvRectI& objFrame) override;
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

    // Values outside [start value, end value] are ignored.
    void SetCurrValue(float sngValue);
    void SetCurrValueInt(int intValue);
    // Appends a copy of the band; the angles follow at OnUpdateSeries.
    void AddSeries(KvMeterScale& objScale);
    void ClearSeries();
    // Each band from where the one before ended (the first from the start
    // angle) to the angle of its end value; no repaint.
    void OnUpdateSeries();
    void OnUpdateData();

    void Set_sngStartValue(float sngValue);
    void Set_sngEndValue(float sngValue);
    void Set_sngStartDeg(float sngDeg);
    void Set_sngEndDeg(float sngDeg);
    void Set_sngDeltaMajor(float sngDelta);
    void Set_sngDeltaMinor(float sngDelta);
    // The readout is drawn whatever the flag says.
    void Set_blnDisplayDigital(bool blnDisplay);
    // Radius and centre are worked out again at every paint.
    void Set_intRadius(int intRadius);
    void Set_objNeedleColor(const KvCore::KvColor& objColor);
    void Set_ptCenter(const KvCore::KvPoint3DI& objCenter);

    bool Get_blnDisplayDigital() const { return m_blnDisplayDigital; }
    int Get_intRadius() const { return m_intRadius; }
    KvCore::KvColor Get_objNeedleColor() const { return m_objNeedleColor; }
    KvCore::KvPoint3DI Get_ptCenter() const { return m_ptCenter; }

protected:
    // Each step does nothing for a null painter.
    void DrawBackground(KvCore::KvPainter* ptrPainter);
    void DrawSeries(KvCore::KvPainter* ptrPainter);
    void DrawSubdivisions(KvCore::KvPainter* ptrPainter);
    // A line from 0.8 (major) or 0.9 (minor) of the radius to the rim.
    void DrawTick(KvCore::KvPainter* ptrPainter, float sngDrawDeg, bool blnMajor);
    void DrawDigital(KvCore::KvPainter* ptrPainter);
    void DrawNeedle(KvCore::KvPainter* ptrPainter);

    // The model angle of a value. An empty scale has no slope: every value
    // then sits at the start angle, as does anything not finite.
    float ModelDegOf(float sngValue) const;

    int m_intRadius;
    float m_sngStartValue;
    float m_sngEndValue;
    float m_sngStartDeg;
    float m_sngEndDeg;
    float m_sngDeltaMajor;
    float m_sngDeltaMinor;
    bool m_blnDisplayDigital;
    KvCore::KvColor m_objNeedleColor;
    KvCore::KvPoint3DI m_ptCenter;
    float m_sngCurrValue;
    KEL::StlVector<KvMeterScale, -1> m_vecSeries;

private:
    // Ticks from the start value while they stay within the end value; a
    // step that is not positive and finite draws none, and the walk stops
    // where the step no longer moves the value.
    void DrawTicks(KvCore::KvPainter* ptrPainter, float sngDelta, bool blnMajor);
};

} // namespace KvGui
} // namespace KV
