#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Axis-aligned box. Bounds are not ordered: volume and areas use absolute
// extents.
class KVCORE_EXPORT KvAABox : public KEL::KelBase {
public:
    KvAABox();
    KvAABox(double dblXMin, double dblXMax, double dblYMin, double dblYMax, double dblZMin, double dblZMax);
    KvAABox(const KvAABox& objSrc);
    KvAABox& operator=(const KvAABox& objSrc);
    ~KvAABox() override;

    bool operator==(const KvAABox& objOther) const;
    bool operator!=(const KvAABox& objOther) const;

    double GetVolume() const;
    double GetBaseArea() const;
    KvPoint3DF GetCentroid() const;
    // Centre of the face at zMin.
    KvPoint3DF GetBaseCentroid() const;
    KvPoint3DF GetXMinYMinZMin() const;
    KvPoint3DF GetXMinYMinZMax() const;
    KvPoint3DF GetXMinYMaxZMin() const;
    KvPoint3DF GetXMinYMaxZMax() const;
    KvPoint3DF GetXMaxYMinZMin() const;
    KvPoint3DF GetXMaxYMinZMax() const;
    KvPoint3DF GetXMaxYMaxZMin() const;
    KvPoint3DF GetXMaxYMaxZMax() const;

    // Volume, or the named face's area, above 1e-6.
    bool IsBoxValid() const;
    bool IsBoxValidXY() const;
    bool IsBoxValidXZ() const;
    bool IsBoxValidYZ() const;
    void Reset();
    void Zero();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double m_dblXMin;
    double m_dblXMax;
    double m_dblYMin;
    double m_dblYMax;
    double m_dblZMin;
    double m_dblZMax;
};

} // namespace KvCore
} // namespace KV
