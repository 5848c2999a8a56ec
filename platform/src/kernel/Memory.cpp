// Global memory blocks behind handles, and the local blocks of FormatMessageA.
#include <atomic>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

#include "HandleTable.h"
#include "kernel/LocalMemory.h"
#include "kvplatform/kernel.h"
#include "kvplatform/testing_services.h"

namespace {

// The mutex guards the lock count. The bytes are never resized after GlobalAlloc, so repeated
// locks return the same pointer.
struct GlobalBlock {
  std::mutex mutex;
  std::vector<unsigned char> bytes;
  SIZE_T size = 0;
  unsigned locks = 0;
};

kvp::HandleTable<GlobalBlock>& Blocks() {
  static auto* table = new kvp::HandleTable<GlobalBlock>(kvp::kKindGlobal);  // in use until the last thread ends
  return *table;
}

// How many of the coming GlobalAlloc calls must still fail, set by FailGlobalAlloc.
std::atomic<int> g_failGlobalAlloc{0};

std::shared_ptr<GlobalBlock> Find(HGLOBAL block) {
  auto found = Blocks().Find(reinterpret_cast<uintptr_t>(block));
  if (!found) SetLastError(ERROR_INVALID_HANDLE);
  return found;
}

std::mutex g_localMutex;
std::unordered_set<void*>& LocalBlocks() {
  static auto* blocks = new std::unordered_set<void*>;
  return *blocks;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  // The load keeps ordinary calls from lowering the counter; the result of fetch_sub decides when
  // threads race for the last failure.
  if (g_failGlobalAlloc.load() > 0 && g_failGlobalAlloc.fetch_sub(1) > 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto block = std::make_shared<GlobalBlock>();
  try {
    // At least one byte, so that GlobalLock returns a non-null pointer for an empty block too;
    // GlobalSize still reports the requested 0.
    block->bytes.assign(bytes > 0 ? bytes : 1, 0);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  } catch (const std::length_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  block->size = bytes;
  return reinterpret_cast<HGLOBAL>(Blocks().Insert(block));
}

LPVOID GlobalLock(HGLOBAL handle) {
  auto block = Find(handle);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> guard(block->mutex);
  ++block->locks;
  return block->bytes.data();
}

// FALSE has two meanings, told apart by the last error. After two locks, the first unlock returns
// TRUE, the second FALSE with NO_ERROR, and a third FALSE with ERROR_NOT_LOCKED.
BOOL GlobalUnlock(HGLOBAL handle) {
  auto block = Find(handle);
  if (!block) return FALSE;
  std::lock_guard<std::mutex> guard(block->mutex);
  if (block->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  if (--block->locks > 0) return TRUE;
  SetLastError(NO_ERROR);
  return FALSE;
}

SIZE_T GlobalSize(HGLOBAL handle) {
  auto block = Find(handle);
  return block ? block->size : 0;
}

// Null means success; on failure the handle comes back.
HGLOBAL GlobalFree(HGLOBAL handle) {
  if (!Blocks().Remove(reinterpret_cast<uintptr_t>(handle))) {
    SetLastError(ERROR_INVALID_HANDLE);
    return handle;
  }
  return nullptr;
}

HLOCAL LocalFree(HLOCAL block) {
  if (!block) return nullptr;
  {
    std::lock_guard<std::mutex> guard(g_localMutex);
    // The block leaves the set before it is deleted. The other way round, a new LocalBlock could
    // receive the same address and have its registration erased here.
    if (LocalBlocks().erase(block) == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return block;
    }
  }
  ::operator delete(block);
  return nullptr;
}

namespace kvp {

void* LocalBlock(size_t bytes) {
  void* block = ::operator new(bytes, std::nothrow);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> guard(g_localMutex);
  LocalBlocks().insert(block);
  return block;
}

}  // namespace kvp

namespace kvp::testing {

void FailGlobalAlloc(int count) { g_failGlobalAlloc = count; }

size_t GlobalBlockCount() { return Blocks().Count(); }

}  // namespace kvp::testing
