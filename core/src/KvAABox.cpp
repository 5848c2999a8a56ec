/*
 * Keeps a box aligned to the axes as a minimum and a maximum per axis and derives areas, volume,
 * centres and corners from these six numbers on every call, so nothing has to be refreshed after a
 * change. The limits are stored as given, never sorted: measures take absolute differences and so
 * ignore the order, while corners and the base height use the stored values directly. Saving and
 * loading pass the base part first and then the six limits under matching names.
 */
#include "kvcore/KvAABox.h"

#include <cmath>

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

namespace {

// One limit serves both volumes and areas, so the tests differ in strictness. A cube with edges of
// 0.005 has faces of 2.5e-5, which pass, but a volume of 1.25e-7, which fails IsBoxValid.
const double kMinMeasure = 1e-6;

} // namespace

KvAABox::KvAABox() : KvAABox(0, 0, 0, 0, 0, 0) {}

// The arguments run in pairs per axis, minimum then maximum, not as two corner points.
KvAABox::KvAABox(double dblXMin, double dblXMax, double dblYMin, double dblYMax, double dblZMin, double dblZMax)
    : m_dblXMin(dblXMin), m_dblXMax(dblXMax), m_dblYMin(dblYMin), m_dblYMax(dblYMax), m_dblZMin(dblZMin), m_dblZMax(dblZMax)
{
    m_strType = "KvAABox";
}

KvAABox::KvAABox(const KvAABox& objSrc)
    : KelBase(objSrc),
      m_dblXMin(objSrc.m_dblXMin),
      m_dblXMax(objSrc.m_dblXMax),
      m_dblYMin(objSrc.m_dblYMin),
      m_dblYMax(objSrc.m_dblYMax),
      m_dblZMin(objSrc.m_dblZMin),
      m_dblZMax(objSrc.m_dblZMax)
{
    m_strType = "KvAABox";
}

KvAABox& KvAABox::operator=(const KvAABox& objSrc)
{
    // Of the base part only the type name is set; its other members keep this object's values.
    if (this != &objSrc) {
        m_strType = "KvAABox";
        m_dblXMin = objSrc.m_dblXMin;
        m_dblXMax = objSrc.m_dblXMax;
        m_dblYMin = objSrc.m_dblYMin;
        m_dblYMax = objSrc.m_dblYMax;
        m_dblZMin = objSrc.m_dblZMin;
        m_dblZMax = objSrc.m_dblZMax;
    }
    return *this;
}

KvAABox::~KvAABox() = default;

bool KvAABox::operator==(const KvAABox& o) const
{
    // Exact comparison without a tolerance; a NaN limit makes a box unequal even to itself.
    return m_dblXMin == o.m_dblXMin && m_dblXMax == o.m_dblXMax && m_dblYMin == o.m_dblYMin && m_dblYMax == o.m_dblYMax &&
           m_dblZMin == o.m_dblZMin && m_dblZMax == o.m_dblZMax;
}

bool KvAABox::operator!=(const KvAABox& objOther) const
{
    return !(*this == objOther);
}

double KvAABox::GetVolume() const
{
    // With x from 5 to 2, y from 0 to 4 and z from 0 to 2 this gives 3 * 4 * 2 = 24, although x is
    // reversed.
    return GetBaseArea() * std::fabs(m_dblZMax - m_dblZMin);
}

double KvAABox::GetBaseArea() const
{
    return std::fabs(m_dblXMax - m_dblXMin) * std::fabs(m_dblYMax - m_dblYMin);
}

KvPoint3DF KvAABox::GetCentroid() const
{
    return KvPoint3DF((m_dblXMin + m_dblXMax) / 2, (m_dblYMin + m_dblYMax) / 2, (m_dblZMin + m_dblZMax) / 2);
}

KvPoint3DF KvAABox::GetBaseCentroid() const
{
    // Centred in x and y only; z is the stored minimum, even if it is the larger of the two.
    return KvPoint3DF((m_dblXMin + m_dblXMax) / 2, (m_dblYMin + m_dblYMax) / 2, m_dblZMin);
}

KvPoint3DF KvAABox::GetXMinYMinZMin() const { return KvPoint3DF(m_dblXMin, m_dblYMin, m_dblZMin); }
KvPoint3DF KvAABox::GetXMinYMinZMax() const { return KvPoint3DF(m_dblXMin, m_dblYMin, m_dblZMax); }
KvPoint3DF KvAABox::GetXMinYMaxZMin() const { return KvPoint3DF(m_dblXMin, m_dblYMax, m_dblZMin); }
KvPoint3DF KvAABox::GetXMinYMaxZMax() const { return KvPoint3DF(m_dblXMin, m_dblYMax, m_dblZMax); }
KvPoint3DF KvAABox::GetXMaxYMinZMin() const { return KvPoint3DF(m_dblXMax, m_dblYMin, m_dblZMin); }
KvPoint3DF KvAABox::GetXMaxYMinZMax() const { return KvPoint3DF(m_dblXMax, m_dblYMin, m_dblZMax); }
KvPoint3DF KvAABox::GetXMaxYMaxZMin() const { return KvPoint3DF(m_dblXMax, m_dblYMax, m_dblZMin); }
KvPoint3DF KvAABox::GetXMaxYMaxZMax() const { return KvPoint3DF(m_dblXMax, m_dblYMax, m_dblZMax); }

bool KvAABox::IsBoxValid() const
{
    return GetVolume() > kMinMeasure;
}

bool KvAABox::IsBoxValidXY() const
{
    return GetBaseArea() > kMinMeasure;
}

bool KvAABox::IsBoxValidXZ() const
{
    return std::fabs(m_dblXMax - m_dblXMin) * std::fabs(m_dblZMax - m_dblZMin) > kMinMeasure;
}

bool KvAABox::IsBoxValidYZ() const
{
    return std::fabs(m_dblYMax - m_dblYMin) * std::fabs(m_dblZMax - m_dblZMin) > kMinMeasure;
}

void KvAABox::Reset()
{
    // Leaves a box of no size at (-1, -1, -1): it fails every validity test, yet differs from a
    // default or zeroed box under ==.
    m_dblXMin = m_dblXMax = m_dblYMin = m_dblYMax = m_dblZMin = m_dblZMax = -1;
}

void KvAABox::Zero()
{
    m_dblXMin = m_dblXMax = m_dblYMin = m_dblYMax = m_dblZMin = m_dblZMax = 0;
}

int KvAABox::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    // There is no early return, so the remaining limits are still written whatever an earlier step
    // gave.
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblXMin"), m_dblXMin, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblXMax"), m_dblXMax, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblYMin"), m_dblYMin, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblYMax"), m_dblYMax, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblZMin"), m_dblZMin, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_dblZMax"), m_dblZMax, false));
    return intResult;
}

int KvAABox::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    // The names must stay the same as in Save. Limits go straight into the members without an
    // order or size check, so a caller that needs a usable box tests it afterwards.
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblXMin"), m_dblXMin));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblXMax"), m_dblXMax));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblYMin"), m_dblYMin));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblYMax"), m_dblYMax));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblZMin"), m_dblZMin));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_dblZMax"), m_dblZMax));
    return intResult;
}

} // namespace KvCore
} // namespace KV
