/*
 * Implements a font value made of family, point size, style and colour, with comparison and
 * archiving. Save and Load run the base class first and then handle the members under fixed key
 * strings, folding the partial results into one. The keys are the contract between the two: a key
 * changed on one side only is no longer found by the other.
 */
#include "kvcore/KvFont.h"

#include <utility>

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

// A default font is Arial at 20 points with style 0 and all four colour components at 255.
KvFont::KvFont() : m_intPoint(20), m_strFontFamily(L"Arial"), m_intFontStyle(0), m_objColor(255, 255, 255, 255) {}

// The family is taken by value and moved into place, which saves a second copy. The size is not a
// parameter and starts at 20 until Set_intPoint changes it.
KvFont::KvFont(std::wstring strFontFamily, const KvColor& objColor, int intFontStyle)
    : m_intPoint(20), m_strFontFamily(std::move(strFontFamily)), m_intFontStyle(intFontStyle), m_objColor(objColor)
{
}

KvFont::KvFont(const KvFont&) = default;
KvFont& KvFont::operator=(const KvFont&) = default;

KvFont::~KvFont() = default;

int KvFont::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    // Without an element nothing is written, the base part included, and the result is 0.
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    // No step returns early, so a poor result from one member does not keep the later ones from
    // being written.
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intPoint"), m_intPoint, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objColor"), m_objColor, true));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intFontStyle"), m_intFontStyle, false));
    return intResult;
}

int KvFont::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    // strName goes to the base class only; the members below are looked up by their own keys.
    int intResult = KelBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intPoint"), m_intPoint));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objColor"), m_objColor));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intFontStyle"), m_intFontStyle));
    return intResult;
}

bool KvFont::operator==(const KvFont& o) const
{
    // Equality needs all four members to match, so two fonts differing only in colour are
    // different.
    return m_strFontFamily == o.m_strFontFamily && m_intPoint == o.m_intPoint && m_objColor == o.m_objColor &&
           m_intFontStyle == o.m_intFontStyle;
}

bool KvFont::operator!=(const KvFont& objOther) const
{
    return !(*this == objOther);
}

int KvFont::Get_intPoint() const { return m_intPoint; }
void KvFont::Set_intPoint(int intPoint) { m_intPoint = intPoint; }
std::wstring KvFont::Get_strFontFamily() const { return m_strFontFamily; }
void KvFont::Set_strFontFamily(const std::wstring& strFontFamily) { m_strFontFamily = strFontFamily; }
int KvFont::Get_intFontStyle() const { return m_intFontStyle; }
void KvFont::Set_intFontStyle(int intFontStyle) { m_intFontStyle = intFontStyle; }
KvColor KvFont::Get_objColor() const { return m_objColor; }
void KvFont::Set_objColor(KvColor objColor) { m_objColor = objColor; }

} // namespace KvCore
} // namespace KV
