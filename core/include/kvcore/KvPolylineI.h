#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Point list owned by value. PushBack and Clear take the list's lock; Size
// and At read without it, so a reader racing a Clear needs its own
// coordination.
class KVCORE_EXPORT KvPolylineI : public KEL::KelBase {
public:
    KvPolylineI();
    KvPolylineI(const KvPolylineI& objSrc);
    KvPolylineI& operator=(const KvPolylineI& objSrc);
    ~KvPolylineI() override;

    void PushBack(const KvPoint3DI& objPoint);
    // An index at or beyond Size gives the spare point; writes through it
    // change only the spare point.
    KvPoint3DI& At(unsigned int uintIndex);
    unsigned int Size();
    void Clear();

    bool operator==(KvPolylineI& objOther);
    bool operator!=(KvPolylineI& objOther);

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KEL::StlVector<KvPoint3DI, KEL::KEL_BASE> m_arrObjPoints;
    KvPoint3DI m_objSparePoint;
};

} // namespace KvCore
} // namespace KV
