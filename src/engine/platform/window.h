// The game's window: an SDL window with an OpenGL ES 3.0 context, made current on
// the calling thread. It reports its drawable size in pixels and the display's
// density, and presents frames no faster than 60 a second.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

struct WindowOptions {
  std::string title = "Quibbly";
  glm::ivec2 size{1280, 720};  // in screen points; ignored when fullscreen
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  // Without pacing Present() returns at once (the headless lab steps as fast as it can).
  bool paceFrames = true;
};

class Window {
 public:
  // Opens the window, or returns none and a one-line reason in `error` (no display,
  // no usable OpenGL ES 3.0). The reason is meant to be printed as it stands.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 DrawableSize() const;  // pixels
  glm::ivec2 Size() const;          // screen points (differs from pixels on dense screens)
  // Dots per inch of the display the window is on; kDefaultDpi when the system can't tell.
  float Dpi() const;
  static constexpr float kDefaultDpi = 96.0f;

  // Shows the finished frame, then waits out the rest of the frame when vsync did not.
  // With debug lines on, logs each frame shown: the time since the last one, and how
  // much of it was work (drawing and rasterising included) rather than waiting.
  void Present();
  void SetFramePacing(bool on) { paceFrames_ = on; }
  void SetTitle(const std::string& title);
  // The picture the system shows for the window (title bar, task switcher): RGBA
  // pixels, top row first.
  void SetIcon(const std::uint8_t* rgba, glm::ivec2 size);
  // The video driver in use ("x11", "wayland", "offscreen", ...).
  std::string DriverName() const;
  // The driver of the window's OpenGL ES context, as it answered when the window opened.
  const GraphicsDriver& Graphics() const { return graphics_; }

 private:
  struct Handles;
  explicit Window(std::unique_ptr<Handles> handles, bool paceFrames, GraphicsDriver graphics);

  std::unique_ptr<Handles> handles_;
  GraphicsDriver graphics_;
  bool paceFrames_;
  double lastPresentSeconds_ = 0.0;
  double lastShownSeconds_ = 0.0;
  double lastWokenSeconds_ = 0.0;
};

}  // namespace engine
