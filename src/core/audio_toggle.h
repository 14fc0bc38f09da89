// The settings screen's sound and music buttons: each switches the effects or the
// music fully on or off and shows which, from the volumes the publisher keeps.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class SoundMusicToggle final : public engine::Component {
 public:
  enum class SoundMusicToggleMode { Sound = 0, Music = 1 };

  // Which volume the display shows; it must match the handler the button calls.
  SoundMusicToggleMode mode = SoundMusicToggleMode::Sound;
  engine::Handle<engine::GameObject> onImage;
  engine::Handle<engine::GameObject> offImage;

  void ToggleSound();
  void ToggleMusic();

 protected:
  void OnEnable() override;

 private:
  void Show(bool on);
};
