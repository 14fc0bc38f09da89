// The main road as a player walks it, by touches alone on an empty data folder: the
// simulated player is the finger whenever a level has to be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/inspection.h"
#include "support/headless_game.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/simulated_player.h"

namespace {

// The canvas's own shape, at which the simulated player was tuned.
constexpr glm::ivec2 kWindow{1334, 750};
constexpr double kTapSeconds = 0.1;
constexpr double kSwitchSeconds = 1.5;  // a cross-fade is one second of UI time
constexpr double kCountdownSeconds = 3.5;
constexpr double kPollSeconds = 0.1;
constexpr double kGameEndButtonsSeconds = 6;  // from the win to a tappable end screen

class Player {
 public:
  explicit Player(const std::string& dataDir) {
    lab::LabOptions options;
    options.game.dataDir = dataDir;
    options.game.windowSize = kWindow;
    options.pictures = false;
    std::string error;
    lab_ = lab::LabGame::Start(options, error);
    EXPECT_TRUE(lab_) << error;
  }

  bool Started() const { return lab_ != nullptr; }
  void Wait(double seconds) { lab_->Seconds(seconds); }
  // Taps the visible button of that name; false when there is none.
  bool Tap(const std::string& name) {
    for (const auto& button : State().buttons) {
      if (button.name != name) continue;
      lab_->Press(button.pixels);
      lab_->Seconds(kTapSeconds);
      lab_->Release(button.pixels);
      lab_->Frames(1);
      return true;
    }
    return false;
  }
  // Waits, as a person would, until the button shows; false when it never does. The
  // game-end screen counts up the run's distance and coins before its buttons come in,
  // so how long that takes depends on the level.
  bool WaitFor(const std::string& button, double atMostSeconds) {
    for (double waited = 0; waited < atMostSeconds; waited += kPollSeconds) {
      if (Visible(button)) return true;
      Wait(kPollSeconds);
    }
    return Visible(button);
  }
  // Taps, then waits out the cross-fade to the next screen.
  bool TapAndWait(const std::string& name) {
    bool tapped = Tap(name);
    Wait(kSwitchSeconds);
    return tapped;
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    lab_->Press(from);
    for (int i = 1; i <= 8; ++i) {
      lab_->Frames(1);
      lab_->MoveTo(from + (to - from) * (static_cast<float>(i) / 8.0f));
    }
    lab_->Release(to);
    lab_->Frames(1);
  }
  void BackKey() {
    lab_->Back();
    lab_->Frames(1);
  }
  lab::SimulatedPlayer::Outcome Play(double seconds) {
    lab::SimulatedPlayer finger(*lab_);
    return finger.Play(seconds);
  }
  app::Inspection State() { return app::Inspect(lab_->Game()); }
  bool Quit() { return lab_->Engine().QuitRequested(); }
  bool Visible(const std::string& button) {
    auto buttons = State().buttons;
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const auto& shown) { return shown.name == button; });
  }
  bool Shows(const std::string& text) {
    auto texts = State().texts;
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

 private:
  std::unique_ptr<lab::LabGame> lab_;
};

TEST(MainRoad, FromHomeThroughADeathAPauseAndAWinToTheNextLevelAndBackOut) {
  test_support::TempFolder folder("main-road");
  {
    Player player(folder.Path().string());
    ASSERT_TRUE(player.Started());
    player.Wait(kSwitchSeconds);
    ASSERT_EQ(player.State().screen, "Home");
    ASSERT_TRUE(player.TapAndWait("OnClickPlay"));
    ASSERT_EQ(player.State().screen, "ModeSelect");
    ASSERT_TRUE(player.TapAndWait("OnClickSetLevels"));
    ASSERT_EQ(player.State().screen, "LevelSelect");
    EXPECT_TRUE(player.Visible("Level13")) << "the second set shows beside the first";
    ASSERT_TRUE(player.Tap("Level1"));
    player.Wait(2.5);
    app::Inspection run = player.State();
    ASSERT_EQ(run.screen, "Game");
    EXPECT_EQ(run.mode, "SetLevel");
    const std::string firstLevel = run.level;

    // A line far from the ball starts the run; the ball falls past it onto the floor.
    player.Drag({900, 200}, {1000, 200});
    player.Wait(6);
    run = player.State();
    EXPECT_TRUE(run.dead);
    ASSERT_EQ(run.screen, "GameEnd");

    ASSERT_TRUE(player.Tap("OnClickReplay"));
    player.Wait(2.5);
    run = player.State();
    ASSERT_EQ(run.screen, "Game");
    EXPECT_FALSE(run.dead);

    // The ball is under way when the run pauses, so resuming counts down first.
    EXPECT_EQ(player.Play(1.0), lab::SimulatedPlayer::Outcome::TimeUp);
    ASSERT_TRUE(player.Tap("PauseButtonClicked"));
    player.Wait(0.5);
    EXPECT_TRUE(player.State().paused);
    ASSERT_TRUE(player.Tap("ResumeClicked"));
    player.Wait(1);
    EXPECT_TRUE(player.State().paused) << "the countdown holds the game";
    EXPECT_TRUE(player.Shows("3") || player.Shows("2"));
    player.Wait(kCountdownSeconds - 1);
    EXPECT_FALSE(player.State().paused);

    ASSERT_EQ(player.Play(60), lab::SimulatedPlayer::Outcome::Won);
    player.Wait(2.5);
    run = player.State();
    ASSERT_EQ(run.screen, "GameEnd");
    EXPECT_TRUE(run.won);

    ASSERT_TRUE(player.WaitFor("OnClickNextLevel", kGameEndButtonsSeconds));
    ASSERT_TRUE(player.Tap("OnClickNextLevel"));
    player.Wait(2.5);
    run = player.State();
    ASSERT_EQ(run.screen, "Game");
    EXPECT_NE(run.level, firstLevel);

    // The back key pauses the run, then leaves it; then each screen goes back, and
    // on the home screen the game ends.
    player.BackKey();
    player.Wait(0.5);
    EXPECT_TRUE(player.State().paused);
    player.BackKey();
    player.Wait(kSwitchSeconds);
    ASSERT_EQ(player.State().screen, "LevelSelect");
    player.BackKey();
    player.Wait(kSwitchSeconds);
    ASSERT_EQ(player.State().screen, "ModeSelect");
    player.BackKey();
    player.Wait(kSwitchSeconds);
    ASSERT_EQ(player.State().screen, "Home");
    player.BackKey();
    EXPECT_TRUE(player.Quit());
  }

  Player relaunched(folder.Path().string());
  ASSERT_TRUE(relaunched.Started());
  relaunched.Wait(kSwitchSeconds);
  ASSERT_TRUE(relaunched.TapAndWait("OnClickPlay"));
  EXPECT_TRUE(relaunched.Shows("1/120")) << "the mode tile counts the finished level";
  ASSERT_TRUE(relaunched.TapAndWait("OnClickSetLevels"));
  EXPECT_TRUE(relaunched.Shows("1/120")) << "so does the footer";
}

}  // namespace
