#pragma once
// Test hooks of the kernel, clipboard and dialog services: scripted dialog answers,
// injected failures and a frozen tick count.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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

// ---- file dialogs and message boxes ----

// What GetOpenFileNameA / GetSaveFileNameA were asked.
struct FileDialogRecord {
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

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  unsigned type;
};

// The next file dialog chooses path (or is cancelled), on either display.
void QueueFileDialogAnswer(const std::string& path);
void QueueFileDialogCancel();
// Every file dialog since the last call, oldest first.
std::vector<FileDialogRecord> TakeFileDialogRecords();
// The next message box returns answer (IDOK, IDYES ...) without showing.
void QueueMessageBoxAnswer(int answer);
std::vector<MessageBoxRecord> TakeMessageBoxes();
// Drops queued answers and records.
void ClearDialogScript();

}  // namespace kvp::testing
