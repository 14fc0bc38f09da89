// The calls that lower layers make upward, as the started game binds them: a screen
// reading a call that nobody bound once showed a switching score of 0 in every run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/d_audio_set.h"
#include "core/audio_manager.h"
#include "core/game_settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "gameplay/camera/background.h"
#include "gameplay/level/level_screens.h"
#include "services/gif/gif_preview_initializer.h"
#include "services/gif/gif_run_info.h"
#include "services/log_lines.h"
#include "services/promotion/korv_cross_promotion.h"
#include "services/publisher/mumbril.h"
#include "support/headless_game.h"
#include "text/language_host.h"
#include "ui/screens/game_screen_services.h"

namespace {

// Calls that stay empty in the started game on purpose, with the reason. None do today:
// a call that start-up leaves for later belongs here, never unlisted.
const std::map<std::string_view, std::string_view> kEmptyOnPurpose = {};

// The GIF preview panels' two calls, which the scene sets on each panel it builds.
std::vector<engine::HookState> PreviewPanelCalls() {
  std::vector<engine::HookState> calls;
  auto panels = engine::Engine::Current().GetWorld().FindAll<GifPreviewInitializer>(true);
  EXPECT_EQ(panels.size(), 2U) << "one on the pause overlay, one on the game-end screen";
  for (const GifPreviewInitializer* panel : panels) {
    for (const engine::HookState& call : panel->Calls()) calls.push_back(call);
  }
  return calls;
}

TEST(Wiring, EveryCallThatTheLayersBelowMakeIsBoundOnceTheGameHasStarted) {
  test_support::TempFolder folder("wiring");
  LogLines log;
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  for (int frame = 0; frame < 90; ++frame) game->Step();  // home has opened

  const std::vector<std::pair<const char*, std::vector<engine::HookState>>> tables = {
      {"LevelScreens", LevelScreens::Get().Calls()},
      {"GameScreenServices", GameScreenServices::Get().Calls()},
      {"GameSettingsHooks", game_settings_detail::Hooks().Calls()},
      {"LanguageHost", CurrentLanguageHost().Calls()},
      {"AudioVolumes", AudioManager::Volumes().Calls()},
      {"DAudioSet", {DAudioSet::SoundOutputCall()}},
      {"Background", {Background::TextureLoaderCall()}},
      {"Korv_CrossPromotion", Korv_CrossPromotion::Calls()},
      {"GifRunInfo", {GifRunInfo::SourceCall()}},
      {"GifPreviewInitializer", PreviewPanelCalls()},
  };
  for (const auto& [table, calls] : tables) {
    SCOPED_TRACE(table);
    EXPECT_FALSE(calls.empty());
    for (const engine::HookState& call : calls) {
      const bool onPurpose = kEmptyOnPurpose.contains(call.name);
      EXPECT_EQ(call.bound, !onPurpose) << call.name;
    }
  }
  EXPECT_EQ(log.CountStartingWith("Unbound call"), 0);
}

// The sound service keeps both volumes itself until start-up hands them to the publisher's
// library, which keeps them across launches: bound either way, so this asks where they go.
TEST(Wiring, TheVolumesAreThePublishersOnceTheGameHasStarted) {
  test_support::TempFolder folder("wiring-volumes");
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  AudioManager::Instance().SetMusicVolume(0.25f);
  AudioManager::Instance().SetSFXVolume(0.5f);
  EXPECT_FLOAT_EQ(Mumbril::GameMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(Mumbril::GameSoundFxVolume(), 0.5f);
}

TEST(Wiring, ACallMadeUnboundWritesOneErrorLineThatNamesIt) {
  test_support::TempFolder folder("wiring-unbound");
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  LogLines log;
  GameScreenServices services = GameScreenServices::Get();
  services.sendTrackerData = nullptr;
  GameScreenServices::Set(std::move(services));
  for (int run = 0; run < 3; ++run) GameScreenServices::Get().sendTrackerData("TotalDeaths", 1);
  EXPECT_EQ(log.Count("Unbound call: GameScreenServices.sendTrackerData"), 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Unbound call: GameScreenServices.sendTrackerData"));
}

}  // namespace
