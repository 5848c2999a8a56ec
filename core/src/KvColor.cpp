/*
 * Stores a colour as four integer components and derives every other form from them: CMYK shares,
 * unit floats and packed longs. The constructors and SetRGB keep what they are given without
 * clamping, so the packing and lightening code limits values itself. CMYK is not stored: SetCYMK
 * turns it into red, green and blue at once, and the getters work it back out through Key and
 * Chroma. Save and Load pass the four components through the archive under matching names.
 */
#include "kvcore/KvColor.h"

#include <algorithm>

#include "kelbase/KelElementVal.h"
#include "kvcore/KvMath.h"

namespace KV {
namespace KvCore {

KvColor::KvColor(int intRed, int intGreen, int intBlue, int intAlpha)
    : m_intRed(intRed), m_intGreen(intGreen), m_intBlue(intBlue), m_intAlpha(intAlpha)
{
}

KvColor::KvColor(const KvRGB& objRGB) : KvColor(objRGB.r, objRGB.g, objRGB.b, objRGB.a) {}

KvColor::KvColor(const KvColor& objSrc)
    : KelBase(objSrc),
      m_intRed(objSrc.m_intRed),
      m_intGreen(objSrc.m_intGreen),
      m_intBlue(objSrc.m_intBlue),
      m_intAlpha(objSrc.m_intAlpha)
{
}

KvColor& KvColor::operator=(const KvColor& objSrc)
{
    if (this != &objSrc)
        SetRGB(objSrc.m_intRed, objSrc.m_intGreen, objSrc.m_intBlue, objSrc.m_intAlpha);
    return *this;
}

KvColor::~KvColor() = default;

// Returns 0 without writing when there is no element. Otherwise the base part goes first, and each
// step's result is folded into one by CombineResult. The name strings must stay the same as in
// Load.
int KvColor::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Save(ptrElement, strName, blnRecursive);
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intRed"), m_intRed, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intGreen"), m_intGreen, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intBlue"), m_intBlue, false));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, std::string("m_intAlpha"), m_intAlpha, false));
    return intResult;
}

// Reads straight into the members under the names Save wrote; no range check follows, so
// out-of-range numbers in the element are kept.
int KvColor::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KelBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intRed"), m_intRed));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intGreen"), m_intGreen));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intBlue"), m_intBlue));
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, std::string("m_intAlpha"), m_intAlpha));
    return intResult;
}

bool KvColor::operator==(const KvColor& o) const
{
    return m_intRed == o.m_intRed && m_intGreen == o.m_intGreen && m_intBlue == o.m_intBlue && m_intAlpha == o.m_intAlpha;
}

bool KvColor::operator!=(const KvColor& objOther) const
{
    return !(*this == objOther);
}

void KvColor::SetRGB(int intRed, int intGreen, int intBlue, int intAlpha)
{
    m_intRed = intRed;
    m_intGreen = intGreen;
    m_intBlue = intBlue;
    m_intAlpha = intAlpha;
}

// Yellow comes before magenta in the parameters. With C 0, Y 1, M 0.5 and K 0.2 the light is 204,
// which gives red 204, green 102 and blue 0. Alpha keeps its value.
void KvColor::SetCYMK(float sngC, float sngY, float sngM, float sngK)
{
    const float sngLight = 255.0f * (1.0f - sngK);
    m_intRed = gRound((1.0f - sngC) * sngLight);
    m_intGreen = gRound((1.0f - sngM) * sngLight);
    m_intBlue = gRound((1.0f - sngY) * sngLight);
}

// The brightest channel decides the black share: for 204, 102, 0 it is 204 / 255 = 0.8, so the key
// is 0.2.
float KvColor::Key() const
{
    const float sngMax = std::max({m_intRed / 255.0f, m_intGreen / 255.0f, m_intBlue / 255.0f});
    return 1.0f - sngMax;
}

