#pragma once
// A plot item with a fixed extent that counts its draws and destructions.

#include "kvchart/KvPlotItem.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvRectI.h"

namespace kvcharttest {

class FixedItem : public KV::KvChart::KvPlotItem {
public:
    FixedItem(KV::KvCore::KvObject* ptrParent, const KV::KvCore::KvRectI& objExtent, int* ptrGone = nullptr)
        : KvPlotItem(ptrParent), m_objExtent(objExtent), m_ptrGone(ptrGone)
    {
    }
    ~FixedItem() override
    {
        if (m_ptrGone)
            ++*m_ptrGone;
    }
    int Draw(KV::KvCore::KvPainter* ptrPainter) override
    {
        ++m_intDraws;
        // A mark the recording painter sees, at the extent's corner.
        KV::KvCore::KvPoint3DI objAt(m_objExtent.xMin, m_objExtent.yMin, 0);
        ptrPainter->KvDrawPoint(objAt, 1, false);
        return 1;
    }
    KV::KvCore::KvRectI& BoundingCanvasRect() override
    {
        m_objCanvasRect = m_objExtent;
        return m_objCanvasRect;
    }

    int m_intDraws = 0;

private:
    KV::KvCore::KvRectI m_objExtent;
    int* m_ptrGone;
};

} // namespace kvcharttest
