#pragma once

#include <algorithm>
#include <string>

namespace KV {
namespace KvCore {

// Paths are written the Windows way ("C:\data\x.txt"); the standard file
// streams of this system want "/" as separator.
inline std::string StreamPath(const std::string& strPath)
{
    std::string strOut(strPath);
    std::replace(strOut.begin(), strOut.end(), '\\', '/');
    return strOut;
}

} // namespace KvCore
} // namespace KV
