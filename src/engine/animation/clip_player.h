// Plays one clip at a time on its object by name, from its start: the simple
// player for one-off sequences such as a logo intro or a crown reveal.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class ClipPlayer : public Component {
 public:
  void AddClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }
  // Plays the named clip from its start; false when there is no such clip.
  bool Play(const std::string& name);
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
  // Unscaled clips keep moving while the game's time scale is 0.
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  // Advances by this frame's delta; called by the animation system.
  void Advance(float gameDelta, float realDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<AnimationClip> clips_;
  const AnimationClip* playing_ = nullptr;
  float time_ = 0;
  bool unscaled_ = false;
};

}  // namespace engine
