// Plays the game's music on one looping source and its sound effects on a pool of
// sources that grows only when every source is busy, on an object that survives
// scene loads. The music and effects volumes are the publisher library's; every
// play reads them from there.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/hook.h"

using AudioClipRef = std::shared_ptr<const engine::AudioClip>;

// Where the two volumes (0 to 1) are kept. The app connects the publisher's library
// at start; until it does they are kept with the sound service, at full volume.
struct AudioVolumes {
  engine::Hook<float()> music{"AudioVolumes.music"};
  engine::Hook<void(float)> setMusic{"AudioVolumes.setMusic"};
  engine::Hook<float()> sfx{"AudioVolumes.sfx"};
  engine::Hook<void(float)> setSfx{"AudioVolumes.setSfx"};

  // Every call above, for the check that start-up binds them all.
  std::vector<engine::HookState> Calls() const {
    return {music.State(), setMusic.State(), sfx.State(), setSfx.State()};
  }
};

class AudioManager final : public engine::Component {
 public:
  // The service, made on first use on an object named "Sound Manager".
  static AudioManager& Instance();
  static void SetVolumes(AudioVolumes volumes);
  static const AudioVolumes& Volumes();

  // The mixer groups that the music and the effects play through (none: straight out).
  std::shared_ptr<engine::AudioMixerGroup> musicOutput;
  std::shared_ptr<engine::AudioMixerGroup> sfxOutput;

  float MusicVolume() const;
  float SfxVolume() const;

  // Starts `clip` unless it is already the one playing; returns the music source.
  engine::AudioSource& PlayMusic(const AudioClipRef& clip, float volume = 1.0f);
  void PauseMusic(bool paused);
  void StopMusic();
  // Stores the music volume and applies it to the music at once.
  void SetMusicVolume(float volume);
  // Stores the effects volume; sounds already playing keep theirs.
  void SetSFXVolume(float volume);

  // Plays on the first free pool source (with `oneShot`, the first holding `clip`, so
  // that it restarts rather than overlaps itself), or on a new one.
  engine::AudioSource& PlaySound(const AudioClipRef& clip, float volume = 1.0f, bool loop = false,
                                 bool oneShot = false);
  void StopSound(const AudioClipRef& clip, bool onlyStopFirstInstance = false);
  void StopAllSounds();

  // The effect sources, in the order they were made.
  std::vector<engine::AudioSource*> Pool() const;

 protected:
  void Awake() override;
  void OnSceneLoaded(int sceneIndex) override;

 private:
  engine::AudioSource& TakeMusicSource();

  engine::Handle<engine::AudioSource> music_;
  std::vector<engine::Handle<engine::AudioSource>> sfx_;
};
