/*
 * Swaps path separators only, leaving drive letters and letter case as given.
 */
#include "kernel/Paths.h"

#include <algorithm>

namespace kvp {

std::string LinuxPath(const char* path) {
  std::string out = path ? path : "";
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

}  // namespace kvp
