#pragma once

#include <cstdint>
#include <vector>

#include "kvplatform/gdi.h"

// Area-weighted (box) resampling of 24-bit DIB rows, internal to the core
// library. Pixel blocks hold rows of pitch = 3 * width rounded up to 4
// bytes, bottom-up.
namespace KV {
namespace KvCore {

// One cell of the finer grid: w0 for the current coarse cell, w1 for the
// next (0: wholly inside, -1: ends exactly at the coarse cell's end,
// positive: straddles). blnAdvance tells whether the coarse position moves
// on after this cell; it is kept apart from w1 because a very thin
// straddle rounds to a w1 of 0 in 12 bits.
struct KvScaleWeight {
    float w0;
    float w1;
    bool blnAdvance;
};

// The same with weights scaled by 4096.
struct KvScaleWeightFixed {
    int32_t w0;
    int32_t w1;
    bool blnAdvance;
};

// Mode 0 enlarges (N destination pixels against M source pixels), mode 1
// shrinks (N source pixels against M destination pixels).
std::vector<KvScaleWeight> MakeScaleWeights(uint32_t uintN, uint32_t uintM, int intMode);
std::vector<KvScaleWeightFixed> MakeScaleWeightsFixed(uint32_t uintN, uint32_t uintM, int intMode);

// Enlarging needs a destination not smaller on either axis, shrinking one
// not larger; the blocks must hold their 24-bit rows.
void EnlargeImage24(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                    uint32_t uintDstHeight);
void EnlargeImage24Fixed(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                         uint32_t uintDstHeight);
void ShrinkImage24(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                   uint32_t uintDstHeight);
void ShrinkImage24Fixed(const BYTE* ptrSrc, uint32_t uintSrcWidth, uint32_t uintSrcHeight, BYTE* ptrDst, uint32_t uintDstWidth,
                        uint32_t uintDstHeight);

// 40-byte header (plus one zero colour entry) for width x height at 24
// bits, BI_RGB, image size pitch x height.
BITMAPINFO MakeBitmapInfo24(uint32_t uintWidth, uint32_t uintHeight);
uint32_t Pitch24(uint32_t uintWidth);

// Whether a target of that size (each side taken as a 16-bit number) is no
// larger than the largest bitmap the platform layer makes, 2^26 pixels.
bool FitsScaledBitmap(unsigned int uintWidth, unsigned int uintHeight);

// A new bitmap of the requested size owned by the caller, or null when one
// axis grows while the other shrinks, the target does not fit (above) or
// the source cannot be read.
HBITMAP ScaleHBitmapFixed(HBITMAP ptrSource, unsigned int uintWidth, unsigned int uintHeight);
HBITMAP ScaleHBitmap(HBITMAP ptrSource, unsigned int uintWidth, unsigned int uintHeight);

} // namespace KvCore
} // namespace KV
