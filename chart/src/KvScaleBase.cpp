/*
 * Maps model values to view values along one axis by a factor and an offset, and back again. Both
 * directions use the same m_sngScale and m_sngOrigin, so a change to either affects them together.
 * The scale type is stored and archived but does not enter the formulas here.
 */
#include "kvchart/KvScaleBase.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvChart {

// Factor 1 and offset 0 make a new scale pass values through unchanged.
KvScaleBase::KvScaleBase(KvCore::KvObject* ptrParent)
    : KvObject(ptrParent), m_objScaleType(ScaleLinear), m_sngScale(1.0f), m_sngOrigin(0.0f)
{
}

KvScaleBase::~KvScaleBase() = default;

// With scale 2 and origin 10, model 5 becomes view 20. A negative scale reverses the direction:
// scale -2 and origin 100 take 10 to 80.
void KvScaleBase::ModelToViewPt(float& sngModel, float& sngView)
{
    sngView = m_sngScale * sngModel + m_sngOrigin;
}

// The inverse of ModelToViewPt: (20 - 10) / 2 gives 5 again. It needs a scale other than zero,
// since dividing by zero yields infinity or NaN.
void KvScaleBase::ViewToModelPt(float& sngView, float& sngModel)
{
    sngModel = (sngView - m_sngOrigin) / m_sngScale;
}

void KvScaleBase::Initialize() {}

int KvScaleBase::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Save(ptrElement, strName, blnRecursive);
    // The kind is written as plain text, not as an enumeration element.
    std::string strScaleType;
    // Stored as text, the kind does not depend on the order of the enumerators, but the texts
    // themselves must stay the same for saved files to load.
    KEL::enumToString(m_objScaleType, strScaleType);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_objScaleType", strScaleType, blnRecursive));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_sngScale", m_sngScale, blnRecursive));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_sngOrigin", m_sngOrigin, blnRecursive));
    return intResult;
}

int KvScaleBase::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KvObject::Load(ptrElement, strName);
    std::string strScaleType;
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_objScaleType", strScaleType));
    KEL::stringToEnum(strScaleType, m_objScaleType);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_sngScale", m_sngScale));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_sngOrigin", m_sngOrigin));
    return intResult;
}

// Records the kind only; factor and offset keep their values.
void KvScaleBase::Set_objScaleType(KvScaleType objScaleType)
{
    m_objScaleType = objScaleType;
    SetModified(true);
}

void KvScaleBase::Set_sngScale(float sngScale)
{
    m_sngScale = sngScale;
    SetModified(true);
}

void KvScaleBase::Set_sngOrigin(float sngOrigin)
{
    m_sngOrigin = sngOrigin;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
