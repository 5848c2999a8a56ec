#pragma once

#include <string>

#include "kelbase/StlVector.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvPoint3DF.h"

namespace KV {
namespace KvChart {

template <class S>
class KvPointSeriesCommon;

// A series of points joined by straight lines, with its marker on every
// point.
// Points are in model units (x and y; z is ignored) and reach the painter
// through the item's two axes.
class KVCHART_EXPORT KvPlotCurve : public KvPlotItem {
public:
    explicit KvPlotCurve(KvCore::KvObject* ptrParent = nullptr);
    KvPlotCurve(const KvPlotCurve& objSrc);
    // Copies only the points: colours, symbol and axes stay the target's.
    KvPlotCurve& operator=(const KvPlotCurve& objSrc);
    ~KvPlotCurve() override;

    using KvObject::operator==;
    using KvObject::operator!=;
    // Only the points are compared.
    bool operator==(const KvPlotCurve& objOther) const;
    bool operator!=(const KvPlotCurve& objOther) const;

    int Draw(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvRectI& BoundingModelRect() override;
    KvCore::KvRectI& BoundingCanvasRect() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    void PushBack(const KvCore::KvPoint3DF& objPoint);
    // The point at the index, or a spare point past the end.
    KvCore::KvPoint3DF& At(unsigned int uintIndex);
    unsigned int Size();
    void Clear();
    // Every point rounded half away from zero to that many decimals.
    void Round(int intDigits);

    KEL::StlVector<KvCore::KvPoint3DF, 20> m_arrObjPoints;

private:
    friend class KvPointSeriesCommon<KvPlotCurve>;
    KvCore::KvPoint3DF m_objSparePoint;
};

} // namespace KvChart
} // namespace KV
