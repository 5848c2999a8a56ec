#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kelbase/StlVector.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Point list owned by value. PushBack and Clear take the list's lock; Size
// and At read without it, so a reader racing a Clear needs its own
// coordination.
class KVCORE_EXPORT KvPolylineF : public KEL::KelBase {
public:
    KvPolylineF();
    KvPolylineF(const KvPolylineF& objSrc);
    KvPolylineF& operator=(const KvPolylineF& objSrc);
    ~KvPolylineF() override;

    void PushBack(const KvPoint3DF& objPoint);
    // An index at or beyond Size gives the spare point; writes through it
    // change only the spare point.
    KvPoint3DF& At(unsigned int uintIndex);
    unsigned int Size();
    void Clear();

    bool operator==(KvPolylineF& objOther);
    bool operator!=(KvPolylineF& objOther);

    // Every point rounded to n decimals.
    void Round(int intDecimals);

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KEL::StlVector<KvPoint3DF, KEL::KEL_BASE> m_arrObjPoints;
    KvPoint3DF m_objSparePoint;
};

} // namespace KvCore
} // namespace KV
