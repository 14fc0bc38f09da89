// The run's clip in the whole game, drawn into a hidden window: the pause overlay and
// the game-end screen loop the recorder's frames, and the overlay writes the run's
// score into them. Its frame closes round it at every screen shape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "../../engine/graphics/leak_check_pause.h"
#include "app/game.h"
#include "app/inspection.h"
#include "core/game_settings.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "services/gif/gif_overlay.h"
#include "services/gif/gif_preview.h"
#include "services/gif/gif_preview_initializer.h"
#include "services/gif/snapreel_recorder.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "ui/widgets/tweenable_element.h"

namespace {

class DrawnGame {
 public:
  explicit DrawnGame(const std::filesystem::path& folder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::Game::Setup setup;
    setup.options.dataDir = folder.string();
    setup.options.windowSize = {667, 375};
    setup.platform = std::make_unique<engine::HeadlessPlatform>(setup.options.windowSize);
    engine::WindowOptions window;
    window.size = setup.options.windowSize;
    window.paceFrames = false;
    window.vsync = false;
    std::string error;
    setup.offscreen = engine::Window::Open(window, error);
    if (setup.offscreen) game_ = app::Game::Start(std::move(setup), error);
    EXPECT_TRUE(game_) << error;
  }
  bool Started() const { return game_ != nullptr; }
  app::Game& Game() { return *game_; }
  engine::World& World() { return game_->GetEngine().GetWorld(); }
  // The preview on show: the one whose object is active in the scene.
  GifPreview* ShownPreview() {
    for (GifPreview* preview : World().FindAll<GifPreview>()) {
      if (preview->Object().ActiveInHierarchy() && preview->Playing()) return preview;
    }
    return nullptr;
  }
  // The frames a preview shows over `seconds`, each one a slot of the recorder's ring.
  std::set<const engine::Texture*> FramesShown(GifPreview& preview, double seconds) {
    std::set<const engine::Texture*> ring;
    for (const auto& frame : SnapreelRecorder::Recorder()->GetFrames()) {
      if (frame) ring.insert(&frame->Color());
    }
    std::set<const engine::Texture*> shown;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game_->Step();
      const engine::Texture* texture = preview.previewImage->GetTexture();
      EXPECT_TRUE(ring.contains(texture));
      shown.insert(texture);
    }
    return shown;
  }

 private:
  // Held for the game's whole life: the software driver keeps blocks of its context and
  // of the code it compiles for the recorder's targets, which the leak checker can't tell
  // from ours. The engine's drawing tests check its own code for leaks.
  engine::testing::LeakCheckPause pause_;
  std::unique_ptr<app::Game> game_;
};

TEST(RunClip, ThePauseAndGameEndScreensLoopTheLastSecondsWithTheScoreOverIt) {
  test_support::TempFolder folder("run-clip");
  DrawnGame game(folder.Path());
  ASSERT_TRUE(game.Started());
  test_support::Player player(game.Game());
  player.Wait(1.5);
  GameSettings::SetGifRecording(true);  // the lowest quality level starts with it off
  ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
  player.Wait(1.5);  // past the three seconds the ring holds
  ASSERT_EQ(player.Screen(), "Game");
  Snapreel::Recorder& recorder = *SnapreelRecorder::Recorder();
  EXPECT_TRUE(recorder.HasWrappedFrames());
  auto* overlay = game.World().FindFirst<GifOverlay>();
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->deaths->GetText(), "0");
  EXPECT_EQ(overlay->score->GetText().size(), 5u);  // the run time, "00:04"

  ASSERT_TRUE(player.Tap("PauseButtonClicked"));
  player.Wait(0.5);
  GifPreview* pause = game.ShownPreview();
  ASSERT_TRUE(pause);
  // Three seconds at 15 frames a second: one pass of the loop shows the whole ring.
  EXPECT_EQ(game.FramesShown(*pause, 3.2).size(), recorder.GetFrames().size());

  ASSERT_TRUE(player.Tap("ResumeClicked"));
  player.Wait(1);
  EXPECT_FALSE(game.ShownPreview());
  // A line far from the ball starts the run; the ball falls past it to its death.
  player.Drag({450, 100}, {500, 100});
  player.Wait(6);
  ASSERT_EQ(player.Screen(), "GameEnd");
  GifPreview* end = game.ShownPreview();
  ASSERT_TRUE(end);
  EXPECT_NE(end, pause);
  EXPECT_EQ(game.FramesShown(*end, 3.2).size(), recorder.GetFrames().size());
}

