// Registered bitmap resources and LoadImageA.

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gdi/Bitmap.h"
#include "gdi/BmpDecoder.h"
#include "gdi/Objects.h"
#include "internal.h"
#include "kvplatform/kernel.h"
#include "kvplatform/resources.h"

using namespace kvp::gdi;

namespace {

// Four bytes for each of kMaxPixels pixels plus 65536 for the headers. The cast comes first so
// that the product is formed in uintmax_t, not int.
constexpr uintmax_t kMaxFileSize = static_cast<uintmax_t>(Bitmap::kMaxPixels) * 4 + (1 << 16);

// Points at the caller's bytes without copying them, so registered data must stay in place for as
// long as it can be looked up.
struct Blob {
  const uint8_t* data;
  size_t size;
};

// Resources by module, then by name: integer ids as "#<id>", strings upper-cased.
struct Registry {
  std::mutex mutex;
  std::map<std::pair<HMODULE, std::string>, Blob> bitmaps;
};

Registry& Resources() {
  static auto* registry = new Registry;  // never destroyed: see Objects()
  return *registry;
}

std::string IdKey(unsigned id) { return "#" + std::to_string(id); }

// False for a name that cannot name a resource: "#123" names the integer
// resource 123, as in Win32, and a number beyond 16 bits names none.
bool NameKey(const char* name, std::string* key) {
  *key = name;
  // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
  // above 127 would give where char is signed.
  std::transform(key->begin(), key->end(), key->begin(), [](unsigned char c) { return std::toupper(c); });
  // A lone "#" or a mix such as "#12a" is an ordinary string name and keeps its upper-cased text
  // as the key.
  if (key->size() < 2 || (*key)[0] != '#' || !std::all_of(key->begin() + 1, key->end(), ::isdigit)) return true;
  unsigned id = 0;
  for (size_t i = 1; i < key->size(); ++i) {
    id = id * 10 + static_cast<unsigned>((*key)[i] - '0');
    // Testing after each digit stops the loop long before id could overflow. Rebuilding the key
    // from the number then drops leading zeros, so "#0012" and "#12" share one entry.
    if (id > 0xFFFF) return false;
  }
  *key = IdKey(id);
  return true;
}

// Returns 1 for a new entry, 0 when the module already has that key and -1 for a null module or
// null data. emplace leaves an existing entry alone, so the first registration wins.
int Register(const char* module, const std::string& key, const void* data, size_t size) {
  if (!module || !data) return -1;
  HMODULE handle = kvp::RegisterModule(module);
  Registry& registry = Resources();
  std::lock_guard<std::mutex> guard(registry.mutex);
  return registry.bitmaps.emplace(std::make_pair(handle, key), Blob{static_cast<const uint8_t*>(data), size}).second
             ? 1
             : 0;
}

HBITMAP Decoded(const uint8_t* data, size_t size) {
  HBITMAP bitmap = static_cast<HBITMAP>(AddBitmap(DecodeBmp(data, size)));
  if (!bitmap) SetLastError(ERROR_NOT_SUPPORTED);
  return bitmap;
}

HBITMAP LoadFile(LPCSTR name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  // No valid bitmap is larger than its largest pixel block and headers.
  if (size > kMaxFileSize) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The file may have shrunk since its size was taken, so only the bytes really read reach the
  // decoder.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return Decoded(bytes.data(), bytes.size());
}

HBITMAP LoadResource(HINSTANCE module, LPCSTR name) {
  if (!module) module = kvp::RegisterModule("");
  std::string key;
  if (IS_INTRESOURCE(name)) {
    // The pointer's value is the id itself, not an address: the value 7 looks up "#7", the same
    // key that the string "#7" gives.
    key = IdKey(static_cast<unsigned>(reinterpret_cast<uintptr_t>(name)));
  } else if (!NameKey(name, &key)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // The blob is copied out under the lock and decoded after its release, so a long decode holds up
  // no other caller.
  Blob blob{nullptr, 0};
  {
    Registry& registry = Resources();
    std::lock_guard<std::mutex> guard(registry.mutex);
    auto it = registry.bitmaps.find({module, key});
    if (it != registry.bitmaps.end()) blob = it->second;
  }
  if (!blob.data) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return Decoded(blob.data, blob.size);
}

}  // namespace

namespace kvp {

int RegisterBitmapResource(const char* module, WORD id, const void* data, size_t size) {
  return Register(module, IdKey(id), data, size);
}

int RegisterBitmapResource(const char* module, const char* name, const void* data, size_t size) {
  std::string key;
  if (!name || !NameKey(name, &key)) return -1;
  return Register(module, key, data, size);
}

}  // namespace kvp

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags) {
  if (!name || type != IMAGE_BITMAP || width != 0 || height != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (flags & LR_LOADFROMFILE) {
    // An integer id is not a readable address, so it is refused before LoadFile would build a path
    // from it.
    if (IS_INTRESOURCE(name)) {
      SetLastError(ERROR_INVALID_NAME);
      return nullptr;
    }
    return LoadFile(name);
  }
  return LoadResource(module, name);
}
