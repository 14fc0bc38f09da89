// A platform with no window: its clock moves on by exactly one frame each time the
// engine waits, its input comes from a queue that a script or test fills, and its
// wall clock is whatever the script says. The same inputs always give the same run.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(glm::ivec2 screenSize = {1280, 720});

  bool Headless() const override { return true; }
  double Seconds() override { return seconds_; }
  void WaitForNextFrame(double frameSeconds) override { seconds_ += frameSeconds; }
  void PollEvents(std::vector<InputEvent>& out) override;

  glm::ivec2 ScreenSize() const override { return screenSize_; }
  float Dpi() const override { return dpi_; }
  DeviceInfo Device() const override;
  std::string SystemLanguage() const override;
  std::int64_t WallClockMicros() const override;
  int UtcOffsetMinutes(std::int64_t) const override { return utcOffsetMinutes_; }
  std::int64_t BootClockMicros() const override;
  std::string BootId() const override { return bootId_; }
  bool OpenUrl(const std::string& url) override;

  // Queues an event for the next frame.
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  void SetScreenSize(glm::ivec2 size);
  void SetDpi(float dpi) { dpi_ = dpi; }
  // Fixes the wall clock at a moment (it then moves with the frame clock).
  void SetWallClock(std::int64_t micros, int utcOffsetMinutes);
  void SetSystemLanguage(std::string language) { language_ = std::move(language); }
  void SetBootId(std::string id) { bootId_ = std::move(id); }
  // The driver of an offscreen window the run draws into; without one the device has
  // no graphics to tell of.
  void SetGraphics(GraphicsDriver graphics) { graphics_ = std::move(graphics); }
  // Links that the game asked to open, in order; none are opened.
  const std::vector<std::string>& OpenedLinks() const { return links_; }

 private:
  glm::ivec2 screenSize_;
  float dpi_ = 160;
  double seconds_ = 0;
  std::deque<InputEvent> queue_;
  std::optional<std::int64_t> wallStart_;
  int utcOffsetMinutes_ = 0;
  std::string language_;
  std::string bootId_ = "headless";
  std::optional<GraphicsDriver> graphics_;
  std::vector<std::string> links_;
};

}  // namespace engine
