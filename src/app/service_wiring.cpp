#include "app/service_wiring.h"

#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/service_store.h"
#include "gameplay/level/level_screens.h"
#include "services/games/games_service_ids.h"
#include "services/publisher/mumbril.h"
#include "services/publisher/mumbril_settings.h"
#include "ui/framework/ui_screen_manager.h"

namespace app {
namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "SFX";

Mumbril::RuntimePlatform RuntimeOf(TargetPlatform platform) {
  switch (platform) {
    case TargetPlatform::Android:
      return Mumbril::RuntimePlatform::Android;
    case TargetPlatform::Ios:
      return Mumbril::RuntimePlatform::IPhone;
    case TargetPlatform::Desktop:
      return Mumbril::RuntimePlatform::Desktop;
    case TargetPlatform::Editor:
      return Mumbril::RuntimePlatform::Editor;
  }
  return Mumbril::RuntimePlatform::Android;
}

bool MenusExist() { return UIScreenManager::IsInstantiated(); }

}  // namespace

void WireScreens() {
  // Scoring and progress count only in the full game, with its menus.
  GameSettings::SetHooks({MenusExist, {}});

  LevelScreens screens;
  screens.onGameScreen = [] {
    return MenusExist() && UIScreenManager::CurrentMenu() == UIMenus::Game;
  };
  screens.transitioning = [] { return MenusExist() && UIScreenManager::Transitioning(); };
  screens.switchToGameEnd = [](float seconds) {
    if (MenusExist()) UIScreenManager::SwitchScreen(UIMenus::GameEnd, seconds);
  };
  LevelScreens::Set(std::move(screens));
}

void WireServices(const GameConfig& config, TargetPlatform platform) {
  // No Java VM here: on Android the publisher's offline stand-in serves.
  Mumbril::Configure({RuntimeOf(platform), {}});

  auto& mixer = engine::Services().Emplace<engine::AudioMixer>();
  MumbrilSettings settings;
  settings.mixer = &mixer;
  mixer.ExposeAttenuation(settings.mixerMusicAttn, kMusicGroup);
  mixer.ExposeAttenuation(settings.mixerSoundFxAttn, kEffectsGroup);
  MumbrilSettings::Install(settings);

  GamesServiceIds ids;
  for (const auto& [row, id] : config.achievementIds) ids.achievements.emplace(row, id);
  for (const auto& [row, id] : config.leaderboardIds) ids.leaderboards.emplace(row, id);
  GamesServiceIds::Install(std::move(ids));

  // The publisher keeps both volumes across launches; the sound service reads them there.
  AudioManager::SetVolumes({[] { return Mumbril::GameMusicVolume(); },
                            [](float v) { Mumbril::SetGameMusicVolume(v); },
                            [] { return Mumbril::GameSoundFxVolume(); },
                            [](float v) { Mumbril::SetGameSoundFxVolume(v); }});
}

}  // namespace app
