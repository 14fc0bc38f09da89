/*
 * Drives the whole headless game for the tests of the screens around a run. The constructor starts
 * the game, waits for its main scene, then puts in a publisher whose adverts stay open and a
 * tracker that records its posts. Tests then start a level with Play, release the ball with
 * FirstLine, finish with EndRun and press buttons with Tap. Time moves only through Frames and the
 * helpers that call it.
 */
#include "run_screens_fixture.h"

#include <gtest/gtest.h>

#include "app/scenes/game.h"
#include "engine/platform/headless_platform.h"
#include "engine/widgets/canvas.h"
#include "services/publisher/mumbril_platform.h"
#include "services/publisher/mumbril_receiver.h"
#include "support/touches.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_end_screen.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_services.h"

namespace run_screens_test {

namespace {

// The publisher's library as seen from the game: adverts end when the test says.
class HeldAdverts final : public Mumbril::Platform {
 public:
  explicit HeldAdverts(Publisher& publisher) : publisher_(publisher) {}
  void LogEvent(std::string_view, int, int, int, std::string_view, std::string_view,
                std::string_view) override {}
  void LogDebug(std::string_view) override {}
  void LogInfo(std::string_view) override {}
  void LogError(std::string_view, const std::exception*) override {}
  void Event(std::string_view, std::span<const std::string>) override {}
  // Notes the tag and keeps the callback without running it, so the game stays waiting on the
  // advert until FinishAdvert.
  void ShowAd(std::string_view tag, Mumbril::Callback callback) override {
    publisher_.adverts.emplace_back(tag);
    publisher_.open.push_back(std::move(callback));
  }
  void SetIconSize(Mumbril::IconSize) override {}
  bool CheatMode() override { return false; }
  bool ScreenshotMode() override { return false; }
  float GameMusicVolume() override { return 1; }
  void SetGameMusicVolume(float) override {}
  float GameSoundFxVolume() override { return 1; }
  void SetGameSoundFxVolume(float) override {}
  void RequestReview() override {}
  bool RequestReviewIfRelevant() override {
    // Counts every request, even when the test has chosen that no review is shown.
    ++publisher_.reviewRequests;
    return publisher_.showsReviews;
  }
  void OpenMoreGames() override {}
  void Share(std::string_view, std::string_view, std::string_view) override {}
  std::string GetExperiment(std::string_view, std::string_view control) override {
    // Any experiment gets its control value, so the screens under test don't vary by group.
    return std::string(control);
  }
  std::string ProfileName() override { return {}; }
  // Ends at once, unlike an advert.
  void EditProfile(Mumbril::Callback callback) override { callback(); }

