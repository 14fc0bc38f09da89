/*
 * Keeps one manager per running engine and routes each volume read and write through the hooks in
 * its service state. Music stays on one source, while effects reuse pooled sources held by
 * handles, which may go null when a source is destroyed. A scene load trims that pool down to the
 * sources still playing.
 */
#include "core/audio_manager.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/scene/world.h"

namespace {

struct AudioManagerState {
  engine::Handle<AudioManager> instance;
  float music = 1.0f;
  float sfx = 1.0f;
  AudioVolumes volumes = KeptHere();

  // Each hook looks the state up again when called instead of holding a pointer to it, so the
  // hooks stay usable after being copied or moved.
  static AudioVolumes KeptHere() {
    AudioVolumes kept;
    kept.music = [] { return engine::Services().Get<AudioManagerState>().music; };
    kept.setMusic = [](float v) { engine::Services().Get<AudioManagerState>().music = v; };
    kept.sfx = [] { return engine::Services().Get<AudioManagerState>().sfx; };
    kept.setSfx = [](float v) { engine::Services().Get<AudioManagerState>().sfx = v; };
    return kept;
  }
};

AudioManagerState& State() { return engine::Services().Get<AudioManagerState>(); }

}  // namespace

AudioManager& AudioManager::Instance() {
  AudioManagerState& state = State();
  // The handle gives null once the manager is gone, and the code below then builds a new one.
  if (AudioManager* live = state.instance.Get()) return *live;
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::GameObject& object = world.CreateObject("Sound Manager");
  // The source has to be on the object before any music call, because TakeMusicSource dereferences
  // what it finds there without a check.
  object.AddComponent<engine::AudioSource>();
  AudioManager& manager = object.AddComponent<AudioManager>();
  state.instance = &manager;
  world.KeepAcrossLoads(object);
  return manager;
}

void AudioManager::SetVolumes(AudioVolumes volumes) { State().volumes = std::move(volumes); }
const AudioVolumes& AudioManager::Volumes() { return State().volumes; }

float AudioManager::MusicVolume() const { return State().volumes.music(); }
float AudioManager::SfxVolume() const { return State().volumes.sfx(); }

void AudioManager::Awake() { sfx_.clear(); }

engine::AudioSource& AudioManager::TakeMusicSource() {
  if (!music_) music_ = Object().GetComponent<engine::AudioSource>();
  return *music_;
}

engine::AudioSource& AudioManager::PlayMusic(const AudioClipRef& clip, float volume) {
  const float musicVolume = MusicVolume();
  if (!music_) {
    TakeMusicSource().SetLoop(true);
    music_->SetOutputGroup(musicOutput);
  } else if (music_->IsPlaying() && music_->Clip() && music_->Clip() == clip) {
    return *music_;  // already playing: keep it going, volume and all
  }
  music_->SetClip(clip);
  // A null clip only empties the source. Otherwise the stored volume scales the caller's: 0.5
  // stored and 0.8 asked play at 0.4.
  if (clip) {
    music_->SetVolume(musicVolume * volume);
    music_->Play();
  }
  return *music_;
}

void AudioManager::PauseMusic(bool paused) {
  engine::AudioSource& music = TakeMusicSource();
  if (paused) {
    music.Pause();
  } else {
    music.UnPause();
  }
}

void AudioManager::StopMusic() { TakeMusicSource().Stop(); }

void AudioManager::SetMusicVolume(float volume) {
  State().volumes.setMusic(volume);
  // Reads the volume back through the hook, so the source follows what the store kept.
  if (music_) music_->SetVolume(MusicVolume());
}

void AudioManager::SetSFXVolume(float volume) { State().volumes.setSfx(volume); }

engine::AudioSource& AudioManager::PlaySound(const AudioClipRef& clip, float volume, bool loop,
                                             bool oneShot) {
  const float playingVolume = SfxVolume() * volume;
  engine::AudioSource* chosen = nullptr;
  // Straight through the handles: a sound starts in the middle of play, with no list built.
  for (const auto& handle : sfx_) {
    engine::AudioSource* source = handle.Get();
    // Say source A is playing clip x and source B is idle. A plain request for x takes B, a
    // one-shot request for x restarts A, and a one-shot request for a clip that neither holds adds
    // a third source.
    if (source && (oneShot ? source->Clip() == clip : !source->IsPlaying())) {
      chosen = source;
      break;
    }
  }
  if (!chosen) {
    chosen = &Object().AddComponent<engine::AudioSource>();
    chosen->SetOutputGroup(sfxOutput);
    sfx_.emplace_back(chosen);
  }
  chosen->SetClip(clip);
  if (clip) {
    chosen->SetVolume(playingVolume);
    chosen->SetLoop(loop);
    // Callers receive the source and may change its pitch, so a reused one is set back to normal.
    chosen->SetPitch(1.0f);
    chosen->Play();
  }
  return *chosen;
}

void AudioManager::StopSound(const AudioClipRef& clip, bool onlyStopFirstInstance) {
  for (const auto& handle : sfx_) {
    engine::AudioSource* source = handle.Get();
    if (!source || source->Clip() != clip) continue;
    source->Stop();
    if (onlyStopFirstInstance) return;
  }
}

void AudioManager::StopAllSounds() {
  for (engine::AudioSource* source : Pool()) source->Stop();
}

std::vector<engine::AudioSource*> AudioManager::Pool() const {
  std::vector<engine::AudioSource*> pool;
  for (const auto& handle : sfx_) {
    if (engine::AudioSource* source = handle.Get()) pool.push_back(source);
  }
  return pool;
}

void AudioManager::OnSceneLoaded(int /*sceneIndex*/) {
  // Runs from the back so that erasing entry i moves only entries already visited. Dead handles
  // are dropped, and idle sources are destroyed before their handles go.
  for (std::size_t i = sfx_.size(); i-- > 0;) {
    engine::AudioSource* source = sfx_[i].Get();
    if (source && source->IsPlaying()) continue;
    if (source) GetWorld().Destroy(*source);
    sfx_.erase(sfx_.begin() + std::ptrdiff_t(i));
  }
}
