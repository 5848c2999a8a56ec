#pragma once

#include <string>

#include "kelbase/StlVector.h"
#include "kvchart/KvBarItem.h"
#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

template <class S>
class KvRecordSeriesCommon;

// Horizontal bars: the records share the vertical axis's frame in equal
// slots from its top down, each from the horizontal axis's left edge to the
// pixel of its value.
class KVCHART_EXPORT KvPlotBar : public KvPlotItem {
public:
    explicit KvPlotBar(KvCore::KvObject* ptrParent = nullptr);
    KvPlotBar(const KvPlotBar& objSrc);
    // Copies only the records: colours, symbol and axes stay the target's.
    KvPlotBar& operator=(const KvPlotBar& objSrc);
    ~KvPlotBar() override;

    int Draw(KvCore::KvPainter* ptrPainter) override;
    KvCore::KvRectI& BoundingModelRect() override;
    KvCore::KvRectI& BoundingCanvasRect() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    void PushBack(const KvBarItem& objRecord);
    // The record at the index, or a spare record past the end.
    KvBarItem& At(unsigned int uintIndex);
    unsigned int Size();
    void Clear();
    // Every value rounded half away from zero to that many decimals.
    void Round(int intDigits);

    KEL::StlVector<KvBarItem, 20> m_arrObjPoints;

private:
    friend class KvRecordSeriesCommon<KvPlotBar>;
    KvBarItem m_objSpareRecord;
};

} // namespace KvChart
} // namespace KV