 private:
  Publisher& publisher_;
};

}  // namespace

// Ends the oldest open advert. Its callback is moved out and its slot erased before it runs,
// because the callback may ask for another advert and so add to the same list. With none open, the
// test fails here.
void Publisher::FinishAdvert() {
  ASSERT_FALSE(open.empty());
  auto done = std::move(open.front());
  open.erase(open.begin());
  done();
}

RunScreens::RunScreens(const std::string& name) : folder_(name) {
  game_ = test_support::StartHeadlessGame(folder_.Path());
  engine::World& world = game_->GetEngine().GetWorld();
  // Steps until the main scene is current and no load is pending, for ten frames at most, so a
  // stuck load fails the check below instead of hanging.
  for (int i = 0; i < 10 && (world.CurrentScene() != app::kMainScene || world.SceneLoadPending());
       ++i)
    Frames(1);
  EXPECT_EQ(world.CurrentScene(), app::kMainScene);

  // The factory captures this fixture, and the adverts hold a reference to its publisher, so
  // neither may be used after the fixture is gone.
  Mumbril::Configure({Mumbril::RuntimePlatform::Android,
                      [this] { return std::make_unique<HeldAdverts>(publisher); }});
  // The receiver is looked up by name and may not exist.
  if (engine::GameObject* receiver = world.Find(MumbrilReceiver::kObjectName))
    world.Destroy(*receiver);

  // The game's own wiring stays; only the tracker's posts are kept here instead of sent.
  ui_ = world.Find("UI");
  GameScreenServices services = GameScreenServices::Get();
  services.sendTrackerData = [this](std::string_view counter, std::int64_t value) {
    trackerPosts.emplace_back(counter, value);
  };
  GameScreenServices::Set(std::move(services));
  Seconds(1.2f);  // the manager's start-up switch settles
}

RunScreens::~RunScreens() = default;

void RunScreens::Frames(int count) {
  for (int i = 0; i < count; ++i) game_->Step();
}

// The level is loaded before the switch, so it exists when the game screen opens. The wait covers
// the cross-fade.
void RunScreens::Play(const std::function<LevelCommon*()>& load) {
  ASSERT_NE(load(), nullptr);
  UIScreenManager::SwitchScreen(UIMenus::Game, UIScreenManager::kSwitchTimer);
  Seconds(1.2f);
  ASSERT_EQ(Current(), UIMenus::Game);
}

// Input is released only after the intro, so the wait runs 0.1 s past it. The extra frame lets the
// level act on the unfreezing.
void RunScreens::FirstLine() {
  Seconds(LevelCommon::kIntroSeconds + 0.1f);
  LevelCommon::CurrentLevel()->UnfreezeBallIfFirstInput();
  Frames(1);
}

// Needs a current level. Both endings are called on the level directly, without playing to them,
// and take the same time to settle.
void RunScreens::EndRun(bool won) {
  LevelCommon& level = *LevelCommon::CurrentLevel();
  if (won) {
    level.Win();
  } else {
    level.BallDied(glm::vec3(0), glm::vec3(0, 1, 0));
  }
  Seconds(1.3f + 1.2f);  // the closing sequence, then the cross-fade
}

void RunScreens::BackKey() {
  test_support::PressBack(test_support::PlatformOf(*game_));
  Frames(2);
}

// Searches the current screen's tree by name and presses the button through the canvas, as a
// finger would.
void RunScreens::Tap(const std::string& button) {
  UIScreenBase* screen = UIScreenManager::CurrentScreen();
  ASSERT_NE(screen, nullptr);
  engine::GameObject* found = nullptr;
  std::vector<engine::GameObject*> pending{&screen->Object()};
  while (!pending.empty() && !found) {
    engine::GameObject* object = pending.back();
    pending.pop_back();
    // Skips the whole branch under an inactive object, so a hidden button of the same name is not
    // picked. The search goes depth first from the last child, so among visible namesakes the
    // later sibling's branch wins.
    if (!object->ActiveInHierarchy()) continue;
    if (object->Name() == button) found = object;
    for (const auto& child : object->Children()) pending.push_back(child.get());
  }
  ASSERT_NE(found, nullptr) << "no visible " << button;
  auto* rect = found->GetComponent<engine::ui::RectTransform>();
  auto* canvas = ui_->GetComponent<engine::ui::Canvas>();
  // Aims at the middle of the rectangle and not at the object's position, which depends on the
  // pivot.
  glm::vec2 pixels =
      canvas->WorldToScreen(found->GetTransform().TransformPoint(rect->Rect().Centre()));
  test_support::Touch(test_support::PlatformOf(*game_), engine::InputEvent::Type::PointerDown,
                      pixels, 0);
  // The press and the release fall in different frames, so the button sees both.
  Frames(2);
  test_support::Touch(test_support::PlatformOf(*game_), engine::InputEvent::Type::PointerUp, pixels,
                      0);
  Frames(2);
}

GameScreen& RunScreens::Game() { return *GameScreen::Instance(); }

GameEndScreen& RunScreens::GameEnd() {
  return *UIScreenManager::GetMenu<GameEndScreen>(UIMenus::GameEnd);
}

UIMenus RunScreens::Current() const { return UIScreenManager::CurrentMenu(); }

}  // namespace run_screens_test
