/*
 * One running count of seconds drives the boot clock and, once it has been set, the wall clock, so
 * time here moves only with the frames. A resize joins the same queue as the scripted input, and
 * PollEvents drains that queue in arrival order. Language, wall clock and graphics each have a
 * fallback until the run supplies its own.
 */
#include "engine/platform/headless_platform.h"

#include "engine/platform/host_system.h"
#include "engine/scene/log.h"

namespace engine {
namespace {
// The boot clock starts at a fixed point so that runs repeat exactly.
constexpr std::int64_t kHeadlessBootMicros = 3'600'000'000;
}  // namespace

HeadlessPlatform::HeadlessPlatform(glm::ivec2 screenSize) : screenSize_(screenSize) {}

// Appends to `out` without clearing it, and empties the queue, so an event is delivered once.
void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out) {
  while (!queue_.empty()) {
    out.push_back(std::move(queue_.front()));
    queue_.pop_front();
  }
}

DeviceInfo HeadlessPlatform::Device() const {
  DeviceInfo info;
  info.operatingSystem = OperatingSystemWithVersion();
  info.model = DeviceModel();
  if (graphics_) {
    info.graphicsVendor = graphics_->vendor;
    info.graphicsName = graphics_->renderer;
    info.graphicsVersion = graphics_->version;
    info.graphicsType = "OpenGLES3";
  } else {
    info.graphicsVendor = "None";
    info.graphicsName = "None";
    info.graphicsVersion = "None";
    info.graphicsType = "Null";
  }
  info.memoryMegabytes = 4096;
  info.processorCount = 8;
  return info;
}

std::string HeadlessPlatform::SystemLanguage() const {
  return language_.empty() ? Platform::SystemLanguage() : language_;
}

std::int64_t HeadlessPlatform::WallClockMicros() const {
  std::int64_t frameMicros = static_cast<std::int64_t>(seconds_ * 1e6);
  if (!wallStart_) return Platform::WallClockMicros();
  return *wallStart_ + frameMicros;
}

std::int64_t HeadlessPlatform::BootClockMicros() const {
  return kHeadlessBootMicros + static_cast<std::int64_t>(seconds_ * 1e6);
}

void HeadlessPlatform::SetScreenSize(glm::ivec2 size) {
  screenSize_ = size;
  InputEvent event;
  event.type = InputEvent::Type::Resize;
  event.size = size;
  Push(event);
}

void HeadlessPlatform::SetWallClock(std::int64_t micros, int utcOffsetMinutes) {
  // Takes off the time already run, because WallClockMicros adds it again: set to 1,000,000,000 at
  // 5 seconds, the start becomes 995,000,000 and the clock reads 1,000,000,000 at once.
  wallStart_ = micros - static_cast<std::int64_t>(seconds_ * 1e6);
  utcOffsetMinutes_ = utcOffsetMinutes;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  LogInfo("Link: {}", url);
  links_.push_back(url);
  return true;
}

}  // namespace engine
