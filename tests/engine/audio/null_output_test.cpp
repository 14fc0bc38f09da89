#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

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
