#pragma once

#include <string>

#include "kelbase/StlVector.h"
#include "kvchart/KvPieItem.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvPoint3DI.h"

namespace KV {
namespace KvChart {

template <class S>
class KvRecordSeriesCommon;

// A pie or a ring of slices around a centre in pixels, each slice's angle its
// share of the sum of the values (computed by UpdateData). Uses no axes.
class KVCHART_EXPORT KvPlotPie : public KvPlotItem {
public:
    explicit KvPlotPie(KvCore::KvObject* ptrParent = nullptr);
    KvPlotPie(const KvPlotPie& objSrc);
    // Copies only the records and refreshes the bounds; the centre, colours
    // and the rest stay the target's.
    KvPlotPie& operator=(const KvPlotPie& objSrc);
    ~KvPlotPie() override;

    int Draw(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvRectI& BoundingModelRect() override;
    KvCore::KvRectI& BoundingCanvasRect() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvCore::KvPoint3DI Get_objCenterPos() const { return m_objCenterPos; }
    void Set_objCenterPos(const KvCore::KvPoint3DI& objCenter);

    // Appends a copy and refreshes the bounds.
    void PushBack(const KvPieItem& objRecord);
    KvPieItem& At(unsigned int uintIndex);
    unsigned int Size();
    // Leaves the bounds as they were.
    void Clear();
    // Set the radius of every record present, then refresh the bounds.
    void SetInnerRadius(float sngRadius);
    void SetOuterRadius(float sngRadius);
    // Shares of the sum and angles from 0 degrees, in record order.
    void UpdateData();
    void Round(int intDigits);

protected:
    KvCore::KvPoint3DI m_objCenterPos;

public:
    KEL::StlVector<KvPieItem, 20> m_arrObjPoints;

private:
    friend class KvRecordSeriesCommon<KvPlotPie>;
    void RefreshBounds();

    KvPieItem m_objSpareRecord;
};

} // namespace KvChart
} // namespace KV
