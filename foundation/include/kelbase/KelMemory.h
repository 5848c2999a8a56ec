#pragma once

#include "kelbase/kelbase_export.h"

namespace KEL {

// Raw heap blocks on the standard C allocator. Strings, vectors and byte
// arrays keep their storage through the first three.
KELBASE_EXPORT void* qMemAlloc(unsigned int uintSize);
KELBASE_EXPORT void qMemFree(void* ptrBlock);
KELBASE_EXPORT void* qMemReAlloc(void* ptrBlock, unsigned int uintSize);

// Aligned blocks: the raw block's address sits in the pointer-sized word just
// before the returned pointer. Not interchangeable with the plain blocks.
KELBASE_EXPORT void* qMemAllocAligned(unsigned int uintSize, unsigned int uintAlignment);
KELBASE_EXPORT void qMemFreeAligned(void* ptrBlock);
KELBASE_EXPORT void* qMemReAllocAligned(void* ptrBlock, unsigned int uintNewSize, unsigned int uintOldSize,
                         unsigned int uintAlignment);

} // namespace KEL
