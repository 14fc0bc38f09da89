/*
 * Checks the settings buttons that switch music and effects on and off. A button is built
 * inactive, gets its mode and its two images, and is then activated as if its screen had opened.
 * Each press is checked on both sides: the publisher's volume in the fixture's fields and the
 * image that shows.
 */
#include "core/audio_toggle.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "support/publisher_volumes.h"

namespace {

struct ToggleButtons : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::AudioSystem& audio = engine.AddSystem<engine::AudioSystem>(engine.GetPlatform());
  float publisherMusic = 1.0f;
  float publisherSfx = 1.0f;
  // Both point at the images of the button built last and are null until Button has been called,
  // so ShowsOn may be used only after it.
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;

  ToggleButtons() { test_support::KeepVolumesIn(publisherMusic, publisherSfx); }
  // A button as the settings screen has it, switched off until the screen opens.
  SoundMusicToggle& Button(SoundMusicToggle::SoundMusicToggleMode mode) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& button = world.CreateObject("Toggle");
    // Inactive before the component is added, so the mode and images are set by the time
    // activation wakes it.
    button.SetActive(false);
    on = &world.CreateObject("On", &button);
    off = &world.CreateObject("Off", &button);
    auto& toggle = button.AddComponent<SoundMusicToggle>();
    toggle.mode = mode;
    toggle.onImage = on;
    toggle.offImage = off;
    return toggle;
  }
  // Exactly one of the two images shows; true when it is the "on" one.
  bool ShowsOn() const {
    // Fails the test if both images show or neither does, which a look at one image alone would
    // miss.
    EXPECT_NE(on->ActiveSelf(), off->ActiveSelf());
    return on->ActiveSelf();
  }
};

TEST_F(ToggleButtons, TheEffectsButtonShowsAnyVolumeAsOnAndSwitchesFullyOnOrOff) {
  publisherSfx = 0.5f;
  SoundMusicToggle& toggle = Button(SoundMusicToggle::SoundMusicToggleMode::Sound);
  toggle.Object().SetActive(true);
  EXPECT_TRUE(ShowsOn());

  // From 0.5 the presses give 1 and then 0: any volume other than 1 goes up to 1, although 0.5 is
  // already shown as on.
  toggle.ToggleSound();  // not exactly full: goes to full
  EXPECT_EQ(publisherSfx, 1.0f);
  EXPECT_TRUE(ShowsOn());
  toggle.ToggleSound();
  EXPECT_EQ(publisherSfx, 0.0f);
  EXPECT_FALSE(ShowsOn());

  toggle.Object().SetActive(false);
  publisherSfx = 1.0f;  // changed elsewhere while the screen was closed
  // Activating the button again makes it read the volume anew, so the image follows a change it
  // wasn't told about.
  toggle.Object().SetActive(true);
  EXPECT_TRUE(ShowsOn());
}

TEST_F(ToggleButtons, TheMusicButtonQuietsTheTrackThatPlays) {
  SoundMusicToggle& toggle = Button(SoundMusicToggle::SoundMusicToggleMode::Music);
  toggle.Object().SetActive(true);
  auto track =
      engine::AudioClip::FromSamples("theme", std::vector<std::int16_t>(4410, 1000), 1, 44100);
  engine::AudioSource& music = AudioManager::Instance().PlayMusic(track);
  toggle.ToggleMusic();
  EXPECT_EQ(publisherMusic, 0.0f);
  EXPECT_EQ(music.Volume(), 0.0f);
  EXPECT_FALSE(ShowsOn());
  toggle.ToggleMusic();
  EXPECT_EQ(music.Volume(), 1.0f);
  EXPECT_TRUE(ShowsOn());
}

}  // namespace
