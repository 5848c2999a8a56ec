/*
 * Checks the drawing value types: colours and their conversions, the names of the style enums, and
 * brush, pen, font and material with their defaults, comparison and archiving. Archive tests
 * follow one path: set members on an object, Save it into a fresh KelElement, look at single
 * entries through Member or Attrib, then Load the element into a second, default-built object. The
 * enum tests go through two helper templates that turn a value into a name and a name into a
 * number. Each test builds its own objects, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "ValueArchive.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvCYMK.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvColorMode.h"
#include "kvcore/KvFillRule.h"
#include "kvcore/KvFont.h"
#include "kvcore/KvMaterial.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvWinFont.h"

using namespace KV::KvCore;
using kvcoretest::Attrib;
using kvcoretest::Member;

// A default colour is opaque white and so is a default KvRGB, so converting one keeps the two
// defaults in step. The channel values 1 to 4 differ from each other, which would show two
// channels swapped in the conversion.
TEST(ColorTest, DefaultsAndTypeName)
{
    const KvColor objWhite;
    EXPECT_EQ(objWhite, KvColor(255, 255, 255, 255));
    EXPECT_EQ(objWhite.Get_strType(), "");
    EXPECT_EQ(objWhite.Get_objType(), KEL::KEL_BASE);
    EXPECT_EQ(KvColor(KvRGB()), objWhite);
    KvRGB objRGB;
    objRGB.r = 1;
    objRGB.g = 2;
    objRGB.b = 3;
    objRGB.a = 4;
    EXPECT_EQ(KvColor(objRGB), KvColor(1, 2, 3, 4));
    const KvCYMK objCYMK;
    EXPECT_EQ(objCYMK.k, 0.0f);
}

// Black is what the brightest channel lacks to 255; the other parts are each channel's distance
// from the brightest one, divided by it. Grey 128 gives black 255 - 128 = 127 and no colour parts,
// since its channels are equal. Red gives black 0, and (255 - 0) / 255 for magenta and yellow,
// which is 255 as an integer.
TEST(ColorTest, CmykParts)
{
    struct Case {
        KvColor objColor;
        int intBlack, intCyan, intMagenta, intYellow;
    } arrCases[] = {
        {KvColor(255, 0, 0, 255), 0, 0, 255, 255},
        {KvColor(0, 255, 255, 255), 0, 255, 0, 0},
        {KvColor(255, 255, 255, 255), 0, 0, 0, 0},
        {KvColor(128, 128, 128, 255), 127, 0, 0, 0},
        // Black has no chroma: 0 rather than 0/0.
        {KvColor(0, 0, 0, 255), 255, 0, 0, 0},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.objColor.m_intRed);
        EXPECT_EQ(c.objColor.Black(), c.intBlack);
        EXPECT_EQ(c.objColor.Cyan(), c.intCyan);
        EXPECT_EQ(c.objColor.Magenta(), c.intMagenta);
        EXPECT_EQ(c.objColor.Yellow(), c.intYellow);
    }
    EXPECT_FLOAT_EQ(KvColor(0, 0, 0, 255).BlackF(), 1.0f);
    EXPECT_FLOAT_EQ(KvColor(255, 0, 0).MagentaF(), 1.0f);
}

TEST(ColorTest, SetCymkKeepsAlpha)
{
    KvColor objColor(1, 2, 3, 77);
    // Each channel is 255 * (1 - part) * (1 - black), rounded: black 0.5 gives 127.5, stored as
    // 128. Alpha has no place in the ink values and stays 77.
    objColor.SetCYMK(0, 0, 0, 0.5f);
    EXPECT_EQ(objColor, KvColor(128, 128, 128, 77));
    // Arguments are cyan, yellow, magenta, black.
    objColor.SetCYMK(1, 0, 0.5f, 0);
    // Full cyan takes red to 0, no yellow leaves blue at 255, and magenta 0.5 brings green to
    // 127.5, rounded to 128. With the second and third arguments swapped, green and blue would
    // change places.
    EXPECT_EQ(objColor, KvColor(0, 128, 255, 77));
}

TEST(ColorTest, PackedForms)
{
    const KvColor objRed(255, 0, 0, 255);
    // Red sits in the highest byte used by each form: 16711680 is 0xFF0000, and the RGBA form
    // moves that up one byte to make room for alpha at the bottom.
    EXPECT_EQ(objRed.ToLongRGB(), 16711680ul);
    EXPECT_EQ(objRed.ToLongRGBA(), 0xFF0000FFul);
    // Only the low bytes are packed.
    EXPECT_EQ(KvColor(0x1FF, -1, 0x102, 0x300).ToLongRGB(), 0xFFFF02ul);
    EXPECT_EQ(KvColor(0x12, 0x34, 0x56, 0x78).ToLongRGBA(), 0x12345678ul);
    // Unit values are the channel divided by 255, so 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(KvColor(51, 102, 255, 0).UnitRed(), 0.2f);
    EXPECT_FLOAT_EQ(KvColor(51, 102, 255, 0).UnitAlpha(), 0.0f);
}

TEST(ColorTest, DarkerAndLighter)
{
    const KvColor objColor(100, 50, 200, 128);
    // The argument is a percentage taken off or added to each channel. Lighter stops at 255: blue
    // 200 * 1.5 = 300 becomes 255. Alpha is not scaled.
    EXPECT_EQ(objColor.Darker(50), KvColor(50, 25, 100, 128));
    EXPECT_EQ(objColor.Lighter(50), KvColor(150, 75, 255, 128));
    // Darker has no lower bound: 150 percent multiplies by 1 - 1.5 = -0.5, so red 100 becomes -50.
    const KvColor objNegative = objColor.Darker(150);
    EXPECT_EQ(objNegative, KvColor(-50, -25, -100, 128));
    EXPECT_TRUE(objNegative.IsValid());
}

TEST(ColorTest, Predicates)
{
    EXPECT_FALSE(KvColor(0, 0, 0, 255).IsValid());
    EXPECT_TRUE(KvColor(256, 0, 0, 255).IsValid());
    EXPECT_TRUE(KvColor(0, 0, 0, -1).IsValid());
    // Black and white are judged by red, green and blue alone, so alpha 0 makes no difference
    // here, while comparing two colours does count alpha.
    EXPECT_TRUE(KvColor(0, 0, 0, 0).IsBlack());
    EXPECT_FALSE(KvColor(0, 0, 1, 0).IsBlack());
    EXPECT_TRUE(KvColor(255, 255, 255, 0).IsWhite());
    EXPECT_TRUE(KvColor(1, 2, 3, 4) != KvColor(1, 2, 3, 5));
}

// Starts from a text that is no enum name, so a conversion that wrote nothing would show up as
// "unset" in the failure.
template <class E>
std::string NameOf(E objValue)
{
    std::string strName = "unset";
    KEL::enumToString(objValue, strName);
    return strName;
}

// The start value -99 is none of the expected numbers, so a conversion that left its output
// untouched fails the comparison.
template <class E>
int ValueOf(const std::string& strName)
{
    E objValue = static_cast<E>(-99);
    KEL::stringToEnum(strName, objValue);
    return static_cast<int>(objValue);
}

// Takes a number to its name and back. If a name were missing, the default would come back
// instead: brush 9 without an entry would be named SolidPattern and return as 1. Brush and join
// values are written out because they have gaps, from 16 to 20 and between 0, 64 and 128.
TEST(EnumNameTest, EveryNameRoundTrips)
{
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20})
        EXPECT_EQ(ValueOf<KvBrushStyle>(NameOf(static_cast<KvBrushStyle>(i))), i);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(ValueOf<KvPenStyle>(NameOf(static_cast<KvPenStyle>(i))), i);
    for (int i : {0, 64, 128})
        EXPECT_EQ(ValueOf<KvPenJoinStyle>(NameOf(static_cast<KvPenJoinStyle>(i))), i);
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(ValueOf<KvColorMode>(NameOf(static_cast<KvColorMode>(i))), i);
    for (int i = 0; i <= 1; ++i)
        EXPECT_EQ(ValueOf<KvFillRule>(NameOf(static_cast<KvFillRule>(i))), i);
}

TEST(EnumNameTest, NamesAndDefaults)
{
    EXPECT_EQ(NameOf(HorzontalPattern), "HorzontalPattern");
    EXPECT_EQ(NameOf(TexturePattern), "TexturePattern");
    EXPECT_EQ(NameOf(DashDotDotLine), "DashDotDotLine");
    EXPECT_EQ(NameOf(RoundJoin), "RoundJoin");
    EXPECT_EQ(NameOf(CM_CYMK), "CM_CYMK");
    EXPECT_EQ(NameOf(WindingFill), "WindingFill");
    EXPECT_EQ(ValueOf<KvBrushStyle>("HorzontalPattern"), 9);

    // Unlisted values give the default's name.
    EXPECT_EQ(NameOf(static_cast<KvBrushStyle>(17)), "SolidPattern");
    EXPECT_EQ(NameOf(static_cast<KvPenStyle>(6)), "SolidLine");
    // The fallback for a join is BevelJoin, although a newly built pen starts with MiterJoin.
    EXPECT_EQ(NameOf(static_cast<KvPenJoinStyle>(32)), "BevelJoin");
    EXPECT_EQ(NameOf(static_cast<KvColorMode>(-1)), "CM_RGB");
    EXPECT_EQ(NameOf(static_cast<KvFillRule>(2)), "OddEvenFill");

    // Empty, unlisted and wrongly cased names give the default value.
    struct Case {
        const char* szName;
        int intBrush, intPen, intJoin, intMode, intRule;
    } arrCases[] = {
        {"", 1, 1, 64, 0, 0},
        {"horzontalpattern", 1, 1, 64, 0, 0},
        {"NoSuchName", 1, 1, 64, 0, 0},
        {"RoundJoin ", 1, 1, 64, 0, 0},
    };
    // Runs each name through all five enums. Names are matched whole, with case and spaces
    // counting: "RoundJoin " with its trailing space is not RoundJoin and gives the join fallback
    // 64.
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(ValueOf<KvBrushStyle>(c.szName), c.intBrush);
        EXPECT_EQ(ValueOf<KvPenStyle>(c.szName), c.intPen);
        EXPECT_EQ(ValueOf<KvPenJoinStyle>(c.szName), c.intJoin);
        EXPECT_EQ(ValueOf<KvColorMode>(c.szName), c.intMode);
        EXPECT_EQ(ValueOf<KvFillRule>(c.szName), c.intRule);
    }
}

TEST(BrushTest, DefaultsAndEquality)
{
    KvBrush objBrush;
    EXPECT_EQ(objBrush.Get_objStyle(), SolidPattern);
    EXPECT_EQ(objBrush.Get_objColor(), KvColor(0, 0, 0, 255));
    EXPECT_FALSE(objBrush.Get_objTexture().IsValid());

    KvBrush objOther(KvColor(0, 0, 0, 255), SolidPattern);
    // A 1 x 1 24-bit image, loaded straight into the member (copies of a
    // pixmap never carry the image).
    BYTE arrBmp[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
    arrBmp[54] = 0xFF;
    objOther.m_objTexture.Load(arrBmp, sizeof(arrBmp));
    // With no image loaded, the two textures would be alike and the next comparison would prove
    // nothing about them.
    ASSERT_TRUE(objOther.m_objTexture.IsValid());
    // The texture takes no part in comparing.
    EXPECT_TRUE(objBrush == objOther);
    objOther.Set_objStyle(CrossPattern);
    EXPECT_TRUE(objBrush != objOther);
    KvBrush objCopy(objOther);
    EXPECT_TRUE(objCopy == objOther);
    objBrush = objOther;
    EXPECT_EQ(objBrush.Get_objStyle(), CrossPattern);
}

TEST(BrushTest, ArchiveByName)
{
    KvBrush objBrush(KvColor(10, 20, 30, 40), DiagCrossPattern);
    KEL::KelElement objElem;
    // The style is archived as its name, so saved data depends on the spelling of the enum and not
    // on its number. The colour becomes a nested element even though the last argument is false,
    // unlike the pen's colour.
    EXPECT_EQ(objBrush.Save(&objElem, "brush", false), 1);
    EXPECT_EQ(Member(objElem, "m_objStyle"), "KelString/KEL_ENUM=DiagCrossPattern");
    KEL::KelElement* ptrColor = objElem.GetSubElement(std::string("m_objColor"));
    // Ends the test when the colour is absent, since the lines below dereference the pointer.
    ASSERT_NE(ptrColor, nullptr);
    EXPECT_EQ(Attrib(ptrColor, "BT"), "KEL_BASE");
    EXPECT_EQ(Member(*ptrColor, "m_intGreen"), "int/CPP_INT=20");
    KvBrush objBack;
    EXPECT_EQ(objBack.Load(&objElem, "brush"), 1);
    EXPECT_TRUE(objBack == objBrush);
    EXPECT_EQ(objBack.Get_objColor().m_intAlpha, 40);
}

TEST(PenTest, DefaultsAndEquality)
{
    const KvPen objPen;
    EXPECT_EQ(objPen.Get_sngWidth(), 1.0f);
    EXPECT_EQ(objPen.Get_objStyle(), SolidLine);
    EXPECT_EQ(objPen.Get_objJoinStyle(), MiterJoin);
    EXPECT_EQ(objPen.Get_objColor(), KvColor(0, 0, 0, 255));
    KvPen objOther(KvColor(0, 0, 0, 255), SolidLine, 1.0f);
    EXPECT_TRUE(objPen == objOther);
    objOther.Set_objJoinStyle(RoundJoin);
    EXPECT_TRUE(objPen != objOther);
    // Assigning the default pen back undoes the join change, so the width is the only difference
    // left for the last comparison.
    objOther = objPen;
    objOther.Set_sngWidth(1.5f);
    EXPECT_TRUE(objPen != objOther);
}

TEST(PenTest, ColourIsSavedOnlyWithTheFlag)
{
    KvPen objPen(KvColor(1, 2, 3, 4), DashLine, 2.5f);
    objPen.Set_objJoinStyle(RoundJoin);

    KEL::KelElement objShallow;
    EXPECT_EQ(objPen.Save(&objShallow, "pen", false), 1);
    EXPECT_EQ(objShallow.GetSubElement(std::string("m_objColor")), nullptr);
    EXPECT_EQ(Member(objShallow, "m_objJoinStyle"), "KelString/KEL_ENUM=RoundJoin");
    KvPen objKeeps;
    objKeeps.Set_objColor(KvColor(9, 9, 9, 9));
    // The result is 0 because the element holds no colour, yet width and style have still been
    // taken from it. A result of 0 therefore does not mean the pen is unchanged; only the colour
    // keeps its earlier value.
    EXPECT_EQ(objKeeps.Load(&objShallow, "pen"), 0);
    EXPECT_EQ(objKeeps.Get_objColor(), KvColor(9, 9, 9, 9));
    EXPECT_EQ(objKeeps.Get_sngWidth(), 2.5f);
    EXPECT_EQ(objKeeps.Get_objStyle(), DashLine);

    KEL::KelElement objDeep;
    EXPECT_EQ(objPen.Save(&objDeep, "pen", true), 1);
    KvPen objBack;
    EXPECT_EQ(objBack.Load(&objDeep, "pen"), 1);
    EXPECT_TRUE(objBack == objPen);
}

TEST(FontTest, DefaultsCopiesAndArchive)
{
    KvFont objFont;
    EXPECT_EQ(objFont.Get_strFontFamily(), L"Arial");
    EXPECT_EQ(objFont.Get_intPoint(), 20);
    EXPECT_EQ(objFont.Get_objColor(), KvColor(255, 255, 255, 255));
    EXPECT_EQ(objFont.Get_intFontStyle(), 0);

    KvFont objOther(L"Courier New", KvColor(1, 2, 3, 4), 2);
    // The constructor takes no point size, so the font starts at the default 20.
    EXPECT_EQ(objOther.Get_intPoint(), 20);
    EXPECT_TRUE(objFont != objOther);
    KvFont objCopy(objOther);
    EXPECT_TRUE(objCopy == objOther);
    objFont = objOther;
    EXPECT_TRUE(objFont == objOther);

    objOther.Set_intPoint(12);
    KEL::KelElement objElem;
    EXPECT_EQ(objOther.Save(&objElem, "font", false), 1);
    EXPECT_EQ(Member(objElem, "m_intPoint"), "int/CPP_INT=12");
    // Point size 12 and style 2 differ from the defaults 20 and 0, so after loading they can only
    // have come from the element.
    KvFont objBack;
    EXPECT_EQ(objBack.Load(&objElem, "font"), 1);
    EXPECT_EQ(objBack.Get_objColor(), KvColor(1, 2, 3, 4));
    EXPECT_EQ(objBack.Get_intPoint(), 12);
    EXPECT_EQ(objBack.Get_intFontStyle(), 2);
    // The family is not archived.
    EXPECT_EQ(objBack.Get_strFontFamily(), L"Arial");
}

TEST(MaterialTest, DefaultsAndBaseArchiveOnly)
{
    KvMaterial objMaterial;
    EXPECT_EQ(objMaterial.m_sngShininess, 5.0f);
    EXPECT_EQ(objMaterial.m_objDiffuse, KvColor(255, 255, 255, 255));
    objMaterial.m_objSpecular = KvColor(1, 1, 1, 1);
    KvMaterial objCopy(objMaterial);
    EXPECT_EQ(objCopy.m_objSpecular, KvColor(1, 1, 1, 1));
    KEL::KelElement objElem;
    // Even with the flag set, only the base entry m_objType is written. Colours and shininess do
    // not survive a save and load, so they have to be carried by copying.
    EXPECT_EQ(objMaterial.Save(&objElem, "mat", true), 1);
    EXPECT_EQ(objElem.CountSubElements(), 1);
    EXPECT_NE(objElem.GetSubElement(std::string("m_objType")), nullptr);
}

// The font handle and the metrics must be cleared on construction; a plain struct on the stack
// would otherwise hold leftover bytes.
TEST(WinFontTest, ZeroFilled)
{
    KvWinFont objFont;
    EXPECT_EQ(objFont.m_ptrFont, nullptr);
    EXPECT_EQ(objFont.m_objMetrics.tmHeight, 0);
    EXPECT_EQ(objFont.m_objMetrics.tmAveCharWidth, 0);
}
