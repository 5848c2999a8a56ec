/*
 * Tests the picture resampler from its weight tables up to whole GDI bitmaps. A table lays the
 * finer of two pixel grids over the coarser one, with one entry per fine pixel, in floating point
 * or in fixed point where 4096 stands for 1. The block functions work with such weights on 24-bit
 * pixel rows, and the bitmap functions scale a GDI handle into a new one that the caller deletes.
 * The central rule is that the fixed weights of a destination pixel add up to exactly 4096,
 * because any shortfall darkens the result. The helpers build grey test pictures and read single
 * pixels back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "KvBitmapScale.h"
#include "kvplatform/win32.h"

using namespace KV::KvCore;

namespace {

// One expected table entry. w0 is the weight for the current coarse pixel and w1 the weight for
// the next one. A w1 of 0 means the fine pixel lies inside the current coarse pixel; -1 means it
// ends exactly on the border, so the position moves on but no weight is carried over.
struct Expect {
    float w0, w1;
    int32_t intW0, intW1;
};

// n is the finer size and m the coarser one, whichever of them is the source: mode 0 enlarges m to
// n and mode 1 shrinks n to m.
void ExpectTable(uint32_t n, uint32_t m, int intMode, const std::vector<Expect>& arrExpect)
{
    const std::vector<KvScaleWeight> arrFloat = MakeScaleWeights(n, m, intMode);
    const std::vector<KvScaleWeightFixed> arrFixed = MakeScaleWeightsFixed(n, m, intMode);
    // The size checks are fatal because the loop below indexes all three vectors by the same i.
    // They end this helper, not the calling test.
    ASSERT_EQ(arrFloat.size(), arrExpect.size());
    ASSERT_EQ(arrFixed.size(), arrExpect.size());
    for (size_t i = 0; i < arrExpect.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(arrFloat[i].w0, arrExpect[i].w0);
        EXPECT_FLOAT_EQ(arrFloat[i].w1, arrExpect[i].w1);
        EXPECT_EQ(arrFixed[i].w0, arrExpect[i].intW0);
        EXPECT_EQ(arrFixed[i].w1, arrExpect[i].intW1);
        // Both a straddle and the end marker move the coarse position on.
        const bool blnAdvance = arrExpect[i].intW1 != 0;
        EXPECT_EQ(arrFloat[i].blnAdvance, blnAdvance);
        EXPECT_EQ(arrFixed[i].blnAdvance, blnAdvance);
    }
}

// A 24-bit block of width x height whose pixel (x, y) has all three
// channels fnValue(x, y).
template <class F>
std::vector<BYTE> MakeBlock(uint32_t uintWidth, uint32_t uintHeight, F fnValue)
{
    // Rows are padded to a multiple of four bytes. The loops write the pixels alone, so the
    // padding keeps 0xCD, and a resampler that took padding for pixels would give wrong colours.
    // Two pixels take 6 bytes in a row of 8.
    std::vector<BYTE> arrBlock(static_cast<size_t>(Pitch24(uintWidth)) * uintHeight, 0xCD);
    for (uint32_t y = 0; y < uintHeight; ++y)
        for (uint32_t x = 0; x < uintWidth; ++x)
            for (int ch = 0; ch < 3; ++ch)
                arrBlock[y * Pitch24(uintWidth) + 3 * x + ch] = static_cast<BYTE>(fnValue(x, y));
    return arrBlock;
}

// vector::at throws for an index past the block, so a wrong size fails the test instead of reading
// stray memory.
BYTE At(const std::vector<BYTE>& arrBlock, uint32_t uintWidth, uint32_t x, uint32_t y, int ch = 0)
{
    return arrBlock.at(y * Pitch24(uintWidth) + 3 * x + ch);
}

} // namespace

TEST(ScaleWeightsTest, Tables)
{
    const float third = 1.0f / 3.0f;
    // Enlarging 2 to 3.
    ExpectTable(3, 2, 0, {{1, 0, 4096, 0}, {0.5f, 0.5f, 2048, 2048}, {1, -1, 4096, -1}});
    // Shrinking 4 to 2.
    ExpectTable(4, 2, 1, {{0.5f, 0, 2048, 0}, {0.5f, -1, 2048, -1}, {0.5f, 0, 2048, 0}, {0.5f, -1, 2048, -1}});
    // Shrinking 3 to 2: the fixed weights of each destination pixel add up
    // to 4096 (2730 + 1366, 1365 + 2731).
    ExpectTable(3, 2, 1, {{2 * third, 0, 2730, 0}, {third, third, 1366, 1365}, {2 * third, -1, 2731, -1}});
    // Equal sizes: every cell ends at its own.
    ExpectTable(2, 2, 1, {{1, -1, 4096, -1}, {1, -1, 4096, -1}});
    // A size of 0 on either side gives an empty table.
    EXPECT_TRUE(MakeScaleWeights(0, 2, 0).empty());
    EXPECT_TRUE(MakeScaleWeightsFixed(3, 0, 1).empty());
}

TEST(ScaleWeightsTest, ThinStraddlesStillAdvance)
{
    // 5000 source columns to 4999: the straddles are thinner than 1/4096.
    const std::vector<KvScaleWeightFixed> arrFixed = MakeScaleWeightsFixed(5000, 4999, 1);
    // Source pixel 1 has just 1/5000 of a target pixel left in target 0, less than one fixed unit.
    // A weight of 0 would look like no straddle, so the advance flag has to be right by itself:
    // one advance per target pixel, or later columns would slip.
    size_t uintAdvances = 0;
    for (const KvScaleWeightFixed& objWeight : arrFixed)
        uintAdvances += objWeight.blnAdvance ? 1 : 0;
    EXPECT_EQ(uintAdvances, 4999u);
    EXPECT_EQ(arrFixed.back().w1, -1);
}

// The sum of the fixed weights falling into each coarse cell (each
// destination pixel), as the resampler applies them.
std::vector<int64_t> CellSums(uint32_t n, uint32_t m, int intMode)
{
    const std::vector<KvScaleWeightFixed> arrFixed = MakeScaleWeightsFixed(n, m, intMode);
    // Starts with one open cell, which the first entry fills.
    std::vector<int64_t> arrSums(1, 0);
    for (const KvScaleWeightFixed& objWeight : arrFixed) {
        if (intMode == 0) {
            // Enlarging: one entry is one destination pixel.
            arrSums.back() = objWeight.w0 + (objWeight.w1 > 0 ? objWeight.w1 : 0);
            arrSums.push_back(0);
            continue;
        }
        // Shrinking 3 to 2: 2730 opens cell 0, 1366 completes it to 4096 and advances, 1365 starts
        // cell 1 and 2731 completes that. The end marker -1 counts as no weight.
        arrSums.back() += objWeight.w0;
        if (objWeight.blnAdvance)
            arrSums.push_back(objWeight.w1 > 0 ? objWeight.w1 : 0);
    }
    // Both modes open a cell after the last finished one; it is dropped here so that the size
    // equals the number of destination pixels.
    arrSums.pop_back();
    return arrSums;
}

// Truncating each fixed weight M * 4096 / N lost a little per piece: a white
// picture shrunk 50:1 came out 252, 1000:1 249, beyond 4096:1 black.
TEST(ScaleWeightsTest, FixedWeightsOfEachPixelSumTo4096)
{
    // Covers whole ratios, uneven ones and nearly equal sizes. At 5000:1 there are more pieces
    // than units to hand out, so the weights cannot all be at least 1, yet the sum must still be
    // 4096.
    const std::pair<uint32_t, uint32_t> arrSizes[] = {{3, 2},  {50, 1},   {1000, 1}, {5000, 1}, {7, 3},   {100, 7},
                                                      {97, 13}, {640, 480}, {4099, 2}, {9000, 3}, {5000, 4999}};
    for (const auto& [n, m] : arrSizes) {
        for (int intMode : {0, 1}) {
            const std::vector<int64_t> arrSums = CellSums(n, m, intMode);
            // Enlarging has one sum per fine pixel, n of them; shrinking has one per coarse pixel,
            // m of them.
            ASSERT_EQ(arrSums.size(), intMode == 0 ? n : m) << n << ":" << m << " mode " << intMode;
            for (size_t i = 0; i < arrSums.size(); ++i)
                ASSERT_EQ(arrSums[i], 4096) << n << ":" << m << " mode " << intMode << " cell " << i;
        }
    }
    // Ratios that divide 4096 keep the plain weights M * 4096 / N.
    for (uint32_t n : {2u, 4u, 8u, 64u, 4096u}) {
        for (const KvScaleWeightFixed& objWeight : MakeScaleWeightsFixed(n, 1, 1))
            ASSERT_EQ(objWeight.w0, static_cast<int32_t>(4096 / n)) << n;
    }
    // 6 * 4096 / 16 is 1536 without remainder, so splitting a straddling pixel into two weights
    // must not change its total.
    for (const KvScaleWeightFixed& objWeight : MakeScaleWeightsFixed(16, 6, 1)) {
        EXPECT_EQ(objWeight.w0 + (objWeight.w1 > 0 ? objWeight.w1 : 0), 6 * 4096 / 16);
    }
}

TEST(ResampleTest, OneColouredPicturesKeepTheirColourAtEveryRatio)
{
    const std::pair<uint32_t, uint32_t> arrShrinks[] = {{50, 1}, {1000, 1}, {5000, 1}, {7, 3}, {97, 13}, {300, 7}};
    for (const auto& [n, m] : arrShrinks) {
        // The low values are as telling as 255, since results are truncated: weights adding up to
        // 4095 would turn 255 into 254 and 1 into 0.
        for (int intValue : {255, 77, 1}) {
            const std::vector<BYTE> arrSrc = MakeBlock(n, 2, [intValue](uint32_t, uint32_t) { return intValue; });
            std::vector<BYTE> arrDst(static_cast<size_t>(Pitch24(m)) * 1, 0);
            ShrinkImage24Fixed(arrSrc.data(), n, 2, arrDst.data(), m, 1);
            for (uint32_t x = 0; x < m; ++x)
                ASSERT_EQ(At(arrDst, m, x, 0), intValue) << n << ":" << m << " at " << x;
        }
    }
    // The same pairs the other way round: m columns grow to n, and two rows grow to three so that
    // the middle row is a mixture.
    for (const auto& [n, m] : arrShrinks) {
        const std::vector<BYTE> arrSrc = MakeBlock(m, 2, [](uint32_t, uint32_t) { return 255; });
        std::vector<BYTE> arrDst(static_cast<size_t>(Pitch24(n)) * 3, 0);
        EnlargeImage24Fixed(arrSrc.data(), m, 2, arrDst.data(), n, 3);
        for (uint32_t y = 0; y < 3; ++y)
            for (uint32_t x = 0; x < n; ++x)
                ASSERT_EQ(At(arrDst, n, x, y), 255) << m << ":" << n << " at " << x << "," << y;
    }
}

TEST(ResampleTest, ShrinkAveragesBlocks)
{
    // Four 2 x 2 blocks of 255, 1, 100/200 and 0..3.
    const std::vector<BYTE> arrSrc = MakeBlock(4, 4, [](uint32_t x, uint32_t y) -> int {
        if (x < 2 && y < 2)
            return 255;
        if (x >= 2 && y < 2)
            return 1;
        // The lower left block is a chequerboard of two 200s and two 100s, with the mean 600 / 4 =
        // 150.
        if (x < 2)
            return (x + y) % 2 ? 100 : 200;
        return static_cast<int>((x - 2) + 2 * (y - 2));
    });
    // The fixed and the floating-point versions must give the same bytes here.
    for (bool blnFixed : {true, false}) {
        SCOPED_TRACE(blnFixed);
        std::vector<BYTE> arrDst(static_cast<size_t>(Pitch24(2)) * 2, 0);
        if (blnFixed)
            ShrinkImage24Fixed(arrSrc.data(), 4, 4, arrDst.data(), 2, 2);
        else
            ShrinkImage24(arrSrc.data(), 4, 4, arrDst.data(), 2, 2);
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(At(arrDst, 2, 0, 0, ch), 255);
            EXPECT_EQ(At(arrDst, 2, 1, 0, ch), 1);
            EXPECT_EQ(At(arrDst, 2, 0, 1, ch), 150);
            // The mean 1.5 is truncated.
            EXPECT_EQ(At(arrDst, 2, 1, 1, ch), 1);
        }
    }
}

// 255 * 4096 * 4096 is 4278190080, which fits an unsigned 32-bit integer but not a signed one.
TEST(ResampleTest, BrightestPixelsDoNotOverflow)
{
    // 3 to 2 in both directions: straddling sums reach 255 * 4096 * 4096.
    const std::vector<BYTE> arrSrc = MakeBlock(3, 3, [](uint32_t, uint32_t) { return 255; });
    std::vector<BYTE> arrDst(static_cast<size_t>(Pitch24(2)) * 2, 0);
    ShrinkImage24Fixed(arrSrc.data(), 3, 3, arrDst.data(), 2, 2);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 2; ++x)
            EXPECT_EQ(At(arrDst, 2, x, y), 255) << x << "," << y;
    const std::vector<BYTE> arrSmall = MakeBlock(2, 2, [](uint32_t, uint32_t) { return 255; });
    std::vector<BYTE> arrBig(static_cast<size_t>(Pitch24(3)) * 3, 0);
    EnlargeImage24Fixed(arrSmall.data(), 2, 2, arrBig.data(), 3, 3);
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 3; ++x)
            EXPECT_EQ(At(arrBig, 3, x, y), 255) << x << "," << y;
}

TEST(ResampleTest, EnlargeInterpolatesBetweenNeighbours)
{
    const std::vector<BYTE> arrSrc = MakeBlock(2, 1, [](uint32_t x, uint32_t) { return x == 0 ? 0 : 200; });
    for (bool blnFixed : {true, false}) {
        SCOPED_TRACE(blnFixed);
        std::vector<BYTE> arrDst(Pitch24(3), 0);
        if (blnFixed)
            EnlargeImage24Fixed(arrSrc.data(), 2, 1, arrDst.data(), 3, 1);
        else
            EnlargeImage24(arrSrc.data(), 2, 1, arrDst.data(), 3, 1);
        // The outer pixels each lie within one source pixel and keep its value. The middle one
        // takes half of 0 and half of 200.
        EXPECT_EQ(At(arrDst, 3, 0, 0), 0);
        EXPECT_EQ(At(arrDst, 3, 1, 0), 100);
        EXPECT_EQ(At(arrDst, 3, 2, 0), 200);
    }
    // Rows as well: 1 x 2 to 1 x 3.
    const std::vector<BYTE> arrColumn = MakeBlock(1, 2, [](uint32_t, uint32_t y) { return y == 0 ? 40 : 80; });
    std::vector<BYTE> arrTall(static_cast<size_t>(Pitch24(1)) * 3, 0);
    EnlargeImage24Fixed(arrColumn.data(), 1, 2, arrTall.data(), 1, 3);
    EXPECT_EQ(At(arrTall, 1, 0, 0), 40);
    EXPECT_EQ(At(arrTall, 1, 0, 1), 60);
    EXPECT_EQ(At(arrTall, 1, 0, 2), 80);
}

TEST(ResampleTest, HeaderOfTheBlocks)
{
    const BITMAPINFO objInfo = MakeBitmapInfo24(5, 3);
    EXPECT_EQ(objInfo.bmiHeader.biSize, 40u);
    EXPECT_EQ(objInfo.bmiHeader.biWidth, 5);
    EXPECT_EQ(objInfo.bmiHeader.biHeight, 3);
    EXPECT_EQ(objInfo.bmiHeader.biPlanes, 1);
    EXPECT_EQ(objInfo.bmiHeader.biBitCount, 24);
    EXPECT_EQ(objInfo.bmiHeader.biCompression, static_cast<DWORD>(BI_RGB));
    // Five pixels take 15 bytes, padded to 16 per row, times three rows.
    EXPECT_EQ(objInfo.bmiHeader.biSizeImage, 16u * 3);
    EXPECT_EQ(objInfo.bmiColors[0].rgbRed, 0);
    // Sizes are cut to 16 bits.
    EXPECT_EQ(MakeBitmapInfo24(0x10002, 1).bmiHeader.biWidth, 2);
}

namespace {

// A 32-bit GDI bitmap whose pixel (x, y) from the top has the grey fnValue(x, y).
template <class F>
HBITMAP MakeGreyBitmap(int intWidth, int intHeight, F fnValue)
{
    std::vector<DWORD> arrRows(static_cast<size_t>(intWidth) * intHeight);
    for (int y = 0; y < intHeight; ++y)
        for (int x = 0; x < intWidth; ++x) {
            // All three colour channels get the same byte, so the order of the channels cannot
            // affect a test.
            const DWORD v = static_cast<DWORD>(fnValue(x, y)) & 0xFF;
            arrRows[static_cast<size_t>(y) * intWidth + x] = (v << 16) | (v << 8) | v;
        }
    // CreateBitmap copies the rows, top row first, so the local vector may go. The caller owns the
    // handle and must delete it.
    return CreateBitmap(intWidth, intHeight, 1, 32, arrRows.data());
}

// Reads four bytes per pixel, so the bitmap must be 32-bit and of the given size. The fourth byte
// carries no colour and is masked out, so that differences in it do not fail a comparison.
std::vector<DWORD> TopDownPixels(HBITMAP ptrBitmap, int intWidth, int intHeight)
{
    std::vector<DWORD> arrRows(static_cast<size_t>(intWidth) * intHeight);
    GetBitmapBits(ptrBitmap, static_cast<LONG>(arrRows.size() * 4), arrRows.data());
    for (DWORD& d : arrRows)
        d &= 0xFFFFFF;
    return arrRows;
}

BITMAP Describe(HBITMAP ptrBitmap)
{
    // Zeroed first, so a failed query shows up as width and height 0.
    BITMAP objBitmap{};
    GetObjectA(ptrBitmap, sizeof(objBitmap), &objBitmap);
    return objBitmap;
}

} // namespace

TEST(ScaleBitmapTest, MixedGrowAndShrinkIsRefused)
{
    HBITMAP ptrSource = MakeGreyBitmap(100, 50, [](int x, int) { return x; });
    ASSERT_NE(ptrSource, nullptr);
    // From 100 x 50, the first target grows in width and shrinks in height, the second does the
    // reverse. A null source and a zero side give a null result as well.
    EXPECT_EQ(ScaleHBitmapFixed(ptrSource, 200, 40), nullptr);
    EXPECT_EQ(ScaleHBitmapFixed(ptrSource, 50, 60), nullptr);
    EXPECT_EQ(ScaleHBitmap(ptrSource, 200, 40), nullptr);
    EXPECT_EQ(ScaleHBitmapFixed(nullptr, 10, 10), nullptr);
    EXPECT_EQ(ScaleHBitmapFixed(ptrSource, 0, 10), nullptr);

    // Equal sizes copy the pixels unchanged; a taller target enlarges.
    HBITMAP ptrSame = ScaleHBitmapFixed(ptrSource, 100, 50);
    ASSERT_NE(ptrSame, nullptr);
    EXPECT_EQ(TopDownPixels(ptrSame, 100, 50), TopDownPixels(ptrSource, 100, 50));
    HBITMAP ptrTaller = ScaleHBitmapFixed(ptrSource, 100, 60);
    ASSERT_NE(ptrTaller, nullptr);
    EXPECT_EQ(Describe(ptrTaller).bmWidth, 100);
    EXPECT_EQ(Describe(ptrTaller).bmHeight, 60);
    // Index 37 is column 37 of the top row. The width is unchanged, so that column keeps its grey
    // 37 although the rows are interpolated.
    EXPECT_EQ(TopDownPixels(ptrTaller, 100, 60)[37] & 0xFF, 37u);
    for (HBITMAP h : {ptrSource, ptrSame, ptrTaller})
        DeleteObject(h);
}

// The 24-bit block size was computed in 32 bits: 37 838 x 37 838 wrapped
// to 251 112 bytes and the enlargement wrote gigabytes into it.
TEST(ScaleBitmapTest, TargetsLargerThanAnyBitmapAreRefused)
{
    // The limit is on the area, not on a side: 8192 x 8192 is 67108864 pixels and fits, one more
    // row does not, while 65535 x 1024 is 67107840 and fits. Sides are cut to 16 bits first, so
    // 0x10003 x 0x10004 counts as 3 x 4. An empty size passes this check; the scaling functions
    // refuse it themselves.
    const std::tuple<unsigned int, unsigned int, bool> arrSizes[] = {
        {8192, 8192, true}, {8192, 8193, false}, {37838, 37838, false}, {65535, 65535, false},
        {0x10000 + 3, 0x10000 + 4, true}, {0, 0, true}, {65535, 1024, true}, {65535, 1025, false},
    };
    for (const auto& [uintWidth, uintHeight, blnFits] : arrSizes)
        EXPECT_EQ(FitsScaledBitmap(uintWidth, uintHeight), blnFits) << uintWidth << " x " << uintHeight;
    HBITMAP ptrSource = MakeGreyBitmap(4, 4, [](int x, int) { return x * 60; });
    ASSERT_NE(ptrSource, nullptr);
    // 20000 x 20000 needs 1200000000 bytes, which does not wrap in 32 bits, and is still refused
    // for its area.
    for (const auto& [uintWidth, uintHeight] : {std::pair{37838u, 37838u}, {20000u, 20000u}, {65535u, 65535u}}) {
        EXPECT_EQ(ScaleHBitmapFixed(ptrSource, uintWidth, uintHeight), nullptr) << uintWidth;
        EXPECT_EQ(ScaleHBitmap(ptrSource, uintWidth, uintHeight), nullptr) << uintWidth;
    }
    // Sizes cut to 16 bits still scale.
    HBITMAP ptrCut = ScaleHBitmapFixed(ptrSource, 0x10000 + 8, 0x10000 + 6);
    ASSERT_NE(ptrCut, nullptr);
    EXPECT_EQ(Describe(ptrCut).bmWidth, 8);
    EXPECT_EQ(Describe(ptrCut).bmHeight, 6);
    DeleteObject(ptrCut);
    DeleteObject(ptrSource);
}

TEST(ScaleBitmapTest, ShrinkKeepsOrientation)
{
    // Top half white, bottom half black, in a 4 x 4 bitmap.
    HBITMAP ptrSource = MakeGreyBitmap(4, 4, [](int, int y) { return y < 2 ? 255 : 0; });
    for (bool blnFixed : {true, false}) {
        HBITMAP ptrSmall = blnFixed ? ScaleHBitmapFixed(ptrSource, 2, 2) : ScaleHBitmap(ptrSource, 2, 2);
        ASSERT_NE(ptrSmall, nullptr);
        // Device-independent bitmap rows normally run bottom up while this list runs top down, so
        // a flip on just one side of the scaling would put the black rows first. Each 2 x 2 block
        // has one colour, which makes the result exact for both versions.
        EXPECT_EQ(TopDownPixels(ptrSmall, 2, 2), (std::vector<DWORD>{0xFFFFFF, 0xFFFFFF, 0, 0}));
        DeleteObject(ptrSmall);
    }
    DeleteObject(ptrSource);
}
