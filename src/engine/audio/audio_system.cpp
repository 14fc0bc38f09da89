#include "engine/audio/audio_system.h"

#include <cmath>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/scene/time.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioSystem::AudioSystem(const Platform& platform)
    : AudioSystem(platform.Headless() ? AudioDevice::OpenLoopback() : AudioDevice::Open()) {}

AudioSystem* AudioSystem::Running() {
  return Engine::Running() ? Engine::Current().FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::EndFrame() {
  if (!device_->IsLoopback()) {
    device_->Update();
    return;
  }
  // Whole frames of sound for each frame of the clock; the remainder carries over.
  pendingFrames_ += double(Time::UnscaledDelta()) * device_->SampleRate();
  const double frames = std::floor(pendingFrames_);
  pendingFrames_ -= frames;
  device_->RenderAppend(static_cast<int>(frames), heard_);
  // Trimmed only once twice the limit has built up: moving ten seconds of samples every
  // frame to drop a frame's worth would cost more than the rest of the frame together.
  if (heard_.size() > 2 * HeardLimit()) TrimHeard();
}

std::size_t AudioSystem::HeardLimit() const {
  return static_cast<std::size_t>(kHeardSeconds * device_->SampleRate()) *
         static_cast<std::size_t>(kLoopbackChannels);
}

void AudioSystem::TrimHeard() {
  if (heard_.size() > HeardLimit()) {
    heard_.erase(heard_.begin(), heard_.end() - std::ptrdiff_t(HeardLimit()));
  }
}

std::vector<float> AudioSystem::TakeHeard() {
  TrimHeard();
  return std::exchange(heard_, {});
}

}  // namespace engine
