// A clip: keyframed curves over the properties of an object tree, and named events
// at moments along it. Clips are data; a ClipPlayer or an Animator plays them.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"

namespace engine {

class GameObject;

enum class AnimatedProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Alpha };

// Components that own something with an opacity (sprites, canvas groups) take
// the clip's "Alpha" through this.
class AlphaAnimatable {
 public:
  virtual ~AlphaAnimatable() = default;
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

// Components that want a clip's events implement this; the event's name says which
// of their operations to run.
class AnimationEventListener {
 public:
  virtual ~AnimationEventListener() = default;
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

struct AnimationTrack {
  std::string path;  // below the animated object ("Body/Eyes"); empty for itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  // Puts the tree under `root` in its pose at `time`.
  void Sample(GameObject& root, float time) const;
  // Sends the events in (from, to] to the listeners on `root`.
  void FireEvents(GameObject& root, float from, float to) const;
};

}  // namespace engine
