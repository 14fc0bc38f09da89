/*
 * Drives the sound service through a headless engine and checks what its sources report and what
 * is actually heard. Time moves only when a test runs frames, so playing positions and the end of
 * a clip can be predicted. Music has one source of its own, while effects come from a pool that
 * grows on demand and shrinks on a scene load. The music and effects volumes live in two fixture
 * fields standing in for the publisher's library, and a source's volume is the requested volume
 * times the matching field.
 */
#include "core/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_support.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "support/publisher_volumes.h"

namespace {

using audio_test::kHeardRms;
using audio_test::kRate;
using audio_test::kSilentRms;
using audio_test::Rms;

// Makes a mono sine of seconds * kRate samples. Tests that need two sounds told apart by ear use
// another frequency.
AudioClipRef Tone(const char* name, double seconds, double hz = 440.0) {
  return engine::AudioClip::FromSamples(
      name, audio_test::Sine(std::size_t(seconds * kRate), hz, 0.5), 1, kRate);
}

struct SoundService : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::AudioSystem& audio = engine.AddSystem<engine::AudioSystem>(engine.GetPlatform());
  // The publisher's library as the service sees it.
  float publisherMusic = 1.0f;
  float publisherSfx = 1.0f;

  // The volume fields are initialised before this body runs, so KeepVolumesIn can be handed
  // references to them. The two scenes exist only to be loaded in turn.
  SoundService() {
    test_support::KeepVolumesIn(publisherMusic, publisherSfx);
    engine.GetWorld().RegisterScene(0, [](engine::World&) {});
    engine.GetWorld().RegisterScene(1, [](engine::World& world) { world.CreateObject("Level"); });
  }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.25 seconds gives int(15.5), 15 frames, and
    // 1.0 / 60 gives one.
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
      engine.RunFrame();
      engine.GetPlatform().WaitForNextFrame(1.0 / 60);
    }
  }
  void LoadScene(int index) {
    engine.GetWorld().LoadScene(index);
    // A frame is run after the request, so callers look at the pool only once the new scene is in
    // place.
    Seconds(1.0 / 60);
  }
  double Loudness() {
    // A change of gain glides over the first frame's mix; listen after it.
    audio.TakeHeard();
    // Six frames are mixed, and a little more than the first one is left out of the measurement.
    // The TakeHeard call before this drops the sound of earlier steps.
    Seconds(0.1);
    return Rms(audio.TakeHeard(), kRate / 60 + 1, kRate);
  }
};

TEST_F(SoundService, IsOneObjectThatOutlivesSceneLoads) {
  AudioManager& first = AudioManager::Instance();
  EXPECT_EQ(first.Object().Name(), "Sound Manager");
  LoadScene(1);
  LoadScene(0);
  EXPECT_EQ(&AudioManager::Instance(), &first);
  EXPECT_EQ(engine.GetWorld().FindAll<AudioManager>().size(), 1u);
}

TEST_F(SoundService, MusicKeepsPlayingWhenAskedAgainAndSwitchesForAnotherTrack) {
  const auto theme = Tone("theme", 1.0);
  const auto other = Tone("other", 1.0, 660.0);
  publisherMusic = 0.5f;
  engine::AudioSource& music = AudioManager::Instance().PlayMusic(theme, 0.8f);
  EXPECT_TRUE(music.Loop());
  // 0.8 asked for times 0.5 from the publisher.
  EXPECT_FLOAT_EQ(music.Volume(), 0.4f);
  Seconds(1.5);  // looped once
  EXPECT_TRUE(music.IsPlaying());
  const float time = music.Time();
  // 1.5 seconds into a clip of one second is 0.5 seconds into its second pass.
  EXPECT_NEAR(time, 0.5f, 0.02f);

  // The publisher's volume is raised first, so that a restart or a new volume calculation would
  // show up as something other than 0.4.
  publisherMusic = 1.0f;
  EXPECT_EQ(&AudioManager::Instance().PlayMusic(theme), &music);
  // The times can be compared exactly because no frame runs between the two readings.
  EXPECT_EQ(music.Time(), time);  // not restarted, volume unchanged
  EXPECT_FLOAT_EQ(music.Volume(), 0.4f);

  AudioManager::Instance().PlayMusic(other);
  EXPECT_EQ(music.Clip(), other);
  Seconds(0.25);
  // Counted from the switch: the new track starts at its beginning and doesn't take over the old
  // position.
  EXPECT_NEAR(music.Time(), 0.25f, 0.02f);
}

TEST_F(SoundService, MusicVolumeAndPauseReachTheTrackThatPlays) {
  AudioManager& manager = AudioManager::Instance();
  manager.PlayMusic(Tone("theme", 1.0));
  EXPECT_GT(Loudness(), kHeardRms);
  manager.SetMusicVolume(0.0f);
  EXPECT_EQ(publisherMusic, 0.0f);
  EXPECT_LT(Loudness(), kSilentRms);
  // The volume goes back to full before the pause, so the silence that follows can only come from
  // the pause.
  manager.SetMusicVolume(1.0f);
  manager.PauseMusic(true);
  EXPECT_LT(Loudness(), kSilentRms);
  manager.PauseMusic(false);
  EXPECT_GT(Loudness(), kHeardRms);
  manager.StopMusic();
  EXPECT_LT(Loudness(), kSilentRms);
}

