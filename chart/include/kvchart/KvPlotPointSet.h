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

// A scatter series: its marker on every point, no lines.
// Points are in model units (x and y; z is ignored) and reach the painter
// through the item's two axes.
class KVCHART_EXPORT KvPlotPointSet : public KvPlotItem {
public:
    explicit KvPlotPointSet(KvCore::KvObject* ptrParent = nullptr);
    KvPlotPointSet(const KvPlotPointSet& objSrc);
    // Copies only the points: colours, symbol and axes stay the target's.
    KvPlotPointSet& operator=(const KvPlotPointSet& objSrc);
    ~KvPlotPointSet() override;

    using KvObject::operator==;
    using KvObject::operator!=;
    // Only the points are compared.
    bool operator==(const KvPlotPointSet& objOther) const;
    bool operator!=(const KvPlotPointSet& objOther) const;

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
    friend class KvPointSeriesCommon<KvPlotPointSet>;
    KvCore::KvPoint3DF m_objSparePoint;
};

} // namespace KvChart
} // namespace KV
