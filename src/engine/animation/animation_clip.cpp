/*
 * Poses an object tree from a clip's curves and tells the root's components which events were
 * passed. Sampling writes one property per track and keeps the other parts of the position or
 * scale it touches. Posing and event delivery are separate calls, so the caller picks the order
 * and the span of time.
 */
#include "engine/animation/animation_clip.h"

#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

void Apply(GameObject& target, AnimatedProperty property, float value) {
  Transform& transform = target.GetTransform();
  glm::vec3 position = transform.LocalPosition();
  glm::vec2 scale = transform.LocalScale();
  switch (property) {
    case AnimatedProperty::PositionX:
      transform.SetLocalPosition(glm::vec3(value, position.y, position.z));
      break;
    case AnimatedProperty::PositionY:
      transform.SetLocalPosition(glm::vec3(position.x, value, position.z));
      break;
    case AnimatedProperty::Rotation:
      transform.SetLocalRotation(value);
      break;
    case AnimatedProperty::ScaleX:
      transform.SetLocalScale({value, scale.y});
      break;
    case AnimatedProperty::ScaleY:
      transform.SetLocalScale({scale.x, value});
      break;
    case AnimatedProperty::Alpha:
      // Opacity is not part of the transform, so it goes to whichever of the target's components
      // accept it; with none, the track does nothing.
      for (auto& component : target.Components()) {
        if (auto* animatable = dynamic_cast<AlphaAnimatable*>(component.get())) {
          animatable->SetAnimatedAlpha(value);
        }
      }
      break;
  }
}

}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
  for (const AnimationTrack& track : tracks) {
    GameObject* target = track.path.empty() ? &root : root.Find(track.path);
    if (target) Apply(*target, track.property, track.curve.Evaluate(time));
  }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
  for (const AnimationEvent& event : events) {
    // Open at the start and closed at the end: an event at 0.5 fires for 0.4 to 0.5 and not again
    // for 0.5 to 0.6.
    if (event.time <= from || event.time > to) continue;
    Handle<GameObject> alive = root.GetHandle();
    // Gathered before the first call, so a handler that adds components can't upset the walk over
    // them.
    std::vector<AnimationEventListener*> listeners;
    for (auto& component : root.Components()) {
      if (auto* listener = dynamic_cast<AnimationEventListener*>(component.get())) {
        listeners.push_back(listener);
      }
    }
    for (auto* listener : listeners) {
      if (!alive) return;  // an event may end the very object it plays on
      listener->OnAnimationEvent(event.name);
    }
  }
}

}  // namespace engine
