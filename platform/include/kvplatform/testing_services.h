#pragma once
// Test hooks of the kernel, clipboard and dialog services: scripted dialog answers,
// injected failures and a frozen tick count.

#include <cstddef>

#include "kvplatform/types.h"

namespace kvp::testing {

// ---- kernel ----

// GetTickCount returns value until ThawTickCount.
void FreezeTickCount(DWORD value);
void ThawTickCount();
// The next count calls of CreateThread fail (NULL, thread id 0).
void FailCreateThread(int count);
// Thread handles not yet closed.
size_t ThreadHandleCount();
// The next count calls of GlobalAlloc fail (NULL, ERROR_NOT_ENOUGH_MEMORY).
void FailGlobalAlloc(int count);
// Global memory blocks not yet freed.
size_t GlobalBlockCount();

// ---- clipboard ----

// The next count calls of OpenClipboard fail (ERROR_ACCESS_DENIED).
void FailOpenClipboard(int count);
// The next count calls of GetClipboardData find no data (NULL), whatever
// IsClipboardFormatAvailable says.
void FailGetClipboardData(int count);

}  // namespace kvp::testing