// (1 - component' - K) / (1 - K); black has no chroma, so 0 rather than 0/0.
float KvColor::Chroma(int intComponent) const
{
    // For 204, 102, 0 the green channel gives (1 - 0.4 - 0.2) / 0.8 = 0.5, the magenta that
    // SetCYMK would have started from.
    const float sngK = Key();
    if (sngK >= 1.0f)
        return 0.0f;
    return (1.0f - intComponent / 255.0f - sngK) / (1.0f - sngK);
}

float KvColor::BlackF() const { return Key(); }
float KvColor::CyanF() const { return Chroma(m_intRed); }
float KvColor::MagentaF() const { return Chroma(m_intGreen); }
float KvColor::YellowF() const { return Chroma(m_intBlue); }
// The integer getters scale to 0..255, not to percent: a key of 0.2 becomes 51.
int KvColor::Black() const { return gRound(BlackF() * 255.0f); }
int KvColor::Cyan() const { return gRound(CyanF() * 255.0f); }
int KvColor::Magenta() const { return gRound(MagentaF() * 255.0f); }
int KvColor::Yellow() const { return gRound(YellowF() * 255.0f); }

float KvColor::UnitRed() const { return m_intRed / 255.0f; }
float KvColor::UnitGreen() const { return m_intGreen / 255.0f; }
float KvColor::UnitBlue() const { return m_intBlue / 255.0f; }
float KvColor::UnitAlpha() const { return m_intAlpha / 255.0f; }

namespace {

// Keeps one component from spilling into its neighbour's bits when packed. The value wraps rather
// than saturates: 300 becomes 44 and -1 becomes 255.
unsigned long LowByte(int intValue)
{
    return static_cast<unsigned long>(static_cast<unsigned int>(intValue) & 0xFFu);
}

} // namespace

// Red sits in the highest of the three bytes, so 204, 102, 0 packs to 0xCC6600; alpha is dropped.
unsigned long KvColor::ToLongRGB() const
{
    return (LowByte(m_intRed) << 16) | (LowByte(m_intGreen) << 8) | LowByte(m_intBlue);
}

// Alpha takes the lowest byte and moves the colours up by eight bits: 204, 102, 0 with alpha 255
// packs to 0xCC6600FF.
unsigned long KvColor::ToLongRGBA() const
{
    return (LowByte(m_intRed) << 24) | (LowByte(m_intGreen) << 16) | (LowByte(m_intBlue) << 8) | LowByte(m_intAlpha);
}

// Takes the percentage off each colour channel's present value, so 25 turns 200 into 150 and 100
// gives black. Alpha is carried over.
KvColor KvColor::Darker(int intPercent) const
{
    const float sngF = 1.0f - intPercent / 100.0f;
    return KvColor(gRound(sngF * m_intRed), gRound(sngF * m_intGreen), gRound(sngF * m_intBlue), m_intAlpha);
}

// Scales up and caps at 255: 50 percent turns 100 into 150, and 200 into 255 instead of 300. A
// channel at 0 stays 0, so black does not get lighter.
KvColor KvColor::Lighter(int intPercent) const
{
    const float sngF = 1.0f + intPercent / 100.0f;
    return KvColor(gRound(std::min(sngF * m_intRed, 255.0f)), gRound(std::min(sngF * m_intGreen, 255.0f)),
                   gRound(std::min(sngF * m_intBlue, 255.0f)), m_intAlpha);
}

// Alpha plays no part here or in IsWhite, so a fully transparent black still counts as black.
bool KvColor::IsBlack() const
{
    return m_intRed == 0 && m_intGreen == 0 && m_intBlue == 0;
}

bool KvColor::IsWhite() const
{
    return m_intRed == 255 && m_intGreen == 255 && m_intBlue == 255;
}

bool KvColor::IsValid() const
{
    for (int intComponent : {m_intRed, m_intGreen, m_intBlue, m_intAlpha}) {
        if (intComponent < 0 || intComponent > 255)
            return true;
    }
    return false;
}

} // namespace KvCore
} // namespace KV
