#include "kelbase/KelMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace KEL {

namespace {

constexpr std::size_t kRawWord = sizeof(void*);

void*& RawWordBefore(void* ptrBlock)
{
    return *reinterpret_cast<void**>(static_cast<char*>(ptrBlock) - kRawWord);
}

// First address at least one raw word into the block that is a multiple of
// the alignment.
char* AlignedStart(char* ptrRaw, unsigned int uintAlignment)
{
    std::uintptr_t uptr = reinterpret_cast<std::uintptr_t>(ptrRaw) + kRawWord;
    std::uintptr_t uptrRem = uptr % uintAlignment;
    if (uptrRem != 0)
        uptr += uintAlignment - uptrRem;
    return ptrRaw + (uptr - reinterpret_cast<std::uintptr_t>(ptrRaw));
}

} // namespace

void* qMemAlloc(unsigned int uintSize)
{
    return std::malloc(uintSize);
}

void qMemFree(void* ptrBlock)
{
    std::free(ptrBlock);
}

void* qMemReAlloc(void* ptrBlock, unsigned int uintSize)
{
    return std::realloc(ptrBlock, uintSize);
}

void* qMemAllocAligned(unsigned int uintSize, unsigned int uintAlignment)
{
    return qMemReAllocAligned(nullptr, uintSize, 0, uintAlignment);
}

void qMemFreeAligned(void* ptrBlock)
{
    if (ptrBlock == nullptr)
        return;
    qMemFree(RawWordBefore(ptrBlock));
}

void* qMemReAllocAligned(void* ptrBlock, unsigned int uintNewSize, unsigned int /*uintOldSize*/,
                         unsigned int uintAlignment)
{
    char* ptrRaw = ptrBlock ? static_cast<char*>(RawWordBefore(ptrBlock)) : nullptr;
    if (uintAlignment <= 4) {
        char* ptrNewRaw = static_cast<char*>(std::realloc(ptrRaw, std::size_t(uintNewSize) + kRawWord));
        if (ptrNewRaw == nullptr)
            return nullptr;
        if (ptrNewRaw == ptrRaw)
            return ptrBlock;
        *reinterpret_cast<void**>(ptrNewRaw) = ptrNewRaw;
        return ptrNewRaw + kRawWord;
    }
    // Room for the raw word and for any start offset the alignment needs.
    std::size_t uintOldOffset = ptrBlock ? std::size_t(static_cast<char*>(ptrBlock) - ptrRaw) : 0;
    char* ptrNewRaw = static_cast<char*>(
        std::realloc(ptrRaw, std::size_t(uintNewSize) + uintAlignment + kRawWord));
    if (ptrNewRaw == nullptr)
        return nullptr;
    char* ptrNew = AlignedStart(ptrNewRaw, uintAlignment);
    std::size_t uintNewOffset = std::size_t(ptrNew - ptrNewRaw);
    // A move may change the offset the alignment needs: the contents follow.
    if (ptrBlock != nullptr && uintNewOffset != uintOldOffset)
        std::memmove(ptrNew, ptrNewRaw + uintOldOffset, uintNewSize);
    RawWordBefore(ptrNew) = ptrNewRaw;
    return ptrNew;
}

} // namespace KEL
