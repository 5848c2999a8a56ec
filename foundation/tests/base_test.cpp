/*
 * Tests how objects and single values are stored in KelElement trees and read back, working on
 * trees in memory without any markup text. The cases go from type code names through KelBase and
 * the index classes to the SetElementVal and GetElementVal rows for scalars, texts, enumerations,
 * objects, pointers and identifiers. Results follow one convention: 1 for done, 0 for a missing
 * element, member or object, and -1 for a failure. Small helpers turn attributes and sub-elements
 * into strings and lists, so that one assertion covers names, order and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbase/Kel1DIndex.h"
#include "kelbase/Kel2DIndex.h"
#include "kelbase/Kel3DIndex.h"
#include "kelbase/KelBase.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementVal.h"

using namespace KEL;

namespace {

// Gives a visible marker for an absent attribute, because an empty value is legitimate: an object
// without a type name saves an empty T. The text is returned as stored, with any escapes still in
// it.
std::string Attr(KelElement* ptrElement, const char* szName)
{
    KelAttribute* ptrAttribute = ptrElement->GetAttribute(std::string(szName));
    return ptrAttribute ? ptrAttribute->Get_strValue() : std::string("<missing>");
}

// Names in stored order, so comparing the list also catches duplicates, extra attributes and a
// changed order.
std::vector<std::string> AttrNames(KelElement* ptrElement)
{
    std::vector<std::string> arrNames;
    for (unsigned int i = 0; i < static_cast<unsigned int>(ptrElement->CountAttributes()); ++i)
        arrNames.push_back(ptrElement->GetAttribute(i)->Get_strName());
    return arrNames;
}

// The same for direct sub-elements; deeper levels are not visited.
std::vector<std::string> SubNames(KelElement* ptrElement)
{
    std::vector<std::string> arrNames;
    for (unsigned int i = 0; i < static_cast<unsigned int>(ptrElement->CountSubElements()); ++i)
        arrNames.push_back(ptrElement->GetSubElement(i)->Get_strName());
    return arrNames;
}

enum class Colour { Red, Green };

} // namespace

namespace KEL {
// A specialisation must be declared before the first use that would instantiate the general
// template, so these two stand ahead of the tests.
template <>
void enumToString<Colour>(Colour objValue, std::string& strOut)
{
    strOut = objValue == Colour::Red ? "Red" : "Green";
}
template <>
void stringToEnum<Colour>(const std::string& strIn, Colour& objOut)
{
    // Text other than "Green" reads as Red, so a test that wants proof of a read must save Green
    // and start from Red.
    objOut = strIn == "Green" ? Colour::Green : Colour::Red;
}
} // namespace KEL

TEST(ObjectTypeNames, EveryNamedCodeRoundTripsAndOthersAreUnknown)
{
    const std::vector<std::pair<int, const char*>> arrTable = {
        {0, "CPP_BOOL"},        {1, "CPP_CHAR"},         {2, "CPP_UCHAR"},       {3, "CPP_SHORT"},
        {4, "CPP_USHORT"},      {5, "CPP_INT"},          {6, "CPP_UINT"},        {7, "CPP_LONG"},
        {8, "CPP_ULONG"},       {11, "CPP_FLOAT"},       {12, "CPP_DOUBLE"},     {20, "KEL_BASE"},
        {21, "KEL_BASE_PTR"},   {22, "KEL_OBJECT"},      {23, "KEL_OBJECT_PTR"}, {24, "KEL_CONTAINER"},
        {25, "KEL_CONTAINER_PTR"}, {26, "KEL_STRING"},   {27, "KEL_ENUM"},       {28, "KEL_GUID64"},
        {29, "KEL_GUID128"},    {30, "KEL_GUID256"},     {31, "STL_STRING"},     {32, "STL_CONTAINER"},
        {33, "STL_CONTAINER_PTR"}};
    for (const auto& [intCode, szName] : arrTable) {
        std::string strName;
        enumToString(static_cast<KelObjectType>(intCode), strName);
        EXPECT_EQ(strName, szName);
        // Starts from a value outside the table, so that even code 0 shows that the conversion
        // assigned its result.
        KelObjectType objBack = static_cast<KelObjectType>(-5);
        stringToEnum(strName, objBack);
        EXPECT_EQ(objBack, intCode);
    }
    // Covers both the gaps between named codes, such as 9 and 19, and values beyond either end.
    // They all share one name, so the original number cannot be recovered from the text.
    for (int intCode : {-1, 9, 10, 13, 19, 34, 1000}) {
        std::string strName;
        enumToString(static_cast<KelObjectType>(intCode), strName);
        EXPECT_EQ(strName, "KelUnknownType") << intCode;
    }
    // Matching is exact: lower case and a trailing space are both refused. The name given to
    // unknown codes is not accepted either and yields -1 like the rest.
    for (const char* szText : {"", "cpp_long", "KelUnknownType", "KEL_BASE "}) {
        KelObjectType objOut = KEL_BASE;
        stringToEnum(std::string(szText), objOut);
        EXPECT_EQ(objOut, -1) << szText;
    }
}

TEST(KelBaseArchive, FreshObjectSavesTypeAttributesAndCode)
{
    KelBase objBase;
    KelElement objElement;
    EXPECT_EQ(objBase.Save(&objElement, "obj", true), 1);
    EXPECT_EQ(objElement.Get_strName(), "obj");
    EXPECT_EQ(AttrNames(&objElement), (std::vector<std::string>{"T", "BT"}));
    // No type name was set, so T is present but empty, which Attr tells apart from a missing
    // attribute.
    EXPECT_EQ(Attr(&objElement, "T"), "");
    EXPECT_EQ(Attr(&objElement, "BT"), "KEL_BASE");
    KelElement* ptrCode = objElement.GetSubElement(std::string("m_objType"));
    ASSERT_NE(ptrCode, nullptr);
    // The type code is itself saved as an enumeration: its text is the code's name, and its own T
    // says KelString.
    EXPECT_EQ(Attr(ptrCode, "T"), "KelString");
    EXPECT_EQ(Attr(ptrCode, "BT"), "KEL_ENUM");
    EXPECT_EQ(ptrCode->Get_strValue(), "KEL_BASE");

    // A second save rewrites in place.
    objBase.Set_strType("Thing");
    EXPECT_EQ(objBase.Save(&objElement, "obj2", true), 1);
    EXPECT_EQ(AttrNames(&objElement), (std::vector<std::string>{"T", "BT"}));
    EXPECT_EQ(Attr(&objElement, "T"), "Thing");
    // Still a single sub-element: the second save found the existing m_objType entry instead of
    // adding another.
    EXPECT_EQ(objElement.CountSubElements(), 1);
}

TEST(KelBaseArchive, NullElementAndNullObject)
{
    KelBase objBase;
    EXPECT_EQ(objBase.Save(nullptr, "x", true), 0);
    EXPECT_EQ(objBase.Load(nullptr, "x"), 0);
    // The static form accepts null and answers -1, the same value that an unrecognised name
    // converts to.
    EXPECT_EQ(KelBase::Get_objType(nullptr), -1);
    EXPECT_EQ(KelBase::Get_objType(&objBase), KEL_BASE);
}

TEST(KelBaseArchive, LoadRestoresCodeButNotTypeName)
{
    KelElement objElement;
    // The tree is built by hand with the m_objType entry alone. The load still returns 1, so it
    // needs neither the T nor the BT attribute, and the name passed to it does not have to match.
    KelElement* ptrCode = objElement.AddSubElement();
    ptrCode->Set_strName("m_objType");
    ptrCode->Set_strValue("CPP_DOUBLE");
    KelBase objBase;
    objBase.Set_strType("Mine");
    EXPECT_EQ(objBase.Load(&objElement, "ignored"), 1);
    EXPECT_EQ(objBase.Get_objType(), CPP_DOUBLE);
    EXPECT_EQ(objBase.Get_strType(), "Mine");

    // Without an m_objType entry the base load reports 0. Derived classes that drop this result,
    // as Holder does below, are not affected by it.
    KelElement objEmpty;
    EXPECT_EQ(objBase.Load(&objEmpty, "x"), 0);
}

TEST(KelBaseArchive, CopyAndAssignmentKeepOwnTypeFields)
{
    KelBase objSource;
    objSource.Set_strType("Source");
    // Loading a code gives the source a value different from the default KEL_BASE; otherwise the
    // checks below could not tell a copied code from a fresh one.
    KelElement objElement;
    KelElement* ptrCode = objElement.AddSubElement();
    ptrCode->Set_strName("m_objType");
    ptrCode->Set_strValue("KEL_STRING");
    objSource.Load(&objElement, "");
    KelBase objCopy(objSource);
    // The copy starts with an empty type name and the default code, while the assignment target
    // keeps what it had. Neither operation carries the source's type fields over.
    EXPECT_EQ(objCopy.Get_strType(), "");
    EXPECT_EQ(objCopy.Get_objType(), KEL_BASE);
    KelBase objTarget;
    objTarget.Set_strType("Target");
    objTarget = objSource;
    EXPECT_EQ(objTarget.Get_strType(), "Target");
    EXPECT_EQ(objTarget.Get_objType(), KEL_BASE);
}

TEST(IndexArchive, TwoDIndexSavedAsPos)
{
    Kel2DIndex objIndex;
    objIndex.m_lngX = 3;
    objIndex.m_lngY = 4;
    KelElement objElement;
    EXPECT_EQ(objIndex.Save(&objElement, "pos", true), 1);
    EXPECT_EQ(objElement.Get_strName(), "pos");
    EXPECT_EQ(Attr(&objElement, "T"), "");
    EXPECT_EQ(Attr(&objElement, "BT"), "KEL_BASE");
    // m_objType leads because the base part is saved before the coordinates.
    EXPECT_EQ(SubNames(&objElement), (std::vector<std::string>{"m_objType", "m_lngX", "m_lngY"}));
    EXPECT_EQ(objElement.GetSubElement(0u)->Get_strValue(), "KEL_BASE");
    const char* arrValues[] = {"3", "4"};
    // Starts at 1 to pass over m_objType, hence the i - 1: sub-element 1 is m_lngX and is compared
    // with arrValues[0], "3".
    for (unsigned int i = 1; i <= 2; ++i) {
        KelElement* ptrSub = objElement.GetSubElement(i);
        EXPECT_EQ(AttrNames(ptrSub), (std::vector<std::string>{"T", "BT"}));
        EXPECT_EQ(Attr(ptrSub, "T"), "long");
        EXPECT_EQ(Attr(ptrSub, "BT"), "CPP_LONG");
        EXPECT_EQ(ptrSub->Get_strValue(), arrValues[i - 1]);
    }
    Kel2DIndex objBack;
    EXPECT_EQ(objBack.Load(&objElement, "pos"), 1);
    EXPECT_TRUE(objBack == objIndex);
}

TEST(IndexArchive, MissingMemberLoadsTheRestAndReturnsZero)
{
    Kel3DIndex objIndex;
    objIndex.m_lngX = 1;
    objIndex.m_lngY = 2;
    objIndex.m_lngZ = 3;
    KelElement objElement;
    objIndex.Save(&objElement, "p", true);
    objElement.DeleteSubElement(std::string("m_lngZ"));
    Kel3DIndex objBack;
    // A marker value: finding 77 afterwards proves that the missing member was left alone and not
    // reset.
    objBack.m_lngZ = 77;
    // The result is 0 although X and Y were loaded, so a caller that sees 0 may hold a partly
    // updated object.
    EXPECT_EQ(objBack.Load(&objElement, "p"), 0);
    EXPECT_EQ(objBack.m_lngX, 1);
    EXPECT_EQ(objBack.m_lngY, 2);
    EXPECT_EQ(objBack.m_lngZ, 77);
}

TEST(IndexCompare, RelationsHoldWhenAnyCoordinateHolds)
{
    Kel2DIndex a, b;
    a.m_lngX = 1; a.m_lngY = 5;
    b.m_lngX = 2; b.m_lngY = 3;
    // One smaller coordinate is enough: X gives 1 < 2 for a < b, and Y gives 3 < 5 for b < a. Both
    // directions can hold at once, so this is not the strict ordering that std::sort or std::map
    // keys require.
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(a > b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    Kel3DIndex c, d;
    c.m_lngX = 1; c.m_lngY = 1; c.m_lngZ = 5;
    d.m_lngX = 1; d.m_lngY = 1; d.m_lngZ = 7;
    // X and Y are equal, so Z decides with 5 < 7. No coordinate of d is smaller, which makes the
    // reverse false.
    EXPECT_TRUE(c < d);
    EXPECT_FALSE(d < c);
    EXPECT_TRUE(c <= d);
    EXPECT_TRUE(d >= c);
    Kel1DIndex e, f;
    e.m_lngX = -3; f.m_lngX = 2;
    EXPECT_TRUE(e < f);
    EXPECT_FALSE(e >= f);
}

TEST(IndexCompare, ClearZeroAndClearParent)
{
    // Serves only as an address for m_ptrParent; its value is never read.
    int intOwner = 0;
    Kel3DIndex objIndex;
    // A fresh index holds -1, not 0. Clear returns to that state, while Zero sets the coordinates
    // to 0; both also drop the parent, and ClearParent drops the parent alone.
    EXPECT_EQ(objIndex.m_lngX, -1);
    EXPECT_EQ(objIndex.m_ptrParent, nullptr);
    objIndex.m_ptrParent = &intOwner;
    objIndex.Zero();
    EXPECT_EQ(objIndex.m_lngZ, 0);
    EXPECT_EQ(objIndex.m_ptrParent, nullptr);
    objIndex.m_lngY = 9;
    objIndex.m_ptrParent = &intOwner;
    objIndex.ClearParent();
    EXPECT_EQ(objIndex.m_lngY, 9);
    EXPECT_EQ(objIndex.m_ptrParent, nullptr);
    objIndex.m_ptrParent = &intOwner;
    Kel3DIndex objCopy(objIndex);
    // Copying an index takes the parent pointer along, unlike the type fields of KelBase, so both
    // objects then refer to the same parent.
    EXPECT_EQ(objCopy.m_ptrParent, &intOwner);
    EXPECT_EQ(objCopy.m_lngY, 9);
    objIndex.Clear();
    EXPECT_EQ(objIndex.m_lngY, -1);
    EXPECT_EQ(objIndex.m_ptrParent, nullptr);
}

TEST(AttribFamily, ReplacesInPlaceAndAppendsInCallOrder)
{
    KelElement objElement;
    for (const char* szName : {"p", "q", "T"}) {
        KelAttribute* ptrAttribute = objElement.AddAttribute();
        ptrAttribute->Set_strName(szName);
        ptrAttribute->Set_strValue("x");
    }
    EXPECT_EQ(SetAttribTypeInfo(&objElement, "a", "b"), 1);
    // T keeps its third place and only its value changes; BT did not exist and is appended.
    EXPECT_EQ(AttrNames(&objElement), (std::vector<std::string>{"p", "q", "T", "BT"}));
    EXPECT_EQ(Attr(&objElement, "T"), "a");
    EXPECT_EQ(Attr(&objElement, "BT"), "b");

    KelElement objFresh;
    SetAttribTypeInfo(&objFresh, "t", "bt", "st", "sbt", "1");
    EXPECT_EQ(AttrNames(&objFresh), (std::vector<std::string>{"T", "BT", "ST", "SBT", "N"}));
    // Rewrites ST, SBT and N, which already exist, so the count stays at 5. The '=' in the value
    // is stored as an escape.
    SetAttribSubTypeInfo(&objFresh, "a=b", "c", "2");
    EXPECT_EQ(objFresh.CountAttributes(), 5);
    EXPECT_EQ(Attr(&objFresh, "ST"), "a&eq;b");
    EXPECT_EQ(Attr(&objFresh, "N"), "2");
}

TEST(ElementVal, ScalarRowsWriteTheirNamesAndTexts)
{
    struct Row {
        const char* szType;
        const char* szBaseType;
        const char* szValue;
    };
    KelElement objParent;
    bool blnValue = true;
    char chrValue = '<';
    unsigned char uchrValue = 'z';
    short shtValue = -7;
    unsigned short ushtValue = 65535;
    int intValue = -123456;
    unsigned int uintValue = 4000000000u;
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit a 32-bit
    // long.
    long lngValue = -2147483647L - 1;
    unsigned long ulngValue = 4294967295UL;
    // Both fractions are exact in binary and short in decimal, so the text with six decimals reads
    // back to the identical number and plain equality can be used below.
    float sngValue = 1.25f;
    double dblValue = -3.5;
    EXPECT_EQ(SetElementVal(&objParent, "b", blnValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "c", chrValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "uc", uchrValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "s", shtValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "us", ushtValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "i", intValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "ui", uintValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "l", lngValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "ul", ulngValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "f", sngValue, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "d", dblValue, false), 1);
    // The rows must follow the order of the SetElementVal calls above, since the loop pairs them
    // by position.
    const Row arrRows[] = {
        {"bool", "CPP_BOOL", "1"},         {"char", "CPP_CHAR", "&lt;"},        {"uchar", "CPP_UCHAR", "z"},
        {"short", "CPP_SHORT", "-7"},      {"ushort", "CPP_USHORT", "65535"},   {"int", "CPP_INT", "-123456"},
        {"uint", "CPP_UINT", "4000000000"}, {"long", "CPP_LONG", "-2147483648"}, {"ulong", "CPP_ULONG", "4294967295"},
        {"float", "CPP_FLOAT", "1.250000"}, {"double", "CPP_DOUBLE", "-3.500000"}};
    // Stops the test here on a wrong count, before the loop fetches sub-elements by index.
    ASSERT_EQ(objParent.CountSubElements(), 11);
    for (unsigned int i = 0; i < 11; ++i) {
        KelElement* ptrSub = objParent.GetSubElement(i);
        EXPECT_EQ(Attr(ptrSub, "T"), arrRows[i].szType);
        EXPECT_EQ(Attr(ptrSub, "BT"), arrRows[i].szBaseType);
        EXPECT_EQ(ptrSub->Get_strValue(), arrRows[i].szValue);
    }

    // Each target starts at a value different from the saved one, so a read that assigned nothing
    // would fail its comparison.
    bool blnBack = false;
    char chrBack = 0;
    unsigned char uchrBack = 0;
    short shtBack = 0;
    unsigned short ushtBack = 0;
    int intBack = 0;
    unsigned int uintBack = 0;
    long lngBack = 0;
    unsigned long ulngBack = 0;
    float sngBack = 0;
    double dblBack = 0;
    EXPECT_EQ(GetElementVal(&objParent, "b", blnBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "c", chrBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "uc", uchrBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "s", shtBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "us", ushtBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "i", intBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "ui", uintBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "l", lngBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "ul", ulngBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "f", sngBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "d", dblBack), 1);
    EXPECT_EQ(blnBack, blnValue);
    EXPECT_EQ(chrBack, chrValue);
    EXPECT_EQ(uchrBack, uchrValue);
    EXPECT_EQ(shtBack, shtValue);
    EXPECT_EQ(ushtBack, ushtValue);
    EXPECT_EQ(intBack, intValue);
    EXPECT_EQ(uintBack, uintValue);
    EXPECT_EQ(lngBack, lngValue);
    EXPECT_EQ(ulngBack, ulngValue);
    EXPECT_EQ(sngBack, sngValue);
    EXPECT_EQ(dblBack, dblValue);
}

TEST(ElementVal, LongKeepsThirtyTwoBitValues)
{
    KelElement objParent;
    // This is 2^32 + 5; only the low 32 bits are kept on saving, which leaves 5.
    long lngValue = 4294967296L + 5;
    SetElementVal(&objParent, "l", lngValue, false);
    EXPECT_EQ(objParent.GetSubElement(0u)->Get_strValue(), "5");
    KelElement* ptrText = objParent.AddSubElement();
    ptrText->Set_strName("big");
    ptrText->Set_strValue("99999999999999999999999");
    long lngBack = 0;
    GetElementVal(&objParent, "big", lngBack);
    // Reading behaves differently from saving: a number that is too large stops at the 32-bit
    // maximum instead of wrapping.
    EXPECT_EQ(lngBack, 2147483647L);
}

TEST(ElementVal, TypedReadRefusesAnotherCode)
{
    KelElement objParent;
    KelElement* ptrSub = objParent.AddSubElement();
    ptrSub->Set_strName("v");
    // Stores the value as a double rather than as text, and that is what the first read below
    // turns on.
    ptrSub->Set_strValue(3.5);
    long lngBack = 9;
    // The result is 1 because the element exists, yet the long becomes 0 and not 3. So 1 does not
    // promise that the stored value suited the requested type; text such as "42", by contrast, is
    // converted.
    EXPECT_EQ(GetElementVal(&objParent, "v", lngBack), 1);
    EXPECT_EQ(lngBack, 0);
    ptrSub->Set_strValue("42");
    EXPECT_EQ(GetElementVal(&objParent, "v", lngBack), 1);
    EXPECT_EQ(lngBack, 42);
    EXPECT_EQ(GetElementVal(&objParent, "absent", lngBack), 0);
    // An absent element leaves the target as it was, whereas the type mismatch above overwrote it.
    EXPECT_EQ(lngBack, 42);
    EXPECT_EQ(GetElementVal(static_cast<KelElement*>(nullptr), "v", lngBack), 0);
    EXPECT_EQ(SetElementVal(static_cast<KelElement*>(nullptr), "v", lngBack, false), 0);
}

TEST(ElementVal, TextEnumAndObjectRows)
{
    KelElement objParent;
    std::string strText("a&b<c");
    Colour objColour = Colour::Green;
    Kel1DIndex objIndex;
    objIndex.Set_strType("Kel1DIndex");
    objIndex.m_lngX = 8;
    EXPECT_EQ(SetElementVal(&objParent, "text", strText, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "colour", objColour, false), 1);
    // The last argument decides the depth. With false the object leaves just its type attributes
    // and no sub-elements; with true its members follow, and only then can its value be loaded
    // again.
    EXPECT_EQ(SetElementVal(&objParent, "flat", objIndex, false), 1);
    EXPECT_EQ(SetElementVal(&objParent, "deep", objIndex, true), 1);

    KelElement* ptrText = objParent.GetSubElement(std::string("text"));
    EXPECT_EQ(Attr(ptrText, "T"), "KelString");
    EXPECT_EQ(Attr(ptrText, "BT"), "KEL_STRING");
    // The stored text is escaped; GetElementVal undoes this, so strBack equals the original.
    EXPECT_EQ(ptrText->Get_strValue(), "a&amp;b&lt;c");
    KelElement* ptrColour = objParent.GetSubElement(std::string("colour"));
    EXPECT_EQ(Attr(ptrColour, "BT"), "KEL_ENUM");
    EXPECT_EQ(ptrColour->Get_strValue(), "Green");
    KelElement* ptrFlat = objParent.GetSubElement(std::string("flat"));
    EXPECT_EQ(Attr(ptrFlat, "T"), "Kel1DIndex");
    EXPECT_EQ(Attr(ptrFlat, "BT"), "KEL_BASE");
    EXPECT_EQ(ptrFlat->CountSubElements(), 0);
    KelElement* ptrDeep = objParent.GetSubElement(std::string("deep"));
    EXPECT_EQ(SubNames(ptrDeep), (std::vector<std::string>{"m_objType", "m_lngX"}));

    std::string strBack;
    Colour objColourBack = Colour::Red;
    Kel1DIndex objIndexBack;
    EXPECT_EQ(GetElementVal(&objParent, "text", strBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "colour", objColourBack), 1);
    EXPECT_EQ(GetElementVal(&objParent, "deep", objIndexBack), 1);
    EXPECT_EQ(strBack, strText);
    EXPECT_EQ(objColourBack, Colour::Green);
    EXPECT_EQ(objIndexBack.m_lngX, 8);

    std::string strPlain("plain");
    SetElementVal(&objParent, "plain", strPlain, false);
    EXPECT_EQ(objParent.GetSubElement(std::string("plain"))->Get_strValue(), "plain");
}

TEST(ElementVal, PointerRows)
{
    KelElement objParent;
    Kel2DIndex objTarget;
    objTarget.Set_strType("Kel2DIndex");
    objTarget.m_lngX = 1;
    objTarget.m_lngY = 2;
    // Typed as the base class on purpose: the saved coordinates show that the call reaches
    // Kel2DIndex's own Save.
    KelBase* ptrObject = &objTarget;
    EXPECT_EQ(SetElementVal(&objParent, "flat", ptrObject, false), 1);
    KelElement* ptrFlat = objParent.GetSubElement(std::string("flat"));
    EXPECT_EQ(Attr(ptrFlat, "T"), "Kel2DIndex");
    // A flat pointer row is marked KEL_BASE_PTR, but the deep row below carries KEL_BASE, just
    // like an object saved by value.
    EXPECT_EQ(Attr(ptrFlat, "BT"), "KEL_BASE_PTR");
    EXPECT_EQ(ptrFlat->CountSubElements(), 0);

    EXPECT_EQ(SetElementVal(&objParent, "deep", ptrObject, true), 1);
    KelElement* ptrDeep = objParent.GetSubElement(std::string("deep"));
    EXPECT_EQ(Attr(ptrDeep, "BT"), "KEL_BASE");
    EXPECT_EQ(SubNames(ptrDeep), (std::vector<std::string>{"m_objType", "m_lngX", "m_lngY"}));

    KelBase* ptrNull = nullptr;
    // A null object returns 0 and leaves no empty element behind.
    EXPECT_EQ(SetElementVal(&objParent, "none", ptrNull, true), 0);
    EXPECT_FALSE(objParent.DoesSubElementExist("none"));
    // Loading does not create objects: the caller must point at an existing one, as ptrBack does
    // below.
    EXPECT_EQ(GetElementVal(&objParent, "deep", ptrNull), 0);

    Kel2DIndex objBack;
    KelBase* ptrBack = &objBack;
    EXPECT_EQ(GetElementVal(&objParent, "deep", ptrBack), 1);
    EXPECT_TRUE(objBack == objTarget);

    int intPlain = 0;
    int* ptrPlain = &intPlain;
    // A pointer to something that is not a KelBase is refused with 0, even though it is not null,
    // and nothing is added.
    EXPECT_EQ(SetElementVal(&objParent, "raw", ptrPlain, true), 0);
    EXPECT_FALSE(objParent.DoesSubElementExist("raw"));
}

TEST(ElementVal, Defaults)
{
    double dblValue = 5.0;
    EXPECT_EQ(SetDefaultVal(dblValue), 1);
    EXPECT_EQ(dblValue, 0.0);
    bool blnValue = true;
    EXPECT_EQ(SetDefaultVal(blnValue), 1);
    EXPECT_FALSE(blnValue);
    unsigned long ulngValue = 3;
    EXPECT_EQ(SetDefaultVal(ulngValue), 1);
    EXPECT_EQ(ulngValue, 0u);
    int intTarget = 0;
    int* ptrValue = &intTarget;
    // Pointers and texts have no default here: the result is 0 and the value stays, whereas the
    // scalars above are set to zero with 1.
    EXPECT_EQ(SetDefaultVal(ptrValue), 0);
    EXPECT_EQ(ptrValue, &intTarget);
    std::string strValue("keep");
    EXPECT_EQ(SetDefaultVal(strValue), 0);
    EXPECT_EQ(strValue, "keep");
}

namespace {

// A member whose save and load fail, as an allocation failure would.
class Failing : public KelBase {
public:
    // Throws a plain int, so a handler limited to std::exception would not catch it.
    int Save(KelElement*, std::string, bool) override { throw 1; }
    int Load(KelElement*, std::string) override { throw 1; }
};

// Follows the shape of every derived Save and Load.
class Holder : public KelBase {
public:
    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        int intResult = 1;
        KelBase::Save(ptrElement, strName, blnRecursive);
        // The failing member comes first, so that the long after it shows whether the remaining
        // steps still run. Holder catches nothing itself; the exception has to become -1 inside
        // the member call.
        intResult = CombineResult(intResult, SetElementVal(ptrElement, "m_objFailing", m_objFailing, blnRecursive));
        intResult = CombineResult(intResult, SetElementVal(ptrElement, "m_lngValue", m_lngValue, blnRecursive));
        return intResult;
    }
    int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        int intResult = 1;
        KelBase::Load(ptrElement, strName);
        intResult = CombineResult(intResult, GetElementVal(ptrElement, "m_objFailing", m_objFailing));
        intResult = CombineResult(intResult, GetElementVal(ptrElement, "m_lngValue", m_lngValue));
        return intResult;
    }
    Failing m_objFailing;
    long m_lngValue = 6;
};

} // namespace

TEST(MemberResults, AFailedStepMakesTheWholeResultFailure)
{
    // In these pairs the lower result wins, so a later success cannot hide an earlier 0 or -1.
    EXPECT_EQ(CombineResult(1, 1), 1);
    EXPECT_EQ(CombineResult(1, 0), 0);
    EXPECT_EQ(CombineResult(0, 1), 0);
    EXPECT_EQ(CombineResult(1, -1), -1);
    EXPECT_EQ(CombineResult(0, -1), -1);
    EXPECT_EQ(CombineResult(-1, 1), -1);

    Holder objHolder;
    KelElement objElement;
    EXPECT_EQ(objHolder.Save(&objElement, "h", true), -1);
    // The remaining members are still written.
    EXPECT_TRUE(objElement.DoesSubElementExist("m_lngValue"));
    // Clears the value that was saved as 6, so finding 6 again proves that the load went on past
    // the failing member.
    objHolder.m_lngValue = 0;
    EXPECT_EQ(objHolder.Load(&objElement, "h"), -1);
    EXPECT_EQ(objHolder.m_lngValue, 6);
}

TEST(ElementVal, IdentifierRowStoresTheTextForm)
{
    KelGUID128 objId(0x01234567u, 0x89ABCDEFu, 0x0000000Fu, 0xFEDCBA98u);
    KelElement objParent;
    EXPECT_EQ(SetElementVal(&objParent, "m_objGUID", objId, true), 1);
    KelElement* ptrSub = objParent.GetSubElement(std::string("m_objGUID"));
    ASSERT_NE(ptrSub, nullptr);
    EXPECT_EQ(Attr(ptrSub, "T"), "KelGUID128");
    EXPECT_EQ(Attr(ptrSub, "BT"), "KEL_GUID128");
    // The identifier is kept as one text value, identical to toStdString, under type names of its
    // own.
    EXPECT_EQ(ptrSub->Get_strValue(), objId.toStdString());
    EXPECT_EQ(ptrSub->Get_strValue().size(), 35u);
    KelGUID128 objBack;
    EXPECT_EQ(GetElementVal(&objParent, "m_objGUID", objBack), 1);
    EXPECT_TRUE(objBack == objId);
    // Four distinct non-zero words, so any write to the target by the failed lookup would show.
    KelGUID128 objUntouched(1u, 2u, 3u, 4u);
    EXPECT_EQ(GetElementVal(&objParent, "absent", objUntouched), 0);
    EXPECT_TRUE(objUntouched == KelGUID128(1u, 2u, 3u, 4u));
}
