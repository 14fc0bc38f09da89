// The player's finger on the menus, and the lives it plays once a run is under way.
// After a death the end screen's replay takes the run up at its checkpoint, and the
// next life is played in the style that the caller gives it, as a person tries again;
// a ball that gets nowhere for two minutes is let go. The generated modes and the
// rating of the set levels are played through it.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>

#include "tools/lab/lab_game.h"
#include "tools/lab/simulated_player.h"

class LevelPiece;

namespace lab {

// How a piece of the track stands: its flip (0 to 3, as the names below) and how many
// of its obstacles are on.
inline constexpr const char* kFlipNames[] = {"none", "horizontal", "vertical", "both"};
int FlipOf(const LevelPiece& piece);
int ActiveObstacles(const LevelPiece& piece);

// A fresh data folder of the run's own, `name` below the one given or the temporary
// one, with nothing drawn: there is nothing to look at, and it is much quicker.
LabOptions RunOptions(const LabOptions& base, const std::string& name);
// The game started over it and at its home screen; none, and an error line, when it
// can't start.
std::unique_ptr<LabGame> Launch(const LabOptions& options, std::ostream& out);

class Visit {
 public:
  // The style of the life that begins after so many deaths.
  using Styles = std::function<PlayStyle(int deaths)>;

  // A line for each death or stuck ball goes to `places`, when there is one.
  Visit(LabGame& lab, std::ostream* places);
  ~Visit();

  std::string Screen();
  bool Visible(const std::string& name);
  bool Tap(const std::string& name);
  // Waits, as a person would, until the button shows, then taps it and waits out the
  // change of screen.
  bool TapWhenShown(const std::string& name, double atMostSeconds);
  bool TapWhenShown(const std::string& name);
  // Home from wherever the game stands: its home button, or else the back key.
  bool GoHome();
  // From home through the mode select to the mode behind `tile`; true once its run
  // is on the screen.
  bool StartMode(const std::string& tile);
  // From home through the mode select and the level list, swiped along as far as
  // need be, to the tile of the set level at `position` of the table.
  bool StartSetLevel(int position);

  // Runs whenever the ball first reaches a piece of the running level.
  void WhenReached(std::function<void(LevelPiece&)> reached) { reached_ = std::move(reached); }
  // A new level: its pieces count afresh.
  void NewLevel() { pieces_.clear(); }
  // The furthest piece of the level the ball has reached; -1 before the first.
  int Furthest() const { return pieces_.empty() ? -1 : *pieces_.rbegin(); }

  struct Lives {
    SimulatedPlayer::Outcome outcome = SimulatedPlayer::Outcome::NoLevel;
    int deaths = 0;
    int checkpointRestarts = 0;  // lives begun at a checkpoint rather than the start
    std::set<int> checkpoints;   // the pieces they began on
  };

  // Plays lives until the level is won, `stop` says enough, or the deaths pass
  // `maxDeaths`; after each death the end screen's replay takes the run up at its
  // checkpoint. With `retryCheckpoints`, each new checkpoint reached is also tried at
  // once from the pause menu's restart, which in the marathon begins there.
  Lives Play(int maxDeaths, const Styles& styles, const std::function<bool()>& stop = nullptr,
             bool retryCheckpoints = false);

 private:
  void Look();
  bool SwipeTowards(int position);
  bool Replay();
  bool LetTheBallGo();
  bool RestartFromPause();
  void WritePlace(const char* what, SimulatedPlayer& player, int checkpoint);

  LabGame& lab_;
  std::ostream* places_;
  std::function<void(LevelPiece&)> reached_;
  std::set<int> pieces_;
};

}  // namespace lab
