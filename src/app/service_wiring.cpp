#include "app/service_wiring.h"

#include "core/audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/service_store.h"
#include "services/games/games_service_ids.h"
#include "services/gif/gif_sharing_config.h"
#include "services/publisher/mumbril.h"
#include "services/publisher/mumbril_platform_android.h"
#include "services/publisher/mumbril_settings.h"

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

}  // namespace

void WireServices(const GameConfig& config, const LaunchOptions& options) {
  // On Android the bridge serves when a Java VM runs; without one, the offline stand-in.
  Mumbril::Configure({RuntimeOf(options.platform), &Mumbril::PlatformAndroid::Make});
  GifSharingConfig::Install({options.dataDir, config.gifUploadUrl, config.gifApiKey});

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
