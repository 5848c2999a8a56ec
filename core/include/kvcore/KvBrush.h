#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPixmap.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Fill description handed to the painter. The texture is carried only: it
// is not compared, saved or drawn.
class KVCORE_EXPORT KvBrush : public KEL::KelBase {
public:
    // SolidPattern in opaque black.
    KvBrush();
    KvBrush(const KvColor& objColor, KvBrushStyle objStyle);
    KvBrush(const KvBrush& objSrc);
    KvBrush& operator=(const KvBrush& objSrc);
    ~KvBrush() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    // Style and colour.
    virtual bool operator==(KvBrush& objOther);
    virtual bool operator!=(KvBrush& objOther);

    KvBrushStyle Get_objStyle() const;
    void Set_objStyle(KvBrushStyle objStyle);
    KvColor Get_objColor() const;
    void Set_objColor(const KvColor& objColor);
    KvPixmap Get_objTexture() const;
    void Set_objTexture(const KvPixmap& objTexture);

    KvBrushStyle m_objStyle;
    KvColor m_objColor;
    KvPixmap m_objTexture;
};

} // namespace KvCore
} // namespace KV
