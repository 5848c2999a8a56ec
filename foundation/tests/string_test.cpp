/*
 * Pins down the string class: a counted block of characters with a terminator after it, and one
 * shared block for empty strings. Many cases compare data() addresses, since a string that becomes
 * empty has to return to that shared block. Others pass pointers into the string's own text, where
 * the source must be read before the block is replaced. Growth, trimming and assignment are
 * checked for exact capacity, and the last case builds and empties strings on eight threads at
 * once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kelbase/KelString.h"

using namespace KEL;

namespace {

// Goes by size() and not by the terminator, so zero bytes inside the text show up in comparisons.
std::string Text(const KelString& str)
{
    return std::string(str.unicode(), str.size());
}

// Strings built before main: the shared empty block must already be there.
KelString g_strStatic(std::string("static"));
// Compared by address with strings built inside the tests, which shows that both use the same
// empty block.
KelString g_strEmpty;

} // namespace

TEST(String, EmptyStringsShareOneBlock)
{
    KelString strA;
    // A null pointer wins over the count of 5, and a count of 0 wins over the text on the next
    // line; both give the shared empty block.
    KelString strB(static_cast<const char*>(nullptr), 5);
    KelString strC("abc", 0);
    EXPECT_EQ(strA.size(), 0u);
    EXPECT_EQ(strA.capacity(), 0u);
    EXPECT_TRUE(strA.isEmpty());
    EXPECT_EQ(*strA.unicode(), 0);
    EXPECT_EQ(strA.data(), strB.data());
    EXPECT_EQ(strA.data(), strC.data());
    EXPECT_EQ(strA.data(), g_strEmpty.data());
    EXPECT_EQ(Text(g_strStatic), "static");
}

TEST(String, ZeroBytesInsideTheCount)
{
    // A single zero character is a string of size 1, not an empty one, so it gets a block of its
    // own.
    KelString strZero('\0');
    EXPECT_EQ(strZero.size(), 1u);
    EXPECT_FALSE(strZero == "");
    EXPECT_NE(strZero.data(), KelString().data());

    KelString strInner("a\0b", 3);
    EXPECT_EQ(strInner.size(), 3u);
    KelString strCopy(strInner);
    EXPECT_EQ(strCopy.size(), 3u);
    EXPECT_EQ(strCopy[2], 'b');
    KelString strAssigned;
    // Assignment stops at the first zero byte, so "a\0b" becomes "a" with size 1, while the copy
    // constructor above keeps all three bytes.
    strAssigned = strInner;
    EXPECT_EQ(strAssigned.size(), 1u);
}

TEST(String, AssignmentForms)
{
    KelString str;
    str = "hello";
    EXPECT_EQ(Text(str), "hello");
    // Capacity is exactly the text's length, with no spare room and without the terminator.
    EXPECT_EQ(str.capacity(), 5u);
    str = std::string("xy");
    EXPECT_EQ(Text(str), "xy");
    const unsigned char arrBytes[] = {'q', 'r', 0};
    str = arrBytes;
    EXPECT_EQ(Text(str), "qr");
    str = 'z';
    EXPECT_EQ(Text(str), "z");
    // Assigning a null pointer empties the string and brings back the shared block.
    str = static_cast<const char*>(nullptr);
    EXPECT_TRUE(str.isEmpty());
    EXPECT_EQ(str.data(), KelString().data());

    // Sources inside the string itself are read before the block goes.
    str = "abcdef";
    str = str;
    EXPECT_EQ(Text(str), "abcdef");
    // The source starts at the 'c' inside the string's own block, so that block may be released
    // only after the text has been copied.
    str = str.unicode() + 2;
    EXPECT_EQ(Text(str), "cdef");
}

TEST(String, AppendAndItsOperators)
{
    KelString str;
    str.append("abc");
    EXPECT_EQ(str.capacity(), 3u);
    str.append("def");
    EXPECT_EQ(Text(str), "abcdef");
    EXPECT_EQ(str.size(), 6u);
    EXPECT_EQ(str.capacity(), 6u);
    // Empty and null sources are accepted and change nothing.
    str.append("");
    str.append(static_cast<const char*>(nullptr));
    EXPECT_EQ(str.size(), 6u);

    KelString strOps;
    char arrMore[] = "!";
    // The three operators <<, += and <<= all append, and << returns something that can be chained.
    // Each is tried with the string class, std::string, C text and a single character.
    strOps << KelString(std::string("a")) << std::string("b") << "c" << 'd';
    strOps += KelString(std::string("e"));
    strOps += std::string("f");
    strOps += "g";
    strOps += 'h';
    strOps <<= KelString(std::string("i"));
    strOps <<= std::string("j");
    strOps <<= arrMore;
    strOps <<= 'k';
    EXPECT_EQ(Text(strOps), "abcdefghij!k");

    // Appending a string to itself doubles it, also from inside the block.
    str = "ab";
    str.append(str);
    EXPECT_EQ(Text(str), "abab");
    // Offset 3 is the last 'b' of "abab", so one character is added.
    str.append(str.unicode() + 3);
    EXPECT_EQ(Text(str), "ababb");
    // A zero character counts as text: the size goes from 5 to 6.
    str.append('\0');
    EXPECT_EQ(str.size(), 6u);
}

// Appends that fit the heap block already there and ones that move it,
// and assignments over longer and shorter texts: the block stays exactly
// counted and the text is the standard string's.
TEST(String, GrowingAndReassignedTextsStayExact)
{
    KelString str;
    std::string strExpected;
    for (int i = 0; i < 3000; ++i) {
        // The pieces are 1, 2 and 20 characters long, so small and large steps alternate; 1000
        // rounds of 23 give a final size of 23000.
        const char* ptrPiece = i % 3 == 0 ? "x" : (i % 3 == 1 ? "yz" : "0123456789abcdefghij");
        str.append(ptrPiece);
        strExpected += ptrPiece;
        // ASSERT stops at the first piece that goes wrong instead of reporting thousands of
        // follow-up failures.
        ASSERT_EQ(str.size(), strExpected.size());
    }
    EXPECT_EQ(Text(str), strExpected);
    EXPECT_EQ(str.capacity(), str.size());
    // Longer and shorter texts alternate, with an empty one in the middle, so each assignment has
    // to adjust the block left by the one before.
    for (const char* ptrText : {"short", "a longer text of forty characters, or so", "", "mid-length", "x"}) {
        str = ptrText;
        EXPECT_EQ(Text(str), ptrText);
        EXPECT_EQ(str.capacity(), std::strlen(ptrText));
        // Reads one place past the counted text, where the terminator must be.
        EXPECT_EQ(str.unicode()[str.size()], '\0');
    }
}

TEST(String, Prepend)
{
    KelString str;
    str = "abc";
    str.prepend('x');
    EXPECT_EQ(Text(str), "xabc");
    str.prepend("");
    EXPECT_EQ(Text(str), "xabc");
    str.prepend(std::string("12"));
    EXPECT_EQ(Text(str), "12xabc");
    KelString strEmpty;
    // Prepending to an empty string has to leave the shared block for a new one of exactly three
    // characters.
    strEmpty.prepend("new");
    EXPECT_EQ(Text(strEmpty), "new");
    EXPECT_EQ(strEmpty.capacity(), 3u);

    // Prepending a string to itself (or a part of it) reads it first.
    str = "abc";
    str.prepend(str);
    EXPECT_EQ(Text(str), "abcabc");
    // Offset 4 of "abcabc" is "bc", which goes in front and gives "bcabcabc".
    str.prepend(str.unicode() + 4);
    EXPECT_EQ(Text(str), "bcabcabc");
}

// The operators do not follow dictionary order, and the table fixes what they return. Both <= and
// >= hold in every row, "abc" is both < and > itself, and "ab" and "ba" are neither. Changing them
// to the usual ordering would break these rows and whatever sorts with them.
TEST(String, ComparisonTable)
{
    struct Case {
        const char* a;
        const char* b;
        bool eq, lt, le, gt, ge;
    };
    const Case arrCases[] = {
        {"b", "a", false, false, true, true, true},
        {"ab", "ba", false, false, true, false, true},
        {"zz", "abc", false, true, true, true, true},
        {"abc", "ab", false, true, true, true, true},
        {"abc", "abd", false, true, true, false, true},
        {"abd", "abc", false, false, true, true, true},
        {"abc", "abc", true, true, true, true, true},
        {"", "", true, true, true, true, true},
        {"", "a", false, true, true, true, true},
        {"\x80", "a", false, true, true, false, true},
        {"a", "\x80", false, false, true, true, true},
    };
    for (const Case& c : arrCases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        KelString strA;
        strA = c.a;
        KelString strB;
        strB = c.b;
        EXPECT_EQ(strA == c.b, c.eq);
        EXPECT_EQ(strA != c.b, !c.eq);
        EXPECT_EQ(strA < c.b, c.lt);
        EXPECT_EQ(strA <= c.b, c.le);
        EXPECT_EQ(strA > c.b, c.gt);
        EXPECT_EQ(strA >= c.b, c.ge);
        // The overloads taking another string object must agree with those taking C text.
        EXPECT_EQ(strA == strB, c.eq);
        EXPECT_EQ(strA < strB, c.lt);
        EXPECT_EQ(strA >= strB, c.ge);
    }
    KelString strNull;
    // A null pointer compares equal to an empty string.
    EXPECT_TRUE(strNull == static_cast<const char*>(nullptr));
}

TEST(String, OutOfRangeAccessUsesTheNullCell)
{
    KelString str;
    str = "abc";
    EXPECT_EQ(str.at(3), 0);
    // Writes beyond the text land in a spare cell, so "abc" stays as it is.
    str.at(3) = 'q';
    str[100] = 'r';
    EXPECT_EQ(Text(str), "abc");
    // The out-of-range positions share that cell: the 'r' written at 100 is read back at 7. An
    // out-of-range read is therefore zero only until something has been written there.
    EXPECT_EQ(str.at(7), 'r');
    const KelString& strConst = str;
    EXPECT_EQ(strConst[1], 'b');
    // The shared empty block is never written through.
    KelString strEmpty;
    // Position 0 of an empty string is already out of range, so the write must not reach the block
    // that other empty strings share.
    strEmpty[0] = 'x';
    EXPECT_EQ(*KelString().unicode(), 0);
}

TEST(String, TrimsAndTruncation)
{
    KelString str;
    str = "abc";
    // The argument is the number of characters to drop, not the length to keep.
    str.rightTrim(1);
    EXPECT_EQ(Text(str), "ab");
    EXPECT_EQ(str.capacity(), 2u);
    str.rightTrim(2);
    EXPECT_EQ(str.data(), KelString().data());
    str = "abc";
    str.leftTrim(1);
    EXPECT_EQ(Text(str), "bc");
    EXPECT_EQ(str.size(), 2u);
    // Dropping more characters than there are empties the string.
    str.leftTrim(5);
    EXPECT_EQ(str.data(), KelString().data());

    str = "abcdef";
    str.truncate(2);
    EXPECT_EQ(Text(str), "ab");
    // A negative length is treated as zero.
    str.truncate(-3);
    EXPECT_TRUE(str.isEmpty());
    EXPECT_EQ(str.data(), KelString().data());
}

TEST(String, ResizeAndReserveZeroTheNewCharacters)
{
    KelString str;
    str = "ab";
    // Unlike reserve in std::string, this changes the size as well as the capacity.
    str.reserve(5);
    EXPECT_EQ(str.size(), 5u);
    EXPECT_EQ(str.capacity(), 5u);
    EXPECT_EQ(std::string(str.unicode(), 6), std::string("ab \0\0\0", 6));
    // A smaller value cuts the text, so reserve can lose characters.
    str.reserve(1);
    EXPECT_EQ(Text(str), "a");
    str.reserve(0);
    EXPECT_TRUE(str.isEmpty());
    str.reserve(3);
    EXPECT_EQ(std::string(str.unicode(), 4), std::string("\0\0\0\0", 4));

    str = "xy";
    str.resize(4);
    // One byte more than the size is read, so the terminator is checked along with the two new
    // zero characters.
    EXPECT_EQ(std::string(str.unicode(), 5), std::string("xy\0\0\0", 5));
    str.resize(1);
    EXPECT_EQ(Text(str), "x");
    KelString strNew;
    strNew.resize(2);
    EXPECT_EQ(strNew.size(), 2u);
    EXPECT_EQ(std::string(strNew.unicode(), 3), std::string("\0\0\0", 3));
    strNew.resize(0);
    EXPECT_EQ(strNew.data(), KelString().data());
}

TEST(String, SubStringRecountFillClear)
{
    KelString str;
    str = "abcd";
    KelString strDest;
    // The arguments are the start and the length: from position 1, two characters of "abcd" are
    // "bc".
    str.subString(strDest, 1, 2);
    EXPECT_EQ(Text(strDest), "bc");
    str.subString(strDest, 1, 0);
    EXPECT_TRUE(strDest.isEmpty());

    str.at(2) = 0;
    // Takes the size again from the first zero byte: with one written at position 2, "abcd"
    // shrinks to two characters.
    str.recount();
    EXPECT_EQ(str.size(), 2u);
    EXPECT_EQ(str.capacity(), 2u);
    str = "abcd";
    str.at(0) = 0;
    // A zero at position 0 is the exception: the size stays 4 and the string does not become
    // empty.
    str.recount();
    EXPECT_EQ(str.size(), 4u);

    str = "abc";
    // Overwrites the characters in place; the length stays 3.
    str.fill('z');
    EXPECT_EQ(Text(str), "zzz");
    str.realloc();
    EXPECT_EQ(Text(str), "zzz");
    str.clear();
    EXPECT_EQ(str.data(), KelString().data());
    KelString strEmpty;
    // With no characters to fill, the shared empty block must stay untouched.
    strEmpty.fill('x');
    strEmpty.recount();
    EXPECT_TRUE(strEmpty.isEmpty());
}

TEST(String, ConcurrentConstructionOnEightThreads)
{
    std::vector<std::thread> arrThreads;
    // One int per thread, so the threads write to separate elements without a lock. The totals are
    // compared after the join, on the main thread.
    std::vector<int> arrBad(8, 0);
    for (int t = 0; t < 8; ++t)
        arrThreads.emplace_back([&arrBad, t] {
            for (int i = 0; i < 2000; ++i) {
                KelString strEmpty;
                KelString strText(std::string("thread"));
                strText.append(strEmpty);
                // "thread" has six letters, so the trim takes everything and the string goes back
                // to the shared block.
                strText.rightTrim(6);
                KelString strCopy(strEmpty);
                strCopy = "";
                if (!strText.isEmpty() || strCopy.data() != strEmpty.data())
                    ++arrBad[t];
            }
        });
    for (std::thread& objThread : arrThreads)
        objThread.join();
    EXPECT_EQ(arrBad, std::vector<int>(8, 0));
}
