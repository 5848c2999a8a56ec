/*
 * Keeps the process-wide list of window classes and answers lookups by name or atom. Both kinds of
 * name are turned into one string key, which Lookup compares while the caller holds the table's
 * mutex. Registration and removal match only the exact instance, whereas FindClass also accepts a
 * class marked CS_GLOBALCLASS from another instance. Classes are shared pointers, so a found class
 * stays valid after the lock is released.
 */
#include "window/WindowClasses.h"

#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

#include "kvplatform/kernel.h"

namespace kvp {

namespace {

struct ClassTable {
  std::mutex mutex;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;  // the range Windows gives registered classes
};

ClassTable& Table() {
  // Never deleted, so the table can still be used while static objects are destroyed at exit.
  static ClassTable* table = new ClassTable;
  return *table;
}

// Names are lowered because class names ignore case. An atom passed in place of a name becomes its
// decimal number, so 0xC000 gives "#49152".
std::string Key(LPCSTR name) {
  std::string key;
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
  for (const char* p = name; *p; ++p) key += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  return key;
}

// With the table locked.
std::shared_ptr<WindowClass> Lookup(const std::string& key, HINSTANCE instance, bool globalToo) {
  std::shared_ptr<WindowClass> global;
  for (auto& cls : Table().classes) {
    bool named = cls->key == key || (key[0] == '#' && key == "#" + std::to_string(cls->atom));
    if (!named) continue;
    // An exact instance match wins at once; a global class is only remembered, in case no exact
    // one follows.
    if (cls->instance == instance) return cls;
    if (globalToo && (cls->style & CS_GLOBALCLASS)) global = cls;
  }
  return global;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance, bool countWindow) {
  if (!name) return nullptr;
  std::lock_guard<std::mutex> guard(Table().mutex);
  auto cls = Lookup(Key(name), instance, true);
  // Counted under the table's lock, so UnregisterClassA cannot remove the class between the lookup
  // and the count.
  if (cls && countWindow) cls->windows.fetch_add(1);
  return cls;
}

}  // namespace kvp

using namespace kvp;

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string key = Key(wc->lpszClassName);
  std::lock_guard<std::mutex> guard(Table().mutex);
  // The same name may exist once per instance, so global classes of others are no conflict. The
  // lock is held from this check to the insertion, which keeps two threads from both registering
  // the name.
  if (Lookup(key, wc->hInstance, false)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc->lpszClassName;
  cls->key = key;
  cls->atom = Table().nextAtom++;
  // The 16-bit counter wraps to 0 after 0xFFFF; 0 means failure to callers, so counting restarts
  // at 0xC000.
  if (Table().nextAtom == 0) Table().nextAtom = 0xC000;
  cls->style = wc->style;
  cls->proc = wc->lpfnWndProc;
  cls->instance = wc->hInstance;
  cls->icon = wc->hIcon;
  cls->cursor = wc->hCursor;
  cls->background = wc->hbrBackground;
  Table().classes.push_back(cls);
  return cls->atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  if (!className) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string key = Key(className);
  std::lock_guard<std::mutex> guard(Table().mutex);
  auto cls = Lookup(key, instance, false);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // A class with live windows is refused and stays registered.
  if (cls->windows.load() > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  auto& classes = Table().classes;
  for (auto it = classes.begin(); it != classes.end(); ++it)
    if (*it == cls) {
      classes.erase(it);
      break;
    }
  return TRUE;
}

// The class name returned is the caller's own pointer, not a copy, so it is valid only as long as
// that argument.
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wc) {
  auto cls = FindClass(className, instance, false);
  if (!cls || !wc) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *wc = WNDCLASSA{cls->style, cls->proc, 0, 0, cls->instance, cls->icon, cls->cursor, cls->background, nullptr,
                  className};
  return TRUE;
}
