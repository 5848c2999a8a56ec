#pragma once

#include <string>

#include "kvchart/KvPlotSymbol.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvChart {

class KvAxisHorizontal;
class KvAxisVertical;

// Everything a chart draws from data: text, colours, marker, position,
// visibility, stacking order and the two axes its model values go through.
// The item owns neither axis.
class KVCHART_EXPORT KvPlotItem : public KvCore::KvObject {
public:
    explicit KvPlotItem(KvCore::KvObject* ptrParent = nullptr);
    KvPlotItem(const KvPlotItem& objSrc) = default;
    KvPlotItem& operator=(const KvPlotItem& objSrc) = default;
    ~KvPlotItem() override;

    virtual int Draw(KvCore::KvPainter* ptrPainter) = 0;
    // Extent in model units; the base's is always empty.
    virtual KvCore::KvRectI& BoundingModelRect();
    // Extent in view units; the base's is always empty.
    virtual KvCore::KvRectI& BoundingCanvasRect();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    // Unlike the setter, these leave the modified flag alone.
    void Show() { m_blnVisible = true; }
    void Hide() { m_blnVisible = false; }

    bool Get_blnVisible() const { return m_blnVisible; }
    void Set_blnVisible(bool blnVisible);
    KvCore::KvPoint3DI Get_objPos() const { return m_objPos; }
    void Set_objPos(const KvCore::KvPoint3DI& objPos);
    int Get_intZOrder() const { return m_intZOrder; }
    void Set_intZOrder(int intZOrder);
    std::string Get_strText() const { return m_strText; }
    void Set_strText(const std::string& strText);
    void* Get_ptrObj() const { return m_ptrObj; }
    void Set_ptrObj(void* ptrObj);
    KvCore::KvColor Get_objForeColor() const { return m_objForeColor; }
    void Set_objForeColor(const KvCore::KvColor& objColor);
    KvCore::KvColor Get_objBackColor() const { return m_objBackColor; }
    void Set_objBackColor(const KvCore::KvColor& objColor);
    KvAxisHorizontal* Get_ptrXAxis() const { return m_ptrXAxis; }
    void Set_ptrXAxis(KvAxisHorizontal* const& ptrAxis);
    KvAxisVertical* Get_ptrYAxis() const { return m_ptrYAxis; }
    void Set_ptrYAxis(KvAxisVertical* const& ptrAxis);
    KvPlotSymbol Get_objSymbol() const { return m_objSymbol; }
    void Set_objSymbol(const KvPlotSymbol& objSymbol);
    std::string Get_strPlotXSeries() const { return m_strPlotXSeries; }
    void Set_strPlotXSeries(const std::string& strSeries);
    std::string Get_strPlotYSeries() const { return m_strPlotYSeries; }
    void Set_strPlotYSeries(const std::string& strSeries);

protected:
    bool m_blnVisible;
    KvCore::KvPoint3DI m_objPos;
    int m_intZOrder;
    std::string m_strText;
    void* m_ptrObj;
    KvCore::KvColor m_objForeColor;
    KvCore::KvColor m_objBackColor;
    KvAxisHorizontal* m_ptrXAxis;
    KvAxisVertical* m_ptrYAxis;
    KvPlotSymbol m_objSymbol;
    std::string m_strPlotXSeries;
    std::string m_strPlotYSeries;
    KvCore::KvRectI m_objModelRect;
    KvCore::KvRectI m_objCanvasRect;
};

} // namespace KvChart
} // namespace KV
