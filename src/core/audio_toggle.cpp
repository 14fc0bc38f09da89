/*
 * Each press flips a volume between 0 and 1, then updates the images and logs the new state.
 */
#include "core/audio_toggle.h"

#include "core/audio_manager.h"
#include "core/data.h"
#include "services/analytics/sheet_analytics.h"

namespace {

const char* OnOffLabel(bool on) { return on ? "On" : "Off"; }

}  // namespace

void SoundMusicToggle::OnEnable() {
  AudioManager& audio = AudioManager::Instance();
  const float volume =
      mode == SoundMusicToggleMode::Music ? audio.MusicVolume() : audio.SfxVolume();
  // Shows any volume above zero as on.
  Show(volume > 0.0f);
}

void SoundMusicToggle::ToggleSound() {
  AudioManager& audio = AudioManager::Instance();
  // Only exactly full volume is switched off: a press at 1.0 gives 0, while one at 0.5 gives 1.0.
  const bool turnOff = audio.SfxVolume() == 1.0f;
  audio.SetSFXVolume(turnOff ? 0.0f : 1.0f);
  Show(!turnOff);
  Data::Analytics().SFX().LogEvent(0, {}, {}, OnOffLabel(!turnOff));
}

void SoundMusicToggle::ToggleMusic() {
  AudioManager& audio = AudioManager::Instance();
  const bool turnOff = audio.MusicVolume() == 1.0f;
  audio.SetMusicVolume(turnOff ? 0.0f : 1.0f);
  Show(!turnOff);
  Data::Analytics().Music().LogEvent(0, {}, {}, OnOffLabel(!turnOff));
}

void SoundMusicToggle::Show(bool on) {
  // Either image may be absent.
  if (onImage) onImage->SetActive(on);
  if (offImage) offImage->SetActive(!on);
}
