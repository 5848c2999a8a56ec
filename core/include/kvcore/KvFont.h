#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvColor.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Text description handed to the painter; the point size is the character
// height in pixels, the font style is carried only. The family is not
// archived.
class KVCORE_EXPORT KvFont : public KEL::KelBase {
public:
    // "Arial", 20, opaque white, font style 0.
    KvFont();
    KvFont(std::wstring strFontFamily, const KvColor& objColor, int intFontStyle);
    KvFont(const KvFont& objSrc);
    KvFont& operator=(const KvFont& objSrc);
    ~KvFont() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    virtual bool operator==(const KvFont& objOther) const;
    virtual bool operator!=(const KvFont& objOther) const;

    int Get_intPoint() const;
    void Set_intPoint(int intPoint);
    std::wstring Get_strFontFamily() const;
    void Set_strFontFamily(const std::wstring& strFontFamily);
    int Get_intFontStyle() const;
    void Set_intFontStyle(int intFontStyle);
    KvColor Get_objColor() const;
    void Set_objColor(KvColor objColor);

    int m_intPoint;
    std::wstring m_strFontFamily;
    int m_intFontStyle;
    KvColor m_objColor;
};

} // namespace KvCore
} // namespace KV
