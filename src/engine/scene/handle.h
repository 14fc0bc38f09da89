// Handles to scene objects and components. The scene owns everything; others
// hold a handle, which reads as absent from the moment its target is destroyed
// (the memory itself goes at the end of the frame).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A slot table shared by all objects and components of the running engine.
class SlotTable {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot
  };

  Id Add(void* target);
  // Ends the slot: every handle to it reads as absent from now on.
  void Remove(Id id);
  void* Get(Id id) const {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

  // The table of the running engine; handles resolve through it.
  static SlotTable* Current() { return current_; }
  static void SetCurrent(SlotTable* table) { current_ = table; }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  static inline SlotTable* current_ = nullptr;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(SlotTable::Id id) : id_(id) {}
  // From a live object or component (or nullptr).
  Handle(T* target);  // NOLINT(google-explicit-constructor): handles stand in for pointers

  T* Get() const {
    SlotTable* table = SlotTable::Current();
    return table ? static_cast<T*>(table->Get(id_)) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const {
    return id_.index == other.id_.index && id_.generation == other.id_.generation;
  }
  SlotTable::Id Id() const { return id_; }

 private:
  SlotTable::Id id_;
};

template <typename T>
Handle<T>::Handle(T* target) : id_(target ? target->SlotId() : SlotTable::Id{}) {}

}  // namespace engine
