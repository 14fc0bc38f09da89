// Touches, the back key and the wheel, as the game reads them each frame. Fingers
// are numbered from the lowest free id; a press and release inside one frame is
// reported as down in that frame and up in the next, so no tap is lost.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0};       // pixels from the top left, as cameras take them
  glm::vec2 deltaPosition{0};  // since the last frame
};

class Input {
 public:
  // Turns this frame's platform events into touch states.
  void BeginFrame(const std::vector<InputEvent>& events);

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& Touches() const { return touches_; }
  bool BackPressed() const { return back_; }
  float WheelDelta() const { return wheel_; }
  const std::string& TextTyped() const { return text_; }
  // How many characters the player took back this frame.
  int ErasesTyped() const { return erases_; }
  // The last known pointer position, for hover; pixels from the top left.
  glm::vec2 PointerPosition() const { return pointer_; }

  static Input& Current();
  static void Install(Input* input) { current_ = input; }

 private:
  struct Finger {
    int source = 0;
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 reported{0};
    bool releasePending = false;  // pressed and released in one frame
    bool began = true;
    bool endReported = false;
  };
  int LowestFreeId() const;
  Finger* FindSource(int source);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool back_ = false;
  float wheel_ = 0;
  std::string text_;
  int erases_ = 0;
  glm::vec2 pointer_{0};
  static inline Input* current_ = nullptr;
};

}  // namespace engine
