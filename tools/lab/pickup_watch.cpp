#include "tools/lab/pickup_watch.h"

#include <bit>

#include "engine/scene/game_object.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/set_level.h"

namespace lab {

void PickupWatch::Look() {
  auto* level = dynamic_cast<SetLevel*>(LevelCommon::CurrentLevel());
  if (!level) return;
  // A new level, or the ball waiting at a start again after it ran: a new life.
  bool waiting = level->FrozenUntilInput();
  if (level != level_ || (waiting && running_)) taken_ = 0;
  level_ = level;
  running_ = !waiting;
  for (std::size_t i = 0; i < level->setLevelPickupPoints.size() && i < 32; ++i) {
    Pickup* coin = level->setLevelPickupPoints[i].instance.Get();
    if (coin && !coin->Object().ActiveSelf()) taken_ |= 1u << i;
  }
}

int PickupWatch::Count() const { return std::popcount(taken_); }

}  // namespace lab
