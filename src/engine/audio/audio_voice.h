// One playing channel of the current audio device: a clip with its volume, pitch
// and loop, routed through an optional mixer group. A streamed clip is fed to the
// device a block at a time by the device's update. On a silent device every call
// still works and nothing is heard (nor reported as playing).
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;

class AudioVoice {
 public:
  AudioVoice();  // on AudioDevice::Current()
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Changing the clip stops the voice.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  // From the start of the clip; nothing plays without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // False once stopped, paused or finished.
  bool IsPlaying() const;
  // Seconds into the clip.
  float Time() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return group_; }
  void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group);

 private:
  friend class AudioDevice;
  struct Stream;

  void Detach();
  void Service();
  void Release();
  void ApplyGain();
  void PlayStream();
  void ServiceStream();
  bool QueueBlock(unsigned int buffer);

  AudioDevice* device_ = nullptr;
  unsigned int source_ = 0;
  std::shared_ptr<const AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> group_;
  std::unique_ptr<Stream> stream_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
  float appliedGain_ = -1.0f;
};

}  // namespace engine
