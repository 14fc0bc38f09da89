/*
 * Hands out slots for handles, reusing freed indexes; removal raises the slot's generation, so ids
 * given out earlier no longer match.
 */
#include "engine/scene/handle.h"

namespace engine {

SlotTable::Id SlotTable::Add(void* target) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].target = target;
  return {index, slots_[index].generation};
}

void SlotTable::Remove(Id id) {
  if (!Get(id)) return;
  Slot& slot = slots_[id.index];
  slot.target = nullptr;
  // Wrapping round skips 0, which Get reads as no slot.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

}  // namespace engine
