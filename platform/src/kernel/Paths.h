#pragma once
// Windows-style paths as the framework writes them, read on Linux.

#include <string>

namespace kvp {

// The path with every "\" turned into "/" (null gives "").
std::string LinuxPath(const char* path);

}  // namespace kvp
