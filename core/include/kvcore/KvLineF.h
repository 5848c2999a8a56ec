#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Line segment between two end points.
class KVCORE_EXPORT KvLineF : public KEL::KelBase {
public:
    KvLineF();
    KvLineF(const KvPoint3DF& objP0, const KvPoint3DF& objP1);
    KvLineF(const KvLineF& objSrc);
    KvLineF& operator=(const KvLineF& objSrc);
    ~KvLineF() override;

    // Both end points equal, in order.
    bool operator==(const KvLineF& objOther) const;
    bool operator!=(const KvLineF& objOther) const;
    // Both end points at the origin.
    bool IsNull() const;
    // The end points differ.
    bool IsValid() const;
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvPoint3DF m_P0;
    KvPoint3DF m_P1;
};

} // namespace KvCore
} // namespace KV
