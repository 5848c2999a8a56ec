/*
 * Tests KvByteArray, a growable byte string with a terminator after its last byte, and
 * KvException, which carries a file, line, method and message. Most checks go through Holds, which
 * compares the count, capacity, bytes and terminator in one step after an operation. The expected
 * values pin down edge cases callers may rely on: null and negative arguments, zero bytes inside
 * the data, an array used as its own source, and indexes out of range. The ordering operators
 * follow rules of their own and do not form a normal sort order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvcore/KvByteArray.h"
#include "kvcore/KvException.h"

using KV::KvCore::KvByteArray;
using KV::KvCore::KvException;

namespace {

// Count, capacity, bytes and the terminator agree with the expected text.
::testing::AssertionResult Holds(const KvByteArray& objArray, const std::string& strExpected)
{
    // The count is compared first, because the later checks use it as the length to read.
    // Returning an AssertionResult lets a failure say which property was wrong.
    if (objArray.count() != strExpected.size())
        return ::testing::AssertionFailure() << "count " << objArray.count() << ", expected " << strExpected.size();
    // The array keeps no slack: capacity equals count, and the terminator is included in neither.
    if (objArray.capacity() != objArray.count())
        return ::testing::AssertionFailure() << "capacity " << objArray.capacity() << " != count";
    // Built with an explicit length, so zero bytes inside the data are compared too.
    if (std::string(objArray.charString(), objArray.count()) != strExpected)
        return ::testing::AssertionFailure() << "bytes \"" << std::string(objArray.charString(), objArray.count())
                                             << "\"";
    if (objArray.charString()[objArray.count()] != 0)
        return ::testing::AssertionFailure() << "no terminator";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ByteArray, ConstructionForms)
{
    EXPECT_TRUE(Holds(KvByteArray(), ""));
    EXPECT_TRUE(KvByteArray().isEmpty());
    EXPECT_TRUE(Holds(KvByteArray("abcdef", 3), "abc"));
    EXPECT_TRUE(Holds(KvByteArray("abc", 0), ""));
    // A negative length and a null pointer give an empty array instead of an error.
    EXPECT_TRUE(Holds(KvByteArray("abc", -4), ""));
    EXPECT_TRUE(Holds(KvByteArray(nullptr, 5), ""));
    EXPECT_TRUE(Holds(KvByteArray('x'), "x"));
    EXPECT_TRUE(Holds(KvByteArray(std::string("hello")), "hello"));
}

TEST(ByteArray, ZeroBytesSurviveOnlyLengthConstructionAndCopy)
{
    const char arrBytes[] = {'a', 0, 'b'};
    KvByteArray objWithZero(arrBytes, 3);
    EXPECT_TRUE(Holds(objWithZero, std::string(arrBytes, 3)));
    KvByteArray objCopy(objWithZero);
    EXPECT_TRUE(Holds(objCopy, std::string(arrBytes, 3)));
    KvByteArray objAssigned;
    // Copy construction keeps all three bytes, but assignment copies text up to the first zero
    // byte, so "a" is left. Binary data has to be copied by construction.
    objAssigned = objWithZero;
    EXPECT_TRUE(Holds(objAssigned, "a"));
}

TEST(ByteArray, AssignmentForms)
{
    KvByteArray objArray("old", 3);
    objArray = "new text";
    EXPECT_TRUE(Holds(objArray, "new text"));
    // The cast selects one overload, as a bare nullptr would fit several pointer types. Assigning
    // null empties the array.
    objArray = static_cast<const char*>(nullptr);
    EXPECT_TRUE(Holds(objArray, ""));
    objArray = reinterpret_cast<const unsigned char*>("uc");
    EXPECT_TRUE(Holds(objArray, "uc"));
    objArray = 'z';
    EXPECT_TRUE(Holds(objArray, "z"));
    objArray = std::string("str");
    EXPECT_TRUE(Holds(objArray, "str"));
    objArray = "";
    EXPECT_TRUE(Holds(objArray, ""));
    // objSelf refers to the same object, so the assignment reads the very text it is about to
    // replace.
    KvByteArray& objSelf = objArray;
    objArray = "same";
    objArray = objSelf;
    EXPECT_TRUE(Holds(objArray, "same"));
}

TEST(ByteArray, AppendAndPrepend)
{
    KvByteArray objArray("hel", 3);
    objArray.append("lo");
    EXPECT_TRUE(Holds(objArray, "hello"));
    EXPECT_EQ(objArray.capacity(), 5u);

    KvByteArray objYz("yz", 2);
    objYz.prepend('x');
    EXPECT_TRUE(Holds(objYz, "xyz"));
    // Each call returns the array itself, so the chain runs left to right and the last piece ends
    // up in front: uvxyz, tuvxyz, stuvxyz.
    objYz.prepend(std::string("uv")).prepend(KvByteArray("t", 1)).prepend("s");
    EXPECT_TRUE(Holds(objYz, "stuvxyz"));

    KvByteArray objEmpty;
    objEmpty.append('a');
    EXPECT_TRUE(Holds(objEmpty, "a"));
    KvByteArray objEmpty2;
    objEmpty2.prepend("front");
    EXPECT_TRUE(Holds(objEmpty2, "front"));

    KvByteArray objOps("a", 1);
    objOps += "b";
    objOps += 'c';
    objOps << std::string("d") << KvByteArray("e", 1);
    objOps <<= "f";
    // Appending null or an empty text changes nothing and still returns the array for chaining.
    objOps.append(static_cast<const char*>(nullptr)).append("");
    EXPECT_TRUE(Holds(objOps, "abcdef"));
}

TEST(ByteArray, AppendingToItselfDoublesTheText)
{
    KvByteArray objArray("abc", 3);
    // Source and destination are the same block, so the old bytes and their length must remain
    // available until the longer text is built.
    objArray.append(objArray);
    EXPECT_TRUE(Holds(objArray, "abcabc"));
    objArray.prepend(objArray);
    EXPECT_TRUE(Holds(objArray, "abcabcabcabc"));
    // A source inside the array's own block.
    objArray.append(objArray.charString() + 9);
    // Offset 9 of the twelve characters is the last "abc", which makes fifteen.
    EXPECT_TRUE(Holds(objArray, "abcabcabcabcabc"));
}

TEST(ByteArray, OutOfRangeAccessGoesToTheSpareByte)
{
    KvByteArray objArray("abc", 3);
    EXPECT_EQ(objArray.at(1), 'b');
    EXPECT_EQ(objArray[2], 'c');
    EXPECT_EQ(objArray.at(10), 0);
    // The write goes to a spare byte outside the text. A later read at 10 gives 0 again, so the
    // spare byte does not keep what was stored.
    objArray.at(10) = 'q';
    // Index 3 equals the count and is already out of range; the terminator there must survive the
    // write.
    objArray[3] = 'r';
    EXPECT_TRUE(Holds(objArray, "abc"));
    EXPECT_EQ(objArray.at(10), 0);
    const KvByteArray& objConst = objArray;
    EXPECT_EQ(objConst.at(99), 0);
    objArray[0] = 'A';
    EXPECT_TRUE(Holds(objArray, "Abc"));
}

TEST(ByteArray, TrimResizeAndFill)
{
    struct Case {
        const char* szName;
        void (*fnApply)(KvByteArray&);
        std::string strExpected;
    };
    // Trimming more than there is empties the array, as does a negative truncate. Growing by
    // resize adds zero bytes, so that case needs a string with an explicit length of 7. fill
    // overwrites the existing bytes and keeps the count.
    const Case arrCases[] = {
        {"leftTrim 2", [](KvByteArray& a) { a.leftTrim(2); }, "llo"},
        {"leftTrim 0", [](KvByteArray& a) { a.leftTrim(0); }, "hello"},
        {"leftTrim 5", [](KvByteArray& a) { a.leftTrim(5); }, ""},
        {"rightTrim 2", [](KvByteArray& a) { a.rightTrim(2); }, "hel"},
        {"rightTrim 5", [](KvByteArray& a) { a.rightTrim(5); }, ""},
        {"rightTrim 9", [](KvByteArray& a) { a.rightTrim(9); }, ""},
        {"resize 3", [](KvByteArray& a) { a.resize(3); }, "hel"},
        {"resize 0", [](KvByteArray& a) { a.resize(0); }, ""},
        {"resize 7", [](KvByteArray& a) { a.resize(7); }, std::string("hello\0\0", 7)},
        {"truncate 4", [](KvByteArray& a) { a.truncate(4); }, "hell"},
        {"truncate -1", [](KvByteArray& a) { a.truncate(-1); }, ""},
        {"fill", [](KvByteArray& a) { a.fill('*'); }, "*****"},
        {"clear", [](KvByteArray& a) { a.clear(); }, ""},
    };
    for (const Case& objCase : arrCases) {
        // A new array per case, so no operation sees the result of another.
        KvByteArray objArray("hello", 5);
        objCase.fnApply(objArray);
        EXPECT_TRUE(Holds(objArray, objCase.strExpected)) << objCase.szName;
    }
    KvByteArray objEmpty;
    objEmpty.clear();
    objEmpty.fill('x');
    EXPECT_TRUE(Holds(objEmpty, ""));
}

TEST(ByteArray, RecountStopsAtTheFirstZeroByte)
{
    KvByteArray objArray(std::string("ab\0cd", 5).c_str(), 5);
    objArray.recount();
    EXPECT_TRUE(Holds(objArray, "ab"));
    KvByteArray objLeadingZero(std::string("\0xy", 3).c_str(), 3);
    objLeadingZero.recount();
    // A zero byte at index 0 is the exception: recount leaves the count at 3 instead of setting it
    // to 0.
    EXPECT_EQ(objLeadingZero.count(), 3u);
}

TEST(ByteArray, SubString)
{
    KvByteArray objSource("abcdef", 6);
    KvByteArray objTarget("old contents", 12);
    objSource.subString(objTarget, 1, 3);
    EXPECT_TRUE(Holds(objTarget, "bcd"));
    // From position 4 just two bytes remain, so the requested 10 are cut to "ef". A start equal to
    // the count gives an empty result, and the target's old contents are replaced in each case.
    objSource.subString(objTarget, 4, 10);
    EXPECT_TRUE(Holds(objTarget, "ef"));
    objSource.subString(objTarget, 6, 1);
    EXPECT_TRUE(Holds(objTarget, ""));
    // The source is its own target here, so the wanted bytes must be taken before the old text is
    // given up.
    objSource.subString(objSource, 2, 2);
    EXPECT_TRUE(Holds(objSource, "cd"));
}

TEST(ByteArray, ComparisonsWithTheirOwnRules)
{
    struct Case {
        const char* szOther;
        bool blnEq, blnLt, blnLe, blnGt, blnGe;
    };
    // This array holds "abc" throughout. The orderings are the framework's
    // own: only a shorter or longer other side or a deciding byte makes one
    // false, so most pairs are both less and greater.
    const Case arrCases[] = {
        {"abc", true, true, true, true, true},
        {"abd", false, true, true, false, true},
        {"abb", false, false, true, true, true},
        {"abcd", false, true, true, true, true},
        {"abcb", false, true, true, true, true},
        {"abca", false, true, true, true, true},
        {"abbz", false, true, true, true, true},
        {"ab", false, true, true, true, true},
        {"aa", false, false, false, true, true},
        {"", false, true, true, true, true},
        {nullptr, false, true, true, true, true},
    };
    KvByteArray objArray("abc", 3);
    for (const Case& objCase : arrCases) {
        // Building a std::string from a null pointer is undefined, hence the substitute name.
        std::string strName = objCase.szOther ? objCase.szOther : "<null>";
        EXPECT_EQ(objArray == objCase.szOther, objCase.blnEq) << strName;
        // != is the exact opposite of ==, but the orderings are not opposites of each other:
        // against "ab", both < and >= are true. Even "abc" < "abc" holds, so these operators must
        // not be used for std::sort or as the order of a std::map, which need a strict ordering.
        EXPECT_EQ(objArray != objCase.szOther, !objCase.blnEq) << strName;
        EXPECT_EQ(objArray < objCase.szOther, objCase.blnLt) << strName;
        EXPECT_EQ(objArray <= objCase.szOther, objCase.blnLe) << strName;
        EXPECT_EQ(objArray > objCase.szOther, objCase.blnGt) << strName;
        EXPECT_EQ(objArray >= objCase.szOther, objCase.blnGe) << strName;
    }
    // Another array is read up to its first zero byte.
    const char arrBytes[] = {'a', 'b', 'c', 0, 'z'};
    EXPECT_TRUE(objArray == KvByteArray(arrBytes, 5));
    EXPECT_TRUE(KvByteArray() == "");
    EXPECT_FALSE(objArray != KvByteArray("abc", 3));
}

TEST(Exception, CarriesItsFourValues)
{
    KvException objError("file.cpp", 42, "Method", "went wrong");
    EXPECT_EQ(objError.Get_strFile(), "file.cpp");
    EXPECT_EQ(objError.Get_lngLine(), 42ul);
    EXPECT_EQ(objError.Get_strMethod(), "Method");
    EXPECT_EQ(objError.Get_strMessage(), "went wrong");

    KvException objCopy(objError);
    // The copy owns its texts, so changing the original leaves it alone.
    objError.Set_strMessage("changed");
    EXPECT_EQ(objCopy.Get_strMessage(), "went wrong");
    // Null texts are accepted and read back as empty strings.
    KvException objAssigned(nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(objAssigned.Get_strFile(), "");
    objAssigned = objError;
    EXPECT_EQ(objAssigned.Get_strMessage(), "changed");
    // The value has 33 one bits; the exception keeps the low 32.
    unsigned long ulngLine = 0x1FFFFFFFFul;
    objAssigned.Set_lngLine(ulngLine);
    EXPECT_EQ(objAssigned.Get_lngLine(), 0xFFFFFFFFul);
    objAssigned.Set_strFile("f");
    objAssigned.Set_strMethod("m");
    EXPECT_EQ(objAssigned.Get_strFile() + objAssigned.Get_strMethod(), "fm");
}
