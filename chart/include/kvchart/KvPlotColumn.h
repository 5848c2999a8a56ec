#pragma once

#include <string>

#include "kelbase/StlVector.h"
#include "kvchart/KvColumnItem.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

template <class S>
class KvRecordSeriesCommon;

// Vertical columns: the records share the horizontal axis's frame in equal
// slots from its left edge, each standing on the vertical axis's bottom edge
// up to the pixel of its value.
class KVCHART_EXPORT KvPlotColumn : public KvPlotItem {
public:
    explicit KvPlotColumn(KvCore::KvObject* ptrParent = nullptr);
    KvPlotColumn(const KvPlotColumn& objSrc);
    // Copies only the records: colours, symbol and axes stay the target's.
    KvPlotColumn& operator=(const KvPlotColumn& objSrc);
    ~KvPlotColumn() override;

    int Draw(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvRectI& BoundingModelRect() override;
    KvCore::KvRectI& BoundingCanvasRect() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    void PushBack(const KvColumnItem& objRecord);
    // The record at the index, or a spare record past the end.
    KvColumnItem& At(unsigned int uintIndex);
    unsigned int Size();
    void Clear();
    // Every value rounded half away from zero to that many decimals.
    void Round(int intDigits);

    KEL::StlVector<KvColumnItem, 20> m_arrObjPoints;

private:
    friend class KvRecordSeriesCommon<KvPlotColumn>;
    KvColumnItem m_objSpareRecord;
};

} // namespace KvChart
} // namespace KV
