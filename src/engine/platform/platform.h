// The outside world as the engine sees it: clocks, input events, the screen, the
// device, the language and the link opener. A windowed platform talks to SDL; the
// headless one steps as fast as it can, and the same inputs always give the same run.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the graphics driver says of itself ("Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)",
// "OpenGL ES 3.2 Mesa 22.3.6").
struct GraphicsDriver {
  std::string vendor;
  std::string renderer;
  std::string version;
};

struct DeviceInfo {
  std::string operatingSystem;
  std::string model;
  std::string graphicsVendor;
  std::string graphicsName;
  std::string graphicsVersion;
  std::string graphicsType;
  int memoryMegabytes = 0;
  int processorCount = 1;
};

struct InputEvent {
  // Erase takes back the last character typed (the backspace key).
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    Focus,
    Resize,
    Quit,
    Text,
    Erase
  };
  Type type = Type::PointerMove;
  int pointer = 0;        // the source's own id for a finger or the mouse
  glm::vec2 position{0};  // pixels from the top left
  float wheel = 0;        // lines scrolled, positive away from the user
  bool focused = true;    // for Focus
  glm::ivec2 size{0};     // for Resize, in pixels
  std::string text;       // for Text
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual bool Headless() const = 0;
  // Seconds on a steady clock; the frame loop takes its deltas from it.
  virtual double Seconds() = 0;
  // Waits until the next frame is due (a headless platform only moves its clock on).
  virtual void WaitForNextFrame(double frameSeconds) = 0;
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Shows what was drawn this frame.
  virtual void Present() {}
  virtual bool Visible() const { return true; }

  virtual glm::ivec2 ScreenSize() const = 0;  // drawable pixels
  virtual float Dpi() const = 0;
  virtual DeviceInfo Device() const = 0;

  // The system language as an ISO code with region ("ja_JP", "pt_BR", "en"),
  // from LANGUAGE, LC_ALL and LANG in that order.
  virtual std::string SystemLanguage() const;
  // Microseconds since 1970 in UTC, and the local offset in minutes at that moment.
  virtual std::int64_t WallClockMicros() const;
  virtual int UtcOffsetMinutes(std::int64_t wallMicros) const;
  // Microseconds on the clock that counts from boot, suspend included.
  virtual std::int64_t BootClockMicros() const;
  // An id that changes with every boot of the machine.
  virtual std::string BootId() const;

  // Hands a link to the system's opener as one argument, never through a shell.
  // False when nothing could open it.
  virtual bool OpenUrl(const std::string& url) = 0;
};

// Reads the system language from the environment as described above.
std::string SystemLanguageFromEnvironment();

}  // namespace engine
