#pragma once

#include <string>
#include <vector>

#include "kvchart/KvPlotItem.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvChart {

class KvScaleBase;
template <class A>
class KvAxisCommon;

// The horizontal axis: maps x onto the frame's xMin..xMax and draws its line
// along the frame's top edge, ticks and labels below it and a caption.
//
// The axis owns every scale whose parent it is (the one it starts with,
// those its Load builds, and a caller's made with the axis as parent once
// handed over) and destroys them with itself, not when one is replaced: a
// caller may still hold it. Nothing copies an axis.
class KVCHART_EXPORT KvAxisHorizontal : public KvPlotItem {
public:
    explicit KvAxisHorizontal(KvCore::KvObject* ptrParent = nullptr);
    KvAxisHorizontal(const KvAxisHorizontal& objSrc) = delete;
    KvAxisHorizontal& operator=(const KvAxisHorizontal& objSrc) = delete;
    ~KvAxisHorizontal() override;

    int Draw(KvCore::KvPainter* ptrPainter) override;
    virtual KvCore::KvRectI BoundingRect();

    int DrawMajorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter);
    int DrawMinorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter);

    // Fits the scale to the frame: LB at one end, UB at the other.
    void Update();

    // Without a scale, or for a value that is no pixel, the output stays.
    void ModelToViewPt(float& sngModel, float& sngView);
    void ModelToViewPt(long& lngModel, long& lngView);
    void ViewToModelPt(float& sngView, float& sngModel);
    void ViewToModelPt(long& lngView, long& lngModel);

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    float Get_sngLB() const { return m_sngLB; }
    void Set_sngLB(float sngLB);
    float Get_sngUB() const { return m_sngUB; }
    void Set_sngUB(float sngUB);
    float Get_sngMajor() const { return m_sngMajor; }
    void Set_sngMajor(float sngMajor);
    float Get_sngMinor() const { return m_sngMinor; }
    void Set_sngMinor(float sngMinor);
    KvCore::KvRectI Get_objFrame() const { return m_objFrame; }
    void Set_objFrame(const KvCore::KvRectI& objFrame);
    KvScaleBase* Get_ptrScale() const { return m_ptrScale; }
    void Set_ptrScale(KvScaleBase* ptrScale);
    std::string Get_strFormat() const { return m_strFormat; }
    void Set_strFormat(const std::string& strFormat);
    std::string Get_strLabel() const { return m_strLabel; }
    void Set_strLabel(const std::string& strLabel);

protected:
    float m_sngLB;
    float m_sngUB;
    float m_sngMajor;
    float m_sngMinor;
    KvCore::KvRectI m_objFrame;
    KvScaleBase* m_ptrScale;
    std::string m_strFormat;
    std::string m_strLabel;

private:
    friend class KvAxisCommon<KvAxisHorizontal>;
    // The pixel of a tick value; false when it is none.
    bool TickPixel(float sngModel, long& lngPixel);

    std::vector<KvScaleBase*> m_arrOwnScales;
};

} // namespace KvChart
} // namespace KV
