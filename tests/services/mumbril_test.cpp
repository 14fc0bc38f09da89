/*
 * Exercises the Mumbril facade on each kind of platform: the offline one on Android, the editor
 * one on desktop and in the editor, and the iOS one. A Launch gives a test its own service store,
 * silent audio device and log, and tells the facade which platform it runs on; the first call that
 * needs the platform then creates it. Volume changes travel from the facade to the audio listener
 * and the mixer, where the tests read them back. Adverts are drawn through a fake screen whose
 * clicks the test controls.
 */
#include "services/publisher/mumbril.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/preferences.h"
#include "engine/scene/service_store.h"
#include "log_lines.h"
#include "services/publisher/immediate_ui.h"
#include "services/publisher/mumbril_platform_editor.h"
#include "services/publisher/mumbril_platform_ios.h"
#include "services/publisher/mumbril_platform_offline.h"
#include "services/publisher/mumbril_settings.h"
#include "support/headless_game.h"

namespace {

using engine::LogLevel;

// The game's mixer with the named attenuation parameters exposed.
struct Mixer {
  // Each parameter gets a group of its own, named after it: "GameMusicAttn" drives
  // "GameMusicAttnGroup".
  explicit Mixer(std::vector<std::string> exposed) {
    for (auto& name : exposed) mixer.ExposeAttenuation(name, name + "Group");
  }
  // Dereferences the result unchecked, so ask for exposed parameters only.
  float operator[](std::string_view parameter) const { return *mixer.GetFloat(parameter); }
  engine::AudioMixer mixer;
};

// One screen of 800 x 600 on which the test decides whether the button is clicked.
class FakeUi : public ImmediateUi {
 public:
  glm::vec2 ScreenSize() const override { return {800.0f, 600.0f}; }
  // Records what was drawn and answers with clickNext, which stays set until the test changes it,
  // so a button drawn again would be clicked again.
  bool Button(const ImmediateRect& rect, std::string_view label) override {
    ++buttons;
    lastRect = rect;
    lastLabel = label;
    return clickNext;
  }
  bool clickNext = false;
  int buttons = 0;
  ImmediateRect lastRect;
  std::string lastLabel;
};

// A fresh launch told it runs on one platform, on a sound device without speakers.
struct Launch {
  // The body runs after the members are built, so the configuration is made while this launch's
  // own services are in place.
  explicit Launch(Mumbril::RuntimePlatform platform) { Mumbril::Configure({.platform = platform}); }
  // Declared first, so that it exists before the device and the log and is destroyed after them.
  engine::ScopedServiceStore services;
  std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::OpenSilent();
  LogLines log;
  float Listener() const { return engine::AudioListener::Volume(); }
  // Counts by the start of the line, whatever volume follows.
  int VolumeReports() const { return log.CountStartingWith("Setting master volume to "); }
};

// The settings hold a plain pointer to the mixer, so the mixer must live as long as volumes are
// being set.
void InstallMixer(Mixer& mixer) {
  MumbrilSettings settings;
  settings.mixer = &mixer.mixer;
  MumbrilSettings::Install(settings);
}

TEST(Mumbril, MakesOnePlatformAndNamesThePlatformOnce) {
  Launch launch(Mumbril::RuntimePlatform::Android);
  Mumbril::Platform& first = Mumbril::Instance();
  Mumbril::LogEvent("play", 0, 0, 0, "", "", "");
  EXPECT_EQ(&first, &Mumbril::Instance());
  EXPECT_EQ(launch.log.Count("MumbrilSDK initializing for platform android"), 1);
  EXPECT_NE(dynamic_cast<Mumbril::PlatformOffline*>(&first), nullptr);
  // The three empty strings still leave their commas in the line.
  EXPECT_EQ(launch.log.Count("Mumbril: LogEvent(play,0,0,0,,,)"), 1);
}

TEST(Mumbril, ThePlatformFollowsWhatTheGameRunsOn) {
  struct Case {
    Mumbril::RuntimePlatform platform;
    bool editor, ios;
  };
  for (Case c : {Case{Mumbril::RuntimePlatform::Desktop, true, false},
                 Case{Mumbril::RuntimePlatform::Editor, true, false},
                 Case{Mumbril::RuntimePlatform::IPhone, false, true}}) {
    // A new launch in each pass; otherwise the platform of the pass before would be found again.
    Launch launch(c.platform);
    EXPECT_EQ(dynamic_cast<Mumbril::PlatformEditor*>(&Mumbril::Instance()) != nullptr, c.editor);
    EXPECT_EQ(dynamic_cast<Mumbril::PlatformIOS*>(&Mumbril::Instance()) != nullptr, c.ios);
  }
}

TEST(Mumbril, WithoutTheLibraryAdvertsCompleteAtOnceAndNoReviewIsShown) {
  Launch launch(Mumbril::RuntimePlatform::Android);
  int completed = 0;
  // The callback runs inside the call, so a game that waits for the advert's end goes on without
  // one.
  Mumbril::ShowAd("{mumbril:ad.restart}", [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  int edited = 0;
  Mumbril::EditProfile([&] { ++edited; });
  EXPECT_EQ(edited, 1);
  EXPECT_FALSE(Mumbril::RequestReviewIfRelevant());
  // Without the library the caller's own fallback value comes back.
  EXPECT_EQ(Mumbril::GetExperiment("colour", "blue"), "blue");
}

TEST(Mumbril, WithoutTheLibraryBothVolumesOutliveTheLaunchAndAreNotReportedBack) {
  test_support::TempFolder folder("mumbril-volumes");  // of this process alone
  const std::filesystem::path& dir = folder.Path();
  {
    // The inner scope ends the first launch before the second begins, so the values can only
    // arrive through the folder.
    Launch launch(Mumbril::RuntimePlatform::Android);
    engine::Services().Emplace<engine::Preferences>(dir);
    Mumbril::Update();
    Mumbril::SetGameMusicVolume(0.0f);
    Mumbril::SetGameSoundFxVolume(1.0f);
    Mumbril::Update();
    EXPECT_EQ(launch.VolumeReports(), 0);  // a muted music track leaves the effects alone
    EXPECT_EQ(launch.Listener(), 1.0f);
    // Writes the preferences out while their service still exists.
    engine::Services().Get<engine::Preferences>().Flush();
  }
  Launch relaunch(Mumbril::RuntimePlatform::Android);
  engine::Services().Emplace<engine::Preferences>(dir);
  EXPECT_EQ(Mumbril::GameMusicVolume(), 0.0f);
  EXPECT_EQ(Mumbril::GameSoundFxVolume(), 1.0f);
}

TEST(Mumbril, TheVolumeHandlerSetsTheListenerAndAttenuatesLinearly) {
  Launch launch(Mumbril::RuntimePlatform::Desktop);
  Mixer mixer({"GameMusicAttn", "GameSoundFxAttn"});
  // Mixer and listener start away from the expected values, so the checks after Update prove that
  // both were written.
  mixer.mixer.SetFloat("GameMusicAttn", -10.0f);
  engine::AudioListener::SetVolume(0.5f);
  InstallMixer(mixer);
  Mumbril::Update();  // the desktop platform applies its volumes once at start
  EXPECT_EQ(launch.Listener(), 1.0f);
  EXPECT_FLOAT_EQ(mixer["GameMusicAttn"], 0.0f);
  EXPECT_EQ(launch.log.Count("Setting master volume to 1"), 1);

  for (auto [volume, decibels] : {std::pair(0.0f, -80.0f), std::pair(0.25f, -60.0f)}) {
    Mumbril::SetGameMusicVolume(volume);
    EXPECT_FLOAT_EQ(mixer["GameMusicAttn"], decibels);
    // Changing the music must leave the effects at full volume.
    EXPECT_FLOAT_EQ(mixer["GameSoundFxAttn"], 0.0f);
  }
  Mumbril::SetGameSoundFxVolume(0.5f);
  EXPECT_FLOAT_EQ(mixer["GameSoundFxAttn"], -40.0f);
  EXPECT_EQ(launch.Listener(), 1.0f);  // the master volume stays where it was
}

TEST(Mumbril, AMissingSettingsAssetOrParameterStillSetsWhatItCan) {
  Launch launch(Mumbril::RuntimePlatform::Desktop);
  engine::AudioListener::SetVolume(0.5f);
  Mumbril::Update();
  EXPECT_EQ(launch.Listener(), 1.0f);
  // The error about the missing settings does not keep the listener from being set, as the check
  // above shows.
  EXPECT_TRUE(launch.log.Has(LogLevel::Error, "No MumbrilSettings!"));

  MumbrilSettings::Install(MumbrilSettings{});
  Mumbril::SetGameMusicVolume(1.0f);
  EXPECT_TRUE(launch.log.Has(LogLevel::Error, "No mixer specified in MumbrilSettings!"));

  // Exposes the effects parameter but not the music one. The missing one is logged as an error and
  // the other is still set, to -80 for volume 0.
  Mixer mixer({"GameSoundFxAttn"});
  InstallMixer(mixer);
  Mumbril::SetGameSoundFxVolume(0.0f);
  EXPECT_TRUE(launch.log.Has(
      LogLevel::Error, "Mixer does not expose parameter [GameMusicAttn] for music attenuation"));
  EXPECT_FLOAT_EQ(mixer["GameSoundFxAttn"], -80.0f);
}

TEST(Mumbril, TheDesktopAdvertCoversTheScreenUntilClickedAndCompletesOnce) {
  Launch launch(Mumbril::RuntimePlatform::Desktop);
  Mumbril::Update();
  FakeUi ui;
  int completed = 0;
  Mumbril::ShowAd("{mumbril:ad.nextlevel}", [&] { ++completed; });
  // The game is turned down to 0.2 while the advert is open and returns to 1 once it is clicked.
  EXPECT_EQ(launch.Listener(), 0.2f);

  Mumbril::DrawImmediateUi(ui);
  EXPECT_EQ(ui.buttons, 1);
  // Drawing without a click must not complete the advert.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(ui.lastLabel, "Mumbril Ad: {mumbril:ad.nextlevel}\n\n(click to complete)");
  EXPECT_EQ(ui.lastRect.x, 10.0f);
  EXPECT_EQ(ui.lastRect.y, 10.0f);
  // A margin of 10 on each side: 800 - 20 = 780 wide and 600 - 20 = 580 high.
  EXPECT_EQ(ui.lastRect.width, 780.0f);
  EXPECT_EQ(ui.lastRect.height, 580.0f);

  // A second advert while one is open throws. Its callback must not run either, or FAIL would end
  // the test as failed.
  EXPECT_THROW(Mumbril::ShowAd("{mumbril:ad.restart}", [] { FAIL(); }), std::logic_error);
  ui.clickNext = true;
  Mumbril::DrawImmediateUi(ui);
  // clickNext is still true here; if the advert were drawn again, this call would complete it
  // twice.
  Mumbril::DrawImmediateUi(ui);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ui.buttons, 2);  // gone once clicked
  EXPECT_EQ(ui.lastLabel, "Mumbril Ad: {mumbril:ad.restart}\n\n(click to complete)");
  EXPECT_EQ(launch.Listener(), 1.0f);
}

TEST(Mumbril, DesktopFlagsComeFromPlainPreferencesExactly) {
  Launch launch(Mumbril::RuntimePlatform::Desktop);
  EXPECT_FALSE(Mumbril::CheatMode());
  EXPECT_FALSE(Mumbril::ScreenshotMode());
  auto& plain = engine::Services().Get<engine::Preferences>();
  plain.Set("mb.editor.cheatmode", "true");
  // The comparison is exact: "true" switches a flag on, "True" with a capital does not.
  plain.Set("mb.editor.screenshotmode", "True");
  EXPECT_TRUE(Mumbril::CheatMode());
  EXPECT_FALSE(Mumbril::ScreenshotMode());
}

TEST(Mumbril, OnIPhoneAdvertsAndProfileEditsCompleteAtOnce) {
  Launch launch(Mumbril::RuntimePlatform::IPhone);
  int completed = 0;
  Mumbril::ShowAd("{mumbril:ad.restart}", [&] { ++completed; });
  Mumbril::EditProfile([&] { ++completed; });
  EXPECT_EQ(completed, 2);
  // The cast to a reference throws if the facade chose another platform, so the test cannot go on
  // with the wrong one.
  auto& ios = dynamic_cast<Mumbril::PlatformIOS&>(Mumbril::Instance());
  ios.AdComplete();  // a late native completion runs nothing twice
  ios.ProfileEditComplete();
  EXPECT_EQ(completed, 2);
}

// The device's language for one test; the number format follows it.
class DeviceCulture {
 public:
  explicit DeviceCulture(const char* culture) {
    // Copied into a string at once, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("LANGUAGE")) saved_ = old;
    setenv("LANGUAGE", culture, 1);
  }
  ~DeviceCulture() {
    if (saved_) {
      setenv("LANGUAGE", saved_->c_str(), 1);
    } else {
      // A variable that was not set is removed again; an empty value would not be the same state.
      unsetenv("LANGUAGE");
    }
  }
  // A copy would restore the language a second time, possibly in the middle of another test.
  DeviceCulture(const DeviceCulture&) = delete;
  DeviceCulture& operator=(const DeviceCulture&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(Mumbril, IPhoneVolumeMessagesReachTheHandlerOnlyAsFiniteNumbers) {
  Launch launch(Mumbril::RuntimePlatform::IPhone);
  auto& ios = dynamic_cast<Mumbril::PlatformIOS&>(Mumbril::Instance());
  std::vector<float> heard;
  Mumbril::SetVolumeCallback([&](float v) { heard.push_back(v); });
  {
    DeviceCulture english("en_US");
    ios.SetVolume("0.5");
    // Drops the lines written so far, so that the size check below covers the refused messages
    // alone.
    launch.log.Clear();
    // "1e39" is a number but lies beyond the largest float, about 3.4e38, and "0,5" has a comma
    // where English expects a point. All six are dropped without a log line.
    for (const char* refused : {"loud", "nan", "inf", "-inf", "1e39", "0,5"}) {
      ios.SetVolume(refused);
    }
    EXPECT_EQ(launch.log.Size(), 0u);
  }
  {
    DeviceCulture german("de_DE");
    // Under German the comma is the decimal sign, so this is 0.25.
    ios.SetVolume("0,25");
  }
  // A missing value, unlike an unreadable one, is logged as an error; it does not reach the
  // callback either.
  ios.SetVolume(std::nullopt);
  EXPECT_TRUE(launch.log.Has(LogLevel::Error, "Provided volume is null (?\?)"));
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.25f}));
}

TEST(Mumbril, LogLinesOfThePlatformsWithoutTheLibrary) {
  Launch launch(Mumbril::RuntimePlatform::Editor);
  std::runtime_error ex("disk full");
  std::vector<std::string> args{"a", "b"};
  // With an exception its text follows in brackets; with a null pointer the message stands alone.
  Mumbril::LogError("save failed", &ex);
  Mumbril::LogError("plain", nullptr);
  Mumbril::Event("tag", args);
  Mumbril::SetIconSize(Mumbril::IconSize::Small);
  Mumbril::Share("c", "t", "p.gif");
  EXPECT_TRUE(launch.log.Has(LogLevel::Error, "save failed(disk full)"));
  EXPECT_TRUE(launch.log.Has(LogLevel::Error, "plain"));
  // The arguments are joined by commas without spaces.
  EXPECT_TRUE(launch.log.Has(LogLevel::Info, "tag(a,b)"));
  EXPECT_TRUE(launch.log.Has(LogLevel::Info, "Mumbril: SetIconSize(Small) (when on iOS)"));
  EXPECT_TRUE(launch.log.Has(LogLevel::Info,
                             "Mumbril: Share(\"c\",\"t\",\"p.gif\") (when on mobile platform)"));
  EXPECT_EQ(Mumbril::ProfileName(), "TODO");
  // The editor platform answers true here, where the offline one answers false.
  EXPECT_TRUE(Mumbril::RequestReviewIfRelevant());
}

TEST(Mumbril, JoypadsWithNoPadAnswerOneEmptyState) {
  Launch launch(Mumbril::RuntimePlatform::Desktop);
  Mumbril::Update();
  // The facade passes on the manager's placeholder, so a game may read the first entry without a
  // pad.
  ASSERT_EQ(Mumbril::Joypads().size(), 1u);
  EXPECT_FALSE(Mumbril::Joypads()[0].connected.state);
  EXPECT_FALSE(Mumbril::Joypad().device.has_value());
}

}  // namespace
