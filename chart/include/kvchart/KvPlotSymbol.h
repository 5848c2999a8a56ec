#pragma once

#include <string>

#include "kvchart/KvSymbolType.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvPoint3DF.h"
#include "kvcore/KvPoint3DI.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvChart {

// The marker drawn at a data point, centred on its canvas position, in the
// pen and brush the caller has set.
class KVCHART_EXPORT KvPlotSymbol : public KvCore::KvObject {
public:
    explicit KvPlotSymbol(KvCore::KvObject* ptrParent = nullptr);
    // The copy is a new object (own identifier, no parent) with the four
    // marker fields of the source.
    KvPlotSymbol(const KvPlotSymbol& objSrc);
    // Copies the four marker fields; the object part stays.
    KvPlotSymbol& operator=(const KvPlotSymbol& objSrc);
    ~KvPlotSymbol() override;

    virtual int Draw(KvCore::KvPainter* ptrPainter);

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    int Get_intSize() const { return m_intSize; }
    void Set_intSize(int intSize);
    KvSymbolType Get_objSymType() const { return m_objSymType; }
    void Set_objSymType(KvSymbolType objSymType);
    KvCore::KvPoint3DI Get_objCanvasPos() const { return m_objCanvasPos; }
    void Set_objCanvasPos(const KvCore::KvPoint3DI& objPos);
    KvCore::KvPoint3DF Get_objModelPos() const { return m_objModelPos; }
    void Set_objModelPos(const KvCore::KvPoint3DF& objPos);

protected:
    int m_intSize;
    KvSymbolType m_objSymType;
    KvCore::KvPoint3DI m_objCanvasPos;
    KvCore::KvPoint3DF m_objModelPos;
};

} // namespace KvChart
} // namespace KV
