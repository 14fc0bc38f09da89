// Sound's turn in the frame: it owns the audio device, feeds streamed music and
// applies mixer changes once a frame. On a headless platform the device is a
// loopback one, mixed a frame's worth at a time on the frame clock, so sounds end
// on the same frame in every run and a test can take what was heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/engine.h"

namespace engine {

class Platform;

class AudioSystem final : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  // The platform's output: a loopback device when headless, else the system's default.
  explicit AudioSystem(const Platform& platform);

  // The running engine's, or none.
  static AudioSystem* Running();

  AudioDevice& Device() { return *device_; }
  void EndFrame() override;

  // Loopback only: the interleaved stereo mix of the frames since the last call,
  // its most recent kHeardSeconds at most.
  std::vector<float> TakeHeard();
  static constexpr double kHeardSeconds = 10.0;

 private:
  std::size_t HeardLimit() const;  // samples in kHeardSeconds
  void TrimHeard();
  std::unique_ptr<AudioDevice> device_;
  std::vector<float> heard_;
  double pendingFrames_ = 0;
};

}  // namespace engine
