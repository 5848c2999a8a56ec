/*
 * Starts a meter scale with zero values, radii and angles, coloured green.
 */
#include "kvgui/KvMeterScale.h"

namespace KV {
namespace KvGui {

KvMeterScale::KvMeterScale()
    : m_sngStartValue(0), m_sngEndValue(0), m_sngInnerRadius(0), m_sngOuterRadius(0), m_sngStartDeg(0),
      m_sngEndDeg(0), m_objColor(0, 255, 0, 255)
{
}

} // namespace KvGui
} // namespace KV
