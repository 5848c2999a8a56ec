/*
 * Tests KvVariant, which holds a type tag, eight raw bytes and a separate text. The first group
 * checks how constructors, assignments and copies set these three, and how getters and comparisons
 * read the bytes as whatever type is asked for, without converting from the tagged type. The
 * archive group sends variants through Save, XML text and Load, and then examines both the written
 * elements and the loaded variant. Return codes matter there: 1 means done, 0 means nothing to
 * load or save, and -1 means the data was refused.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ValueArchive.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelElementIndex.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvVariant.h"

using namespace KV::KvCore;
using KEL::KelElement;
using kvcoretest::Member;

namespace {

// Returns all eight bytes, including those beyond the size of the stored type, so that leftovers
// from an earlier value become visible.
std::vector<unsigned char> Bytes(const KvVariant& objVariant)
{
    const KvVarData objData = objVariant.GetVarData();
    return std::vector<unsigned char>(objData.arrBytes, objData.arrBytes + 8);
}

// Builds the expected pattern: the value in the host's byte order, followed by zeros. T may have
// at most eight bytes, or the memcpy would run past the vector. For short -2 on a little-endian
// machine this gives FE FF and six zeros.
template <class T>
std::vector<unsigned char> BytesOf(T objValue)
{
    std::vector<unsigned char> arrBytes(8, 0);
    std::memcpy(arrBytes.data(), &objValue, sizeof(T));
    return arrBytes;
}

// All bytes are zero and the text is empty, so each getter yields its type's zero, null or empty
// value.
TEST(VariantTest, DefaultVariantIsUnknownAndReadsZeroEverywhere)
{
    KvVariant objVariant;
    EXPECT_EQ(objVariant.GetVarType(), VarUnknown);
    EXPECT_EQ(Bytes(objVariant), std::vector<unsigned char>(8, 0));
    EXPECT_EQ(objVariant.GetInt(), 0);
    EXPECT_EQ(objVariant.GetDouble(), 0.0);
    EXPECT_EQ(objVariant.GetKvObjPtr(), nullptr);
    EXPECT_EQ(objVariant.GetVoidPtr(), nullptr);
    EXPECT_EQ(objVariant.GetString(), "");
    EXPECT_FALSE(objVariant.GetBool());
    EXPECT_EQ(objVariant.Get_strType(), "KvVariant");
    EXPECT_EQ(objVariant.Get_objType(), KEL::KEL_BASE);
}

// A constructor starts from eight zero bytes and writes only as many as its type needs. The two
// long rows spell their bytes out because the variant stores four bytes for them; where long has
// eight bytes, BytesOf(-1L) would expect eight times FF. The text row expects zeros, since the
// text is kept outside the bytes.
TEST(VariantTest, ConstructorsSetTheTagAndOnlyTheirOwnBytes)
{
    KvObject objObject;
    int intTarget = 0;
    struct Case {
        const char* szName;
        KvVariant objVariant;
        KvVarType varType;
        std::vector<unsigned char> arrBytes;
    } arrCases[] = {
        {"char", KvVariant('a'), CppChar, BytesOf('a')},
        {"uchar", KvVariant(static_cast<unsigned char>(200)), CppUChar, BytesOf<unsigned char>(200)},
        {"short", KvVariant(static_cast<short>(-2)), CppShort, BytesOf<short>(-2)},
        {"ushort", KvVariant(static_cast<unsigned short>(65535)), CppUShort, BytesOf<unsigned short>(65535)},
        {"long", KvVariant(-1L), CppLong, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"ulong", KvVariant(0xFFFFFFFFUL), CppULong, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"long long", KvVariant(-1LL), CppLongLong, BytesOf(-1LL)},
        {"ulong long", KvVariant(0x0102030405060708ULL), CppULongLong, BytesOf(0x0102030405060708ULL)},
        {"float", KvVariant(1.5f), CppFloat, BytesOf(1.5f)},
        {"double", KvVariant(2.5), CppDouble, BytesOf(2.5)},
        {"object", KvVariant(&objObject), KvObjPtr, BytesOf(&objObject)},
        {"void", KvVariant(static_cast<void*>(&intTarget)), VoidObjPtr, BytesOf(static_cast<void*>(&intTarget))},
        {"text", KvVariant(std::string("abc")), CppString, std::vector<unsigned char>(8, 0)},
    };
    for (const Case& objCase : arrCases) {
        EXPECT_EQ(objCase.objVariant.GetVarType(), objCase.varType) << objCase.szName;
        EXPECT_EQ(Bytes(objCase.objVariant), objCase.arrBytes) << objCase.szName;
    }
    // The positions 10, 11 and 12 are those of the object, void and text rows. A row inserted
    // above them shifts these numbers.
    EXPECT_EQ(arrCases[10].objVariant.GetKvObjPtr(), &objObject);
    EXPECT_EQ(arrCases[11].objVariant.GetVoidPtr(), &intTarget);
    EXPECT_EQ(arrCases[12].objVariant.GetString(), "abc");
}

TEST(VariantTest, LongHoldsThe32BitValue)
{
    KvVariant objVariant(-5L);
    EXPECT_EQ(objVariant.GetLong(), -5L);
    // The four bytes of -5 read without a sign are 4294967296 - 5 = 4294967291.
    EXPECT_EQ(objVariant.GetULong(), 4294967291UL);
    EXPECT_EQ(objVariant.GetInt(), -5);
    // Only four bytes: the 64-bit reading sees no sign extension.
    EXPECT_EQ(objVariant.GetLongLong(), 4294967291LL);

    // A wider value keeps its low 32 bits, as the framework's long would.
    KvVariant objWide(0x100000007L);
    // 0x100000007 is 2^32 + 7; dropping the upper half leaves 7.
    EXPECT_EQ(objWide.GetLong(), 7L);
    objWide = static_cast<unsigned long>(0x1FFFFFFFFUL);
    EXPECT_EQ(objWide.GetVarType(), CppULong);
    EXPECT_EQ(objWide.GetULong(), 0xFFFFFFFFUL);
    // The operand is cut to 32 bits before the comparison, just like the stored value, so both
    // this wide number and 0xFFFFFFFF compare equal.
    EXPECT_TRUE(objWide == 0x1FFFFFFFFUL);
    EXPECT_TRUE(objWide == static_cast<unsigned long>(0xFFFFFFFFUL));
}

// The getters reinterpret and do not convert. Short -2 is stored as FE FF with zeros behind it, so
// GetInt sees 0x0000FFFE, which is 65534 and not -2, while GetUChar sees only FE, which is 254.
TEST(VariantTest, GettersReadTheStoredBytesWhateverTheTag)
{
    KvVariant objVariant(static_cast<short>(-2));
    EXPECT_EQ(objVariant.GetUShort(), 65534);
    EXPECT_EQ(objVariant.GetInt(), 65534);
    EXPECT_EQ(objVariant.GetChar(), static_cast<char>(-2));
    EXPECT_EQ(objVariant.GetUChar(), 254);

    KvVariant objFloat(1.5f);
    EXPECT_EQ(objFloat.GetSingle(), 1.5f);
    EXPECT_EQ(objFloat.GetFloat(), 1.5f);
    uint32_t uintBits = 0;
    // These are the bytes of 1.5f, 0x3FC00000, lowest byte first; the test therefore assumes a
    // little-endian machine.
    std::memcpy(&uintBits, "\0\0\xC0\x3F", 4);
    EXPECT_EQ(objFloat.GetUInt(), uintBits);

    // Any non-zero first byte reads as true.
    KvVariant objByte(static_cast<unsigned char>(2));
    EXPECT_TRUE(objByte.GetBool());
    EXPECT_FALSE(KvVariant(static_cast<unsigned char>(0)).GetBool());
    // 0x0100 is not zero as a number, but its first byte is 00, and GetBool looks at that one
    // alone.
    EXPECT_FALSE(KvVariant(static_cast<short>(0x0100)).GetBool());
}

// Unlike a constructor, an assignment to an existing variant overwrites only the bytes of the new
// type. What lay beyond them stays, so a wider getter would see a mixture of old and new.
TEST(VariantTest, AssignmentsSetTheTagAndKeepTheOtherBytes)
{
    KvVariant objVariant;
    objVariant = 7;
    EXPECT_EQ(objVariant.GetVarType(), CppInt);
    EXPECT_EQ(objVariant.GetInt(), 7);
    EXPECT_TRUE(objVariant == 7);
    EXPECT_TRUE(objVariant < 8);
    EXPECT_FALSE(objVariant >= 8);

    objVariant = 7u;
    EXPECT_EQ(objVariant.GetVarType(), CppUInt);

    objVariant = 2.5;
    objVariant = 'a';
    EXPECT_EQ(objVariant.GetVarType(), CppChar);
    // 2.5 is stored as 00 00 00 00 00 00 04 40. Writing 'a' over it changes the first byte to 61
    // and leaves 04 40 at the end.
    std::vector<unsigned char> arrExpected = BytesOf(2.5);
    arrExpected[0] = 'a';
    EXPECT_EQ(Bytes(objVariant), arrExpected);

    // A text keeps the bytes as they were.
    objVariant = std::string("xyz");
    EXPECT_EQ(objVariant.GetVarType(), CppString);
    EXPECT_EQ(objVariant.GetString(), "xyz");
    EXPECT_EQ(Bytes(objVariant), arrExpected);

    // One small function per type, because the static type of the right-hand side picks the
    // overload. The null pointers are cast for the same reason.
    struct Case {
        const char* szName;
        void (*fnAssign)(KvVariant&);
        KvVarType varType;
    } arrCases[] = {
        {"uchar", [](KvVariant& v) { v = static_cast<unsigned char>(1); }, CppUChar},
        {"short", [](KvVariant& v) { v = static_cast<short>(1); }, CppShort},
        {"ushort", [](KvVariant& v) { v = static_cast<unsigned short>(1); }, CppUShort},
        {"long", [](KvVariant& v) { v = 1L; }, CppLong},
        {"ulong", [](KvVariant& v) { v = 1UL; }, CppULong},
        {"long long", [](KvVariant& v) { v = 1LL; }, CppLongLong},
        {"ulong long", [](KvVariant& v) { v = 1ULL; }, CppULongLong},
        {"float", [](KvVariant& v) { v = 1.0f; }, CppFloat},
        {"object", [](KvVariant& v) { v = static_cast<KvObject*>(nullptr); }, KvObjPtr},
        {"void", [](KvVariant& v) { v = static_cast<void*>(nullptr); }, VoidObjPtr},
    };
    for (const Case& objCase : arrCases) {
        // A fresh variant for each case, so that a tag left by the previous one cannot hide an
        // assignment that sets none.
        KvVariant objTarget;
        objCase.fnAssign(objTarget);
        EXPECT_EQ(objTarget.GetVarType(), objCase.varType) << objCase.szName;
    }
}

// Copying between variants takes the whole state, in contrast to assigning a plain value, which
// replaces only part of the bytes.
TEST(VariantTest, CopiesCarryTagBytesAndText)
{
    KvVariant objText(std::string("abc"));
    KvVariant objCopy(objText);
    EXPECT_EQ(objCopy.GetVarType(), CppString);
    EXPECT_EQ(objCopy.GetString(), "abc");
    EXPECT_EQ(objCopy.Get_strType(), "KvVariant");

    KvVariant objTarget(2.5);
    objTarget = objText;
    EXPECT_EQ(objTarget.GetVarType(), CppString);
    EXPECT_EQ(objTarget.GetString(), "abc");
    EXPECT_TRUE(objTarget == std::string("abc"));

    KvVariant objDouble(2.5);
    // The target still holds "abc" here. Were the text not copied along, it would keep that old
    // text under a double tag.
    objTarget = objDouble;
    EXPECT_EQ(objTarget.GetVarType(), CppDouble);
    EXPECT_EQ(objTarget.GetDouble(), 2.5);
    // The text is copied as well: the source had none.
    EXPECT_EQ(objTarget.GetString(), "");
}

// Each operand type reads the bytes as its own type; the six operators in
// the order ==, !=, <, <=, >, >=.
TEST(VariantTest, ComparisonsReadTheValueAsTheOperandsType)
{
    struct Case {
        const char* szName;
        bool arrResults[6];
        bool arrExpected[6];
    };
    // Evaluates the six operators at once and keeps only the results, so the temporary variants
    // may go away afterwards. The operand's deduced type selects the overload under test. The list
    // must hold no more than six values; with fewer, the remaining ones would count as false.
    auto Row = [](const char* szName, const KvVariant& v, auto objOperand, std::initializer_list<bool> arrExpected) {
        Case objCase{szName, {v == objOperand, v != objOperand, v < objOperand, v <= objOperand, v > objOperand,
                              v >= objOperand},
                     {}};
        std::copy(arrExpected.begin(), arrExpected.end(), objCase.arrExpected);
        return objCase;
    };
    // NaN is unequal to everything and unordered, so != alone is true, whichever side it stands
    // on.
    const double dblNaN = std::numeric_limits<double>::quiet_NaN();
    // FF FF FF FF is the largest unsigned int but -1 as an int. The operand decides which: against
    // 0 the value is less, while -1 against 0u is greater. The long long -1 against 0ULL goes the
    // same way.
    KvVariant objUIntMax;
    objUIntMax = 0xFFFFFFFFu;
    KvVariant objMinusOne;
    objMinusOne = -1;
    const Case arrCases[] = {
        Row("long 7 read as int 7", KvVariant(7L), 7, {true, false, false, true, false, true}),
        Row("uint max as int is -1", objUIntMax, 0, {false, true, true, true, false, false}),
        Row("int -1 as uint is max", objMinusOne, 0u, {false, true, false, false, true, true}),
        Row("char", KvVariant('b'), 'a', {false, true, false, false, true, true}),
        Row("uchar", KvVariant(static_cast<unsigned char>(200)), static_cast<unsigned char>(200),
            {true, false, false, true, false, true}),
        Row("short", KvVariant(static_cast<short>(-3)), static_cast<short>(-2), {false, true, true, true, false, false}),
        Row("ushort", KvVariant(static_cast<unsigned short>(3)), static_cast<unsigned short>(2),
            {false, true, false, false, true, true}),
        Row("long", KvVariant(-5L), -5L, {true, false, false, true, false, true}),
        Row("ulong", KvVariant(5UL), 6UL, {false, true, true, true, false, false}),
        Row("long long", KvVariant(-1LL), 0LL, {false, true, true, true, false, false}),
        Row("ulong long", KvVariant(-1LL), 0ULL, {false, true, false, false, true, true}),
        Row("float", KvVariant(1.5f), 2.0f, {false, true, true, true, false, false}),
        Row("double", KvVariant(2.5), 2.5, {true, false, false, true, false, true}),
        Row("NaN", KvVariant(dblNaN), 0.0, {false, true, false, false, false, false}),
        Row("NaN operand", KvVariant(1.0), dblNaN, {false, true, false, false, false, false}),
        Row("text", KvVariant(std::string("abc")), std::string("abd"), {false, true, true, true, false, false}),
        Row("text equal", KvVariant(std::string("abc")), std::string("abc"), {true, false, false, true, false, true}),
    };
    for (const Case& objCase : arrCases) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(objCase.arrResults[i], objCase.arrExpected[i]) << objCase.szName << ", operator " << i;
    }
}

// The table starts with VarUnknown, whose value is -1, hence the index i + 1; CppString is the
// last with 14. Adding or moving an enum value means changing both the table and the loop's end.
TEST(VariantTest, TypeNamesConvertBothWays)
{
    const char* arrNames[] = {"VarUnknown", "CppChar",      "CppUChar", "CppShort",  "CppUShort", "CppInt",
                              "CppUInt",    "CppLong",      "CppULong", "CppLongLong", "CppULongLong", "CppFloat",
                              "CppDouble",  "KvObjPtr",     "VoidObjPtr", "CppString"};
    for (int i = -1; i <= 14; ++i) {
        std::string strName;
        KEL::enumToString(static_cast<KvVarType>(i), strName);
        EXPECT_EQ(strName, arrNames[i + 1]) << i;
        // Starts from a valid other type, so a conversion that leaves its output untouched is
        // noticed for all names but CppInt itself.
        KvVarType varType = CppInt;
        KEL::stringToEnum(strName, varType);
        EXPECT_EQ(varType, static_cast<KvVarType>(i)) << strName;
    }
    std::string strName;
    // A number outside the enum falls back to the name of the unknown type.
    KEL::enumToString(static_cast<KvVarType>(99), strName);
    EXPECT_EQ(strName, "VarUnknown");

    struct Case {
        const char* szName;
        // Names must match exactly: a different case, an empty text or a trailing blank each give
        // VarUnknown instead of leaving the output as it was.
        KvVarType varType;
    } arrCases[] = {{"CppDouble", CppDouble}, {"cppdouble", VarUnknown}, {"", VarUnknown}, {"CppDouble ", VarUnknown}};
    for (const Case& objCase : arrCases) {
        KvVarType varType = CppInt;
        KEL::stringToEnum(std::string(objCase.szName), varType);
        EXPECT_EQ(varType, objCase.varType) << '"' << objCase.szName << '"';
    }
}

// Saves into an element, writes it as XML text, reads the text back and
// loads a fresh variant from it.
KvVariant RoundTrip(KvVariant& objSaved, KelElement& objElement)
{
    // The checks are EXPECT and not ASSERT because a fatal assertion needs a function returning
    // void. After a failure the function therefore goes on and returns whatever was loaded.
    EXPECT_EQ(objSaved.Save(&objElement, "var", true), 1);
    std::string strText;
    EXPECT_EQ(KEL::KelXMLWriter().SaveXMLTree(&objElement, strText, false), 1);
    // Reading into a new element makes sure that the loaded value comes from the XML text alone.
    // The caller's objElement stays as saved and can be inspected afterwards.
    KelElement objRead;
    KEL::KelElementIndex objIndex;
    EXPECT_EQ(KEL::KelXMLReader().LoadXMLTree(&objRead, strText, objIndex), 1);
    KvVariant objLoaded;
    EXPECT_EQ(objLoaded.Load(&objRead, "var"), 1);
    return objLoaded;
}

// Each row gives the saved variant, the tag name expected in m_varType, and the data element as
// type, base type and value. The 64-bit integers are written as text elements, while the narrower
// ones have numeric types of their own. The unsigned example, 18000000000000000000, lies above the
// signed 64-bit maximum, so a detour through a signed number would show. The floating-point
// samples are exact in six decimals, which is why their bytes can be compared after loading.
TEST(VariantArchiveTest, ScalarsSurviveSaveAndLoad)
{
    struct Case {
        KvVariant objVariant;
        const char* szType;
        std::string strData;
    } arrCases[] = {
        {KvVariant('q'), "CppChar", "char/CPP_CHAR=q"},
        {KvVariant(static_cast<unsigned char>('r')), "CppUChar", "uchar/CPP_UCHAR=r"},
        {KvVariant(static_cast<short>(-12)), "CppShort", "short/CPP_SHORT=-12"},
        {KvVariant(static_cast<unsigned short>(65000)), "CppUShort", "ushort/CPP_USHORT=65000"},
        {KvVariant(-2000000000L), "CppLong", "long/CPP_LONG=-2000000000"},
        {KvVariant(4000000000UL), "CppULong", "ulong/CPP_ULONG=4000000000"},
        {KvVariant(-9000000000LL), "CppLongLong", "KelString/KEL_STRING=-9000000000"},
        {KvVariant(18000000000000000000ULL), "CppULongLong", "KelString/KEL_STRING=18000000000000000000"},
        {KvVariant(0.25f), "CppFloat", "float/CPP_FLOAT=0.250000"},
        {KvVariant(2.5), "CppDouble", "double/CPP_DOUBLE=2.500000"},
        {KvVariant(std::string("a<b & \"c\"")), "CppString", "KelString/KEL_STRING=a<b & \"c\""},
    };
    for (Case& objCase : arrCases) {
        KelElement objElement;
        KvVariant objLoaded = RoundTrip(objCase.objVariant, objElement);
        EXPECT_EQ(Member(objElement, "m_varType"), std::string("KelString/KEL_STRING=") + objCase.szType);
        KelElement* ptrData = objElement.GetSubElement(std::string("m_varData"));
        ASSERT_NE(ptrData, nullptr) << objCase.szType;
        std::string strValue;
        // Decoding turns escaped characters back, so the text with <, & and quotes is compared in
        // its original form.
        ptrData->Get_strValueDecode(strValue);
        EXPECT_EQ(kvcoretest::Attrib(ptrData, "T") + "/" + kvcoretest::Attrib(ptrData, "BT") + "=" + strValue,
                  objCase.strData);
        EXPECT_EQ(objLoaded.GetVarType(), objCase.objVariant.GetVarType()) << objCase.szType;
        // Comparing all eight bytes, and not just the value, also shows that loading leaves
        // nothing behind the narrower types.
        EXPECT_EQ(Bytes(objLoaded), Bytes(objCase.objVariant)) << objCase.szType;
        EXPECT_EQ(objLoaded.GetString(), objCase.objVariant.GetString()) << objCase.szType;
    }
}

TEST(VariantArchiveTest, SaveWritesTheTypeAttributesOfTheVariant)
{
    KvVariant objVariant(2.5);
    // A null element is answered with 0 in both directions and is not dereferenced.
    EXPECT_EQ(objVariant.Save(nullptr, "var", true), 0);
    EXPECT_EQ(objVariant.Load(nullptr, "var"), 0);
    KelElement objElement;
    EXPECT_EQ(objVariant.Save(&objElement, "var", true), 1);
    EXPECT_EQ(kvcoretest::Attrib(&objElement, "T"), "KvVariant");
    EXPECT_EQ(kvcoretest::Attrib(&objElement, "BT"), "KEL_BASE");
    EXPECT_EQ(Member(objElement, "m_objType"), "KelString/KEL_ENUM=KEL_BASE");
}

// An address means nothing once it has been written out and read again, so no archive contains
// one. A void pointer leaves no data element at all and loads as null.
TEST(VariantArchiveTest, PointersKeepTheirTagOnly)
{
    int intTarget = 0;
    KvVariant objVoid(static_cast<void*>(&intTarget));
    KelElement objVoidElement;
    KvVariant objLoaded = RoundTrip(objVoid, objVoidElement);
    EXPECT_EQ(objLoaded.GetVarType(), VoidObjPtr);
    EXPECT_EQ(objLoaded.GetVoidPtr(), nullptr);
    EXPECT_EQ(objVoidElement.GetSubElement(std::string("m_varData")), nullptr);

    // An object pointer writes its object's type attributes, not the object.
    KvObject objObject;
    KvVariant objPtr(&objObject);
    KelElement objElement;
    EXPECT_EQ(objPtr.Save(&objElement, "var", true), 1);
    // The value part after the equals sign is empty: only the type attributes were written.
    EXPECT_EQ(Member(objElement, "m_varData"), "KvObject/KEL_BASE_PTR=");
    KvObject objOther;
    // Loading works on the object the variant already points to. The pointer itself is not
    // replaced, so the caller has to provide the object before loading.
    KvVariant objInto(&objOther);
    EXPECT_EQ(objInto.Load(&objElement, "var"), 1);
    EXPECT_EQ(objInto.GetKvObjPtr(), &objOther);

    // A null object pointer writes nothing and reads nothing.
    KvVariant objNull(static_cast<KvObject*>(nullptr));
    KelElement objNullElement;
    // The result is 0 although the tag has already been written: the load below takes KvObjPtr
    // from this same element.
    EXPECT_EQ(objNull.Save(&objNullElement, "var", true), 0);
    EXPECT_EQ(objNullElement.GetSubElement(std::string("m_varData")), nullptr);
    KvVariant objNullLoaded;
    EXPECT_EQ(objNullLoaded.Load(&objNullElement, "var"), 0);
    EXPECT_EQ(objNullLoaded.GetVarType(), KvObjPtr);
    EXPECT_EQ(objNullLoaded.GetKvObjPtr(), nullptr);
}

// A document with the object-pointer tag loaded into a variant holding a
// number or a text took the number's bytes for an object and loaded it.
TEST(VariantArchiveTest, ObjectTagLoadsIntoNoObjectUnlessOneWasHeld)
{
    KvObject objObject;
    KvVariant objPtr(&objObject);
    KelElement objElement;
    ASSERT_EQ(objPtr.Save(&objElement, "var", true), 1);
    // The numbers fill the bytes with patterns that would be wild addresses if followed. The void
    // pointer does hold the address of a real KvObject, but its tag does not say so, and it must
    // be treated like the others.
    KvVariant arrVariants[] = {KvVariant(2.5), KvVariant(-9000000000LL), KvVariant(0x1122334455667788ULL),
                               KvVariant(std::string("text")), KvVariant(static_cast<void*>(&objObject)), KvVariant()};
    for (KvVariant& objVariant : arrVariants) {
        // Whether an object is held can only be told from the tag before the load. Once KvObjPtr
        // has been read from the element, a former double would look just like a real object
        // pointer. The bytes are also reset to null, so that the new tag never stands over an old
        // number.
        EXPECT_EQ(objVariant.Load(&objElement, "var"), 0);
        EXPECT_EQ(objVariant.GetVarType(), KvObjPtr);
        EXPECT_EQ(objVariant.GetKvObjPtr(), nullptr);
    }
}

TEST(VariantArchiveTest, MissingOrBadDataLoadsAsUnknownOrFails)
{
    // No "m_varType": the tag becomes VarUnknown.
    KelElement objEmpty;
    KvVariant objVariant(2.5);
    // The element has no members at all. The old tag is not kept: the variant ends up as
    // VarUnknown with result 0.
    EXPECT_EQ(objVariant.Load(&objEmpty, "var"), 0);
    EXPECT_EQ(objVariant.GetVarType(), VarUnknown);

    // A 64-bit text out of range is refused and the value kept.
    KelElement objElement;
    KvVariant objWide(5LL);
    objWide.Save(&objElement, "var", true);
    // Twenty nines are about 10^20, beyond both the signed and the unsigned 64-bit range. The load
    // answers -1 and leaves the 1 in place instead of storing a clamped number.
    objElement.GetSubElement(std::string("m_varData"))->Set_strValue(std::string("99999999999999999999"));
    KvVariant objLoaded(1LL);
    EXPECT_EQ(objLoaded.Load(&objElement, "var"), -1);
    EXPECT_EQ(objLoaded.GetLongLong(), 1LL);
    // "-1" would be fine for a signed value, so the tag in the element is changed to CppULongLong
    // before loading. The unsigned reading must refuse the minus sign; accepting it would wrap to
    // 18446744073709551615. The old value 2 stays.
    objElement.GetSubElement(std::string("m_varData"))->Set_strValue(std::string("-1"));
    KvVariant objUnsigned(2ULL);
    objElement.GetSubElement(std::string("m_varType"))->Set_strValue(std::string("CppULongLong"));
    EXPECT_EQ(objUnsigned.Load(&objElement, "var"), -1);
    EXPECT_EQ(objUnsigned.GetULongLong(), 2ULL);
}

} // namespace
