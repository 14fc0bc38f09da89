// Touches, the back key and the wheel, as the game reads them each frame. Fingers
// are numbered from the lowest free id. A frame reports one step of each finger: its
// press, its moves or its release. A later step within the same frame is reported in
// the next, so no tap is lost, and a quick flick over a slow frame still shows where
// it began and where it ended.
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
    bool releasePending = false;  // released; reported as ended this frame
    bool began = true;
    bool endReported = false;
    bool movedThisFrame = false;
  };
  int LowestFreeId() const;
  Finger* FindSource(int source);
  bool WaitsForNextFrame(const InputEvent& event);
  void Apply(const InputEvent& event);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<InputEvent> waiting_;  // fingers' later steps, for the next frame
  bool back_ = false;
  float wheel_ = 0;
  std::string text_;
  int erases_ = 0;
  glm::vec2 pointer_{0};
  static inline Input* current_ = nullptr;
};

}  // namespace engine
