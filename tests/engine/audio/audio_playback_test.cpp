/*
 * Plays a half-second tone through a loopback device and judges voices by the samples that come
 * back. Sound time moves as the test renders frames, so positions and endings follow from frame
 * counts rather than from a real clock. Loudness is measured as a root mean square, compared with
 * a silence threshold or with the same tone at full volume. The last test needs no device and
 * checks the mixer's parameters alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_voice.h"

namespace {

using audio_test::kHeardRms;
using audio_test::kRate;
using audio_test::kSilentRms;
using audio_test::Rms;

constexpr int kQuarterSecond = kRate / 4;

class AudioPlayback : public ::testing::Test {
 protected:
  // Opened anew for each test and declared in the fixture, so it outlives the voices that the test
  // bodies create.
  std::unique_ptr<engine::AudioDevice> device_ = engine::AudioDevice::OpenLoopback(kRate);
  std::shared_ptr<const engine::AudioClip> tone_ =
      engine::AudioClip::FromSamples("tone", audio_test::Sine(kRate / 2, 440.0, 0.5), 1, kRate);
};

TEST_F(AudioPlayback, APlayedClipIsHeardUntilItEnds) {
  ASSERT_TRUE(device_->IsLoopback());
  engine::AudioVoice voice;
  voice.SetClip(tone_);
  // Nothing has been started yet, so a clip that is merely set must add no sound.
  EXPECT_LT(Rms(device_->Render(kQuarterSecond)), kSilentRms);

  voice.Play();
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_GT(Rms(device_->Render(kQuarterSecond)), kHeardRms);
  EXPECT_NEAR(voice.Time(), 0.25f, 0.01f);

  // With the 11025 frames already played this makes 22562, just past the clip's 22050.
  device_->Render(kQuarterSecond + 512);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_LT(Rms(device_->Render(kQuarterSecond)), kSilentRms);
}

TEST_F(AudioPlayback, EachVolumeOnTheWayScalesTheMix) {
  struct Case {
    const char* name;
    std::function<void(engine::AudioVoice&, engine::AudioMixer&, engine::AudioDevice&)> set;
    double loudness;  // against the same clip played at full volume
  };
  // Decibels turn into gain as 10^(dB/20), so -6 dB gives 0.501. The row that mutes another group
  // expects full loudness, which shows that groups do not affect each other.
  const Case cases[] = {
      {"full", [](auto&, auto&, auto&) {}, 1.0},
      {"voice at 0", [](auto& voice, auto&, auto&) { voice.SetVolume(0.0f); }, 0.0},
      {"voice at half", [](auto& voice, auto&, auto&) { voice.SetVolume(0.5f); }, 0.5},
      {"group muted", [](auto&, auto& mixer, auto&) { mixer.Group("SFX")->SetVolume(0.0f); }, 0.0},
      {"group at -6 dB", [](auto&, auto& mixer, auto&) { mixer.SetFloat("SfxAttn", -6.0f); },
       0.501},
      {"group at -80 dB", [](auto&, auto& mixer, auto&) { mixer.SetFloat("SfxAttn", -80.0f); },
       0.0},
      {"other group muted",
       [](auto&, auto& mixer, auto&) { mixer.Group("Music")->SetVolume(0.0f); }, 1.0},
      {"listener at 0", [](auto&, auto&, auto& device) { device.SetMasterVolume(0.0f); }, 0.0},
      {"listener at half", [](auto&, auto&, auto& device) { device.SetMasterVolume(0.5f); }, 0.5},
  };
  // Mixer and voice are new on each call, but the device is shared, so its master volume is reset
  // first; otherwise a listener row would carry over into the next. The change is applied after
  // Play, so it must reach a voice that is already playing. A null case gives the full-volume
  // reference.
  const auto play = [&](const Case* c) {
    engine::AudioMixer mixer;
    mixer.ExposeAttenuation("SfxAttn", "SFX");
    device_->SetMasterVolume(1.0f);
    engine::AudioVoice voice;
    voice.SetClip(tone_);
    voice.SetOutputGroup(mixer.Group("SFX"));
    voice.Play();
    if (c) c->set(voice, mixer, *device_);
    // The first block lets any change of gain settle in.
    return Rms(device_->Render(kQuarterSecond), 2048, kQuarterSecond);
  };
  const double full = play(nullptr);
  // Also keeps the divisor of the ratios below well away from zero.
  ASSERT_GT(full, kHeardRms);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double heard = play(&c);
    // Silence is held to an absolute limit, since a ratio within 0.01 of zero would still let a
    // faint tone pass.
    if (c.loudness == 0.0) {
      EXPECT_LT(heard, kSilentRms);
    } else {
      EXPECT_NEAR(heard / full, c.loudness, 0.01);
    }
  }
}

TEST_F(AudioPlayback, PauseHoldsThePlaceAndStopStartsOver) {
  engine::AudioVoice voice;
  voice.SetClip(tone_);
  voice.Play();
  device_->Render(kRate / 10);
  voice.Pause();
  EXPECT_FALSE(voice.IsPlaying());
  // Skipping the first 512 frames leaves room for the pause to take effect. The quarter second
  // rendered here must not move the position.
  EXPECT_LT(Rms(device_->Render(kQuarterSecond), 512, kQuarterSecond), kSilentRms);
  EXPECT_NEAR(voice.Time(), 0.1f, 0.01f);

  voice.UnPause();
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_GT(Rms(device_->Render(kRate / 10)), kHeardRms);
  // 0.1 s before the pause plus 0.1 s after it.
  EXPECT_NEAR(voice.Time(), 0.2f, 0.01f);

  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_LT(Rms(device_->Render(kQuarterSecond), 512, kQuarterSecond), kSilentRms);
  voice.UnPause();  // a stopped voice is not paused: nothing resumes
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioPlayback, ALoopingClipKeepsPlayingAndAPitchedOneEndsSooner) {
  engine::AudioVoice looped;
  looped.SetClip(tone_);
  looped.SetLoop(true);
  looped.Play();
  engine::AudioVoice fast;
  fast.SetClip(tone_);
  fast.SetPitch(2.0f);
  fast.Play();

  // At double speed the 22050-frame clip lasts 11025 output frames, and 12049 are rendered.
  device_->Render(kQuarterSecond + 1024);  // past the end of the double-speed voice
  EXPECT_FALSE(fast.IsPlaying());
  EXPECT_TRUE(looped.IsPlaying());
  device_->Render(kRate);  // twice the clip's length
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_GT(Rms(device_->Render(kQuarterSecond)), kHeardRms);
  // The position wraps with the loop: 67174 frames rendered in all leave it about 1024 frames into
  // the clip.
  EXPECT_LT(looped.Time(), tone_->Length());
}

TEST_F(AudioPlayback, ChangingTheClipStopsTheVoiceAndNoClipPlaysNothing) {
  engine::AudioVoice voice;
  voice.SetClip(tone_);
  voice.Play();
  voice.SetClip(nullptr);
  EXPECT_FALSE(voice.IsPlaying());
  // Play without a clip must leave the voice stopped rather than fail.
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_LT(Rms(device_->Render(kQuarterSecond), 512, kQuarterSecond), kSilentRms);
}

TEST(AudioMixer, OnlyExposedParametersCanBeSet) {
  engine::AudioMixer mixer;
  mixer.ExposeAttenuation("GameMusicAttn", "Music");
  EXPECT_TRUE(mixer.SetFloat("GameMusicAttn", -40.0f));
  EXPECT_EQ(mixer.GetFloat("GameMusicAttn"), -40.0f);
  // 10^(-40/20) is 0.01.
  EXPECT_FLOAT_EQ(mixer.Group("Music")->Gain(), 0.01f);
  EXPECT_FALSE(mixer.SetFloat("GameSoundFxAttn", -40.0f));
  EXPECT_EQ(mixer.GetFloat("GameSoundFxAttn"), std::nullopt);
  // Looking a group up this way does not create it.
  EXPECT_EQ(mixer.FindGroup("SFX"), nullptr);
}

}  // namespace
