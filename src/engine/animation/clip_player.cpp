/*
 * Moves the playing clip's time on, poses the object, fires the events passed and lets go of a
 * clip that has ended. The playing clip is a pointer into the clip list, so clips must be added
 * before one is played.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {

bool ClipPlayer::Play(const std::string& name) {
  for (const AnimationClip& clip : clips_) {
    if (clip.name != name) continue;
    playing_ = &clip;
    time_ = 0;
    clip.Sample(Object(), 0);
    return true;
  }
  LogWarning("{} has no clip named {}", Object().Name(), name);
  return false;
}

void ClipPlayer::OnEnable() { AnimationSystem::Join(*this); }
void ClipPlayer::OnDisable() { AnimationSystem::Leave(*this); }

void ClipPlayer::Advance(float gameDelta, float realDelta) {
  if (!playing_) return;
  const AnimationClip& clip = *playing_;
  float from = time_;
  time_ += unscaled_ ? realDelta : gameDelta;
  Handle<ClipPlayer> self(this);
  if (clip.loop && clip.length > 0) {
    // Fire the events up to the end, then from the start again.
    while (time_ >= clip.length) {
      // With length 2, going from 1.9 to 2.2 fires the events up to 2 here; then the time becomes
      // 0.2 and those from 0 to 0.2 follow below.
      clip.FireEvents(Object(), from, clip.length);
      if (!self || playing_ != &clip) return;
      time_ -= clip.length;
      from = -1e-6f;
    }
  }
  clip.Sample(Object(), time_);
  clip.FireEvents(Object(), from, time_);
  if (!self || playing_ != &clip) return;
  // Let go after the last events, so their handlers still see the clip as playing.
  if (!clip.loop && time_ >= clip.length) playing_ = nullptr;
}

}  // namespace engine
