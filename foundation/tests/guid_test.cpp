/*
 * Tests the 8-, 16- and 32-byte identifiers: how numbers, text and Windows GUIDs turn into bytes,
 * and how the bytes turn back into text. Bytes are kept most significant first, which lets the
 * text, the index operator and the field constructors agree with each other. Parsing and
 * validation are separate steps, and only validation judges the form of the text. The ordering
 * tests differ by size, because the 16-byte type compares like a string of bytes while the 8-byte
 * type wants the relation to hold at every byte.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelGUID256.h"
#include "kelbase/KelGUID64.h"

using namespace KEL;

namespace {

const char* kOneToSixteen = "01020304-05060708-090A0B0C-0D0E0F10";

// The fields are 32, 16 and 16 bits wide, followed by eight single bytes. Together they give the
// bytes 1 to 16 in order, so a misplaced byte shows up at once in the text.
KelGUID128 OneToSixteen()
{
    return KelGUID128(0x01020304u, 0x0506, 0x0708, 9, 10, 11, 12, 13, 14, 15, 16);
}

} // namespace

TEST(GUID128, DefaultIsNullWithZeroText)
{
    KelGUID128 objID;
    EXPECT_TRUE(objID.isNull());
    EXPECT_STREQ(objID.toCharString(), "00000000-00000000-00000000-00000000");
    EXPECT_EQ(objID.toStdString(), "00000000-00000000-00000000-00000000");
}

TEST(GUID128, NumberConstructorsPutMostSignificantByteFirst)
{
    KelGUID128 objEleven = OneToSixteen();
    KelGUID128 objFour(0x01020304u, 0x05060708u, 0x090A0B0Cu, 0x0D0E0F10u);
    EXPECT_STREQ(objEleven.toCharString(), kOneToSixteen);
    EXPECT_TRUE(objEleven == objFour);
    // Index 0 is the top byte of the first number, 0x01 of 0x01020304, whatever the byte order of
    // the machine.
    EXPECT_EQ(objFour[0], 0x01);
    EXPECT_EQ(objFour[15], 0x10);
}

TEST(GUID128, WindowsGuidAssignsAndComparesLikeTheFieldConstructor)
{
    GUID objWin = {0x01020304u, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    KelGUID128 objID;
    // The first three GUID fields are integers, so the assignment has to take them apart by value.
    // A raw memory copy on a little-endian machine would begin with 04 03 02 01.
    objID = objWin;
    EXPECT_EQ(objID.toStdString(), kOneToSixteen);
    EXPECT_TRUE(objID == objWin);
    EXPECT_TRUE(OneToSixteen() == objWin);
    // Only the last byte changes, from 16 to 17. That is enough to make the two unequal and, with
    // all earlier bytes the same, to make objID the smaller.
    objWin.Data4[7] = 17;
    EXPECT_TRUE(objID != objWin);
    EXPECT_TRUE(objID < objWin);
}

TEST(GUID128, TextRoundTripInEitherCase)
{
    KelGUID128 objSource;
    objSource.newID();
    std::string strText = objSource.toStdString();
    KelGUID128 objBack;
    EXPECT_TRUE(objBack.fromStdString(strText));
    EXPECT_TRUE(objBack == objSource);

    KelGUID128 objLower("0a0b0c0d-e0f0a1b2-00000000-ffffffff");
    KelGUID128 objUpper(KelString(std::string("0A0B0C0D-E0F0A1B2-00000000-FFFFFFFF")));
    EXPECT_TRUE(objLower == objUpper);
    // Input may use either case, but output is in capitals, so text that came in small letters
    // does not return unchanged.
    EXPECT_EQ(objLower.toString(), "0A0B0C0D-E0F0A1B2-00000000-FFFFFFFF");
}

TEST(GUID128, ParsingStartsFromNull)
{
    KelGUID128 objID = OneToSixteen();
    // Only two groups match: the old bytes of the rest must not survive.
    EXPECT_TRUE(objID.fromCharString("AABBCCDD-EEFF0011"));
    EXPECT_STREQ(objID.toCharString(), "AABBCCDD-EEFF0011-00000000-00000000");
    objID = OneToSixteen();
    // A true answer does not mean that the text was an ID: "zz" matches no group and leaves the
    // null ID. Use isValidKelGUID to check the form.
    EXPECT_TRUE(objID.fromCharString("zz"));
    EXPECT_TRUE(objID.isNull());
    objID = OneToSixteen();
    // Null is the case that answers false.
    EXPECT_FALSE(objID.fromCharString(nullptr));
    EXPECT_TRUE(KelGUID128(static_cast<const char*>(nullptr)).isNull());
    // Text after the last group is ignored.
    KelGUID128 objLong((std::string(kOneToSixteen) + "-99").c_str());
    EXPECT_TRUE(objLong == OneToSixteen());
}

TEST(GUID128, ValidationOfBothForms)
{
    struct Case {
        const char* ptrText;
        bool blnKel;
        bool blnWin;
    };
    // The first form has 35 characters, 32 digits and 3 dashes, and the Windows form has 36 with 4
    // dashes. The rows that fail break one rule at a time: a digit short, a G, a digit too many.
    // The row ending in a dash has the right length and the right number of dashes, but in the
    // wrong places.
    const Case arrCases[] = {
        {kOneToSixteen, true, false},
        {"0a0b0c0d-e0f0a1b2-00000000-ffffffff", true, false},
        {"01020304-0506-0708-090A-0B0C0D0E0F10", false, true},
        {"01020304-0506-0708-090A-0B0C0D0E0F1", false, false},
        {"01020304-05060708-090A0B0C-0D0E0F1G", false, false},
        {"01020304-05060708-090A0B0C-0D0E0F100", false, false},
        {"0102030405060708-090A0B0C-0D0E0F10-", false, false},
        {"", false, false},
        {nullptr, false, false},
    };
    for (const Case& objCase : arrCases) {
        SCOPED_TRACE(objCase.ptrText ? objCase.ptrText : "(null)");
        EXPECT_EQ(KelGUID128::isValidKelGUID(objCase.ptrText), objCase.blnKel);
        EXPECT_EQ(KelGUID128::isValidWinGUID(objCase.ptrText), objCase.blnWin);
    }
    KelGUID128 objID;
    objID.newID();
    EXPECT_TRUE(KelGUID128::isValidKelGUID(objID.toCharString()));
}

TEST(GUID128, OrderIsLexicographicOnUnsignedBytes)
{
    // The first byte decides, 0x01 against 0x02, although every later byte of objLow is larger.
    KelGUID128 objLow(0x01FFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    KelGUID128 objHigh(0x02000000u, 0, 0, 0);
    EXPECT_TRUE(objLow < objHigh);
    EXPECT_TRUE(objLow <= objHigh);
    EXPECT_FALSE(objLow > objHigh);
    EXPECT_FALSE(objLow >= objHigh);
    KelGUID128 objCopy(objLow);
    EXPECT_FALSE(objCopy < objLow);
    EXPECT_FALSE(objCopy > objLow);
    EXPECT_TRUE(objCopy <= objLow);
    EXPECT_TRUE(objCopy >= objLow);
    // 0x80 is above 0x7F: bytes are unsigned.
    EXPECT_TRUE(KelGUID128(0x7F000000u, 0, 0, 0) < KelGUID128(0x80000000u, 0, 0, 0));
}

TEST(GUID128, OutOfRangeIndexReachesTheSpareByte)
{
    KelGUID128 objID = OneToSixteen();
    objID[16] = 0x55;
    // Index 16 and index 1000 reach the same spare byte, so this write replaces the 0x55. The
    // sixteen real bytes and the text stay as they were.
    objID.at(1000) = 0x66;
    EXPECT_EQ(objID[16], 0x66);
    EXPECT_STREQ(objID.toCharString(), kOneToSixteen);
    KelGUID128 objCopy;
    objCopy = objID;
    // Assignment does not carry the spare byte over, so the copy still holds 0 there.
    EXPECT_EQ(objCopy[16], 0);
}

TEST(GUID128, NewIdsDifferAndCoverEveryByteValue)
{
    std::set<std::string> setTexts;
    std::set<int> setBytes;
    for (int i = 0; i < 1000; ++i) {
        KelGUID128 objID;
        objID.newID();
        setTexts.insert(objID.toStdString());
        for (unsigned int b = 0; b < 16; ++b)
            setBytes.insert(objID[b]);
    }
    EXPECT_EQ(setTexts.size(), 1000u);
    // 1000 IDs give 16000 bytes. With evenly spread bytes a given value is missing with a chance
    // of (255/256)^16000, about e^-63, so a failure here points to a fixed or narrow byte and not
    // to bad luck.
    EXPECT_EQ(setBytes.size(), 256u);
}

TEST(GUID128, IdsMadeOnEightThreadsAreDistinct)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 500;
    std::vector<std::vector<std::string>> arrTexts(kThreads);
    std::vector<std::thread> arrThreads;
    for (int t = 0; t < kThreads; ++t)
        arrThreads.emplace_back([&arrTexts, t] {
            for (int i = 0; i < kEach; ++i) {
                KelGUID128 objID;
                objID.newID();
                arrTexts[t].push_back(objID.toStdString());
            }
        });
    for (std::thread& objThread : arrThreads)
        objThread.join();
    std::set<std::string> setAll;
    for (const auto& arr : arrTexts)
        setAll.insert(arr.begin(), arr.end());
    EXPECT_EQ(setAll.size(), size_t(kThreads * kEach));
}

TEST(GUID64, TextOrderAndCopies)
{
    KelGUID64 objID(0x01020304u, 0xA0B0C0D0u);
    EXPECT_STREQ(objID.toCharString(), "01020304-A0B0C0D0");
    EXPECT_TRUE(KelGUID64::isValidKelGUID("01020304-A0B0C0D0"));
    EXPECT_FALSE(KelGUID64::isValidKelGUID(kOneToSixteen));

    // Every byte must satisfy the relation: these two are not ordered.
    KelGUID64 objA(0x01FFFFFFu, 0xFFFFFFFFu);
    // The first byte says less (01 against 02) while the other seven say greater (FF against 00),
    // so neither relation holds at every byte.
    KelGUID64 objB(0x02000000u, 0);
    EXPECT_FALSE(objA < objB);
    EXPECT_FALSE(objA > objB);
    KelGUID64 objCopy(objA);
    EXPECT_TRUE(objCopy == objA);
    EXPECT_TRUE(objCopy < objA);
    EXPECT_TRUE(objCopy > objA);
    EXPECT_TRUE(objCopy <= objA && objCopy >= objA);
    // Seven bytes stay equal and the last falls from FF to 00, so <= holds at every byte and >=
    // fails at the last one.
    objCopy[7] = 0;
    EXPECT_TRUE(objCopy != objA);
    EXPECT_TRUE(objCopy <= objA);
    EXPECT_FALSE(objCopy >= objA);

    GUID objWin = {0x11223344u, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
    objID = objWin;
    // Eight bytes have room for Data1, Data2 and Data3 only, so Data4 is dropped.
    EXPECT_STREQ(objID.toCharString(), "11223344-55667788");
    EXPECT_EQ(KelGUID64(objID.toString()), objID);
}

TEST(GUID256, ConstructorsFromSmallerForms)
{
    KelGUID128 objSmall = OneToSixteen();
    KelGUID256 objFrom128(objSmall);
    // The 16 smaller bytes fill the front half and the back half is zero.
    EXPECT_EQ(objFrom128.toStdString(),
              std::string(kOneToSixteen) + "-00000000-00000000-00000000-00000000");
    KelGUID256 objFields(0x01020304u, 0x0506, 0x0708, 9, 10, 11, 12, 13, 14, 15, 16);
    // The field constructor fills the back half with 0x30 bytes and not with zeros, so this ID
    // differs from objFrom128 although both begin alike.
    EXPECT_EQ(objFields.toStdString(),
              std::string(kOneToSixteen) + "-30303030-30303030-30303030-30303030");
    KelGUID256 objEight(0x01020304u, 0x05060708u, 0x090A0B0Cu, 0x0D0E0F10u, 0x30303030u, 0x30303030u,
                        0x30303030u, 0x30303030u);
    EXPECT_TRUE(objEight == objFields);
    EXPECT_TRUE(KelGUID256::isValidKelGUID(objEight.toCharString()));
    EXPECT_TRUE(KelGUID256::isValidWinGUID("01020304-0506-0708-090A-0B0C0D0E0F10"));

    GUID objWin = {0x01020304u, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    KelGUID256 objAssigned = objFields;
    objAssigned = objWin;
    // Assigning a Windows GUID also resets the back half: the 0x30 bytes that objAssigned had
    // before are zero afterwards.
    EXPECT_TRUE(objAssigned == objFrom128);
}

TEST(GUID256, CopyParseAndNewId)
{
    KelGUID256 objID;
    objID.newID();
    EXPECT_FALSE(objID.isNull());
    KelGUID256 objCopy(objID);
    EXPECT_TRUE(objCopy == objID);
    // Flipping one bit changes the byte whatever its random value was, which setting a fixed
    // number would not guarantee.
    objCopy[31] ^= 1;
    EXPECT_TRUE(objCopy != objID);
    KelGUID256 objParsed;
    EXPECT_TRUE(objParsed.fromStdString(objID.toStdString()));
    EXPECT_TRUE(objParsed == objID);
    // Index 32 is one past the last real byte. The write lands outside the ID, and the comparison
    // ignores it.
    objParsed[32] = 7;
    EXPECT_TRUE(objParsed == objID);
    objParsed.setNull();
    EXPECT_TRUE(objParsed.isNull());
}
