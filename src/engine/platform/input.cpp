#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

Input& Input::Current() {
  static Input idle;  // no engine running: no touches at all
  return current_ ? *current_ : idle;
}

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

void Input::BeginFrame(const std::vector<InputEvent>& events) {
  // Fingers that ended last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  back_ = false;
  wheel_ = 0;
  text_.clear();
  erases_ = 0;

  for (const InputEvent& event : events) {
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
        if (Finger* finger = FindSource(event.pointer)) finger->position = pointer_;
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

  touches_.clear();
  for (auto& finger : fingers_) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    touch.deltaPosition = finger.began ? glm::vec2(0) : finger.position - finger.reported;
    if (finger.began) {
      // Even a finger lifted within this frame is reported down first.
      touch.phase = TouchPhase::Began;
      finger.began = false;
    } else if (finger.releasePending) {
      touch.phase = TouchPhase::Ended;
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
