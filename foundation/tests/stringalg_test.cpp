/*
 * Runs one set of checks over two string kinds, KelString and std::string, so that the shared
 * algorithms must treat both alike. Make builds the kind under test from C text and Std turns a
 * result back into std::string for comparison. The cases cover searching, removing, replacing,
 * number formatting, tokenizing and case changes, mostly as tables of input and expected output.
 * Character classes do not depend on the string kind and are checked once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbase/KelStringAlg.h"

using namespace KEL;
using namespace KEL::KelStringAlg;

namespace {

// Default construction followed by assignment, so a string kind needs nothing more than these two
// to be tested here.
template <class S>
S Make(const char* ptrText)
{
    S str;
    str = ptrText;
    return str;
}

// The two overloads let one comparison serve both string kinds; this one copies by size, so inner
// zero bytes survive.
std::string Std(const KelString& str)
{
    return std::string(str.unicode(), str.size());
}

std::string Std(const std::string& str)
{
    return str;
}

} // namespace

// The fixture holds no state; it exists so that each typed test is run once for each kind in
// StringKinds.
template <class S>
class StringAlg : public testing::Test {};

using StringKinds = testing::Types<KelString, std::string>;
TYPED_TEST_SUITE(StringAlg, StringKinds);

TYPED_TEST(StringAlg, Searching)
{
    using S = TypeParam;
    auto M = [](const char* p) { return Make<S>(p); };
    // The last argument is true for a case-sensitive search and false for one that ignores case.
    EXPECT_TRUE(Contains(M("aB"), M("ab"), false));
    EXPECT_TRUE(Contains(M("AB"), M("ab"), false));
    EXPECT_FALSE(Contains(M("aB"), M("ab"), true));
    EXPECT_FALSE(Contains(M("AB"), M("ab"), true));
    EXPECT_TRUE(Contains(M("xxabc"), M("abc"), true));
    EXPECT_FALSE(Contains(M("ab"), M("abc"), true));
    // Empty search text is never found, unlike with std::string::find; StartsWith below follows
    // the same rule.
    EXPECT_FALSE(Contains(M("abc"), M(""), true));
    EXPECT_FALSE(Contains(M(""), M("a"), true));
    EXPECT_TRUE(Contains(M("abc"), 'B', false));
    EXPECT_FALSE(Contains(M("abc"), 'B', true));
    EXPECT_FALSE(Contains(M(""), 'a', false));

    EXPECT_FALSE(StartsWith(M("ab"), M("abc"), true));
    EXPECT_TRUE(StartsWith(M("abc"), M("AB"), false));
    EXPECT_FALSE(StartsWith(M("abc"), M(""), true));
    EXPECT_TRUE(EndsWith(M("abc"), M("BC"), false));
    EXPECT_FALSE(EndsWith(M("abc"), M("BC"), true));
    EXPECT_FALSE(EndsWith(M("c"), M("bc"), false));

    EXPECT_EQ(IndexOf(M("abcabc"), 'c', 3, true), 2);
    EXPECT_EQ(LastIndexOf(M("abcabc"), 'c', 0, true), 5);
    EXPECT_EQ(IndexOf(M("ABC"), 'b', 0, false), 1);
    // -1 means not found, and an empty text gives the same answer in both directions.
    EXPECT_EQ(IndexOf(M("ABC"), 'b', 0, true), -1);
    EXPECT_EQ(IndexOf(M(""), 'b', 0, true), -1);
    EXPECT_EQ(LastIndexOf(M(""), 'b', 0, true), -1);

    EXPECT_TRUE(IsStringEqual(M("abc"), M("abc")));
    EXPECT_FALSE(IsStringEqual(M("abc"), M("ABC")));
    EXPECT_FALSE(IsStringEqual(M("abc"), M("abcd")));
}

TYPED_TEST(StringAlg, RemovingAndReplacing)
{
    using S = TypeParam;
    struct SubCase {
        const char* ptrText;
        const char* ptrSub;
        bool blnCase;
        const char* ptrExpected;
        bool blnResult;
    };
    // Matches are taken from left to right without overlap: "aaa" less "aa" leaves "a". A partial
    // match such as "ax" in "abc" removes nothing. The result is true only when the text was
    // changed, so empty search text and empty input give false.
    const SubCase arrRemove[] = {
        {"xaby", "ab", true, "xy", true},
        {"abc", "ax", true, "abc", false},
        {"aaa", "aa", true, "a", true},
        {"xABy", "ab", false, "xy", true},
        {"xABy", "ab", true, "xABy", false},
        {"abc", "", true, "abc", false},
        {"", "a", true, "", false},
    };
    for (const SubCase& c : arrRemove) {
        SCOPED_TRACE(std::string(c.ptrText) + " - " + c.ptrSub);
        S str = Make<S>(c.ptrText);
        EXPECT_EQ(Remove(str, Make<S>(c.ptrSub), c.blnCase), c.blnResult);
        EXPECT_EQ(Std(str), c.ptrExpected);
    }

    S str = Make<S>("abab");
    // Every occurrence is replaced, not just the first.
    EXPECT_TRUE(Replace(str, Make<S>("ab"), Make<S>("x"), true));
    EXPECT_EQ(Std(str), "xx");
    // The replacement is not scanned again.
    str = Make<S>("aa");
    EXPECT_TRUE(Replace(str, Make<S>("a"), Make<S>("aa"), true));
    EXPECT_EQ(Std(str), "aaaa");
    str = Make<S>("abc");
    EXPECT_FALSE(Replace(str, Make<S>("z"), Make<S>("y"), true));
    EXPECT_EQ(Std(str), "abc");

    str = Make<S>("a-b-c");
    EXPECT_TRUE(Replace(str, '-', '+', true));
    EXPECT_EQ(Std(str), "a+b+c");
    str = Make<S>("aAa");
    // Ignoring case applies to the match alone; the replacement goes in as given, so "aAa" becomes
    // "xxx".
    EXPECT_TRUE(Replace(str, 'a', 'x', false));
    EXPECT_EQ(Std(str), "xxx");
    EXPECT_FALSE(Replace(str, 'q', 'x', false));

    str = Make<S>("banana");
    EXPECT_TRUE(Remove(str, 'A', false));
    EXPECT_EQ(Std(str), "bnn");
    EXPECT_FALSE(Remove(str, 'z', true));
    EXPECT_EQ(Std(str), "bnn");
    str = Make<S>("");
    EXPECT_FALSE(Remove(str, 'a', true));
}

TYPED_TEST(StringAlg, RemoveRange)
{
    using S = TypeParam;
    struct Case {
        const char* ptrText;
        int intStart;
        int intLen;
        bool blnResult;
        const char* ptrExpected;
    };
    // The start may equal the length, which removes nothing and still succeeds. A length reaching
    // past the end is cut off, so 4 and 10 on "abcdef" leave "abcd". A start beyond the end, a
    // negative value or an empty text is refused, and the text is left alone.
    const Case arrCases[] = {
        {"abcdef", 1, 2, true, "adef"},
        {"abcdef", 0, 6, true, ""},
        {"abcdef", 6, 0, true, "abcdef"},
        {"abcdef", 4, 10, true, "abcd"},
        {"abcdef", 7, 1, false, "abcdef"},
        {"abcdef", -1, 1, false, "abcdef"},
        {"abcdef", 1, -1, false, "abcdef"},
        {"", 0, 0, false, ""},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(std::string(c.ptrText) + " " + std::to_string(c.intStart) + " " + std::to_string(c.intLen));
        S str = Make<S>(c.ptrText);
        // Two int arguments select the range form; a char followed by a bool selects the character
        // form, so argument types matter here.
        EXPECT_EQ(Remove(str, c.intStart, c.intLen), c.blnResult);
        EXPECT_EQ(Std(str), c.ptrExpected);
    }
}

TYPED_TEST(StringAlg, IntegerNumbers)
{
    using S = TypeParam;
    S str;
    auto Got = [&str] { return Std(str); };
    SetNumber(str, -5, 10);
    EXPECT_EQ(Got(), "-5");
    // In base 16 a negative number appears as its 32-bit two's complement: 2^32 - 5 is fffffffb.
    // Only base 10 shows a minus sign.
    SetNumber(str, -5, 16);
    EXPECT_EQ(Got(), "fffffffb");
    // Base 10 reads the 32 bits as signed even for an unsigned argument, so the largest unsigned
    // value prints as -1.
    SetNumber(str, 4294967295u, 10);
    EXPECT_EQ(Got(), "-1");
    SetNumber(str, 2147483648u, 10);
    EXPECT_EQ(Got(), "-2147483648");
    SetNumber(str, static_cast<unsigned short>(65535), 16);
    EXPECT_EQ(Got(), "ffff");
    SetNumber(str, static_cast<short>(-2), 10);
    EXPECT_EQ(Got(), "-2");
    // A short is widened to 32 bits with its sign, which gives eight digits, while the unsigned
    // short above keeps four.
    SetNumber(str, static_cast<short>(-1), 16);
    EXPECT_EQ(Got(), "ffffffff");
    SetNumber(str, -1L, 16);
    EXPECT_EQ(Got(), "ffffffff");
    SetNumber(str, -1L, 10);
    EXPECT_EQ(Got(), "-1");
    // Only the low 32 bits count: 0x1FFFFFFFF loses its top bit, and the remaining ones read as
    // -1.
    SetNumber(str, 0x1FFFFFFFFul, 10);
    EXPECT_EQ(Got(), "-1");
    SetNumber(str, 0xFFFFFFFFul, 2);
    EXPECT_EQ(Got(), std::string(32, '1'));
    SetNumber(str, 35, 36);
    EXPECT_EQ(Got(), "z");
    SetNumber(str, 0, 10);
    EXPECT_EQ(Got(), "0");
    // Written as a subtraction because 2147483648 does not fit an int, so a minus sign in front of
    // it would apply to a wider type.
    SetNumber(str, -2147483647 - 1, 10);
    EXPECT_EQ(Got(), "-2147483648");
    // Bases 2 and 36 work above, while 1 and 37 are refused. Starting from "old" shows that a
    // refused base empties the text instead of leaving it.
    for (int intRadix : {0, 1, 37, -10}) {
        str = Make<S>("old");
        SetNumber(str, 42, intRadix);
        EXPECT_EQ(Got(), "") << intRadix;
    }
}

// Every length of decimal number, each written over the one before (longer
// and shorter in turn), reads as the standard library writes it.
TYPED_TEST(StringAlg, DecimalNumbersOfEveryLength)
{
    using S = TypeParam;
    S str;
    for (int intValue : {7, -7, 10, -99, 100, 12345, -1000000, 99999999, -123456789, 2147483647}) {
        for (int intSign : {1, -1}) {
            // Both signs of each value fit an int. The smallest int could not be listed, since
            // multiplying it by -1 would overflow.
            SetNumber(str, intValue * intSign, 10);
            EXPECT_EQ(Std(str), std::to_string(intValue * intSign));
        }
    }
}

TYPED_TEST(StringAlg, RealNumbers)
{
    using S = TypeParam;
    S str;
    // The last argument is the number of decimals, and the result is padded on the left to six
    // characters: "3.14" gets two spaces and "3.142" one. Longer numbers are not cut to that
    // width.
    SetNumber(str, 3.14159, 2);
    EXPECT_EQ(Std(str), "  3.14");
    SetNumber(str, 3.14159f, 3);
    EXPECT_EQ(Std(str), " 3.142");
    SetNumber(str, -1234567.5, 1);
    EXPECT_EQ(Std(str), "-1234567.5");
    // 301 digits, a point and 200 decimals would make 502 characters; the result stops at 255.
    SetNumber(str, 1e300, 200);
    EXPECT_EQ(Std(str).size(), 255u);
}

TYPED_TEST(StringAlg, Tokenize)
{
    using S = TypeParam;
    struct Case {
        const char* ptrText;
        std::vector<std::string> arrExpected;
    };
    // Leading and doubled separators produce no empty token, but a trailing one does: "a,b," gives
    // a final "". Text without any separator gives no token at all, not the whole text.
    const Case arrCases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "b"}},
        {"a,b,", {"a", "b", ""}},
        {",a", {"a"}},
        {"abc", {}},
        {"", {}},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(c.ptrText);
        // The entry already in the list must survive, because tokens are appended.
        std::vector<std::string> arrTokens{"kept"};
        StringTokenize(Make<S>(c.ptrText), arrTokens, ',');
        std::vector<std::string> arrExpected{"kept"};
        arrExpected.insert(arrExpected.end(), c.arrExpected.begin(), c.arrExpected.end());
        EXPECT_EQ(arrTokens, arrExpected);
    }
}

TYPED_TEST(StringAlg, CaseConversion)
{
    using S = TypeParam;
    // The digit, the dash and the byte above 127 have no case here and must come through both
    // conversions unchanged.
    S str = Make<S>("aZ9-\x80q");
    ToUpper(str);
    EXPECT_EQ(Std(str), "AZ9-\x80Q");
    ToLower(str);
    EXPECT_EQ(Std(str), "az9-\x80q");
}

TEST(CharClasses, TableOfCharacters)
{
    struct Case {
        char chr;
        bool alpha, alnum, lower, upper, numeric, punct, print, white, mark, null;
    };
    // The classes differ from those of <cctype>. '.' and ',' count as numeric and so as
    // alphanumeric, '0' counts as null next to the zero byte, '\f' is not white space, and 0x7F
    // counts as printable. Bytes from 0x80 up belong to no class in these rows.
    const Case arrCases[] = {
        {'a', true, true, true, false, false, false, true, false, false, false},
        {'Z', true, true, false, true, false, false, true, false, false, false},
        {'0', false, true, false, false, true, false, true, false, false, true},
        {'.', false, true, false, false, true, true, true, false, false, false},
        {',', false, true, false, false, true, true, true, false, false, false},
        {'#', false, false, false, false, false, true, true, false, true, false},
        {'@', false, false, false, false, false, true, true, false, true, false},
        {'~', false, false, false, false, false, false, true, false, false, false},
        {'`', false, false, false, false, false, true, true, false, false, false},
        {' ', false, false, false, false, false, false, true, true, false, false},
        {'\t', false, false, false, false, false, false, false, true, false, false},
        {'\f', false, false, false, false, false, false, false, false, false, false},
        {'\0', false, false, false, false, false, false, false, false, false, true},
        {'\x7F', false, false, false, false, false, false, true, false, false, false},
        {'\x80', false, false, false, false, false, false, false, false, false, false},
        {'\xE9', false, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : arrCases) {
        // Going through unsigned char makes 0x80 appear as 128 in a failure message even where
        // char is signed.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.chr)));
        EXPECT_EQ(IsAlpha(c.chr), c.alpha);
        EXPECT_EQ(IsAlphaNumeric(c.chr), c.alnum);
        EXPECT_EQ(IsLower(c.chr), c.lower);
        EXPECT_EQ(IsUpper(c.chr), c.upper);
        EXPECT_EQ(IsNumeric(c.chr), c.numeric);
        EXPECT_EQ(IsPunct(c.chr), c.punct);
        EXPECT_EQ(IsPrint(c.chr), c.print);
        EXPECT_EQ(IsWhiteSpace(c.chr), c.white);
        EXPECT_EQ(IsMark(c.chr), c.mark);
        EXPECT_EQ(IsNull(c.chr), c.null);
    }
    char chr = 'q';
    // The single-character form changes its argument in place, while GetUpper and GetLower return
    // the result.
    ToUpper(chr);
    EXPECT_EQ(chr, 'Q');
    ToLower(chr);
    EXPECT_EQ(chr, 'q');
    EXPECT_EQ(GetUpper('\xE9'), '\xE9');
    EXPECT_EQ(GetLower('['), '[');
}
