/*
 * Checks that voices accept every call when no output can be opened, when no device exists yet,
 * and after their device is gone. A shared helper drives a voice through its settings and playback
 * calls and expects it to stay stopped while remembering what was set. The tests also follow which
 * device is current and how often its absence is logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voice.h"
#include "engine/scene/log.h"

namespace {

using audio_test::kRate;

// Everything a sound can be asked, on a voice that cannot be heard.
void PlayEverything(engine::AudioVoice& voice,
                    const std::shared_ptr<const engine::AudioClip>& clip) {
  engine::AudioMixer mixer;
  voice.SetClip(clip);
  voice.SetOutputGroup(mixer.Group("SFX"));
  voice.SetVolume(0.7f);
  voice.SetPitch(1.5f);
  voice.SetLoop(true);
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying());
  // Play had no effect, so the position stays at the start.
  EXPECT_EQ(voice.Time(), 0.0f);
  voice.Pause();
  voice.UnPause();
  voice.Stop();
  // Settings live in the voice and can be read back without a device behind it.
  EXPECT_EQ(voice.Volume(), 0.7f);
  EXPECT_EQ(voice.Pitch(), 1.5f);
  EXPECT_TRUE(voice.Loop());
}

TEST(NoSoundDevice, TheGamePlaysSilentlyAndSaysSoOnce) {
  std::vector<std::string> warnings;
  // The listener writes to a local vector by reference, so it is removed before that vector goes
  // away.
  const int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  const auto clip =
      engine::AudioClip::FromSamples("tone", audio_test::Sine(kRate / 4, 440.0, 0.5), 1, kRate);
  {
    const auto device = engine::AudioDevice::Open("Quibbly: no such output");
    ASSERT_FALSE(device->IsAudible());
    EXPECT_EQ(engine::AudioDevice::Current(), device.get());
    // A second failed open gives the single warning a chance to repeat. Zero warnings pass too, as
    // an earlier test in the same run may have used it up.
    const auto again = engine::AudioDevice::Open("Quibbly: no such output either");
    engine::AudioVoice voice;
    PlayEverything(voice, clip);
    device->Update();
    device->SetMasterVolume(0.5f);
    EXPECT_EQ(device->MasterVolume(), 0.5f);
    const auto mix = device->Render(kRate / 10);
    // Render still returns a full-length stereo buffer, filled with exact zeros.
    ASSERT_EQ(mix.size(), std::size_t(kRate / 10) * 2);
    EXPECT_EQ(audio_test::Rms(mix), 0.0);
  }
  engine::RemoveLogListener(listener);
  // Said once for the whole run, however often it happens.
  EXPECT_LE(warnings.size(), 1u);
  EXPECT_EQ(engine::AudioDevice::Current(), nullptr);
}

TEST(NoSoundDevice, VoicesMadeBeforeAnyDeviceOrOutlivingOneStaySilent) {
  const auto clip =
      engine::AudioClip::FromSamples("tone", audio_test::Sine(kRate / 4, 440.0, 0.5), 1, kRate);
  // Built while no device is open.
  engine::AudioVoice early;
  PlayEverything(early, clip);

  auto device = engine::AudioDevice::OpenLoopback(kRate);
  auto late = std::make_unique<engine::AudioVoice>();
  late->SetClip(clip);
  // Looping rules out the clip's own end as the reason why playback stops after the reset.
  late->SetLoop(true);
  late->Play();
  EXPECT_TRUE(late->IsPlaying());
  // The device goes first while the voice is playing, so the voice must cope with losing it and
  // with later calls.
  device.reset();
  EXPECT_FALSE(late->IsPlaying());
  PlayEverything(*late, clip);
}

}  // namespace
