// The main road as a player walks it, by touches alone on an empty data folder: the
// simulated player is the finger whenever a level has to be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/inspection.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/simulated_player.h"

namespace {

// The canvas's own shape, at which the simulated player was tuned.
constexpr glm::ivec2 kWindow{1334, 750};
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kSwitchSeconds = 1.5;  // a cross-fade is one second of UI time
constexpr double kCountdownSeconds = 3.5;
constexpr double kPollSeconds = 0.1;
constexpr double kGameEndButtonsSeconds = 6;  // from the win to a tappable end screen

std::unique_ptr<lab::LabGame> StartLab(const std::string& dataDir) {
  lab::LabOptions options;
  options.game.dataDir = dataDir;
  options.game.windowSize = kWindow;
  options.pictures = false;
  std::string error;
  std::unique_ptr<lab::LabGame> lab = lab::LabGame::Start(options, error);
  EXPECT_TRUE(lab) << error;
  return lab;
}

// The shared finger on the lab's game, which hands over to the simulated player
// wherever a level has to be won.
class Player : public test_support::Player {
 public:
  explicit Player(lab::LabGame& lab)
      : test_support::Player(lab.Game(), [&lab] { lab.Frames(1); }), lab_(lab) {}

  // Waits, as a person would, until the button shows; false when it never does. The
  // game-end screen counts up the run's distance and coins before its buttons come in,
  // so how long that takes depends on the level.
  bool WaitFor(const std::string& button, double atMostSeconds) {
    for (double waited = 0; waited < atMostSeconds; waited += kPollSeconds) {
      if (ShowsButton(button)) return true;
      Wait(kPollSeconds);
    }
    return ShowsButton(button);
  }
  // Taps, then waits out the cross-fade to the next screen.
  bool TapAndWait(const std::string& name) {
    bool tapped = Tap(name);
    Wait(kSwitchSeconds);
    return tapped;
  }
  void BackKey() { Back(kFrameSeconds); }
  lab::SimulatedPlayer::Outcome Play(double seconds) {
    lab::SimulatedPlayer finger(lab_);
    return finger.Play(seconds);
  }
  bool Quit() { return lab_.Engine().QuitRequested(); }
  bool ShowsText(const std::string& text) {
    auto texts = State().texts;
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

 private:
  lab::LabGame& lab_;
};

TEST(MainRoad, FromHomeThroughADeathAPauseAndAWinToTheNextLevelAndBackOut) {
  test_support::TempFolder folder("main-road");
  {
    std::unique_ptr<lab::LabGame> lab = StartLab(folder.Path().string());
    ASSERT_TRUE(lab);
    Player player(*lab);
    player.Wait(kSwitchSeconds);
    ASSERT_EQ(player.State().screen, "Home");
    ASSERT_TRUE(player.TapAndWait("OnClickPlay"));
    ASSERT_EQ(player.State().screen, "ModeSelect");
    ASSERT_TRUE(player.TapAndWait("OnClickSetLevels"));
    ASSERT_EQ(player.State().screen, "LevelSelect");
    EXPECT_TRUE(player.ShowsButton("Level13")) << "the second set shows beside the first";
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
    EXPECT_TRUE(player.ShowsText("3") || player.ShowsText("2"));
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

  std::unique_ptr<lab::LabGame> lab = StartLab(folder.Path().string());
  ASSERT_TRUE(lab);
  Player relaunched(*lab);
  relaunched.Wait(kSwitchSeconds);
  ASSERT_TRUE(relaunched.TapAndWait("OnClickPlay"));
  EXPECT_TRUE(relaunched.ShowsText("1/120")) << "the mode tile counts the finished level";
  ASSERT_TRUE(relaunched.TapAndWait("OnClickSetLevels"));
  EXPECT_TRUE(relaunched.ShowsText("1/120")) << "so does the footer";
}

}  // namespace
