/*
 * Checks the numeric helpers in KEL::Math and the plain and aligned memory functions. Rounding and
 * number formatting run from tables whose rows pair a call with its expected result. The memory
 * tests fill blocks, resize them and look at contents, alignment and the raw address stored in
 * front of an aligned block. A resize may move a block, so the tests carry on with the returned
 * pointer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "kelbase/KelMath.h"
#include "kelbase/KelMemory.h"

using namespace KEL;

TEST(Rounding, TableOfValues)
{
    using Fn = double (*)(double, unsigned int);
    struct Case {
        const char* ptrName;
        Fn fn;
        double dblX;
        unsigned int uintDigits;
        double dblExpected;
    };
    // hround takes halves away from zero: -2.5 gives -3. hfloor cuts toward zero, so -1.57 gives
    // -1.5 and not -1.6, while hceil moves away from zero, so -1.51 gives -1.6. The rows around
    // 4e9, 5e9 and 3e10 go beyond 32-bit integers.
    const Case arrCases[] = {
        {"hround", Math::hround, 2.5, 0, 3.0},
        {"hround", Math::hround, -2.5, 0, -3.0},
        {"hround", Math::hround, 0.125, 2, 0.13},
        {"hround", Math::hround, -0.125, 2, -0.13},
        {"hround", Math::hround, 0.0, 3, 0.0},
        {"hround", Math::hround, 5e9, 0, 5e9},
        {"hround", Math::hround, -5e9 - 0.5, 0, -5e9 - 1},
        {"hround", Math::hround, 1.25, 10, 1.25},
        {"hfloor", Math::hfloor, 1.57, 1, 1.5},
        {"hfloor", Math::hfloor, -1.57, 1, -1.5},
        {"hfloor", Math::hfloor, 3e10 + 0.7, 0, 3e10},
        {"htrunc", Math::htrunc, -7.9, 0, -7.0},
        {"htrunc", Math::htrunc, 3.14159, 3, 3.141},
        {"hceil", Math::hceil, 1.51, 1, 1.6},
        {"hceil", Math::hceil, 1.56, 1, 1.6},
        {"hceil", Math::hceil, 1.5, 1, 1.5},
        {"hceil", Math::hceil, -1.51, 1, -1.6},
        {"hceil", Math::hceil, -1.56, 1, -1.6},
        {"hceil", Math::hceil, 0.0, 2, 0.0},
        {"hceil", Math::hceil, 4e9 + 0.2, 0, 4e9 + 1},
    };
    for (const Case& c : arrCases) {
        SCOPED_TRACE(std::string(c.ptrName) + " " + std::to_string(c.dblX) + " " + std::to_string(c.uintDigits));
        // Decimal fractions such as 0.13 have no exact binary form, so the comparison allows a few
        // units in the last place.
        EXPECT_DOUBLE_EQ(c.fn(c.dblX, c.uintDigits), c.dblExpected);
    }
    // Zero comes back as +0, as the integer conversion gave it.
    EXPECT_FALSE(std::signbit(Math::hround(0.0, 3)));
    // The comparison above treats -0 and +0 as equal, so the sign bit needs its own check; -0.01
    // cut to one digit must lose its sign.
    EXPECT_FALSE(std::signbit(Math::hfloor(-0.01, 1)));
}

TEST(Rounding, Factorial)
{
    EXPECT_EQ(Math::factorial(5), 120.0);
    EXPECT_EQ(Math::factorial(0), 1.0);
    EXPECT_EQ(Math::factorial(1), 1.0);
    // Negative input gives 0 rather than an error, and a result too large for a double becomes
    // infinity.
    EXPECT_EQ(Math::factorial(-3), 0.0);
    EXPECT_TRUE(std::isinf(Math::factorial(INT_MAX)));
}

TEST(NumberText, Formats)
{
    char arrBuffer[256];
    struct Case {
        // Held as a std::string because the rows share arrBuffer: the text must be copied before
        // the next row overwrites it.
        std::string strGot;
        const char* ptrExpected;
    };
    // With a digit count the text is padded on the left to six characters, as in "  2.50", but
    // longer text is kept whole. The long conversions keep the low 32 bits: 0x1FFFFFFFF becomes -1
    // and 0x100000005 becomes 5.
    const Case arrCases[] = {
        {Math::dtoa(arrBuffer, 3.14159), "3.141590000000"},
        {Math::dtoa(arrBuffer, 2.5, 2), "  2.50"},
        {Math::dtoa(arrBuffer, -1234.5678, 1), "-1234.6"},
        {Math::ftoa(arrBuffer, 1.5f), "1.500000"},
        {Math::ftoa(arrBuffer, 1.5f, 3), " 1.500"},
        {Math::itoa(arrBuffer, -42), "-42"},
        {Math::ltoa(arrBuffer, -42L), "-42"},
        {Math::ltoa(arrBuffer, 0x1FFFFFFFFL), "-1"},
        {Math::uitoa(arrBuffer, 4294967295u), "4294967295"},
        {Math::ultoa(arrBuffer, 4294967295ul), "4294967295"},
        {Math::ultoa(arrBuffer, 0x100000005ul), "5"},
    };
    for (const Case& c : arrCases)
        EXPECT_EQ(c.strGot, c.ptrExpected);
    // Long text is cut at the bound.
    std::string strLong = Math::dtoa(arrBuffer, 1e300, 20);
    EXPECT_EQ(strLong.size(), 255u);
    EXPECT_EQ(Math::itoa(arrBuffer, 7), arrBuffer);
}

TEST(Memory, PlainBlocks)
{
    char* ptrBlock = static_cast<char*>(qMemAlloc(4));
    ASSERT_NE(ptrBlock, nullptr);
    std::memcpy(ptrBlock, "abc", 4);
    ptrBlock = static_cast<char*>(qMemReAlloc(ptrBlock, 1000));
    ASSERT_NE(ptrBlock, nullptr);
    EXPECT_STREQ(ptrBlock, "abc");
    qMemFree(ptrBlock);
    qMemFree(nullptr);
    // Resizing a null pointer acts as a fresh allocation.
    void* ptrNew = qMemReAlloc(nullptr, 8);
    EXPECT_NE(ptrNew, nullptr);
    qMemFree(ptrNew);
}

TEST(Memory, AlignedBlocksKeepContentsAndAlignment)
{
    qMemFreeAligned(nullptr);
    for (unsigned int uintAlign : {0u, 4u, 8u, 16u, 64u, 256u, 24u}) {
        SCOPED_TRACE(uintAlign);
        unsigned char* ptrBlock = static_cast<unsigned char*>(qMemAllocAligned(40, uintAlign));
        ASSERT_NE(ptrBlock, nullptr);
        // Requests of 4 or less get pointer alignment instead. The list also holds 24, which is
        // not a power of two, so masking address bits would not be enough for it.
        std::size_t uintWant = uintAlign > 4 ? uintAlign : sizeof(void*);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(ptrBlock) % uintWant, 0u);
        for (unsigned int i = 0; i < 40; ++i)
            ptrBlock[i] = static_cast<unsigned char>(i + 1);
        // Grow through several sizes so the raw block moves at least once.
        for (unsigned int uintSize : {80u, 4000u, 100000u, 50u}) {
            ptrBlock = static_cast<unsigned char*>(qMemReAllocAligned(ptrBlock, uintSize, 0, uintAlign));
            ASSERT_NE(ptrBlock, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(ptrBlock) % uintWant, 0u);
            // The smallest size in the list is 50, so the 40 patterned bytes must survive both
            // growing and shrinking.
            for (unsigned int i = 0; i < 40; ++i)
                ASSERT_EQ(ptrBlock[i], i + 1) << uintSize;
            if (uintSize > 40)
                std::memset(ptrBlock + 40, 0xEE, uintSize - 40);
        }
        qMemFreeAligned(ptrBlock);
    }
}

TEST(Memory, SmallAlignmentMovedBlockStoresItsNewRawAddress)
{
    void* ptrBlock = qMemAllocAligned(16, 4);
    // The slot just before an aligned block holds the address of the raw allocation. At this small
    // alignment the block starts exactly one pointer after it.
    void* ptrRaw = static_cast<void**>(ptrBlock)[-1];
    EXPECT_EQ(static_cast<char*>(ptrRaw) + sizeof(void*), ptrBlock);
    void* ptrGrown = qMemReAllocAligned(ptrBlock, 1 << 20, 16, 4);
    ASSERT_NE(ptrGrown, nullptr);
    void* ptrNewRaw = static_cast<void**>(ptrGrown)[-1];
    // Staying in place and moving are both allowed. After a move the slot must name the new raw
    // block, since the old address is no longer valid.
    if (ptrGrown == ptrBlock) {
        EXPECT_EQ(ptrNewRaw, ptrRaw);
    } else {
        EXPECT_EQ(static_cast<char*>(ptrNewRaw) + sizeof(void*), ptrGrown);
    }
    qMemFreeAligned(ptrGrown);
}
