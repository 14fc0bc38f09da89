// The sound effects are read only when first played, so a missing or broken file
// would show only then: every row of the sounds table must have one that reads.
#include <gtest/gtest.h>

#include "app/scenes/main_scene_assets.h"
#include "content/sheet_audio.h"
#include "core/data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/service_store.h"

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
