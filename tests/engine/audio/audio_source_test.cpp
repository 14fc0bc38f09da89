/*
 * Checks sound at scene level, where sources are components and the audio system mixes as engine
 * frames run. On the headless platform the mix is collected, and the tests take it out after a
 * counted number of frames to measure it. Volume, object activity and destruction are each
 * expected to show up in what was heard.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"

namespace {

using audio_test::kHeardRms;
using audio_test::kRate;
using audio_test::kSilentRms;
using audio_test::Rms;

struct SceneSound : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::AudioSystem& audio = engine.AddSystem<engine::AudioSystem>(engine.GetPlatform());
  std::shared_ptr<const engine::AudioClip> halfSecond =
      engine::AudioClip::FromSamples("tone", audio_test::Sine(kRate / 2, 440.0, 0.5), 1, kRate);

  // One frame of 1/60 s corresponds to 735 sound frames at 44100 Hz.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      engine.GetPlatform().WaitForNextFrame(1.0 / 60);
    }
  }
  // Each call makes another object with its own source, all sharing one clip.
  engine::AudioSource& Source() {
    auto& source = engine.GetWorld().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(halfSecond);
    return source;
  }
};

TEST_F(SceneSound, AHeadlessGameHearsItsSoundsOnTheFrameClock) {
  ASSERT_TRUE(audio.Device().IsLoopback());
  engine::AudioSource& source = Source();
  source.Play();
  Frames(15);  // a quarter of a second
  const auto heard = audio.TakeHeard();
  // 15 times 735 is 11025 frames, doubled for the two interleaved channels.
  EXPECT_EQ(heard.size(), std::size_t(kRate / 4) * 2);
  EXPECT_GT(Rms(heard), kHeardRms);
  EXPECT_TRUE(source.IsPlaying());

  Frames(16);  // past the end of the half-second clip
  EXPECT_FALSE(source.IsPlaying());
  // Taking the mix empties it; this drops the clip's tail so the next measure covers just the
  // frames after the end.
  audio.TakeHeard();
  Frames(5);
  EXPECT_LT(Rms(audio.TakeHeard()), kSilentRms);
}

TEST_F(SceneSound, TheListenerVolumeAndTheSourcesLifeSilenceIt) {
  engine::AudioSource& source = Source();
  source.SetLoop(true);
  source.Play();
  engine::AudioListener::SetVolume(0.0f);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  Frames(6);
  // Six frames yield 4410 sound frames, and Rms cuts the upper bound to that. The first 512 are
  // left out while the change settles.
  EXPECT_LT(Rms(audio.TakeHeard(), 512, kRate), kSilentRms);
  // The volume is static, so it must be back at full for the next check and for later tests.
  engine::AudioListener::SetVolume(1.0f);
  Frames(6);
  EXPECT_GT(Rms(audio.TakeHeard(), 512, kRate), kHeardRms);

  source.Object().SetActive(false);  // an inactive object is not heard
  Frames(6);
  EXPECT_LT(Rms(audio.TakeHeard(), 512, kRate), kSilentRms);

  engine::AudioSource& other = Source();
  other.SetLoop(true);
  other.Play();
  // The source goes with its object, so `other` must not be used from here on.
  engine.GetWorld().Destroy(other.Object());
  Frames(6);
  EXPECT_LT(Rms(audio.TakeHeard(), 512, kRate), kSilentRms);
}

}  // namespace
