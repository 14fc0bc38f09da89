/*
 * Turns lines between world points into finger drags on the running game and logs them, with the
 * waits between, as script steps. Frames pass through OneFrame or through the callback that Draw
 * gives the lab's drag, and both must move the frame count and the last two camera positions on
 * together. Those positions give the drift by which OnScreen and Draw allow for the camera's
 * movement.
 */
#include "tools/lab/hand.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/inspection.h"
#include "engine/graphics/camera.h"

namespace lab {
namespace {

constexpr int kLongestForesight = 30;  // frames the camera's drift is carried forward

// Pixels as a drive script writes them, so a replay touches the very same place.
glm::vec2 Rounded(glm::vec3 pixels) {
  return {std::round(pixels.x * 100) / 100, std::round(pixels.y * 100) / 100};
}

std::string WaitStep(int frames) { return fmt::format("wait {:.6f}", frames / 60.0); }

}  // namespace

void Hand::OneFrame() {
  previousCamera_ = camera_;
  lab_.Frames(1);
  if (auto* camera = engine::Camera::Main()) camera_ = camera->GetTransform().Position();
  ++frame_;
  ++framesSinceTouch_;
}

void Hand::Wait(int frames) {
  for (int i = 0; i < frames; ++i) OneFrame();
}

int Hand::FramesUntilFree() const {
  // A line begun at frame 100 takes seven frames with its release, so at frame 107 there are 11
  // still to wait. The start value of -1000 lets the first line begin at once.
  return std::max(0, lastLineStart_ + kLineSpacingFrames - frame_);
}

glm::vec2 Hand::CameraStep() const { return camera_ - previousCamera_; }

bool Hand::OnScreen(glm::vec2 world, int framesAhead, float margin) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  // When the camera moves by d, a fixed world point will show where the point minus d shows now,
  // hence the subtraction below.
  glm::vec2 drift = CameraStep() * static_cast<float>(std::min(framesAhead, kLongestForesight));
  glm::vec3 pixels = camera->WorldToScreenPoint(glm::vec3(world - drift, 0));
  glm::ivec2 screen = camera->PixelSize();
  return pixels.x > margin && pixels.y > margin &&
         pixels.x < static_cast<float>(screen.x) - margin &&
         pixels.y < static_cast<float>(screen.y) - margin && !OnButton(pixels);
}

bool Hand::OnButton(glm::vec2 pixels) const {
  // The game is inspected at most once a frame, however many points are tested in it.
  if (buttonsFrame_ != frame_) {
    buttons_.clear();
    for (const auto& button : app::Inspect(lab_.Game()).buttons) buttons_.push_back(button.pixels);
    buttonsFrame_ = frame_;
  }
  return std::any_of(buttons_.begin(), buttons_.end(), [&](glm::vec2 centre) {
    return glm::distance(centre, pixels) < kButtonClearance;
  });
}

std::vector<std::string> Hand::Script() const {
  // The pending wait goes into a copy, so asking midway does not split it in the kept script.
  std::vector<std::string> script = script_;
  if (framesSinceTouch_ > 0) script.push_back(WaitStep(framesSinceTouch_));
  return script;
}

void Hand::FlushWait() {
  if (framesSinceTouch_ > 0) script_.push_back(WaitStep(framesSinceTouch_));
  framesSinceTouch_ = 0;
}

// The far end is read by the game a frame before the finger lifts, through the
// camera as it will stand then, so it is aimed where the camera is going.
bool Hand::Draw(glm::vec2 from, glm::vec2 to) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || FramesUntilFree() > 0) return false;
  glm::vec2 drift = CameraStep() * static_cast<float>(kDrawFrames - 1);
  glm::vec2 fromPixels = Rounded(camera->WorldToScreenPoint(glm::vec3(from, 0)));
  glm::vec2 toPixels = Rounded(camera->WorldToScreenPoint(glm::vec3(to - drift, 0)));
  glm::ivec2 screen = camera->PixelSize();
  for (glm::vec2 p : {fromPixels, toPixels}) {
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(screen.x) ||
        p.y >= static_cast<float>(screen.y) || OnButton(p)) {
      return false;
    }
  }
  FlushWait();
  script_.push_back(fmt::format("drag {:.2f} {:.2f} {:.2f} {:.2f} {:.6f}", fromPixels.x,
                                fromPixels.y, toPixels.x, toPixels.y, kDrawFrames / 60.0));
  // Noted before the drag moves frame_ on, as the spacing runs from finger down.
  lastLineStart_ = frame_;
  ++lines_;
  lab_.Drag(fromPixels, toPixels, kDrawFrames, [this] {
    previousCamera_ = camera_;
    if (auto* main = engine::Camera::Main()) camera_ = main->GetTransform().Position();
    ++frame_;
  });
  framesSinceTouch_ = 0;
  return true;
}

}  // namespace lab
