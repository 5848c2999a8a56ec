#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Line segment between two end points.
class KVCORE_EXPORT KvLineI : public KEL::KelBase {
public:
    KvLineI();
    KvLineI(const KvPoint3DI& objP0, const KvPoint3DI& objP1);
    KvLineI(const KvLineI& objSrc);
    KvLineI& operator=(const KvLineI& objSrc);
    ~KvLineI() override;

    // Both end points equal, in order.
    bool operator==(const KvLineI& objOther) const;
    bool operator!=(const KvLineI& objOther) const;
    // Both end points at the origin.
    bool IsNull() const;
    // The end points differ.
    bool IsValid() const;
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvPoint3DI m_P0;
    KvPoint3DI m_P1;
};

} // namespace KvCore
} // namespace KV
