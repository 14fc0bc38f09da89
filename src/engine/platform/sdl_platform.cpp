/*
 * Turns SDL's window, event queue and clock into the engine's platform interface. Open makes the
 * window first and then starts the event subsystem, and the destructor undoes both in the opposite
 * care: window first, events last. PollEvents drains the queue into InputEvents, with pointer
 * positions in drawable pixels, and keeps visible_ up to date along the way. WaitForNextFrame
 * relies on that flag to choose between returning at once and sleeping. Links go to the desktop's
 * opener in a separate process.
 */
#include "engine/platform/sdl_platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/platform/host_system.h"
#include "engine/scene/log.h"

extern char** environ;

namespace engine {
namespace {

// The mouse is finger 0 of its own source; touch screens' fingers keep theirs.
constexpr int kMouseSource = -1;

// Keeps the low 30 bits, so the result fits an int and is never negative; it can't collide with
// kMouseSource.
int TouchSource(SDL_FingerID finger) { return static_cast<int>(finger & 0x3fffffff); }

glm::vec2 TouchPixels(const SDL_TouchFingerEvent& touch, glm::ivec2 size) {
  // SDL gives window touches as fractions of the window: 0.5 across a width of 1080 is pixel 540.
  return {touch.x * static_cast<float>(size.x), touch.y * static_cast<float>(size.y)};
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options, std::string& error) {
  // Touches arrive as touches; SDL's copies of them as mouse events would double them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  auto window = Window::Open(options, error);
  if (!window) return nullptr;
  auto platform = std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(window)));
  // Remembered so that the destructor quits the subsystem if and only if this start succeeded; SDL
  // counts starts and quits in pairs.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) platform->eventsStarted_ = true;
  return platform;
}

SdlPlatform::SdlPlatform(std::unique_ptr<Window> window) : window_(std::move(window)) {}

SdlPlatform::~SdlPlatform() {
  window_.reset();
  if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

double SdlPlatform::Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::WaitForNextFrame(double frameSeconds) {
  // A shown window is paced by presenting; a hidden one waits out the frame, or until
  // an event (the window shown again) comes.
  if (visible_) return;
  // The null event leaves whatever arrived in the queue for PollEvents. The wait is cut to whole
  // milliseconds: 1/60 second becomes 16.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(frameSeconds * 1000.0));
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event event;
  glm::ivec2 pixels = window_->DrawableSize();
  glm::ivec2 points = window_->Size();
  // Mouse positions come in window points: with 800 points across 1600 pixels the density is 2,
  // and x = 100 becomes 200. A width of zero falls back to 1 to avoid dividing by it.
  glm::vec2 density = points.x > 0 ? glm::vec2(pixels) / glm::vec2(points) : glm::vec2(1);
  while (SDL_PollEvent(&event)) {
    InputEvent input;
    switch (event.type) {
      case SDL_QUIT:
        input.type = InputEvent::Type::Quit;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Here continue drops the event and goes on to the next one, while break leads to the
        // push_back at the bottom.
        if (event.button.button != SDL_BUTTON_LEFT) continue;
        input.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown
                                                       : InputEvent::Type::PointerUp;
        input.pointer = kMouseSource;
        input.position = glm::vec2(event.button.x, event.button.y) * density;
        break;
      case SDL_MOUSEMOTION:
        input.type = InputEvent::Type::PointerMove;
        input.pointer = kMouseSource;
        input.position = glm::vec2(event.motion.x, event.motion.y) * density;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        input.type = event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                     : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                  : InputEvent::Type::PointerMove;
        input.pointer = TouchSource(event.tfinger.fingerId);
        input.position = TouchPixels(event.tfinger, pixels);
        break;
      case SDL_MOUSEWHEEL:
        input.type = InputEvent::Type::Wheel;
        input.wheel = event.wheel.preciseY;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
          input.type = InputEvent::Type::Erase;  // held, it repeats like typing does
          break;
        }
        if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) continue;
        // A held key counts as one Back, unlike Erase above.
        if (event.key.repeat) continue;
        input.type = InputEvent::Type::Back;
        break;
      case SDL_TEXTINPUT:
        input.type = InputEvent::Type::Text;
        input.text = event.text.text;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            input.type = InputEvent::Type::Focus;
            input.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            input.type = InputEvent::Type::Resize;
            // Asked for afresh, because pixels was measured before the loop and may predate this
            // resize.
            input.size = window_->DrawableSize();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            visible_ = false;
            // Visibility is kept as state and not passed on; continue inside the inner switch
            // still applies to the polling loop.
            continue;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED:
            visible_ = true;
            continue;
          default:
            continue;
        }
        break;
      default:
        continue;
    }
    out.push_back(std::move(input));
  }
}

DeviceInfo SdlPlatform::Device() const {
  DeviceInfo info;
  info.operatingSystem = OperatingSystemWithVersion();
  info.model = DeviceModel();
  info.memoryMegabytes = SDL_GetSystemRAM();
  info.processorCount = SDL_GetCPUCount();
  const GraphicsDriver& graphics = window_->Graphics();
  info.graphicsVendor = graphics.vendor;
  info.graphicsName = graphics.renderer;
  info.graphicsVersion = graphics.version;
  info.graphicsType = "OpenGLES3";
  return info;
}

bool SdlPlatform::OpenUrl(const std::string& url) { return OpenWithDesktop(url); }

bool OpenWithDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // argv needs writable characters, hence the local copies; the null ends the list. The link stays
  // a single argument, so spaces or shell signs in it have no special meaning.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Searches PATH for the program and returns an error number directly, with zero for success.
  // True from this function therefore means that the opener was started.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    LogWarning("Nothing here can open {}", url);
    return false;
  }
  // The opener hands the link on and exits; reap it without waiting on the frame.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
