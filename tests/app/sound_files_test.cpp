// The sound effects are read only when first played, so a missing or broken file
// would show only then: every row of the sounds table must have one that reads. Rows
// that name one clip play that one clip, from one file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes/main_scene_assets.h"
#include "content/sheet_audio.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/service_store.h"
#include "support/headless_game.h"

TEST(SoundFiles, EveryRowOfTheSoundsTableHasAFileThatReads) {
  engine::ScopedServiceStore services;
  const auto& audio = Data::Audio();
  ASSERT_GT(audio.Length(), 0);
  for (int i = 0; i < audio.Length(); ++i) {
    auto clip = engine::AudioClip::Load(app::SoundFilePath(i));
    ASSERT_NE(clip, nullptr) << app::SoundFilePath(i);
    EXPECT_GT(clip->Frames(), 0u) << app::SoundFilePath(i);
  }
}

TEST(SoundFiles, TheClipListHoldsOneClipWhereverRowsNameIt) {
  test_support::TempFolder folder("sound-clips");
  auto game = test_support::StartHeadlessGame(folder.Path());
  const auto& clips = Assets::Instance().sfx;
  const auto& audio = Data::Audio();
  ASSERT_EQ(static_cast<int>(clips.size()), audio.Length());
  for (int i = 0; i < audio.Length(); ++i) {
    ASSERT_NE(clips[i], nullptr) << audio.Item(i).id;
    for (int j = 0; j < i; ++j) {
      const bool oneClip = audio.Item(i).soundName == audio.Item(j).soundName;
      EXPECT_EQ(clips[i] == clips[j], oneClip) << audio.Item(j).id << " and " << audio.Item(i).id;
    }
  }
  EXPECT_EQ(clips[audio.UI_ButtonFail1().index], clips[audio.UI_Negative1().index]) << "\"Back\"";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GameFiles::SoundsDir())) {
    files += entry.path().extension() == ".wav" && entry.path().filename() != "music.wav";
  }
  EXPECT_EQ(files, audio.Length() - 1) << "no file for a clip that another row has";
}
