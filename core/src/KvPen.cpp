/*
 * Holds what is needed to draw a line: width, style, join style and colour. Save and Load pass
 * these values to and from an element under the member names as keys, after the base class has
 * handled its own part. A key changed in one of the two has to change in the other as well.
 */
#include "kvcore/KvPen.h"

#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvCore {

KvPen::KvPen() : m_sngWidth(1.0f), m_objStyle(SolidLine), m_objJoinStyle(MiterJoin), m_objColor(0, 0, 0, 255) {}

// The join style is not a parameter here; it starts as MiterJoin and is changed through
// Set_objJoinStyle.
KvPen::KvPen(KvColor objColor, KvPenStyle objStyle, float sngWidth)
    : m_sngWidth(sngWidth), m_objStyle(objStyle), m_objJoinStyle(MiterJoin), m_objColor(objColor)
{
}

KvPen::KvPen(const KvPen&) = default;
KvPen& KvPen::operator=(const KvPen&) = default;

KvPen::~KvPen() = default;

int KvPen::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    // A null element yields 0 before the base class is called, so nothing is written.
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_sngWidth"), m_sngWidth, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objStyle"), m_objStyle, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objJoinStyle"), m_objJoinStyle, false));
    // The colour is an object with content of its own, so it is written for a recursive save only.
    // Load asks for it in either case.
    if (blnRecursive)
        intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_objColor"), m_objColor, true));
    return intResult;
}

int KvPen::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_sngWidth"), m_sngWidth));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objStyle"), m_objStyle));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objJoinStyle"), m_objJoinStyle));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_objColor"), m_objColor));
    return intResult;
}

bool KvPen::operator==(const KvPen& o) const
{
    // Widths are compared exactly, without a tolerance, so 1.0f and 1.0001f make two different
    // pens.
    return m_sngWidth == o.m_sngWidth && m_objStyle == o.m_objStyle && m_objJoinStyle == o.m_objJoinStyle && m_objColor == o.m_objColor;
}

bool KvPen::operator!=(const KvPen& objOther) const
{
    return !(*this == objOther);
}

float KvPen::Get_sngWidth() const { return m_sngWidth; }
void KvPen::Set_sngWidth(float sngWidth) { m_sngWidth = sngWidth; }
KvPenStyle KvPen::Get_objStyle() const { return m_objStyle; }
void KvPen::Set_objStyle(KvPenStyle objStyle) { m_objStyle = objStyle; }
KvPenJoinStyle KvPen::Get_objJoinStyle() const { return m_objJoinStyle; }
void KvPen::Set_objJoinStyle(KvPenJoinStyle objJoinStyle) { m_objJoinStyle = objJoinStyle; }
KvColor KvPen::Get_objColor() const { return m_objColor; }
void KvPen::Set_objColor(const KvColor& objColor) { m_objColor = objColor; }

} // namespace KvCore
} // namespace KV
