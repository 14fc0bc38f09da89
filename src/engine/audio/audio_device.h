// The sound output: an OpenAL device and its context, opened once by the platform.
// Without a sound device the game plays silently: every call still works. A loopback
// device has no speakers: it mixes into memory when asked, so that a test or the
// headless lab can hear what the game played.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;
class AudioVoice;

inline constexpr int kLoopbackSampleRate = 44100;
inline constexpr int kLoopbackChannels = 2;

class AudioDevice {
 public:
  // The named output (empty: the system's default); a silent device when none opens.
  static std::unique_ptr<AudioDevice> Open(std::string_view name = {});
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = kLoopbackSampleRate);
  static std::unique_ptr<AudioDevice> OpenSilent();

  // The device opened last and still open; voices play on it. None before the first.
  static AudioDevice* Current();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool IsAudible() const;
  bool IsLoopback() const { return loopback_; }
  int SampleRate() const { return sampleRate_; }

  // The listener's master volume, 0 to 1, over everything that plays.
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // Once a frame: refills streamed music and applies changed mixer volumes.
  void Update();

  // Loopback only: mixes the next `frames` frames (interleaved stereo, -1 to 1), keeping
  // streams fed as it goes. Any other device gives silence of that length.
  std::vector<float> Render(int frames);
  // The same, added to the end of `out`: a frame that reuses `out` allocates nothing.
  void RenderAppend(int frames, std::vector<float>& out);

  // Makes the device's entry for a decoded clip now, so that its first hearing in play
  // allocates nothing here. The samples still go over when it first plays: a sound
  // never heard takes no room in the device.
  void MakeRoomFor(const AudioClip& clip);

 private:
  friend class AudioVoice;
  friend class AudioClip;
  struct Handles;

  AudioDevice();
  static std::unique_ptr<AudioDevice> Start(std::unique_ptr<AudioDevice> device);
  void MakeCurrent();

  // The device's buffer of a decoded clip, made on first use; 0 when silent or failed.
  // The entry of a clip with room made but not yet heard holds 0.
  unsigned int BufferFor(const AudioClip& clip);
  void ForgetClip(std::uint64_t serial);
  void Register(AudioVoice* voice);
  void Unregister(AudioVoice* voice);

  std::unique_ptr<Handles> handles_;
  bool loopback_ = false;
  int sampleRate_ = 0;
  float masterVolume_ = 1.0f;
  std::unordered_map<std::uint64_t, unsigned int> buffers_;
  std::vector<AudioVoice*> voices_;
};

}  // namespace engine
