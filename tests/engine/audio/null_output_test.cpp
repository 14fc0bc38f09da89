#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"
#include "engine/scene/log.h"

namespace {

// The tests never reach a sound card: OpenAL's null output stands in for the system's,
// mixing in real time on its own thread as a real one would. Set before OpenAL first
// reads its configuration; a driver chosen by whoever runs the tests is kept.
const bool kNullOutput = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();

constexpr auto kFrame = std::chrono::milliseconds(16);

TEST(NullOutput, MusicKeepsStreamingOnARealDeviceWhileTheFrameLoopUpdates) {
  ASSERT_TRUE(kNullOutput);
  const auto device = engine::AudioDevice::Open();
  ASSERT_TRUE(device->IsAudible());
  ASSERT_FALSE(device->IsLoopback());

  // A quarter-second track, far shorter than the stream's queue, looped for a second.
  audio_test::TempFolder folder;
  const auto samples = audio_test::Sine(audio_test::kRate / 4, 441.0, 0.5, 2);
  const auto track = engine::AudioClip::Load(
      folder.Write("music.wav", audio_test::WavBytes(samples, {.channels = 2})),
      engine::AudioClip::Loading::Stream);
  engine::AudioVoice music;
  music.SetClip(track);
  music.SetLoop(true);
  int warnings = 0;
  const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view) {
    if (level != engine::LogLevel::Info) ++warnings;
  });
  music.Play();
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
    device->Update();
    std::this_thread::sleep_for(kFrame);
  }
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(warnings, 0) << "the stream ran dry";

  // Let go of the loop: what is queued plays out and the music ends by itself.
  music.SetLoop(false);
  for (int frame = 0; frame < 100 && music.IsPlaying(); ++frame) {
    device->Update();
    std::this_thread::sleep_for(kFrame);
  }
  EXPECT_FALSE(music.IsPlaying());
  engine::RemoveLogListener(listener);
}

}  // namespace

namespace {

TEST(NullOutput, MusicComesBackAfterAStallLongerThanItsQueue) {
  const auto device = engine::AudioDevice::Open();
  ASSERT_TRUE(device->IsAudible());
  audio_test::TempFolder folder;
  const auto samples = audio_test::Sine(audio_test::kRate, 441.0, 0.5, 2);
  engine::AudioVoice music;
  music.SetClip(engine::AudioClip::Load(
      folder.Write("music.wav", audio_test::WavBytes(samples, {.channels = 2})),
      engine::AudioClip::Loading::Stream));
  music.SetLoop(true);
  std::vector<std::string> warnings;
  const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  music.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the game hangs
  device->Update();
  engine::RemoveLogListener(listener);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("ran dry"), std::string::npos);
  EXPECT_TRUE(music.IsPlaying());
  const float before = music.Time();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  device->Update();
  EXPECT_NE(music.Time(), before);
}

}  // namespace