// The clip has the screen's shape: narrower than the panel was laid out for at 4:3,
// lower at 21:9. The frame closes round it, its rim as wide on every side.
TEST(RunClip, FrameHugsTheClipAtEveryScreenShape) {
  for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(size.x);
    test_support::TempFolder folder("clip-frame-" + std::to_string(size.x));
    app::Game::Setup setup;
    setup.options.dataDir = folder.Path().string();
    setup.options.windowSize = size;
    setup.platform = std::make_unique<engine::HeadlessPlatform>(size);
    std::string error;
    auto game = app::Game::Start(std::move(setup), error);
    ASSERT_TRUE(game) << error;
    test_support::Player player(*game);
    player.Wait(1.5);
    ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
    ASSERT_TRUE(player.Tap("PauseButtonClicked"));
    player.Wait(0.5);
    int framed = 0;
    for (GifPreviewInitializer* place :
         game->GetEngine().GetWorld().FindAll<GifPreviewInitializer>()) {
      engine::ui::RectTransform* clip = place->PreviewRect();
      engine::ui::RectTransform* frame = place->frame.Get();
      if (!clip || !frame || !place->Object().ActiveInHierarchy()) continue;
      glm::vec2 rim = (frame->Rect().Size() - clip->Rect().Size()) / 2.0f;
      EXPECT_NEAR(rim.x, rim.y, 0.5f);
      EXPECT_GT(rim.x, 5);
      ++framed;
    }
    EXPECT_EQ(framed, 1) << "the pause screen's clip";
  }
}

// The clip slides into its frame with the overlay, from and to the place where its
// initializer laid it out, and a later layout gives the slide its new resting place.
TEST(RunClip, TheClipSlidesIntoItsFrameAndRestsWhereItWasLaidOut) {
  test_support::TempFolder folder("clip-slide");
  auto game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player(*game);
  player.Wait(1.5);
  ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
  ASSERT_TRUE(player.Tap("PauseButtonClicked", 0.1));
  GifPreviewInitializer* place = nullptr;
  for (GifPreviewInitializer* each :
       game->GetEngine().GetWorld().FindAll<GifPreviewInitializer>()) {
    if (each->Object().ActiveInHierarchy()) place = each;
  }
  ASSERT_NE(place, nullptr);
  ASSERT_TRUE(place->initialisePositionTween.Bound()) << "the scene binds the hook";
  engine::ui::RectTransform* clip = place->PreviewRect();
  ASSERT_NE(clip, nullptr);
  auto* tween = clip->Object().GetComponent<TweenableElement>();
  ASSERT_NE(tween, nullptr);
  EXPECT_TRUE(tween->tweenPosition.isUsed);
  EXPECT_TRUE(tween->IsTweening()) << "it slides in with the overlay";
  const glm::vec2 rest = tween->tweenPosition.OriginalPosition();
  EXPECT_NE(clip->AnchoredPosition(), rest);
  player.Wait(1);
  EXPECT_FALSE(tween->IsTweening());
  EXPECT_EQ(clip->AnchoredPosition(), rest);
  EXPECT_EQ(rest, glm::vec2(0)) << "it fills its place";

  clip->SetAnchoredPosition({0, 33});
  place->initialisePositionTween(clip->Object());
  EXPECT_EQ(tween->tweenPosition.OriginalPosition(), glm::vec2(0, 33));
}

}  // namespace
