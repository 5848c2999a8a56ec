/*
 * Resamples bitmaps by area, so that a source pixel counts by how much of it overlaps the
 * destination pixel. ScaleBitmap reads the source as 24-bit rows, runs Enlarge or Shrink on plain
 * byte blocks and puts the result into a new screen-compatible bitmap. Both loops take their
 * overlaps from MakeWeights, computed once per axis, and move along the coarser grid when a weight
 * tells them to. A traits type chooses between float and 12-bit fixed-point arithmetic, so each
 * algorithm is written once.
 */
#include "KvBitmapScale.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "kvplatform/user.h"

namespace KV {
namespace KvCore {

namespace {

// 2^12. The fixed Out shifts by 24 to remove two such factors, one per axis, so this value and
// that shift must change together. More bits would also overflow the 32-bit sums.
const int32_t kFixedOne = 4096;
const uint64_t kMaxScaledPixels = uint64_t(1) << 26;

// Pixel blocks are sized in 64 bits: a 32-bit pitch times height wraps for
// large sides (37838 x 37838 made a block of 251 112 bytes).
size_t BlockSize24(uint32_t uintWidth, uint32_t uintHeight)
{
    return static_cast<size_t>(Pitch24(uintWidth)) * uintHeight;
}

// Supplies the accumulator type, the test for a usable second weight, the product and the final
// conversion, which is all that differs between the float and the fixed version of the loops.
template <class W>
struct KvScaleTraits;

template <>
struct KvScaleTraits<KvScaleWeight> {
    using Acc = float;
    // Rejects the markers 0 and -1 and also overlaps too thin to show: 0.0001 of a full 255 is
    // about 0.03 of a colour step.
    static bool Contributes(float sngW1) { return sngW1 > 0.0001f; }
    static Acc Product(float sngA, float sngB, BYTE uchrPixel) { return sngA * sngB * uchrPixel; }
    // The clamp brings a sum that rounding has carried out of range back to what a BYTE holds. The
    // conversion then drops the fraction.
    static BYTE Out(Acc sngValue) { return static_cast<BYTE>(std::clamp(sngValue, 0.0f, 255.0f)); }
};

// Products of two 12-bit weights and a byte fit 32 bits, and so does every
// sum: the weights of one destination pixel add up to at most 4096 * 4096,
// so the largest sum is 255 * 4096 * 4096 = 4278190080, beyond a signed int.
template <>
struct KvScaleTraits<KvScaleWeightFixed> {
    using Acc = uint32_t;
    static bool Contributes(int32_t intW1) { return intW1 > 0; }
    static Acc Product(int32_t intA, int32_t intB, BYTE uchrPixel)
    {
        // The casts rely on weights that are not negative. A w1 of -1 never gets here, because the
        // loops ask Contributes before they use w1.
        return static_cast<uint32_t>(intA) * static_cast<uint32_t>(intB) * uchrPixel;
    }
    // The top 8 bits: the sum divided by 4096 * 4096.
    static BYTE Out(Acc ulngValue) { return static_cast<BYTE>(ulngValue >> 24); }
};

// The fixed weights are differences of truncated positions, so that every
// coarse cell's weights add up to exactly 4096 and a one-coloured picture
// keeps its colour at any ratio (truncating each weight lost up to one per
// piece: a white picture shrunk 1000:1 came out 249). Where the ratio
// divides 4096 nothing is truncated and the weights are the plain ones.
template <class W>
std::vector<W> MakeWeights(uint32_t uintN, uint32_t uintM, int intMode)
{
    std::vector<W> arrWeights;
    if (uintN == 0 || uintM == 0)
        return arrWeights;
    arrWeights.resize(uintN);
    // Lengths are measured so that a fine cell is m long and a coarse cell n long, which keeps
    // positions whole numbers. Mode 0 divides by the fine cell, so the weights of one destination
    // pixel add up to one; mode 1 divides by the coarse cell for the same reason. In 64 bits a
    // position below 2^32 times 4096 cannot overflow.
    const int64_t n = uintN, m = uintM;
    const int64_t d = intMode == 0 ? m : n;
    // Position t of a coarse cell (0 to n) in 4096ths of the cell, truncated.
    auto fnFixed = [n](int64_t t) { return static_cast<int32_t>(t * kFixedOne / n); };
    int64_t b = 0;
    for (W& objWeight : arrWeights) {
        // b and c are the start and end of the fine cell within the current coarse cell. This
        // needs m <= n, so that a cell crosses at most one boundary; Enlarge and Shrink check
        // their sizes before they call.
        int64_t c = b + m;
        if (c > n) {
            if constexpr (std::is_same_v<W, KvScaleWeight>) {
                objWeight.w0 = static_cast<float>(n - b) / static_cast<float>(d);
                objWeight.w1 = static_cast<float>(c - n) / static_cast<float>(d);
            } else if (intMode == 1) {
                // Shrinking 3 pixels to 2 gives the w0 values 2730, 1366 and 2731 and, for the
                // middle pixel, a w1 of 1365. The two destination pixels thus get 2730 + 1366 and
                // 1365 + 2731, both 4096.
                objWeight.w0 = fnFixed(n) - fnFixed(b);
                objWeight.w1 = fnFixed(c - n);
            } else {
                // One destination pixel's two weights.
                objWeight.w0 = static_cast<int32_t>((n - b) * kFixedOne / d);
                // The remainder rather than a second division, so the pair always adds up to 4096.
                // Enlarging 3 pixels to 5, the second pixel gets 2730 and 1366, where dividing
                // twice would give 1365 and lose one.
                objWeight.w1 = kFixedOne - objWeight.w0;
            }
            objWeight.blnAdvance = true;
            c -= n;
        } else {
            if constexpr (std::is_same_v<W, KvScaleWeight>)
                objWeight.w0 = intMode == 1 ? static_cast<float>(m) / static_cast<float>(n) : 1.0f;
            else
                objWeight.w0 = intMode == 1 ? fnFixed(c) - fnFixed(b) : kFixedOne;
            // A cell that ends exactly on the boundary has no share in the next coarse cell but
            // still moves the position on, and the next cell then starts at 0.
            objWeight.blnAdvance = c == n;
            objWeight.w1 = c == n ? -1 : 0;
            if (c == n)
                c = 0;
        }
        b = c;
    }
    return arrWeights;
}

template <class W>
void Enlarge(const BYTE* ptrSrc, uint32_t uintSrcW, uint32_t uintSrcH, BYTE* ptrDst, uint32_t uintDstW, uint32_t uintDstH)
{
    using T = KvScaleTraits<W>;
    if (!ptrSrc || !ptrDst || uintDstW < uintSrcW || uintDstH < uintSrcH)
        return;
    const std::vector<W> arrX = MakeWeights<W>(uintDstW, uintSrcW, 0);
    const std::vector<W> arrY = MakeWeights<W>(uintDstH, uintSrcH, 0);
    // A source side of 0 passes the size test above but yields no weights, so the loops do not
    // run.
    if (arrX.empty() || arrY.empty())
        return;
    const size_t uintSrcPitch = Pitch24(uintSrcW), uintDstPitch = Pitch24(uintDstW);
    uint32_t uintRow = 0;
    for (uint32_t dy = 0; dy < uintDstH && uintRow < uintSrcH; ++dy) {
        const W& objY = arrY[dy];
        const BYTE* ptrRow = ptrSrc + uintRow * uintSrcPitch;
        // Worked out before uintRow moves on below, because this destination row still belongs to
        // the old position. The bound keeps the last source row from reading beyond the block.
        const bool blnNextRow = T::Contributes(objY.w1) && uintRow + 1 < uintSrcH;
        const BYTE* ptrNextRow = ptrRow + uintSrcPitch;
        if (objY.blnAdvance)
            ++uintRow;
        BYTE* ptrOut = ptrDst + dy * uintDstPitch;
        uint32_t uintCol = 0;
        for (uint32_t dx = 0; dx < uintDstW && uintCol < uintSrcW; ++dx) {
            const W& objX = arrX[dx];
            const bool blnNextCol = T::Contributes(objX.w1) && uintCol + 1 < uintSrcW;
            const size_t uintAt = 3 * static_cast<size_t>(uintCol);
            for (int ch = 0; ch < 3; ++ch) {
                // Up to four source pixels overlap one destination pixel, each weighted by its
                // share in x times its share in y. Enlarging a row of 0 and 200 to three pixels
                // gives the middle one 2048 / 4096 of each, so the row becomes 0, 100, 200.
                typename T::Acc objValue = T::Product(objX.w0, objY.w0, ptrRow[uintAt + ch]);
                if (blnNextCol)
                    objValue += T::Product(objX.w1, objY.w0, ptrRow[uintAt + 3 + ch]);
                if (blnNextRow)
                    objValue += T::Product(objX.w0, objY.w1, ptrNextRow[uintAt + ch]);
                if (blnNextCol && blnNextRow)
                    objValue += T::Product(objX.w1, objY.w1, ptrNextRow[uintAt + 3 + ch]);
                ptrOut[3 * static_cast<size_t>(dx) + ch] = T::Out(objValue);
            }
            if (objX.blnAdvance)
                ++uintCol;
        }
    }
}

template <class W>
void Shrink(const BYTE* ptrSrc, uint32_t uintSrcW, uint32_t uintSrcH, BYTE* ptrDst, uint32_t uintDstW, uint32_t uintDstH)
{
    using T = KvScaleTraits<W>;
    using Acc = typename T::Acc;
    if (!ptrSrc || !ptrDst || uintDstW > uintSrcW || uintDstH > uintSrcH)
        return;
    const std::vector<W> arrX = MakeWeights<W>(uintSrcW, uintDstW, 1);
    const std::vector<W> arrY = MakeWeights<W>(uintSrcH, uintDstH, 1);
    if (arrX.empty() || arrY.empty())
        return;
    const size_t uintSrcPitch = Pitch24(uintSrcW), uintDstPitch = Pitch24(uintDstW);
    // Sums for the destination row being filled and for the one after it. A source row can
    // straddle both, so its share of the later row has to be collected before the current one is
    // complete.
    std::vector<Acc> arrCurrent(3 * static_cast<size_t>(uintDstW), Acc(0));
    std::vector<Acc> arrNext(arrCurrent.size(), Acc(0));
    uint32_t uintDstRow = 0;
    for (uint32_t sy = 0; sy < uintSrcH && uintDstRow < uintDstH; ++sy) {
        const W& objY = arrY[sy];
        // No bound on the row is needed here, unlike for the column: arrNext exists even for the
        // last destination row, and its contents are then simply not written out.
        const bool blnNextRow = T::Contributes(objY.w1);
        const BYTE* ptrRow = ptrSrc + sy * uintSrcPitch;
        uint32_t uintCol = 0;
        for (uint32_t sx = 0; sx < uintSrcW && uintCol < uintDstW; ++sx) {
            const W& objX = arrX[sx];
            const bool blnNextCol = T::Contributes(objX.w1) && uintCol + 1 < uintDstW;
            const size_t uintAt = 3 * static_cast<size_t>(uintCol);
            for (int ch = 0; ch < 3; ++ch) {
                const BYTE uchrPixel = ptrRow[3 * static_cast<size_t>(sx) + ch];
                // Shrinking 30, 60, 90 to two pixels sums 2730 * 30 + 1366 * 60 = 163860 and 1365
                // * 60 + 2731 * 90 = 327690 along x; divided by 4096 these are 40 and 80.
                arrCurrent[uintAt + ch] += T::Product(objX.w0, objY.w0, uchrPixel);
                if (blnNextCol)
                    arrCurrent[uintAt + 3 + ch] += T::Product(objX.w1, objY.w0, uchrPixel);
                if (blnNextRow) {
                    arrNext[uintAt + ch] += T::Product(objX.w0, objY.w1, uchrPixel);
                    if (blnNextCol)
                        arrNext[uintAt + 3 + ch] += T::Product(objX.w1, objY.w1, uchrPixel);
                }
            }
            if (objX.blnAdvance)
                ++uintCol;
        }
        if (objY.blnAdvance) {
            BYTE* ptrOut = ptrDst + uintDstRow * uintDstPitch;
            for (size_t i = 0; i < arrCurrent.size(); ++i)
                ptrOut[i] = T::Out(arrCurrent[i]);
            // Cleared before the swap, so that arrNext starts from zero while arrCurrent takes
            // over the shares already collected for the next row.
            std::fill(arrCurrent.begin(), arrCurrent.end(), Acc(0));
            std::swap(arrCurrent, arrNext);
            ++uintDstRow;
        }
    }
}

template <class W>
HBITMAP ScaleBitmap(HBITMAP ptrSource, unsigned int uintWidth, unsigned int uintHeight)
{
    BITMAP objBitmap;
    if (!ptrSource || GetObjectA(ptrSource, sizeof(objBitmap), &objBitmap) == 0)
        return nullptr;
    const int64_t lngSrcW = objBitmap.bmWidth, lngSrcH = objBitmap.bmHeight;
    // The requested size is taken as 16-bit numbers.
    const uint32_t uintDstW = uintWidth & 0xFFFFu, uintDstH = uintHeight & 0xFFFFu;
    // After the 16-bit cut a requested side of 70000 counts as 4464, and 65536 becomes 0 and is
    // refused. Source sides must fit 16 bits too, since MakeBitmapInfo24 keeps no more.
    if (lngSrcW <= 0 || lngSrcH <= 0 || lngSrcW > 0xFFFF || lngSrcH > 0xFFFF || uintDstW == 0 || uintDstH == 0)
        return nullptr;
    const uint32_t uintSrcW = static_cast<uint32_t>(lngSrcW), uintSrcH = static_cast<uint32_t>(lngSrcH);
    // Enlarge and Shrink each work in one direction on both axes. A side that stays equal goes
    // with either: 100 x 50 to 100 x 80 is an enlargement.
    if ((uintDstW < uintSrcW && uintDstH > uintSrcH) || (uintDstW > uintSrcW && uintDstH < uintSrcH))
        return nullptr;
    // Has to come before the blocks are allocated, because the destination block grows with the
    // requested size: 2^26 pixels already take about 200 million bytes.
    if (!FitsScaledBitmap(uintDstW, uintDstH))
        return nullptr;

    HDC ptrScreen = GetDC(nullptr);
    BITMAPINFO objSrcInfo = MakeBitmapInfo24(uintSrcW, uintSrcH);
    std::vector<BYTE> arrSrc(BlockSize24(uintSrcW, uintSrcH));
    // Converts the source to 24 bits whatever its own colour depth, so the loops deal with one
    // pixel layout.
    GetDIBits(ptrScreen, ptrSource, 0, uintSrcH, arrSrc.data(), &objSrcInfo, DIB_RGB_COLORS);
    BITMAPINFO objDstInfo = MakeBitmapInfo24(uintDstW, uintDstH);
    std::vector<BYTE> arrDst(BlockSize24(uintDstW, uintDstH));
    // Equal sizes take the shrink path, which copies the pixels unchanged.
    if (uintSrcW < uintDstW || uintSrcH < uintDstH)
        Enlarge<W>(arrSrc.data(), uintSrcW, uintSrcH, arrDst.data(), uintDstW, uintDstH);
    else
        Shrink<W>(arrSrc.data(), uintSrcW, uintSrcH, arrDst.data(), uintDstW, uintDstH);
    // Has the screen's format, not 24 bits; SetDIBits converts the pixels on the way in. If
    // creation fails, the null goes back to the caller after the screen context is released.
    HBITMAP ptrResult = CreateCompatibleBitmap(ptrScreen, static_cast<int>(uintDstW), static_cast<int>(uintDstH));
    if (ptrResult)
        SetDIBits(ptrScreen, ptrResult, 0, uintDstH, arrDst.data(), &objDstInfo, DIB_RGB_COLORS);
    ReleaseDC(nullptr, ptrScreen);
    return ptrResult;
}

} // namespace

std::vector<KvScaleWeight> MakeScaleWeights(uint32_t uintN, uint32_t uintM, int intMode)
{
    return MakeWeights<KvScaleWeight>(uintN, uintM, intMode);
}

std::vector<KvScaleWeightFixed> MakeScaleWeightsFixed(uint32_t uintN, uint32_t uintM, int intMode)
{
    return MakeWeights<KvScaleWeightFixed>(uintN, uintM, intMode);
}

void EnlargeImage24(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                    uint32_t uintDstHeight)
{
    Enlarge<KvScaleWeight>(ptrSrc, uintSrcWidth, uintSrcHeight, ptrDst, uintDstWidth, uintDstHeight);
}

void EnlargeImage24Fixed(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                         uint32_t uintDstHeight)
{
    Enlarge<KvScaleWeightFixed>(ptrSrc, uintSrcWidth, uintSrcHeight, ptrDst, uintDstWidth, uintDstHeight);
}

void ShrinkImage24(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                   uint32_t uintDstHeight)
{
    Shrink<KvScaleWeight>(ptrSrc, uintSrcWidth, uintSrcHeight, ptrDst, uintDstWidth, uintDstHeight);
}

void ShrinkImage24Fixed(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                        uint32_t uintDstHeight)
{
    Shrink<KvScaleWeightFixed>(ptrSrc, uintSrcWidth, uintSrcHeight, ptrDst, uintDstWidth, uintDstHeight);
}

uint32_t Pitch24(uint32_t uintWidth)
{
    // Adding 3 and clearing the low two bits rounds up to a multiple of 4: a width of 5 needs 15
    // bytes and gets 16, a width of 4 needs 12 and keeps 12.
    return (3 * uintWidth + 3) & ~3u;
}

BITMAPINFO MakeBitmapInfo24(uint32_t uintWidth, uint32_t uintHeight)
{
    BITMAPINFO objInfo;
    std::memset(&objInfo, 0, sizeof(objInfo));
    const uint32_t uintW = uintWidth & 0xFFFFu, uintH = uintHeight & 0xFFFFu;
    objInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    objInfo.bmiHeader.biWidth = static_cast<LONG>(uintW);
    // A positive height means bottom-up rows. Source and destination both use this header, so row
    // 0 is the bottom row on either side and nothing has to be flipped.
    objInfo.bmiHeader.biHeight = static_cast<LONG>(uintH);
    objInfo.bmiHeader.biPlanes = 1;
    objInfo.bmiHeader.biBitCount = 24;
    objInfo.bmiHeader.biCompression = BI_RGB;
    objInfo.bmiHeader.biSizeImage = Pitch24(uintW) * uintH;
    return objInfo;
}

bool FitsScaledBitmap(unsigned int uintWidth, unsigned int uintHeight)
{
    // 8192 x 8192 is exactly 2^26 and passes, 8192 x 8193 does not. A side of 0 passes as well;
    // ScaleBitmap refuses it separately.
    return static_cast<uint64_t>(uintWidth & 0xFFFFu) * (uintHeight & 0xFFFFu) <= kMaxScaledPixels;
}

// The integer version, which KvBitmap::ScaleBitmap uses. The result belongs to the caller, who
// must free it with DeleteObject.
HBITMAP ScaleHBitmapFixed(HBITMAP ptrSource, unsigned int uintWidth, unsigned int uintHeight)
{
    return ScaleBitmap<KvScaleWeightFixed>(ptrSource, uintWidth, uintHeight);
}

HBITMAP ScaleHBitmap(HBITMAP ptrSource, unsigned int uintWidth, unsigned int uintHeight)
{
    return ScaleBitmap<KvScaleWeight>(ptrSource, uintWidth, uintHeight);
}

} // namespace KvCore
} // namespace KV
