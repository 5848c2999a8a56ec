#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPenJoinStyle.h"
#include "kvcore/KvPenStyle.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Line description handed to the painter; the GDI painter uses only the
// width and the colour.
class KVCORE_EXPORT KvPen : public KEL::KelBase {
public:
    // Width 1, SolidLine, MiterJoin, opaque black.
    KvPen();
    KvPen(KvColor objColor, KvPenStyle objStyle, float sngWidth);
    KvPen(const KvPen& objSrc);
    KvPen& operator=(const KvPen& objSrc);
    ~KvPen() override;

    // The colour is written only when the flag is set; Load reads it
    // whenever it is there.
    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    virtual bool operator==(const KvPen& objOther) const;
    virtual bool operator!=(const KvPen& objOther) const;

    float Get_sngWidth() const;
    void Set_sngWidth(float sngWidth);
    KvPenStyle Get_objStyle() const;
    void Set_objStyle(KvPenStyle objStyle);
    KvPenJoinStyle Get_objJoinStyle() const;
    void Set_objJoinStyle(KvPenJoinStyle objJoinStyle);
    KvColor Get_objColor() const;
    void Set_objColor(const KvColor& objColor);

    float m_sngWidth;
    KvPenStyle m_objStyle;
    KvPenJoinStyle m_objJoinStyle;
    KvColor m_objColor;
};

} // namespace KvCore
} // namespace KV
