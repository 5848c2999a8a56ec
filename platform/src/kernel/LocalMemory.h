#pragma once
// Blocks the layer hands out for the caller to release with LocalFree.

#include <cstddef>

namespace kvp {

// An uninitialised block of the given size, known to LocalFree; null when out of memory.
void* LocalBlock(size_t bytes);

}  // namespace kvp
