/*
 * Supplies a ready-made object tree for tests that save objects into a KelElement tree and load
 * them back. Sample owns an Inner, and both hand their members one at a time to SetElementVal or
 * GetElementVal under a fixed name, merging the step results with CombineResult. A name has to be
 * the same on the save and the load side, because loading looks a member up by it. Call Fill
 * before saving: a fresh target already holds the defaults, so an unfilled round trip would pass
 * without loading anything.
 */
#pragma once

#include <string>

#include "kelbase/Kel2DIndex.h"
#include "kelbase/KelBase.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelGUID128.h"

// An object tree with every scalar type, an enumeration, a text and nested
// objects, saved the way every persistent class saves itself.
namespace sample {

enum class Mode { Off, Slow, Fast };

// The nested level of the tree. Its Save and Load list the members separately, so a member added
// to one must be added to the other under the same name.
class Inner : public KEL::KelBase {
public:
    Inner() { m_strType = "Inner"; }

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        int intResult = 1;
        // The base part goes first, so its own entries come before the members. Its result is
        // dropped: the return value speaks for the three members alone.
        KelBase::Save(ptrElement, strName, blnRecursive);
        intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_lngCount", m_lngCount, blnRecursive));
        intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_strLabel", m_strLabel, blnRecursive));
        intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_objPos", m_objPos, blnRecursive));
        return intResult;
    }

    int Load(KEL::KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        int intResult = 1;
        KelBase::Load(ptrElement, strName);
        // A step that fails or finds nothing does not stop the later ones; it only lowers the
        // combined result.
        intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_lngCount", m_lngCount));
        intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_strLabel", m_strLabel));
        intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_objPos", m_objPos));
        return intResult;
    }

    long m_lngCount = 0;
    std::string m_strLabel;
    KEL::Kel2DIndex m_objPos;
};

class Sample : public KEL::KelBase {
public:
    Sample() { m_strType = "Sample"; }

    // The single member list behind both Save and Load, which keeps names and order identical in
    // the two directions. fnStep is called for every member even after a failure, and it must
    // accept each member type and return a step result.
    template <class F>
    int EachMember(F&& fnStep)
    {
        int intResult = 1;
        intResult = KEL::CombineResult(intResult, fnStep("m_blnFlag", m_blnFlag));
        intResult = KEL::CombineResult(intResult, fnStep("m_chrLetter", m_chrLetter));
        intResult = KEL::CombineResult(intResult, fnStep("m_uchrByte", m_uchrByte));
        intResult = KEL::CombineResult(intResult, fnStep("m_shtSmall", m_shtSmall));
        intResult = KEL::CombineResult(intResult, fnStep("m_ushtSmall", m_ushtSmall));
        intResult = KEL::CombineResult(intResult, fnStep("m_intCount", m_intCount));
        intResult = KEL::CombineResult(intResult, fnStep("m_uintCount", m_uintCount));
        intResult = KEL::CombineResult(intResult, fnStep("m_lngValue", m_lngValue));
        intResult = KEL::CombineResult(intResult, fnStep("m_ulngValue", m_ulngValue));
        intResult = KEL::CombineResult(intResult, fnStep("m_sngRatio", m_sngRatio));
        intResult = KEL::CombineResult(intResult, fnStep("m_dblRatio", m_dblRatio));
        intResult = KEL::CombineResult(intResult, fnStep("m_objMode", m_objMode));
        intResult = KEL::CombineResult(intResult, fnStep("m_strText", m_strText));
        intResult = KEL::CombineResult(intResult, fnStep("m_objGUID", m_objGUID));
        intResult = KEL::CombineResult(intResult, fnStep("m_objInner", m_objInner));
        return intResult;
    }

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Save(ptrElement, strName, blnRecursive);
        // The auto& parameter keeps each member's own type, so overload resolution picks the
        // matching SetElementVal for every call.
        return EachMember([&](const char* szName, auto& objMember) {
            return KEL::SetElementVal(ptrElement, szName, objMember, blnRecursive);
        });
    }

    int Load(KEL::KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Load(ptrElement, strName);
        return EachMember([&](const char* szName, auto& objMember) {
            return KEL::GetElementVal(ptrElement, szName, objMember);
        });
    }

    // Non-default values everywhere.
    void Fill()
    {
        m_blnFlag = true;
        // A character that must be escaped in the saved text.
        m_chrLetter = '<';
        m_uchrByte = 200;
        m_shtSmall = -32768;
        m_ushtSmall = 65535;
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would give a wider type.
        m_intCount = -2147483647 - 1;
        m_uintCount = 4294967295u;
        m_lngValue = -123456789L;
        // Above 2147483647, so a conversion through a signed 32-bit value would not preserve it,
        // yet within unsigned 32 bits.
        m_ulngValue = 3000000000UL;
        // This ratio and the next are exact in binary and need only three decimals, so a text form
        // with six decimals loses nothing.
        m_sngRatio = 0.375f;
        m_dblRatio = -1234567.125;
        m_objMode = Mode::Fast;
        m_strText = "a&b <c> \"d\" 'e' = f";
        m_objGUID = KEL::KelGUID128(0xDEADBEEFu, 1u, 0x80000000u, 0x0BADF00Du);
        m_objInner.m_lngCount = 42;
        m_objInner.m_strLabel = "inner=label";
        m_objInner.m_objPos.m_lngX = 3;
        m_objInner.m_objPos.m_lngY = -4;
    }

    bool m_blnFlag = false;
    char m_chrLetter = 'a';
    unsigned char m_uchrByte = 0;
    short m_shtSmall = 0;
    unsigned short m_ushtSmall = 0;
    int m_intCount = 0;
    unsigned int m_uintCount = 0;
    long m_lngValue = 0;
    unsigned long m_ulngValue = 0;
    float m_sngRatio = 0;
    double m_dblRatio = 0;
    Mode m_objMode = Mode::Off;
    std::string m_strText;
    KEL::KelGUID128 m_objGUID;
    Inner m_objInner;
};

} // namespace sample

namespace KEL {

template <>
inline void enumToString<sample::Mode>(sample::Mode objValue, std::string& strOut)
{
    // Indexed by the enumerator's value, so the names must stay in the order of Mode: Fast is 2
    // and picks the third name.
    static const char* const arrNames[] = {"Off", "Slow", "Fast"};
    strOut = arrNames[static_cast<int>(objValue)];
}

template <>
inline void stringToEnum<sample::Mode>(const std::string& strIn, sample::Mode& objOut)
{
    // Matching is exact, and any text other than the two tested names becomes Off, so "fast" also
    // gives Off.
    objOut = strIn == "Fast" ? sample::Mode::Fast : strIn == "Slow" ? sample::Mode::Slow : sample::Mode::Off;
}

} // namespace KEL
