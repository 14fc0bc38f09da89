/*
 * Moves the current state's time on each frame, then either takes the first transition that holds
 * or poses the object and fires the events passed. Play is the way into a state for the game, the
 * default state and transitions alike. The current state is a pointer into the list of states, so
 * add them all before playing one: growing the list may move them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
  // FNV-1a: stable across runs and builds.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int>(hash);
}

bool Animator::GetBool(int id) const {
  auto it = bools_.find(id);
  return it != bools_.end() && it->second;
}

const AnimationClip* Animator::FindState(const std::string& name) const {
  for (const AnimationClip& clip : states_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

bool Animator::Play(const std::string& state) {
  const AnimationClip* clip = FindState(state);
  if (!clip) {
    LogWarning("{} has no animator state {}", Object().Name(), state);
    return false;
  }
  current_ = clip;
  time_ = 0;
  clip->Sample(Object(), 0);
  return true;
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return current_ ? current_->name : kNone;
}

void Animator::Start() {
  // A state played before Start keeps running.
  if (!current_ && !defaultState_.empty()) Play(defaultState_);
}

void Animator::OnEnable() { AnimationSystem::Join(*this); }
void Animator::OnDisable() { AnimationSystem::Leave(*this); }

bool Animator::Holds(const Transition& transition, bool clipEnded) const {
  if (!transition.from.empty() && transition.from != CurrentState()) return false;
  if (!transition.from.empty() && transition.to == CurrentState() && transition.conditions.empty())
    return false;
  // Without conditions a transition waits for the clip's end, which a looping clip never reaches.
  if (transition.conditions.empty()) return clipEnded;
  for (const Condition& condition : transition.conditions) {
    if (condition.isTrigger) {
      if (!TriggerSet(condition.parameter)) return false;
    } else if (GetBool(condition.parameter) != condition.value) {
      return false;
    }
  }
  // A bool that already holds in its target state doesn't restart it.
  return !(transition.from.empty() && transition.to == CurrentState() &&
           !std::any_of(transition.conditions.begin(), transition.conditions.end(),
                        [](const Condition& c) { return c.isTrigger; }));
}

void Animator::Advance(float gameDelta, float realDelta) {
  float from = time_;
  time_ += unscaled_ ? realDelta : gameDelta;
  bool ended = current_ && !current_->loop && time_ >= current_->length;
  // The order of adding is the priority: the first transition that holds is taken, one a frame,
  // and the new state starts moving on the next frame.
  for (const Transition& transition : transitions_) {
    if (!Holds(transition, ended)) continue;
    for (const Condition& condition : transition.conditions) {
      if (condition.isTrigger) std::erase(triggers_, condition.parameter);
    }
    Play(transition.to);
    return;
  }
  if (!current_) return;
  float length = current_->length;
  float sampled = current_->loop && length > 0 ? std::fmod(time_, length) : std::min(time_, length);
  current_->Sample(Object(), sampled);
  const AnimationClip* clip = current_;
  Handle<Animator> self(this);
  // For a looping clip of length 2, going from 3.9 to 4.1 gives 1.9 and 0.1: events after 1.9 up
  // to 2 fire, then those from 0 to 0.1.
  float previous = clip->loop && length > 0 ? std::fmod(from, length) : from;
  if (sampled < previous) {  // wrapped round: the end of the last pass, then the start
    clip->FireEvents(Object(), previous, length);
    // A handler may have destroyed this animator or played another state, and then the rest of
    // this clip's events no longer apply.
    if (!self || current_ != clip) return;
    // Just below zero, since the span leaves out its start and an event at 0 has to fire.
    previous = -1e-6f;
  }
  clip->FireEvents(Object(), previous, sampled);
}

}  // namespace engine
