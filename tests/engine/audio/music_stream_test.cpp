#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"

namespace {

using audio_test::kHeardRms;
using audio_test::kRate;
using audio_test::kSilentRms;
using audio_test::Rms;

// 441 Hz repeats every 100 frames, so a one-second track of it loops without a seam
// of its own: any jump in the mix comes from the player.
constexpr double kToneHz = 441.0;
constexpr double kToneAmplitude = 0.5;
constexpr int kTrackFrames = kRate;
// Long enough to pass the loop point several times and cross many stream blocks.
constexpr int kListenFrames = kRate * 7 / 2;
// The first frames are left out while the start of playback settles.
constexpr int kSettleFrames = 256;

class MusicStream : public ::testing::Test {
 protected:
  std::shared_ptr<const engine::AudioClip> Track() {
    const auto samples = audio_test::Sine(kTrackFrames, kToneHz, kToneAmplitude, 2);
    return engine::AudioClip::Load(
        folder_.Write("music.wav", audio_test::WavBytes(samples, {.channels = 2})),
        engine::AudioClip::Loading::Stream);
  }

  audio_test::TempFolder folder_;
  std::unique_ptr<engine::AudioDevice> device_ = engine::AudioDevice::OpenLoopback(kRate);
};

double Expected(int frame, int start) {
  const double sample =
      std::trunc(kToneAmplitude * 32767.0 *
                 std::sin(2.0 * std::numbers::pi * kToneHz * (frame - start) / kRate));
  return sample / 32768.0;
}

TEST_F(MusicStream, LoopsAroundWithoutAClickOrAGap) {
  const auto track = Track();
  ASSERT_NE(track, nullptr);
  ASSERT_TRUE(track->IsStreamed());
  engine::AudioVoice music;
  music.SetClip(track);
  music.SetLoop(true);
  music.Play();
  const auto mix = device_->Render(kListenFrames);
  ASSERT_TRUE(music.IsPlaying());
  EXPECT_NEAR(music.Time(), 0.5f, 0.01f);

  // Where the track began in the mix: the start that best fits the first period.
  int start = 0;
  double best = 1e9;
  for (int s = 0; s < 100; ++s) {
    double error = 0.0;
    for (int i = kSettleFrames; i < kSettleFrames + 100; ++i)
      error += std::abs(mix[2 * i] - Expected(i, s));
    if (error < best) best = error, start = s;
  }
  // Every frame afterwards is the track's, through each loop point: a dropped,
  // repeated or silent frame anywhere would put the rest out of step.
  double worst = 0.0;
  int worstFrame = 0;
  for (int i = kSettleFrames; i < kListenFrames; ++i) {
    for (int channel = 0; channel < 2; ++channel) {
      const double error = std::abs(mix[2 * i + channel] - Expected(i, start));
      if (error > worst) worst = error, worstFrame = i;
    }
  }
  EXPECT_LT(worst, 1e-3) << "at frame " << worstFrame << " (loop points every " << kTrackFrames
                         << " frames from " << start << ")";
}

TEST_F(MusicStream, WithoutLoopingItPlaysOnceAndStops) {
  engine::AudioVoice music;
  music.SetClip(Track());
  music.Play();
  EXPECT_GT(Rms(device_->Render(kRate / 2)), kHeardRms);
  EXPECT_TRUE(music.IsPlaying());
  device_->Render(kRate / 2 + 2048);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_LT(Rms(device_->Render(kRate / 4)), kSilentRms);
}

TEST_F(MusicStream, PauseAndPlayAgainPickUpWhereTheyShould) {
  engine::AudioVoice music;
  music.SetClip(Track());
  music.SetLoop(true);
  music.Play();
  device_->Render(kRate * 3 / 2);
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_LT(Rms(device_->Render(kRate), 512, kRate), kSilentRms);
  EXPECT_NEAR(music.Time(), 0.5f, 0.01f);

  music.UnPause();
  EXPECT_GT(Rms(device_->Render(kRate / 4)), kHeardRms);
  EXPECT_NEAR(music.Time(), 0.75f, 0.01f);

  music.Play();  // from the start again
  device_->Render(kRate / 10);
  EXPECT_NEAR(music.Time(), 0.1f, 0.01f);
}

}  // namespace
