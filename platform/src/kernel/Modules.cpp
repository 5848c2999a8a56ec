// Module handles: the program and the framework's libraries, found by their
// Windows names ("kvgui.dll") or registered by a library for its resources.
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "HandleTable.h"
#include "internal.h"
#include "kvplatform/kernel.h"

namespace {

struct Module {
  std::string name;  // as first registered
  // The form from ModuleKey by which modules are compared; empty for the program itself.
  std::string key;
};

// Never destroyed, so module lookups still work while static objects are being torn down.
kvp::HandleTable<Module>& Modules() {
  static auto* table = new kvp::HandleTable<Module>(kvp::kKindModule);
  return *table;
}

// Held across lookup and insertion, so that two threads registering the same name get one handle.
std::mutex g_registerMutex;

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "C:\x\KvGui.DLL", "libkvgui.so" and "kvgui" all give "kvgui".
std::string ModuleKey(const std::string& name) {
  std::string key = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t so = key.find(".so");
  // Cuts a version suffix along with the extension: "libkvgui.so.1" becomes "libkvgui". The check
  // after ".so" leaves "my.sound.dll" alone here, which ends as "my.sound".
  if (so != std::string::npos && so > 0 && (so + 3 == key.size() || key[so + 3] == '.')) key.erase(so);
  for (const char* tail : {".dll", ".exe"})
    if (EndsWith(key, tail)) key.erase(key.size() - std::strlen(tail));
  if (key.size() > 3 && key.compare(0, 3, "lib") == 0) key.erase(0, 3);
  return key;
}

// Returns an empty string on failure. readlink writes no terminating null, so the string is built
// from the returned length.
std::string ProgramPath() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The path of a shared library of the process whose name gives the key ("" when none).
std::string LoadedLibraryPath(const std::string& key) {
  struct Query {
    const std::string* key;
    std::string path;
  } query{&key, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* q = static_cast<Query*>(data);
        // The main program is listed with an empty name and is skipped. Returning 0 continues the
        // walk; 1 ends it at the first match.
        if (!info->dlpi_name || !*info->dlpi_name || ModuleKey(info->dlpi_name) != *q->key) return 0;
        q->path = info->dlpi_name;
        return 1;
      },
      &query);
  return query.path;
}

std::shared_ptr<Module> FindModule(HMODULE module) { return Modules().Find(reinterpret_cast<uintptr_t>(module)); }

// Callers hold g_registerMutex.
HMODULE FindByKey(const std::string& key) {
  for (const auto& [handle, module] : Modules().Snapshot())
    if (module->key == key) return reinterpret_cast<HMODULE>(handle);
  return nullptr;
}

}  // namespace

namespace kvp {

HMODULE RegisterModule(const std::string& name) {
  std::string key = name.empty() ? std::string() : ModuleKey(name);
  // The program's own file name leads to the same entry as "", so both give one handle.
  if (!key.empty() && key == ModuleKey(ProgramPath())) key.clear();
  std::lock_guard<std::mutex> guard(g_registerMutex);
  if (HMODULE found = FindByKey(key)) return found;
  auto module = std::make_shared<Module>();
  module->name = key.empty() ? std::string() : name;
  module->key = key;
  return reinterpret_cast<HMODULE>(Modules().Insert(module));
}

std::string ModuleName(HMODULE module) {
  auto found = FindModule(module);
  return found ? found->name : std::string();
}

}  // namespace kvp

// Null means the program. A library already loaded in the process is registered when first asked
// for; nothing is loaded here.
HMODULE GetModuleHandleA(LPCSTR moduleName) {
  if (!moduleName) return kvp::RegisterModule("");
  std::string key = ModuleKey(moduleName);
  HMODULE found;
  {
    // Released before RegisterModule, which takes the same non-recursive mutex. RegisterModule
    // repeats the lookup, so a registration made in between is found.
    std::lock_guard<std::mutex> guard(g_registerMutex);
    found = FindByKey(key);
  }
  if (found) return found;
  if (key == ModuleKey(ProgramPath()) || !LoadedLibraryPath(key).empty()) return kvp::RegisterModule(moduleName);
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  std::string path;
  if (!module) {
    path = ProgramPath();
  } else if (auto found = FindModule(module)) {
    // A module registered by name without a matching loaded library has no path and ends in
    // ERROR_MOD_NOT_FOUND.
    path = found->key.empty() ? ProgramPath() : LoadedLibraryPath(found->key);
  }
  if (path.empty()) {
    SetLastError(module ? ERROR_MOD_NOT_FOUND : ERROR_GEN_FAILURE);
    return 0;
  }
  if (!buffer || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() < size) {
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  // A path that does not fit is cut and still terminated: 20 characters into a size of 8 give 7
  // characters and a null, and the result is 8.
  std::memcpy(buffer, path.data(), size - 1);
  buffer[size - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
