#include "app/scenes/main_scene_assets.h"

#include <fmt/format.h>

#include "app/templates/arena_templates.h"
#include "app/templates/level_templates.h"
#include "content/audio_clip_files.h"
#include "content/d_audio_set.h"
#include "content/sheet_audio.h"
#include "core/assets.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace app {

std::string SoundFilePath(int index) {
  const int file = audio_clips::FileRowOf(index);
  return fmt::format("{}/{:03}_{}.wav", GameFiles::SoundsDir(), file, Data::Audio().Item(file).id);
}

bool LoadMainSceneAssets(Assets& assets, std::string& error) {
  if (!InstallLevelAssets(assets, GameFiles::AssetsDir(), error)) return false;
  InstallArenaAssets(assets);

  assets.musicTrack = engine::AudioClip::Load(GameFiles::SoundsDir() + "/music.wav",
                                              engine::AudioClip::Loading::Stream);
  assets.sfx.clear();
  // The sound device makes room for each effect now rather than when it is first heard.
  engine::AudioDevice* device = engine::AudioDevice::Current();
  for (int i = 0; i < Data::Audio().Length(); ++i) {
    // Rows that name one clip hold that one clip.
    const int file = audio_clips::FileRowOf(i);
    if (file != i) {
      assets.sfx.push_back(assets.sfx[static_cast<size_t>(file)]);
      continue;
    }
    assets.sfx.push_back(engine::AudioClip::Load(SoundFilePath(i)));
    if (device && assets.sfx.back()) device->MakeRoomFor(*assets.sfx.back());
  }
  // A sound set plays the clip of its chosen row through the sound service.
  DAudioSet::SetSoundOutput([](int clipIndex, float volume) {
    const auto& clips = Assets::Instance().sfx;
    if (clipIndex < 0 || clipIndex >= static_cast<int>(clips.size())) return;
    AudioManager::Instance().PlaySound(clips[clipIndex], volume, false, false);
  });
  return true;
}

}  // namespace app
