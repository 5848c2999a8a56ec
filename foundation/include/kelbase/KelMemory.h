#pragma once

namespace KEL {

// Raw heap blocks on the standard C allocator. Strings, vectors and byte
// arrays keep their storage through the first three.
void* qMemAlloc(unsigned int uintSize);
void qMemFree(void* ptrBlock);
void* qMemReAlloc(void* ptrBlock, unsigned int uintSize);

// Aligned blocks: the raw block's address sits in the pointer-sized word just
// before the returned pointer. Not interchangeable with the plain blocks.
void* qMemAllocAligned(unsigned int uintSize, unsigned int uintAlignment);
void qMemFreeAligned(void* ptrBlock);
void* qMemReAllocAligned(void* ptrBlock, unsigned int uintNewSize, unsigned int uintOldSize,
                         unsigned int uintAlignment);

} // namespace KEL
