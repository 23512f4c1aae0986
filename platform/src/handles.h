// Typed handle tables with generations. A handle packs its kind (4 bits), the generation of
// its slot (12 bits) and the slot index (16 bits); 0 is never a valid handle. A stale handle,
// or one of another kind, looks up as null, so every call can fail the way Win32 fails.
//
// Each module keeps its table in its state (module_state.h), behind an accessor function
// (`windows()`, `bitmaps()`); other modules reach its objects through `lookup_<kind>(handle)`, a
// pointer that is null for a handle that is not live.
#pragma once

#include <platform/win32/base.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvex::platform {

enum class HandleKind : std::uint32_t {
  Window = 1,
  DeviceContext = 2,
  GlContext = 3,
  Bitmap = 4,
  Palette = 5,
  Region = 6,
  Brush = 7,
  Cursor = 8,
  GlobalMemory = 9,
};

// The kind a handle of any type claims to be; GDI objects are told apart by it.
template <class H> inline constexpr HandleKind handle_kind(H handle) {
  return static_cast<HandleKind>(static_cast<std::uint32_t>(handle) >> 28);
}

// The kind of the objects behind each handle type.
template <class H> inline constexpr HandleKind kHandleKindOf = HandleKind{};
template <> inline constexpr HandleKind kHandleKindOf<HWND> = HandleKind::Window;
template <> inline constexpr HandleKind kHandleKindOf<HDC> = HandleKind::DeviceContext;
template <> inline constexpr HandleKind kHandleKindOf<HGLRC> = HandleKind::GlContext;
template <> inline constexpr HandleKind kHandleKindOf<HBITMAP> = HandleKind::Bitmap;
template <> inline constexpr HandleKind kHandleKindOf<HPALETTE> = HandleKind::Palette;
template <> inline constexpr HandleKind kHandleKindOf<HRGN> = HandleKind::Region;
template <> inline constexpr HandleKind kHandleKindOf<HBRUSH> = HandleKind::Brush;
template <> inline constexpr HandleKind kHandleKindOf<HCURSOR> = HandleKind::Cursor;
template <> inline constexpr HandleKind kHandleKindOf<HGLOBAL> = HandleKind::GlobalMemory;

// The objects behind handles of type H.
template <class T, class H> class HandleTable {
  static constexpr HandleKind Kind = kHandleKindOf<H>;
  static_assert(Kind != HandleKind{}, "a handle type without a table kind");

public:
  // Stores the object and returns its handle, or null when the table is full.
  H add(std::unique_ptr<T> object) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      if (slots_.size() >= kMaxSlots) return nullptr;
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    ++live_;
    return encode(index, slot.generation);
  }

  // The object of a live handle of this table's kind, else null.
  T* get(H handle) const {
    const Slot* slot = find(handle);
    return slot ? slot->object.get() : nullptr;
  }

  // Takes the object out and retires the handle; null when the handle is not live.
  std::unique_ptr<T> remove(H handle) {
    Slot* slot = const_cast<Slot*>(find(handle));
    if (!slot) return nullptr;
    std::unique_ptr<T> object = std::move(slot->object);
    slot->generation = (slot->generation + 1) & kGenerationMask;
    if (slot->generation == 0) slot->generation = 1;
    free_.push_back(index_of(handle));
    --live_;
    return object;
  }

  std::size_t size() const { return live_; }

  // Calls f(handle, object) for every live object, in slot order.
  template <class F> void for_each(F&& f) const {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].object) f(encode(i, slots_[i].generation), *slots_[i].object);
  }

private:
  static constexpr std::uint32_t kIndexBits = 16;
  static constexpr std::uint32_t kMaxSlots = 1u << kIndexBits;
  static constexpr std::uint32_t kGenerationMask = 0xFFF;

  struct Slot {
    std::unique_ptr<T> object;
    std::uint32_t generation = 1;
  };

  static H encode(std::uint32_t index, std::uint32_t generation) {
    return H{(static_cast<std::uint32_t>(Kind) << 28) | (generation << kIndexBits) | index};
  }
  static std::uint32_t index_of(H handle) {
    return static_cast<std::uint32_t>(handle) & (kMaxSlots - 1);
  }
  static std::uint32_t generation_of(H handle) {
    return (static_cast<std::uint32_t>(handle) >> kIndexBits) & kGenerationMask;
  }

  const Slot* find(H handle) const {
    if (handle_kind(handle) != Kind) return nullptr;
    std::uint32_t index = index_of(handle);
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (!slot.object || slot.generation != generation_of(handle)) return nullptr;
    return &slot;
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

} // namespace orvex::platform
