/*
 * BeginFrame drives everything: it drops fingers already reported as ended, replays the steps held
 * from the last frame ahead of the new events, and either applies each step or holds it again. The
 * finger list that results is then turned into the frame's touches. Finger flags carry the state
 * between these stages, so their order matters.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

Input& Input::Current() {
  static Input idle;  // no engine running: no touches at all
  return current_ ? *current_ : idle;
}

// Fills the first gap: with ids 0 and 2 in use it gives 1. A lifted finger keeps its id until the
// next BeginFrame removes it.
int Input::LowestFreeId() const {
  for (int id = 0;; ++id) {
    bool used =
        std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (!used) return id;
  }
}

Input::Finger* Input::FindSource(int source) {
  for (auto& finger : fingers_) {
    if (finger.source == source && !finger.releasePending) return &finger;
  }
  return nullptr;
}

bool Input::WaitsForNextFrame(const InputEvent& event) {
  bool pointer = event.type == InputEvent::Type::PointerDown ||
                 event.type == InputEvent::Type::PointerMove ||
                 event.type == InputEvent::Type::PointerUp;
  if (!pointer) return false;
  // Behind a step that waits, the finger's later steps wait too, in their order.
  bool behind = std::any_of(waiting_.begin(), waiting_.end(),
                            [&event](const InputEvent& w) { return w.pointer == event.pointer; });
  if (behind) return true;
  if (event.type == InputEvent::Type::PointerDown) {
    // Pressed again as it is lifted: the new press is the next frame's, and takes the
    // id that the lifted finger frees.
    return std::any_of(fingers_.begin(), fingers_.end(), [&event](const Finger& f) {
      return f.source == event.pointer && f.releasePending;
    });
  }
  const Finger* finger = FindSource(event.pointer);
  // A move with no finger down is not held, so that it can still update the hover position.
  if (!finger) return false;
  // A press, a move to a new place and a release arriving together take three frames: Began,
  // Moved, Ended. Moves after a move are not held; they merge into one.
  return finger->began || (event.type == InputEvent::Type::PointerUp && finger->movedThisFrame);
}

void Input::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown: {
      if (FindSource(event.pointer)) break;
      Finger finger{event.pointer, LowestFreeId(), event.position, event.position};
      fingers_.push_back(finger);
      pointer_ = finger.position;
      break;
    }
    case InputEvent::Type::PointerMove:
      pointer_ = event.position;
      if (Finger* finger = FindSource(event.pointer)) {
        finger->movedThisFrame = finger->movedThisFrame || finger->position != pointer_;
        finger->position = pointer_;
      }
      break;
    case InputEvent::Type::PointerUp:
      if (Finger* finger = FindSource(event.pointer)) {
        finger->position = event.position;
        finger->releasePending = true;
        pointer_ = finger->position;
      }
      break;
    case InputEvent::Type::Wheel:
      wheel_ += event.wheel;
      break;
    case InputEvent::Type::Back:
      back_ = true;
      break;
    case InputEvent::Type::Text:
      text_ += event.text;
      break;
    case InputEvent::Type::Erase:
      ++erases_;
      break;
    default:
      break;
  }
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
  // Fingers that ended last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  for (auto& finger : fingers_) finger.movedThisFrame = false;
  back_ = false;
  wheel_ = 0;
  text_.clear();
  erases_ = 0;

  std::vector<InputEvent> steps = std::move(waiting_);
  // Must be empty before the loop, or the held steps would count as being behind themselves and
  // wait forever.
  waiting_.clear();
  steps.insert(steps.end(), events.begin(), events.end());
  for (const InputEvent& event : steps) {
    if (WaitsForNextFrame(event)) {
      waiting_.push_back(event);
    } else {
      Apply(event);
    }
  }

  touches_.clear();
  for (auto& finger : fingers_) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    // Measured from the last reported place, so merged moves add up: reported at 10, then moved to
    // 14 and 20, gives 10.
    touch.deltaPosition = finger.began ? glm::vec2(0) : finger.position - finger.reported;
    if (finger.began) {
      touch.phase = TouchPhase::Began;
      finger.began = false;
    } else if (finger.releasePending) {
      touch.phase = TouchPhase::Ended;
      // The finger stays listed for this frame's touch; the next BeginFrame erases it.
      finger.endReported = true;
    } else {
      touch.phase =
          touch.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    finger.reported = finger.position;
    touches_.push_back(touch);
  }
}

}  // namespace engine
