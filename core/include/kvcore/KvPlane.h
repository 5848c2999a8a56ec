#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Plane record: a point of the plane and its normal. It keeps the empty
// type name of its base.
class KVCORE_EXPORT KvPlane : public KEL::KelBase {
public:
    KvPlane();
    KvPlane(const KvPlane& objSrc);
    KvPlane& operator=(const KvPlane& objSrc);
    ~KvPlane() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvPoint3DF m_objOrigin;
    KvPoint3DF m_objNormal;
};

} // namespace KvCore
} // namespace KV
