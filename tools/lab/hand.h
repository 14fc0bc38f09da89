// The simulated player's hand: its only way into the game. One finger, lines drawn
// as a person draws them (both ends on the screen and off its buttons, 0.1 s from
// finger down to finger up, 0.3 s from the start of one line to the start of the
// next), and every touch and wait kept as drive steps, so that the run can be
// replayed exactly. Any strategy, on the track or in an arena, plays through one.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "tools/lab/lab_game.h"

namespace lab {

class Hand {
 public:
  static constexpr int kDrawFrames = 6;          // 0.1 s from finger down to finger up
  static constexpr int kLineSpacingFrames = 18;  // 0.3 s from one line's start to the next
  // Physics steps after the finger goes down until the line stands at its full
  // length: it may be touched from this step on. A waiting ball falls a step later.
  static constexpr int kLineReadySteps = kDrawFrames + 1;
  static constexpr float kScreenMargin = 24;  // pixels kept clear at the screen's edges
  // Pixels kept clear around a button's centre (the pause button of a run played
  // through the menus): a line begun or ended there would press it.
  static constexpr float kButtonClearance = 64;

  explicit Hand(LabGame& lab) : lab_(lab) {}

  // Lets `frames` frames pass without touching.
  void Wait(int frames);
  int Frame() const { return frame_; }
  // Frames from now until a new line may start (0: now).
  int FramesUntilFree() const;
  // Whether a world point will show on the screen `framesAhead` frames from now, clear
  // of the buttons.
  bool OnScreen(glm::vec2 world, int framesAhead = 0, float margin = kScreenMargin) const;
  // Draws a line between two world points, starting now; it stands there from
  // kLineReadySteps on. Does nothing and answers false when a line may not start yet
  // or an end is off the screen.
  bool Draw(glm::vec2 from, glm::vec2 to);
  // The touches so far as drive steps (waits and drags), one a line, up to now.
  std::vector<std::string> Script() const;
  int Lines() const { return lines_; }

 private:
  void OneFrame();
  void FlushWait();
  bool OnButton(glm::vec2 pixels) const;
  glm::vec2 CameraStep() const;  // how far the camera moved in the last frame

  LabGame& lab_;
  std::vector<std::string> script_;
  int frame_ = 0;
  int framesSinceTouch_ = 0;
  int lastLineStart_ = -1000;
  int lines_ = 0;
  glm::vec2 camera_{0}, previousCamera_{0};
  // The buttons' centres, in pixels, as they were seen at `buttonsFrame_`.
  mutable std::vector<glm::vec2> buttons_;
  mutable int buttonsFrame_ = -1;
};

}  // namespace lab
