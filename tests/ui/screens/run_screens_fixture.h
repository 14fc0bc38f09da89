// The whole game started headless, with an advert that the test ends when it likes and
// the tracker's posts recorded instead of sent; everything else is wired as it ships.
// Each test starts like a fresh launch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "gameplay/level/level_common.h"
#include "support/headless_game.h"
#include "ui/framework/ui_menus.h"

class GameScreen;
class GameEndScreen;

namespace run_screens_test {

// What the publisher's library was asked for.
struct Publisher {
  std::vector<std::string> adverts;         // tags, in order
  std::vector<std::function<void()>> open;  // completions not yet run
  int reviewRequests = 0;
  bool showsReviews = false;
  void FinishAdvert();
};

class RunScreens {
 public:
  explicit RunScreens(const std::string& name);
  ~RunScreens();

  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
  // Loads a level as a menu would and opens the game screen over it.
  void Play(const std::function<LevelCommon*()>& load);
  // The run's first line: the ball leaves its frozen start.
  void FirstLine();
  // Ends the run now, as a death or the finish would.
  void EndRun(bool won);
  void BackKey();
  // Runs a screen's button handler as its button would.
  void Tap(const std::string& button);

  GameScreen& Game();
  GameEndScreen& GameEnd();
  UIMenus Current() const;

  Publisher publisher;
  std::vector<std::pair<std::string, std::int64_t>> trackerPosts;

 private:
  test_support::TempFolder folder_;
  std::unique_ptr<app::Game> game_;
  engine::GameObject* ui_ = nullptr;
};

}  // namespace run_screens_test
