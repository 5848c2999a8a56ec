#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvcore/KvRGB.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// RGBA colour of ints. Components are 0..255 in normal use; nothing clamps
// them and GDI receives only their low bytes. Keeps the empty type name of
// its base.
class KVCORE_EXPORT KvColor : public KEL::KelBase {
public:
    KvColor(int intRed = 255, int intGreen = 255, int intBlue = 255, int intAlpha = 255);
    KvColor(const KvRGB& objRGB);
    KvColor(const KvColor& objSrc);
    KvColor& operator=(const KvColor& objSrc);
    ~KvColor() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;
    virtual bool operator==(const KvColor& objOther) const;
    virtual bool operator!=(const KvColor& objOther) const;

    void SetRGB(int intRed, int intGreen, int intBlue, int intAlpha);
    // Fractions 0..1; note the order cyan, yellow, magenta, black. Alpha
    // stays.
    void SetCYMK(float sngC, float sngY, float sngM, float sngK);

    // CMYK parts of the colour (0..1); all of C, M and Y are 0 for black.
    float BlackF() const;
    float CyanF() const;
    float MagentaF() const;
    float YellowF() const;
    // The same scaled to 0..255.
    int Black() const;
    int Cyan() const;
    int Magenta() const;
    int Yellow() const;

    float UnitRed() const;
    float UnitGreen() const;
    float UnitBlue() const;
    float UnitAlpha() const;

    // Red in bits 16..23, green 8..15, blue 0..7 (not GDI's order).
    unsigned long ToLongRGB() const;
    // Red in bits 24..31, green 16..23, blue 8..15, alpha 0..7.
    unsigned long ToLongRGBA() const;

    // Red, green and blue scaled by 1 - percent/100 (no clamping); alpha kept.
    KvColor Darker(int intPercent) const;
    // Red, green and blue scaled by 1 + percent/100, capped at 255; alpha kept.
    KvColor Lighter(int intPercent) const;

    bool IsBlack() const;
    bool IsWhite() const;
    // True when a component lies outside 0..255.
    bool IsValid() const;

    int m_intRed;
    int m_intGreen;
    int m_intBlue;
    int m_intAlpha;

private:
    float Key() const;
    float Chroma(int intComponent) const;
};

} // namespace KvCore
} // namespace KV
