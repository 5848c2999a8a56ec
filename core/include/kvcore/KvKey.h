#pragma once

#include <string>

#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// A key as its Win32 virtual-key code (65 the A key, 13 Return, ...); the
// enumeration adds no values of its own.
enum KvKey : int {};

// The character the key types on a United States keyboard; only the shift
// bit (2) of the modifiers counts. 0 when the key types none.
KVCORE_EXPORT char KvKeyToChar(KvKey objKey, int intModifiers);
KVCORE_EXPORT wchar_t KvKeyToWChar(KvKey objKey, int intModifiers);

// One wide character per byte, each byte widened as a signed 8-bit value into
// 16 bits (bytes 128 to 255 become 65408 to 65535); no code page. Returns 0.
KVCORE_EXPORT int KvStringToWString(std::wstring& strOut, const std::string& strIn);

} // namespace KvCore
} // namespace KV
