#pragma once

#include <algorithm>
#include <string>

#include "kvplatform/kernel.h"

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

// A Linux stream opens a directory for reading (and finds it "ends" at the
// largest offset); Windows refuses it. File operations ask first.
inline bool IsDirectoryPath(const std::string& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace KvCore
} // namespace KV