TEST_F(SoundService, ThePoolGrowsOnlyWhenBusyAndASceneLoadPrunesWhatIsQuiet) {
  AudioManager& manager = AudioManager::Instance();
  const auto a = Tone("a", 0.2), b = Tone("b", 0.2), c = Tone("c", 0.2);
  manager.PlaySound(a);
  manager.PlaySound(b);
  manager.PlaySound(c);
  EXPECT_EQ(manager.Pool().size(), 3u);
  // The three clips last 0.2 seconds, so all their sources are free again after this wait.
  Seconds(0.5);
  manager.PlaySound(b);  // reuses the first free source
  EXPECT_EQ(manager.Pool().size(), 3u);
  EXPECT_EQ(manager.Pool()[0]->Clip(), b);
  // Source 0 is busy with b again, so the looping sound goes to another one.
  manager.PlaySound(Tone("long", 5.0), 1.0f, true);
  Seconds(0.5);

  // By now b has ended too, which leaves a single playing source among the three.
  LoadScene(1);
  ASSERT_EQ(manager.Pool().size(), 1u);  // only the looping sound was still playing
  EXPECT_TRUE(manager.Pool()[0]->Loop());
  Seconds(0.5);
  EXPECT_TRUE(manager.Pool()[0]->IsPlaying());
  manager.StopAllSounds();
  LoadScene(0);
  EXPECT_TRUE(manager.Pool().empty());
  // The music's source sits on the same object but isn't part of the pool, so pruning leaves it
  // alone.
  EXPECT_TRUE(manager.Object().GetComponent<engine::AudioSource>());  // the music's source
}

TEST_F(SoundService, AOneShotSoundRestartsItsSourceInsteadOfOverlapping) {
  AudioManager& manager = AudioManager::Instance();
  const auto hit = Tone("hit", 1.0);
  engine::AudioSource& first = manager.PlaySound(hit, 1.0f, false, true);
  Seconds(0.5);
  engine::AudioSource& again = manager.PlaySound(hit, 1.0f, false, true);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(manager.Pool().size(), 1u);
  // Half a second had been played, so a time near zero shows that the sound began again.
  EXPECT_LT(again.Time(), 0.05f);

  manager.PlaySound(hit);  // without one-shot the busy source is left alone
  EXPECT_EQ(manager.Pool().size(), 2u);
}

TEST_F(SoundService, StoppingAClipStopsEveryInstanceOrOnlyTheEarliest) {
  AudioManager& manager = AudioManager::Instance();
  const auto hit = Tone("hit", 1.0);
  manager.PlaySound(hit);
  manager.PlaySound(Tone("other", 1.0));
  manager.PlaySound(hit);
  // The pool holds hit, other, hit in that order; with the flag set only source 0 stops.
  manager.StopSound(hit, true);
  auto pool = manager.Pool();
  EXPECT_FALSE(pool[0]->IsPlaying());
  EXPECT_TRUE(pool[1]->IsPlaying());
  EXPECT_TRUE(pool[2]->IsPlaying());
  // Without the flag each remaining instance of the clip stops, and the other clip plays on.
  manager.StopSound(hit);
  EXPECT_FALSE(pool[2]->IsPlaying());
  EXPECT_TRUE(pool[1]->IsPlaying());
}

TEST_F(SoundService, EffectsPlayAtTheVolumeOfTheirStartEvenWhenSilent) {
  AudioManager& manager = AudioManager::Instance();
  publisherSfx = 0.5f;
  engine::AudioSource& loud = manager.PlaySound(Tone("a", 1.0), 0.5f);
  // 0.5 asked for times 0.5 from the publisher, fixed when the sound starts.
  EXPECT_FLOAT_EQ(loud.Volume(), 0.25f);
  manager.SetSFXVolume(0.0f);
  EXPECT_EQ(publisherSfx, 0.0f);
  EXPECT_FLOAT_EQ(loud.Volume(), 0.25f);  // playing sounds keep theirs

  engine::AudioSource& quiet = manager.PlaySound(Tone("b", 1.0));
  EXPECT_TRUE(quiet.IsPlaying());  // played silently, not skipped
  // This sound still plays at 0.25, so it has to stop before the silence of the other can be
  // measured.
  loud.Stop();
  EXPECT_LT(Loudness(), kSilentRms);

  engine::AudioSource& none = manager.PlaySound(nullptr);
  EXPECT_EQ(none.Clip(), nullptr);
  EXPECT_FALSE(none.IsPlaying());
}

}  // namespace

namespace {

TEST_F(SoundService, TheMixerAttenuatesTheMusicAndTheEffectsApart) {
  engine::AudioMixer mixer;
  mixer.ExposeAttenuation("GameMusicAttn", "Music");
  mixer.ExposeAttenuation("GameSoundFxAttn", "SFX");
  AudioManager& manager = AudioManager::Instance();
  manager.musicOutput = mixer.Group("Music");
  manager.sfxOutput = mixer.Group("SFX");
  manager.PlayMusic(Tone("theme", 1.0));
  const double musicAlone = Loudness();
  engine::AudioSource& effect = manager.PlaySound(Tone("hum", 2.0, 660.0), 1.0f, true);
  const double both = Loudness();
  // Two tones of different pitch add in power, so two equally loud ones come to about 1.41 times
  // the level of one, well above the 1.2 asked for.
  ASSERT_GT(both, musicAlone * 1.2);

  mixer.SetFloat("GameMusicAttn", engine::kSilentDecibels);  // the music volume at 0
  EXPECT_NEAR(Loudness() / musicAlone, 1.0, 0.05);           // the effect, about as loud
  mixer.SetFloat("GameSoundFxAttn", engine::kSilentDecibels);
  EXPECT_LT(Loudness(), kSilentRms);
  // 0 decibels is unchanged gain, so the music is back at full level while the effects stay
  // silent.
  mixer.SetFloat("GameMusicAttn", 0.0f);
  EXPECT_NEAR(Loudness() / musicAlone, 1.0, 0.05);
  EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
