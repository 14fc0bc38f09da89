#include "app/scenes/main_scene_assets.h"

#include <fmt/format.h>

#include "app/templates/arena_templates.h"
#include "app/templates/level_templates.h"
#include "content/d_audio_set.h"
#include "content/sheet_audio.h"
#include "core/assets.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game_files.h"
#include "engine/audio/audio_clip.h"

namespace app {

std::string SoundFilePath(int index) {
  return fmt::format("{}/{:03}_{}.wav", GameFiles::SoundsDir(), index,
                     Data::Audio().Item(index).id);
}

bool LoadMainSceneAssets(Assets& assets, std::string& error) {
  if (!InstallLevelAssets(assets, GameFiles::AssetsDir(), error)) return false;
  InstallArenaAssets(assets);

  assets.musicTrack = engine::AudioClip::Load(GameFiles::SoundsDir() + "/music.wav",
                                              engine::AudioClip::Loading::Stream);
  // Effects are read when first played (a millisecond at most), so that start-up
  // neither waits for the 185 files nor keeps all of them, some 15 MiB, in memory.
  assets.sfx.assign(Data::Audio().Length(), nullptr);
  // A sound set plays the clip of its chosen row through the sound service. A file
  // that can't be read is reported once, and the row stays silent.
  DAudioSet::SetSoundOutput(
      [tried = std::vector<bool>(assets.sfx.size())](int clipIndex, float volume) mutable {
        auto& clips = Assets::Instance().sfx;
        if (clipIndex < 0 || clipIndex >= static_cast<int>(clips.size())) return;
        AudioClipRef& clip = clips[clipIndex];
        if (!clip && !tried[clipIndex]) {
          tried[clipIndex] = true;
          clip = engine::AudioClip::Load(SoundFilePath(clipIndex));
        }
        AudioManager::Instance().PlaySound(clip, volume, false, false);
      });
  return true;
}

}  // namespace app
