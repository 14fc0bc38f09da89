#include "engine/scene/component.h"

#include <algorithm>
#include <exception>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
World& Component::GetWorld() const { return object_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  World& world = GetWorld();
  if (enabled && awake_ && object_->ActiveInHierarchy()) {
    world.GoLive(*this);
  } else if (!enabled && live_) {
    world.StopLive(*this);
  }
}

Component::RoutineId Component::StartRoutine(Routine routine) {
  if (destroyed_ || !object_->ActiveInHierarchy() || !routine.Valid()) return 0;
  RoutineId id = nextRoutineId_++;
  routines_.push_back({id, std::move(routine), false});
  // Run at once up to the first wait, as a sequence started by an event expects.
  TickOne(routines_.size() - 1, Time::Now(), Time::UnscaledNow());
  PruneRoutines();
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& running : routines_) {
    if (running.id == id) running.stopped = true;
  }
  PruneRoutines();
}

void Component::StopAllRoutines() {
  for (auto& running : routines_) running.stopped = true;
  PruneRoutines();
}

bool Component::RoutineRunning(RoutineId id) const {
  for (auto& running : routines_) {
    if (running.id == id) return !running.stopped && !running.routine.Done();
  }
  return false;
}

void Component::TickOne(std::size_t index, double gameTime, double realTime) {
  ++ticking_;
  try {
    // Index again after the tick: the routine may start others, growing the list.
    if (!routines_[index].stopped) routines_[index].routine.Tick(gameTime, realTime);
  } catch (const std::exception& error) {
    LogError("A routine of {} failed: {}", object_->Name(), error.what());
    routines_[index].stopped = true;
  }
  --ticking_;
}

void Component::TickRoutines(double gameTime, double realTime) {
  for (std::size_t i = 0; i < routines_.size() && !destroyed_; ++i) {
    TickOne(i, gameTime, realTime);
  }
  PruneRoutines();
}

void Component::PruneRoutines() {
  // A routine that stops itself (or its object) is still running: free it afterwards.
  if (ticking_ > 0) return;
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped || r.routine.Done(); });
}

}  // namespace engine
