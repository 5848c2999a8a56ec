#pragma once

#include "kvcore/KvColor.h"
#include "kvgui/kvgui_export.h"

namespace KV {
namespace KvGui {

// One coloured band of an analogue meter: a ring sector between two radii.
// The application gives the end value and the radii; the meter works out
// both angles (model degrees) so that each band starts where the one before
// ended. The start value is kept for the application.
class KVGUI_EXPORT KvMeterScale {
public:
    // Values, radii and angles 0; green.
    KvMeterScale();

    float m_sngStartValue;
    float m_sngEndValue;
    float m_sngInnerRadius;
    float m_sngOuterRadius;
    float m_sngStartDeg;
    float m_sngEndDeg;
    KvCore::KvColor m_objColor;
};

} // namespace KvGui
} // namespace KV
