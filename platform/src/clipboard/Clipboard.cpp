// The clipboard of the process: who has it open, who emptied it last and the
// CF_TEXT block it owns. Where the display shares a clipboard with other
// programs (the CLIPBOARD selection on X11), the text is also offered there,
// and text of other programs is read from there.
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "kvplatform/clipboard.h"
#include "kvplatform/kernel.h"
#include "kvplatform/testing_services.h"
#include "window/DisplayDriver.h"

namespace {

using kvp::SharedClipboard;

struct Store {
  std::mutex mutex;
  bool open = false;
  DWORD openThread = 0;
  HWND openWindow = nullptr;
  HWND owner = nullptr;
  HGLOBAL data = nullptr;     // our CF_TEXT block
  HGLOBAL foreign = nullptr;  // another program's text, valid until the clipboard is opened again
};

Store& TheStore() {
  static auto* store = new Store;  // the selection thread may outlive static destruction
  return *store;
}

std::atomic<int> g_failOpen{0};
std::atomic<int> g_failGetData{0};

bool Injected(std::atomic<int>& counter) { return counter.load() > 0 && counter.fetch_sub(1) > 0; }

// The display's shared clipboard; null where the clipboard stays in the process.
SharedClipboard* Selection() { return kvp::Driver().Clipboard(); }

void Free(HGLOBAL* block) {
  if (*block) GlobalFree(*block);
  *block = nullptr;
}

// The zero-terminated text of a block, never read past its end.
std::string BlockText(HGLOBAL block) {
  SIZE_T size = GlobalSize(block);
  const char* bytes = static_cast<const char*>(GlobalLock(block));
  if (!bytes) return {};
  std::string text(bytes, strnlen(bytes, size));
  GlobalUnlock(block);
  return text;
}

HGLOBAL TextBlock(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (char* bytes = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
  }
  return block;
}

// True when the calling thread has the clipboard open; else sets the error.
bool OpenHere(const Store& store) {
  if (store.open && store.openThread == GetCurrentThreadId()) return true;
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return false;
}

// Whether the process's own content is the clipboard's content.
bool OursIsCurrent(SharedClipboard* selection) { return !selection || selection->Owned(); }

}  // namespace

BOOL OpenClipboard(HWND owner) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  if (Injected(g_failOpen) || (store.open && store.openThread != GetCurrentThreadId())) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  store.open = true;
  store.openThread = GetCurrentThreadId();
  store.openWindow = owner;
  Free(&store.foreign);
  return TRUE;
}

BOOL CloseClipboard() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  if (!OpenHere(store)) return FALSE;
  store.open = false;
  store.openThread = 0;
  store.openWindow = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  if (!OpenHere(store)) return FALSE;
  Free(&store.data);
  Free(&store.foreign);
  store.owner = store.openWindow;
  if (SharedClipboard* selection = Selection()) selection->Own(std::nullopt);
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE block) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  if (!OpenHere(store)) return nullptr;
  if (format != CF_TEXT || !block) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (GlobalSize(block) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (store.data != block) Free(&store.data);
  store.data = block;
  if (SharedClipboard* selection = Selection()) selection->Own(BlockText(block));
  return block;
}

HANDLE GetClipboardData(UINT format) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  if (!OpenHere(store)) return nullptr;
  if (format != CF_TEXT || Injected(g_failGetData)) return nullptr;
  SharedClipboard* selection = Selection();
  if (OursIsCurrent(selection)) return store.data;
  if (!store.foreign) {
    std::string text;
    if (selection->Read(&text) == 1) store.foreign = TextBlock(text);
  }
  return store.foreign;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (format != CF_TEXT) return FALSE;
  SharedClipboard* selection = Selection();
  if (!OursIsCurrent(selection)) return selection->HasText();
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  return store.data != nullptr;
}

HWND GetClipboardOwner() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.mutex);
  return OursIsCurrent(Selection()) ? store.owner : nullptr;
}

namespace kvp::testing {

void FailOpenClipboard(int count) { g_failOpen = count; }

void FailGetClipboardData(int count) { g_failGetData = count; }

}  // namespace kvp::testing
