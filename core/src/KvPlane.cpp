/*
 * Keeps a plane as an origin and a normal and passes both to and from an element, after the base
 * class part. The member names serve as keys and must match between Save and Load.
 */
#include "kvcore/KvPlane.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvPlane::KvPlane() = default;

KvPlane::KvPlane(const KvPlane&) = default;
KvPlane& KvPlane::operator=(const KvPlane&) = default;

KvPlane::~KvPlane() = default;

int KvPlane::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    // Origin and normal are written with the recursive flag set whatever blnRecursive says, unlike
    // the colour in KvPen, which a non-recursive save leaves out.
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objOrigin"), m_objOrigin, true));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objNormal"), m_objNormal, true));
    return intResult;
}

int KvPlane::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objOrigin"), m_objOrigin));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objNormal"), m_objNormal));
    return intResult;
}

} // namespace KvCore
} // namespace KV
