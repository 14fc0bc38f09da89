// The platform of a real window: SDL's events become touches (the mouse is a
// finger), Escape is the back key, and frames are shown by the window.
#pragma once

#include <memory>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace engine {

class SdlPlatform : public Platform {
 public:
  // Opens the window; none and a one-line reason when that can't be done.
  static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options, std::string& error);
  ~SdlPlatform() override;

  bool Headless() const override { return false; }
  double Seconds() override;
  void WaitForNextFrame(double frameSeconds) override;
  void PollEvents(std::vector<InputEvent>& out) override;
  void Present() override { window_->Present(); }
  bool Visible() const override { return visible_; }

  glm::ivec2 ScreenSize() const override { return window_->DrawableSize(); }
  float Dpi() const override { return window_->Dpi(); }
  DeviceInfo Device() const override;
  bool OpenUrl(const std::string& url) override;

  Window& GetWindow() { return *window_; }

 private:
  explicit SdlPlatform(std::unique_ptr<Window> window);
  std::unique_ptr<Window> window_;
  bool visible_ = true;
  bool eventsStarted_ = false;
};

// Runs the desktop's link opener with the link as its one argument (no shell).
// False when no opener could be started.
bool OpenWithDesktop(const std::string& url);

}  // namespace engine
