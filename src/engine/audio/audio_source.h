// The component that makes a scene object heard: one voice on the audio device,
// with its clip, volume, pitch, loop and mixer group. Its sound ends with it.
#pragma once

#include <memory>

#include "engine/audio/audio_voice.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return voice_.Clip(); }
  void SetClip(std::shared_ptr<const AudioClip> clip) { voice_.SetClip(std::move(clip)); }

  void Play() { voice_.Play(); }
  void Stop() { voice_.Stop(); }
  void Pause() { voice_.Pause(); }
  void UnPause() { voice_.UnPause(); }
  bool IsPlaying() const { return voice_.IsPlaying(); }
  float Time() const { return voice_.Time(); }

  float Volume() const { return voice_.Volume(); }
  void SetVolume(float volume) { voice_.SetVolume(volume); }
  float Pitch() const { return voice_.Pitch(); }
  void SetPitch(float pitch) { voice_.SetPitch(pitch); }
  bool Loop() const { return voice_.Loop(); }
  void SetLoop(bool loop) { voice_.SetLoop(loop); }
  const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return voice_.OutputGroup(); }
  void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
    voice_.SetOutputGroup(std::move(group));
  }

 protected:
  // A source that is switched off or whose object goes inactive falls silent.
  void OnDisable() override { voice_.Stop(); }

 private:
  AudioVoice voice_;
};

}  // namespace engine
