/*
 * Opens an SDL window with an OpenGL ES context and paces the frames shown in it. Open goes in
 * stages: display check, video subsystem, GL attributes, window, context, version check. What it
 * creates goes into a Handles object, so an early return releases just what exists so far. A
 * finished Window takes that object over, and Present then keeps three timestamps, read from
 * NowSeconds, to hold the frame rate and log frame times.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/platform/driver_time.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr double kMinFrameSeconds = 1.0 / 60.0;

// Both values are integers, so they are cast before dividing; otherwise the result would drop to
// whole seconds. Only differences between two readings are used.
double NowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// The offscreen driver needs no display server. With any other driver name, DISPLAY or
// WAYLAND_DISPLAY must be set, and an empty value counts as unset.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::strcmp(driver, "offscreen") == 0) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// SDL reads these attributes when it creates the window and context, so this has to run after the
// video subsystem starts and before SDL_CreateWindow.
void RequestGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the corridor mask
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Edges are feathered by the renderer; multisampling would cost far more.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

// glGetString can return null, which std::string must not be built from, so that case becomes an
// empty string.
std::string GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;

  // Releases in reverse order of creation: the context belongs to the window, and both need the
  // video subsystem. Each check lets a half-filled object from a failed Open be destroyed too.
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!HasDisplay()) {
    error = "No display to open a window on (set SDL_VIDEODRIVER=offscreen to run without one)";
    return nullptr;
  }
  auto handles = std::make_unique<Handles>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("Cannot start the video system: {}", SDL_GetError());
    return nullptr;
  }
  handles->videoStarted = true;
  RequestGlesContext();

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
  if (!handles->window) {
    error = fmt::format("Cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  handles->context = SDL_GL_CreateContext(handles->window);
  if (!handles->context) {
    error = fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Compares the first 11 characters, so "OpenGL ES 3.0" and "OpenGL ES 3.2" both pass while
  // "OpenGL ES 2.0" is refused.
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    error = fmt::format("OpenGL ES 3.0 is not available (the driver offers {})",
                        version ? version : "nothing");
    return nullptr;
  }
  // Adaptive vsync first, then plain; pacing in Present() covers drivers with neither.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  GraphicsDriver graphics{GlString(GL_VENDOR), GlString(GL_RENDERER), version};
  LogInfo("Window {}x{} on {}: {}", options.size.x, options.size.y, SDL_GetCurrentVideoDriver(),
          graphics.renderer);
  return std::unique_ptr<Window>(
      new Window(std::move(handles), options.paceFrames, std::move(graphics)));
}

// The last two timestamps copy lastPresentSeconds_, which works because the class declares it
// before them; members are initialised in declaration order.
Window::Window(std::unique_ptr<Handles> handles, bool paceFrames, GraphicsDriver graphics)
    : handles_(std::move(handles)),
      graphics_(std::move(graphics)),
      paceFrames_(paceFrames),
      lastPresentSeconds_(NowSeconds()),
      lastShownSeconds_(lastPresentSeconds_),
      lastWokenSeconds_(lastPresentSeconds_) {}

// Defaulted here rather than in the header because the unique_ptr needs the complete Handles type
// to delete it.
Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handles_->window, &size.x, &size.y);
  return size;
}

// Scales the reported density by pixels per point: 96 dpi with a 1280-point window drawn at 2560
// pixels gives 192. The width is raised to at least 1 to keep the division defined.
float Window::Dpi() const {
  int display = SDL_GetWindowDisplayIndex(handles_->window);
  float diagonal = 0.0f;
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
      diagonal <= 0.0f) {
    return kDefaultDpi;
  }
  // SDL reports the density in screen points; a high-density drawable has more pixels.
  const float pixelsPerPoint =
      static_cast<float>(DrawableSize().x) / static_cast<float>(std::max(1, Size().x));
  return diagonal * pixelsPerPoint;
}

void Window::Present() {
  {
    DriverTime::Scope driver;
    SDL_GL_SwapWindow(handles_->window);
  }
  double now = NowSeconds();
  if (LogDebugOn()) {
    LogDebug("Frame shown {:.2f} ms after the last, {:.2f} ms of it busy",
             (now - lastShownSeconds_) * 1000.0, (now - lastWokenSeconds_) * 1000.0);
  }
  lastShownSeconds_ = now;
  if (paceFrames_) {
    // With the last present at 10.000 s the deadline is 10.0167. Arriving at 10.010 sleeps about
    // 6.7 ms, and the deadline itself is stored, so oversleeping does not add up. Arriving at
    // 10.020 also stores the deadline, which shortens the next wait; arriving at 10.040 is over a
    // whole frame late and stores 10.040.
    const double deadline = lastPresentSeconds_ + kMinFrameSeconds;
    // Sleep, never spin: the kernel wakes us within a fraction of a millisecond.
    if (now < deadline) {
      std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now));
      now = NowSeconds();
    }
    // A frame that ran long starts the next interval from now, not from the missed deadline.
    lastPresentSeconds_ = now - deadline > kMinFrameSeconds ? now : deadline;
  }
  // Taken after any sleep, so the busy time logged for the next frame leaves this wait out.
  lastWokenSeconds_ = now;
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(handles_->window, title.c_str());
}

// Rows must be tightly packed, four bytes a pixel, since the pitch is size.x * 4. A null pointer
// or an empty size leaves the icon as it was.
void Window::SetIcon(const std::uint8_t* rgba, glm::ivec2 size) {
  if (!rgba || size.x <= 0 || size.y <= 0) return;
  // SDL copies the pixels, so the surface only borrows them for the call.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), size.x, size.y, 32,
                                         size.x * 4, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(handles_->window, surface.get());
}

std::string Window::DriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

}  // namespace engine
