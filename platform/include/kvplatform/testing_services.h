#pragma once
// Test hooks of the kernel, clipboard and dialog services: scripted dialog answers,
// injected failures and a frozen tick count.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

namespace kvp::testing {

// ---- kernel ----

// GetTickCount returns value until ThawTickCount.
KVPLATFORM_EXPORT void FreezeTickCount(DWORD value);
KVPLATFORM_EXPORT void ThawTickCount();
// The next count calls of CreateThread fail (NULL, thread id 0).
KVPLATFORM_EXPORT void FailCreateThread(int count);
// Thread handles not yet closed.
KVPLATFORM_EXPORT size_t ThreadHandleCount();
// The next count calls of GlobalAlloc fail (NULL, ERROR_NOT_ENOUGH_MEMORY).
KVPLATFORM_EXPORT void FailGlobalAlloc(int count);
// Global memory blocks not yet freed.
KVPLATFORM_EXPORT size_t GlobalBlockCount();

// ---- clipboard ----

// The next count calls of OpenClipboard fail (ERROR_ACCESS_DENIED).
KVPLATFORM_EXPORT void FailOpenClipboard(int count);
// The next count calls of GetClipboardData find no data (NULL), whatever
// IsClipboardFormatAvailable says.
KVPLATFORM_EXPORT void FailGetClipboardData(int count);

// ---- file dialogs and message boxes ----

// What GetOpenFileNameA / GetSaveFileNameA were asked.
struct KVPLATFORM_EXPORT FileDialogRecord {
  bool save;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // (name, patterns)
  std::string filterBlock;  // the lpstrFilter bytes up to and including the closing NULs
  DWORD filterIndex;
  DWORD flags;
  DWORD structSize;
  DWORD maxFile;
  std::string initialDir;
};

struct KVPLATFORM_EXPORT MessageBoxRecord {
  std::string text;
  std::string caption;
  unsigned type;
};

// The next file dialog chooses path (or is cancelled), on either display.
KVPLATFORM_EXPORT void QueueFileDialogAnswer(const std::string& path);
KVPLATFORM_EXPORT void QueueFileDialogCancel();
// Every file dialog since the last call, oldest first.
KVPLATFORM_EXPORT std::vector<FileDialogRecord> TakeFileDialogRecords();
// The next message box returns answer (IDOK, IDYES ...) without showing.
KVPLATFORM_EXPORT void QueueMessageBoxAnswer(int answer);
KVPLATFORM_EXPORT std::vector<MessageBoxRecord> TakeMessageBoxes();
// Drops queued answers and records.
KVPLATFORM_EXPORT void ClearDialogScript();

}  // namespace kvp::testing
