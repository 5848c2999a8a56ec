#pragma once
// Generation-tagged handle table: every object the layer hands out as a handle
// lives here. A handle value packs a kind tag, the slot's generation and the slot
// index, so a stale handle (its object gone, the slot reused) or a handle of
// another kind finds nothing instead of a newer object.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kvp {

template <class T>
class HandleTable {
 public:
  explicit HandleTable(uint8_t kind) : m_kind(kind) {}

  // Stores the object and returns its handle value (never 0).
  uintptr_t Insert(std::shared_ptr<T> object) {
    std::lock_guard<std::mutex> guard(m_mutex);
    uint32_t index;
    if (!m_free.empty()) {
      index = m_free.back();
      m_free.pop_back();
    } else {
      index = static_cast<uint32_t>(m_slots.size());
      m_slots.push_back({});
    }
    Slot& slot = m_slots[index];
    slot.object = std::move(object);
    ++m_count;
    return Pack(index, slot.generation);
  }

  // The object behind a handle, or null when the handle is stale or foreign.
  std::shared_ptr<T> Find(uintptr_t handle) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    const Slot* slot = Locate(handle);
    return slot ? slot->object : nullptr;
  }

  // Removes the object; returns it (null when the handle was not live).
  std::shared_ptr<T> Remove(uintptr_t handle) {
    std::lock_guard<std::mutex> guard(m_mutex);
    Slot* slot = const_cast<Slot*>(Locate(handle));
    if (!slot) return nullptr;
    std::shared_ptr<T> object = std::move(slot->object);
    slot->object.reset();
    slot->generation = (slot->generation + 1) & kGenerationMask;
    if (slot->generation == 0) slot->generation = 1;
    m_free.push_back(Index(handle));
    --m_count;
    return object;
  }

  // Snapshot of every live object with its handle.
  std::vector<std::pair<uintptr_t, std::shared_ptr<T>>> Snapshot() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::pair<uintptr_t, std::shared_ptr<T>>> out;
    for (uint32_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i].object) out.emplace_back(Pack(i, m_slots[i].generation), m_slots[i].object);
    return out;
  }

  size_t Count() const {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_count;
  }

  uint8_t Kind() const { return m_kind; }
  // The kind tag of any handle value (0 for null or foreign values).
  static uint8_t KindOf(uintptr_t handle) { return static_cast<uint8_t>(static_cast<uint64_t>(handle) >> 56); }

 private:
  static constexpr uint32_t kGenerationMask = 0xFFFFFF;
  struct Slot {
    std::shared_ptr<T> object;
    uint32_t generation = 1;
  };

  uintptr_t Pack(uint32_t index, uint32_t generation) const {
    return static_cast<uintptr_t>((static_cast<uint64_t>(m_kind) << 56) |
                                  (static_cast<uint64_t>(generation & kGenerationMask) << 32) |
                                  (static_cast<uint64_t>(index) + 1));
  }
  static uint32_t Index(uintptr_t handle) { return static_cast<uint32_t>((static_cast<uint64_t>(handle) & 0xFFFFFFFFu) - 1); }

  const Slot* Locate(uintptr_t handle) const {
    uint64_t value = static_cast<uint64_t>(handle);
    if (KindOf(handle) != m_kind || (value & 0xFFFFFFFFu) == 0) return nullptr;
    uint32_t index = Index(handle);
    if (index >= m_slots.size()) return nullptr;
    const Slot& slot = m_slots[index];
    if (!slot.object || slot.generation != ((value >> 32) & kGenerationMask)) return nullptr;
    return &slot;
  }

  const uint8_t m_kind;
  mutable std::mutex m_mutex;
  std::vector<Slot> m_slots;
  std::vector<uint32_t> m_free;
  size_t m_count = 0;
};

// Kind tags of the layer's handle tables (one per table, distinct).
enum HandleKind : uint8_t {
  kKindThread = 0x11,
  kKindFind = 0x12,
  kKindGlobal = 0x13,
  kKindModule = 0x14,
  kKindWindow = 0x21,
  kKindIcon = 0x22,
  kKindDC = 0x31,
  kKindGdiObject = 0x32,
  kKindGLContext = 0x41,
};

}  // namespace kvp
