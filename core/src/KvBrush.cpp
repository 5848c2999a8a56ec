/*
 * Holds a fill style, a colour and a texture, copied member by member. Save and Load run the base
 * class first, then handle the style and the colour one after the other, folding each result into
 * the one they return.
 */
#include "kvcore/KvBrush.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvBrush::KvBrush() : m_objStyle(SolidPattern), m_objColor(0, 0, 0, 255) {}

KvBrush::KvBrush(const KvColor& objColor, KvBrushStyle objStyle) : m_objStyle(objStyle), m_objColor(objColor) {}

KvBrush::KvBrush(const KvBrush&) = default;
KvBrush& KvBrush::operator=(const KvBrush&) = default;

KvBrush::~KvBrush() = default;

int KvBrush::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objStyle"), m_objStyle, false));
    // The colour is saved with a fixed true and the style with a fixed false; the caller's
    // blnRecursive reaches only the base call.
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objColor"), m_objColor, true));
    return intResult;
}

int KvBrush::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    // The keys have to match the ones in Save. With a null element the method has already returned
    // 0 and the brush keeps its values.
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objStyle"), m_objStyle));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objColor"), m_objColor));
    return intResult;
}

bool KvBrush::operator==(KvBrush& objOther)
{
    return m_objStyle == objOther.m_objStyle && m_objColor == objOther.m_objColor;
}

// Defined through the equality test, so the two operators cannot disagree.
bool KvBrush::operator!=(KvBrush& objOther)
{
    return !(*this == objOther);
}

KvBrushStyle KvBrush::Get_objStyle() const { return m_objStyle; }
void KvBrush::Set_objStyle(KvBrushStyle objStyle) { m_objStyle = objStyle; }
KvColor KvBrush::Get_objColor() const { return m_objColor; }
void KvBrush::Set_objColor(const KvColor& objColor) { m_objColor = objColor; }
KvPixmap KvBrush::Get_objTexture() const { return m_objTexture; }
void KvBrush::Set_objTexture(const KvPixmap& objTexture) { m_objTexture = objTexture; }

} // namespace KvCore
} // namespace KV
