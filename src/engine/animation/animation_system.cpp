/*
 * Keeps handles to the clip players and animators and advances the players first, then the
 * animators. Both get the scaled and the real delta and choose between them. Joining and leaving
 * look up the running engine's system and do nothing when there is none.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace engine {

AnimationSystem* AnimationSystem::Find() {
  return Engine::Running() ? Engine::Current().FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Join(ClipPlayer& player) {
  if (auto* system = Find()) system->players_.emplace_back(&player);
}
void AnimationSystem::Leave(ClipPlayer& player) {
  if (auto* system = Find()) std::erase(system->players_, Handle<ClipPlayer>(&player));
}
void AnimationSystem::Join(Animator& animator) {
  if (auto* system = Find()) system->animators_.emplace_back(&animator);
}
void AnimationSystem::Leave(Animator& animator) {
  if (auto* system = Find()) std::erase(system->animators_, Handle<Animator>(&animator));
}

void AnimationSystem::Animate(float gameDelta) {
  float realDelta = Time::UnscaledDelta();
  // Index loops: an event may start or stop other players.
  for (std::size_t i = 0; i < players_.size(); ++i) {
    // A player that joins during the loop lands at the end of the list and still advances this
    // frame.
    if (ClipPlayer* player = players_[i].Get()) player->Advance(gameDelta, realDelta);
  }
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (Animator* animator = animators_[i].Get()) animator->Advance(gameDelta, realDelta);
  }
  // Handles whose object is gone are dropped after the loops, since erasing shifts the indexes.
  std::erase_if(players_, [](const Handle<ClipPlayer>& h) { return !h; });
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace engine
