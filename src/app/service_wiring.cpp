#include "app/service_wiring.h"

#include "core/audio_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/service_store.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/level/game_type.h"
#include "gameplay/level/level_common.h"
#include "services/games/games_service_ids.h"
#include "services/gif/gif_run_info.h"
#include "services/gif/gif_sharing_config.h"
#include "services/gif/snapreel_recorder.h"
#include "services/publisher/mumbril.h"
#include "services/publisher/mumbril_platform_android.h"
#include "services/publisher/mumbril_settings.h"
#include "ui/screens/game_screen_services.h"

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

// The run's recorder for the game screen (the previews, made with the scene, add the
// freeing of the ring), and the run for the clip's score overlay.
void WireGifRecording() {
  GameScreenServices services = GameScreenServices::Get();
  services.flushRecording = &SnapreelRecorder::FlushMemory;
  services.startRecording = &SnapreelRecorder::StartRecording;
  services.pauseRecording = &SnapreelRecorder::PauseRecording;
  GameScreenServices::Set(std::move(services));
  GifRunInfo::SetSource([]() -> std::optional<GifRunInfo> {
    const LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level) return std::nullopt;
    return GifRunInfo{std::string(GameTypeName(level->GetGameType())), level->LevelName(),
                      level->LevelNum(), level->GetDeaths(), SwitchingLevel::Bounces()};
  });
}

}  // namespace

void WireServices(const GameConfig& config, const LaunchOptions& options) {
  // On Android the bridge serves when the engine has a Java VM; without one, the offline
  // stand-in.
  Mumbril::Configure({RuntimeOf(options.platform), &Mumbril::PlatformAndroid::Make});
  GifSharingConfig::Install({options.dataDir, config.gifUploadUrl, config.gifApiKey});
  WireGifRecording();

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
  AudioVolumes volumes;
  volumes.music = &Mumbril::GameMusicVolume;
  volumes.setMusic = &Mumbril::SetGameMusicVolume;
  volumes.sfx = &Mumbril::GameSoundFxVolume;
  volumes.setSfx = &Mumbril::SetGameSoundFxVolume;
  AudioManager::SetVolumes(std::move(volumes));
}

}  // namespace app
