// A run of each of the nine modes, reached through the menus from the save of a
// returning player and played by the simulated player, with every figure of the game
// screen and of the game-end screen read where the player reads it: the best on the
// banner before the first line, the run's figures mid-run (paused, so they hold
// still) and the result at the end, each held against the run's own numbers and what
// the records store once the run is over. A run may be won or lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/sheet_community_levels.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/level/game_type.h"
#include "gameplay/level/level_common.h"
#include "shown_figures.h"
#include "tools/lab/arena_player.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/pickup_watch.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"
#include "tools/lab/visit.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_end_screen.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_figures.h"
#include "ui/screens/level_select_screen_last_played.h"

namespace {

using lab_tests::Figures;
using lab_tests::Hidden;
using lab_tests::Reads;
using lab_tests::ShownIf;
using Outcome = lab::SimulatedPlayer::Outcome;

constexpr const char* kNow = "2026-03-01T12:00:00";  // one day for both launches
constexpr long long kSeed = 11;
constexpr double kUnderWaySeconds = 2.5;  // of play, first line included, before the pause
constexpr double kPausedSeconds = 0.5;    // the overlay comes in; the figures hold still
constexpr double kLetGoSeconds = 40;      // a ball left alone is lost well within this
constexpr double kEndButtonsSeconds = 10;
constexpr double kPollSeconds = 0.1;
constexpr int kPickups = 3;

// The returning player's save. Every best is one that ten times over is a whole number,
// so the banner's figure doesn't hang on how a fraction is rounded.
constexpr int kCoinsBefore = 7;
constexpr float kSetLevelBest = 95.5f;
constexpr int kSetLevelDeaths = 2;
constexpr unsigned kSetLevelPickups = 0b010;
constexpr float kCommunityBest = 1.5f;
constexpr int kCommunityDeaths = 3;
constexpr unsigned kCommunityPickups = 0b001;
constexpr float kMarathonBest = 123.5f;
constexpr int kMarathonDeaths = 4;
constexpr float kDailyBest = 88.25f;
constexpr int kDailyDeaths = 1;
constexpr float kDailyEndlessBest = 1.5f;
constexpr int kDailyEndlessDeaths = 2;
constexpr int kSwitchingBest = 1;
constexpr int kSwitchingDeaths = 2;
constexpr int kMinimumBouncesBest = 4;
constexpr int kMinimumBouncesDeaths = 1;
constexpr int kMinimumBouncePosition = 2;  // two bounces for the whole level

const std::string& SetLevelId() { return Data::SetLevels().Item(0).id; }
const std::string& CommunityId() { return Data::CommunityLevels().Item(0).id; }
const DMinimumBounceLevel& MinimumBounceLevel() {
  return Data::MinimumBounceLevels().Item(kMinimumBouncePosition);
}

template <typename Increment>
void AddDeaths(int count, Increment increment) {
  for (int i = 0; i < count; ++i) increment();
}
void HoldPickups(const std::string& id, unsigned pickups) {
  for (int i = 0; i < kPickups; ++i) {
    if (pickups & (1u << i)) ScoreManager::SetCollectedForSetLevel(id, i);
  }
}

// How far each mode's save had got, written through the game's own store.
void SeedSetLevel() {
  const std::string& id = SetLevelId();
  ScoreManager::SetLevelPlayed(id);
  ScoreManager::SetLevelCompleted(id);
  ScoreManager::SetTimeForSetLevel(id, kSetLevelBest);
  HoldPickups(id, kSetLevelPickups);
  AddDeaths(kSetLevelDeaths, [&id] { ScoreManager::IncrementDeathsForSetLevel(id); });
}
void SeedCommunity() {
  const DCommunityLevel& level = Data::CommunityLevels().Item(0);
  GameSettings::SetGlobalPickups(level.unlockCost);  // the community has opened it
  ScoreManager::SetLevelPlayed(level.id);
  ScoreManager::SetDistanceForSetLevel(level.id, kCommunityBest);
  HoldPickups(level.id, kCommunityPickups);
  AddDeaths(kCommunityDeaths, [&level] { ScoreManager::IncrementDeathsForSetLevel(level.id); });
  // The list opens where the player left it: at the community levels.
  LastPlayedLevel::SetPosition(0);
  LastPlayedLevel::SetWasCommunity(true);
}
void SeedMarathon() {
  lab::OpenTheGeneratedModes();
  ScoreManager::SetMarathonPlayed();
  ScoreManager::SetDistanceForMarathon(kMarathonBest);
  AddDeaths(kMarathonDeaths, ScoreManager::IncrementDeathsForMarathon);
}
void SeedDaily() {
  lab::OpenTheGeneratedModes();
  GameSettings::SetLastDailyChallengeSeed(GameSettings::DailyChallengeSeed());  // today's
  ScoreManager::SetDailyPlayed();
  ScoreManager::SetTimeForDaily(kDailyBest);
  ScoreManager::SetDailyCompleted();
  AddDeaths(kDailyDeaths, ScoreManager::IncrementDeathsForDaily);
}
void SeedDailyEndless() {
  lab::OpenTheGeneratedModes();
  GameSettings::SetLastDailyEndlessSeed(GameSettings::DailyEndlessSeed());
  ScoreManager::SetDailyEndlessPlayed();
  ScoreManager::SetDistanceForDailyEndless(kDailyEndlessBest);
  AddDeaths(kDailyEndlessDeaths, ScoreManager::IncrementDeathsForDailyEndless);
}
void SeedNothing() {}
void SeedSwitching() {
  ScoreManager::SetSurvivalPlayed();
  ScoreManager::SetSurvivalBest(kSwitchingBest);
  AddDeaths(kSwitchingDeaths, ScoreManager::IncrementDeathsForSurvival);
}
void SeedMinimumBounces() {
  lab::OpenMinimumBounces();
  const std::string& id = MinimumBounceLevel().id;
  ScoreManager::SetMinBounceLevelPlayed(id);
  ScoreManager::SetMinBounceBest(id, kMinimumBouncesBest);
  AddDeaths(kMinimumBouncesDeaths, [&id] { ScoreManager::IncrementDeathsForMinBounceLevel(id); });
}

// What the run did, as the game holds it once the run is over.
struct Result {
  LevelCommon* level = nullptr;
  bool won = false, died = false;
  unsigned pickupsTaken = 0;  // bit i: pickup point i, in the life that ended
  std::string Name() const { return level->LevelName(); }
  int ArenaBounces() const {
    auto* ring = dynamic_cast<SwitchingLevel*>(level);
    return ring ? ring->bounces() : -1;
  }
};

// Where a mode shows its counters during a run.
enum class Layout {
  Single,                // deaths and three pickup slots
  Endless,               // deaths and the coin counter
  EndlessWithoutDeaths,  // the coin counter alone
  MinimumBounces,        // the bounces left
};
// The main figure, in play or at the end.
enum class Main { None, RunTime, Distance, ArenaBounces, LineBounces };
// The best on the banner before the first line.
enum class Best { Time, Distance, Count, None };

using Taps = std::vector<std::string>;

struct Row {
  GameType mode;
  void (*seed)();
  Taps road;           // from the home screen to the run
  double playSeconds;  // then the ball is let go, if the run still goes on
  Layout layout;
  Main inPlay, atEnd;
  Best best;
  // The mode's best and deaths as the records keep them, before and after the run.
  float (*storedBest)();
  float bestBefore;
  float (*bestAfter)(const Result&);
  bool (*newBest)(const Result&);  // whether the end screen shows NEW BEST
  int (*storedDeaths)();           // none for an arena that keeps no deaths, and shows 0
  int deathsBefore;
  unsigned pickupsBefore;  // a hand-made or community level's
  bool progressBar;        // in place of the clock, on a level never finished
};

const Row kRows[] = {
    {.mode = GameType::SetLevel,
     .seed = SeedSetLevel,
     .road = {"OnClickPlay", "OnClickSetLevels", "Level1"},
     .playSeconds = 60,
     .layout = Layout::Single,
     .inPlay = Main::RunTime,  // finished before, so the clock shows, not the bar
     .atEnd = Main::RunTime,
     .best = Best::Time,
     .storedBest = [] { return ScoreManager::GetTimeForSetLevel(SetLevelId()); },
     .bestBefore = kSetLevelBest,
     .bestAfter =
         [](const Result& run) {
           return run.won ? std::min(kSetLevelBest, ScoreManager::CurrentTime()) : kSetLevelBest;
         },
     .newBest =
         [](const Result& run) { return run.won && ScoreManager::CurrentTime() <= kSetLevelBest; },
     .storedDeaths = [] { return ScoreManager::GetDeathsForSetLevel(SetLevelId()); },
     .deathsBefore = kSetLevelDeaths,
     .pickupsBefore = kSetLevelPickups},
    {.mode = GameType::CommunitySetLevel,
     .seed = SeedCommunity,
     .road = {"OnClickPlay", "OnClickSetLevels", "Community1"},
     .playSeconds = 40,
     .layout = Layout::Single,
     .inPlay = Main::None,  // no clock: the bar shows how far the ball got
     .atEnd = Main::RunTime,
     .best = Best::Distance,
     .storedBest = [] { return ScoreManager::GetDistanceForSetLevel(CommunityId()); },
     .bestBefore = kCommunityBest,
     .bestAfter =
         [](const Result&) { return std::max(kCommunityBest, ScoreManager::CurrentDistance()); },
     // Never finished before: a win is its first time; a loss beats the distance or not.
     .newBest =
         [](const Result& run) {
           return run.won || ScoreManager::CurrentDistance() >= kCommunityBest;
         },
     .storedDeaths = [] { return ScoreManager::GetDeathsForSetLevel(CommunityId()); },
     .deathsBefore = kCommunityDeaths,
     .pickupsBefore = kCommunityPickups,
     .progressBar = true},  // a community level always shows its bar
    {.mode = GameType::Marathon,
     .seed = SeedMarathon,
     .road = {"OnClickPlay", "InternalOnClickMarathon"},
     .playSeconds = 10,
     .layout = Layout::Endless,
     .inPlay = Main::Distance,
     .atEnd = Main::Distance,
     .best = Best::Distance,
     .storedBest = ScoreManager::GetDistanceForMarathon,
     .bestBefore = kMarathonBest,
     .bestAfter =
         [](const Result&) { return std::max(kMarathonBest, ScoreManager::CurrentDistance()); },
     .newBest = [](const Result&) { return ScoreManager::CurrentDistance() >= kMarathonBest; },
     .storedDeaths = ScoreManager::GetDeathsForMarathon,
     .deathsBefore = kMarathonDeaths},
    {.mode = GameType::DailySetLevel,
     .seed = SeedDaily,
     .road = {"OnClickPlay", "InternalOnClickDailyChallenge"},
     .playSeconds = 40,
     .layout = Layout::Endless,
     .inPlay = Main::RunTime,  // finished today, so the clock shows
     .atEnd = Main::RunTime,
     .best = Best::Time,
     .storedBest = ScoreManager::GetTimeForDaily,
     .bestBefore = kDailyBest,
     .bestAfter =
         [](const Result& run) {
           return run.won ? std::min(kDailyBest, ScoreManager::CurrentTime()) : kDailyBest;
         },
     .newBest =
         [](const Result& run) { return run.won && ScoreManager::CurrentTime() <= kDailyBest; },
     .storedDeaths = ScoreManager::GetDeathsForDaily,
     .deathsBefore = kDailyDeaths},
    {.mode = GameType::DailyEndless,
     .seed = SeedDailyEndless,
     .road = {"OnClickPlay", "OnClickDailyEndless"},
     .playSeconds = 10,
     .layout = Layout::Endless,
     .inPlay = Main::Distance,
     .atEnd = Main::Distance,
     .best = Best::Distance,
     .storedBest = ScoreManager::GetDistanceForDailyEndless,
     .bestBefore = kDailyEndlessBest,
     .bestAfter =
         [](const Result&) { return std::max(kDailyEndlessBest, ScoreManager::CurrentDistance()); },
     .newBest = [](const Result&) { return ScoreManager::CurrentDistance() >= kDailyEndlessBest; },
     .storedDeaths = ScoreManager::GetDeathsForDailyEndless,
     .deathsBefore = kDailyEndlessDeaths},
    {.mode = GameType::Survival,
     .seed = SeedNothing,
     .road = {"OnClickPlay", "OnClickSurvival"},
     .playSeconds = 15,
     .layout = Layout::Endless,
     .inPlay = Main::RunTime,
     .atEnd = Main::RunTime,
     .best = Best::None,  // the arena keeps no records
     .newBest = [](const Result&) { return false; }},
    {.mode = GameType::Switching,
     .seed = SeedSwitching,
     .road = {"OnClickPlay", "InternalOnClickSwitching"},
     .playSeconds = 30,
     .layout = Layout::EndlessWithoutDeaths,
     .inPlay = Main::ArenaBounces,
     .atEnd = Main::ArenaBounces,
     .best = Best::Count,
     // Kept under the survival names.
     .storedBest = [] { return static_cast<float>(ScoreManager::GetBestSurvivalScore()); },
     .bestBefore = kSwitchingBest,
     .bestAfter =
         [](const Result& run) {
           return static_cast<float>(std::max(kSwitchingBest, run.ArenaBounces()));
         },
     .newBest = [](const Result& run) { return run.ArenaBounces() >= kSwitchingBest; },
     .storedDeaths = ScoreManager::GetDeathsForSurvival,
     .deathsBefore = kSwitchingDeaths},
    {.mode = GameType::ColorMatch,
     .seed = SeedNothing,
     .road = {"OnClickPlay", "OnClickColorMatch"},
     .playSeconds = 20,
     .layout = Layout::Endless,
     .inPlay = Main::RunTime,
     .atEnd = Main::ArenaBounces,  // the ring's score, as in the switching arena
     .best = Best::None,           // the arena keeps no records
     .newBest = [](const Result&) { return false; }},
    {.mode = GameType::MinimumBounces,
     .seed = SeedMinimumBounces,
     .road = {"OnClickPlay", "InternalOnClickMinimumBounces",
              "Level" + std::to_string(kMinimumBouncePosition + 1)},
     .playSeconds = 60,
     .layout = Layout::MinimumBounces,
     .inPlay = Main::None,
     .atEnd = Main::LineBounces,
     .best = Best::Count,
     .storedBest =
         [] {
           return static_cast<float>(ScoreManager::GetMinBouncesBest(MinimumBounceLevel().id));
         },
     .bestBefore = kMinimumBouncesBest,
     // A run that reached the finish offers its bounces, within the target or not.
     .bestAfter =
         [](const Result& run) {
           return static_cast<float>(
               run.died ? kMinimumBouncesBest
                        : std::min(kMinimumBouncesBest, ScoreManager::CurrentBounces()));
         },
     .newBest = [](const Result&) { return false; },  // the bounces show without a badge
     .storedDeaths =
         [] { return ScoreManager::GetDeathsForMinBounceLevel(MinimumBounceLevel().id); },
     .deathsBefore = kMinimumBouncesDeaths},
};

void PrintTo(const Row& row, std::ostream* out) { *out << GameTypeName(row.mode); }

int Deaths(const Row& row) { return row.storedDeaths ? row.storedDeaths() : 0; }

std::string Plain(std::int64_t value) { return figures::Plain(value); }
std::string Minutes(float seconds) { return StringHelpers::FormatTimeMMSS(seconds); }
std::string Thousandths(float seconds) { return StringHelpers::FormatTimeMS(seconds); }
int BouncesLeft() { return MinimumBounceLevel().bounceTarget - ScoreManager::CurrentBounces(); }

// The banner before the first line: the mode's best as the records hold it.
Figures Banner(const Row& row, const GameScreen& screen) {
  const float best = row.storedBest ? row.storedBest() : 0;
  const std::int64_t tenfold = std::lround(best * figures::kDistanceShown);
  Figures shown;
  switch (row.best) {
    case Best::Time:
      shown = {Reads("yourBestTimeText", screen.yourBestTimeText, Minutes(best)),
               Reads("yourBestTimeMSText", screen.yourBestTimeMSText, Thousandths(best)),
               Reads("yourBestScoreText", screen.yourBestScoreText, "")};
      break;
    case Best::Distance:
      shown = {Reads("yourBestScoreText", screen.yourBestScoreText, figures::Grouped(tenfold))};
      break;
    case Best::Count:
      shown = {Reads("yourBestScoreText", screen.yourBestScoreText, Plain(std::lround(best)))};
      break;
    case Best::None:
      shown = {Reads("yourBestScoreText", screen.yourBestScoreText, figures::kNoScore)};
      break;
  }
  if (row.layout == Layout::MinimumBounces) {
    shown.push_back(
        Reads("bestScoreText", screen.bestScoreText, Plain(MinimumBounceLevel().bounceTarget)));
  }
  return shown;
}

// The main figure and the bar of the game screen.
Figures MainInPlay(const Row& row, const GameScreen& screen, const Result& run) {
  const float distance = ScoreManager::CurrentDistance(), time = ScoreManager::CurrentTime();
  Figures shown = {ShownIf("progressBar", screen.progressBar, row.progressBar)};
  switch (row.inPlay) {
    case Main::RunTime:
      shown.push_back(Reads("scoreText", screen.scoreText, Minutes(time)));
      shown.push_back(Reads("millisecondsText", screen.millisecondsText, Thousandths(time)));
      return shown;
    case Main::Distance:
      shown.push_back(Reads("scoreText", screen.scoreText, figures::Distance(distance)));
      break;
    case Main::ArenaBounces:
      shown.push_back(Reads("scoreText", screen.scoreText, Plain(run.ArenaBounces())));
      break;
    case Main::LineBounces:
      shown.push_back(Reads("scoreText", screen.scoreText, Plain(ScoreManager::CurrentBounces())));
      break;
    case Main::None:
      shown.push_back(Hidden("scoreText", screen.scoreText));
      break;
  }
  shown.push_back(Hidden("millisecondsText", screen.millisecondsText));
  return shown;
}

// The counters of the game screen's layout for the mode.
Figures CountersInPlay(const Row& row, const GameScreen& screen, const Result& run) {
  const std::string coins = Plain(ScoreManager::CurrentCoins());
  switch (row.layout) {
    case Layout::Single: {
      Figures shown = {Reads("deathCounterSingle", screen.deathCounterSingle, Plain(Deaths(row)))};
      for (int i = 0; i < kPickups; ++i) {
        // Held from before, or taken in this run.
        const bool got = ((row.pickupsBefore | run.pickupsTaken) & (1u << i)) != 0;
        const std::string slot = "[" + std::to_string(i) + "]";
        shown.push_back(ShownIf("obtainedPickups" + slot, screen.obtainedPickups[i], got));
        shown.push_back(ShownIf("unobtainedPickups" + slot, screen.unobtainedPickups[i], !got));
      }
      return shown;
    }
    case Layout::Endless:
      return {Reads("deathCounterEndless", screen.deathCounterEndless, Plain(Deaths(row))),
              Reads("pickupCountText", screen.pickupCountText, coins)};
    case Layout::EndlessWithoutDeaths:
      return {ShownIf("deathCountContainer", screen.deathCountContainer, false),
              Reads("pickupCountText", screen.pickupCountText, coins)};
    case Layout::MinimumBounces:
      if (BouncesLeft() < 0)
        return {ShownIf("bounceCountContainer", screen.bounceCountContainer, false)};
      return {Reads("bounceCountDownText", screen.bounceCountDownText, Plain(BouncesLeft()))};
  }
  return {};
}

Figures InPlay(const Row& row, const GameScreen& screen, const Result& run) {
  Figures shown = MainInPlay(row, screen, run);
  for (auto& figure : CountersInPlay(row, screen, run)) shown.push_back(std::move(figure));
  return shown;
}

// The main figure of the game-end screen.
Figures MainAtEnd(const Row& row, const GameEndScreen& screen, const Result& run) {
  const float time = ScoreManager::CurrentTime();
  std::string score;
  switch (row.atEnd) {
    case Main::RunTime:
      return {Reads("scoreText", screen.scoreText, Minutes(time)),
              Reads("millisecondText", screen.millisecondText, Thousandths(time))};
    case Main::Distance:
      score = figures::Distance(ScoreManager::CurrentDistance());
      break;
    case Main::ArenaBounces:
      score = Plain(run.ArenaBounces());
      break;
    case Main::LineBounces:
      score = Plain(ScoreManager::CurrentBounces());
      break;
    case Main::None:
      break;
  }
  return {Reads("scoreText", screen.scoreText, score),
          Reads("millisecondText", screen.millisecondText, "")};
}

// The rest of the result: deaths and pickup marks of one level from its records, or
// the coins of an endless run; and the badge of a new best.
Figures ResultAtEnd(const Row& row, const GameEndScreen& screen, const Result& run) {
  Figures shown = {ShownIf("newBestObject", screen.newBestObject, row.newBest(run))};
  const std::string deaths = Plain(Deaths(row));
  const std::string name = run.Name();
  switch (row.layout) {
    case Layout::Single: {
      shown.push_back(Reads("deathCounter", screen.deathCounter, deaths));
      const bool crown = ScoreManager::GetCollectedCountForSetLevel(name) == kPickups;
      shown.push_back(ShownIf("crownImage", screen.crownImage, crown));
      for (int i = 0; i < kPickups; ++i) {
        const bool held = ScoreManager::IsCollectedForSetLevel(name, i);
        const std::string mark = "[" + std::to_string(i) + "]";
        shown.push_back(
            ShownIf("obtainedPickups" + mark, screen.obtainedPickups[i], !crown && held));
        shown.push_back(
            ShownIf("unobtainedPickups" + mark, screen.unobtainedPickups[i], !crown && !held));
      }
      return shown;
    }
    case Layout::MinimumBounces:
      shown.push_back(Reads("deathCounter", screen.deathCounter, deaths));
      shown.push_back(ShownIf("bounceTrophyImage", screen.bounceTrophyImage,
                              ScoreManager::IsMinBounceLevelComplete(name)));
      return shown;
    case Layout::Endless:
    case Layout::EndlessWithoutDeaths: {
      const int coins = ScoreManager::CurrentCoins();
      shown.push_back(
          Reads("totalCoinsText", screen.totalCoinsText, Plain(GameSettings::CoinsCollected())));
      shown.push_back(ShownIf("coinsCollectedObject", screen.coinsCollectedObject, coins > 0));
      if (coins > 0) {
        shown.push_back(
            Reads("collectedCoinsText", screen.collectedCoinsText, "+ " + Plain(coins)));
      }
      return shown;
    }
  }
  return shown;
}

Figures AtEnd(const Row& row, const GameEndScreen& screen, const Result& run) {
  Figures shown = MainAtEnd(row, screen, run);
  for (auto& figure : ResultAtEnd(row, screen, run)) shown.push_back(std::move(figure));
  return shown;
}

unsigned HeldPickups(const std::string& id) {
  unsigned held = 0;
  for (int i = 0; i < kPickups; ++i) {
    if (ScoreManager::IsCollectedForSetLevel(id, i)) held |= 1u << i;
  }
  return held;
}

// What the records hold once the run is over: the figures above were read from them,
// so here they are held against what the run did.
void ExpectRecords(const Row& row, const Result& run) {
  if (row.storedBest) {
    EXPECT_EQ(row.storedBest(), row.bestAfter(run)) << "the best";
  }
  EXPECT_EQ(Deaths(row), row.storedDeaths ? row.deathsBefore + (run.died ? 1 : 0) : 0)
      << "the deaths";
  if (row.layout == Layout::Single) {
    const unsigned held = HeldPickups(run.Name()), could = row.pickupsBefore | run.pickupsTaken;
    // A won run banks what it took; a lost one at most what it took before a checkpoint.
    if (run.won) {
      EXPECT_EQ(held, could) << "the pickups";
    }
    EXPECT_EQ(held & row.pickupsBefore, row.pickupsBefore) << "the pickups held before";
    EXPECT_EQ(held & ~could, 0u) << "pickups never taken";
  }
  if (row.layout == Layout::Endless || row.layout == Layout::EndlessWithoutDeaths) {
    EXPECT_EQ(GameSettings::CoinsCollected(), kCoinsBefore + ScoreManager::CurrentCoins())
        << "the coins";
  }
  if (row.layout == Layout::MinimumBounces) {
    EXPECT_EQ(ScoreManager::IsMinBounceLevelComplete(run.Name()), run.won) << "finished";
  }
}

lab::LabOptions Options(const std::filesystem::path& data) {
  lab::LabOptions options;
  options.game.dataDir = data.string();
  options.game.windowSize = lab::kProofScreen;
  options.now = kNow;
  options.seed = kSeed;
  options.pictures = false;
  return options;
}

// The save of a player who has got this far, written on a first launch; then the game
// is launched again over it, at its home screen.
std::unique_ptr<lab::LabGame> LaunchReturning(const Row& row, const lab::LabOptions& options) {
  std::ostringstream errors;
  {
    auto first = lab::Launch(options, errors);
    if (!first) return nullptr;
    GameSettings::SetCoinsCollected(kCoinsBefore);
    row.seed();
    first->Frames(1);  // the store writes at the end of a frame
  }
  auto game = lab::Launch(options, errors);
  EXPECT_TRUE(game) << errors.str();
  return game;
}

Outcome Play(lab::LabGame& lab, GameType mode, double seconds) {
  if (lab::ArenaPlayer::InArena()) return lab::ArenaPlayer(lab).Play(seconds);
  lab::PlayStyle style;
  if (mode == GameType::MinimumBounces) style.pickupPull = 0;  // no line on anything but ground
  return lab::SimulatedPlayer(lab, style).Play(seconds);
}

// Draws nothing more until the run ends; false when it never does.
bool LetTheBallGo(lab::LabGame& lab) {
  for (double waited = 0; waited < kLetGoSeconds; waited += kPollSeconds) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level) return false;
    if (level->didBallDie() || level->didWinLevel()) return true;
    lab.Seconds(kPollSeconds);
  }
  return false;
}

// Waits for the game-end screen's buttons, which come in with the result.
bool UntilTheResultShows(lab::Visit& visit, lab::LabGame& lab) {
  for (double waited = 0; waited < kEndButtonsSeconds; waited += kPollSeconds) {
    if (visit.Screen() == "GameEnd" &&
        (visit.Visible("OnClickReplay") || visit.Visible("OnClickNextLevel"))) {
      return true;
    }
    lab.Seconds(kPollSeconds);
  }
  return false;
}

class ModeFigures : public testing::TestWithParam<Row> {};

TEST_P(ModeFigures, AreTheRunsOwnOnTheBannerInPlayAndAtTheEnd) {
  const Row& row = GetParam();
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("quibbly-mode-figures-" + std::string(GameTypeName(row.mode)));
  std::filesystem::remove_all(data);
  {
    std::unique_ptr<lab::LabGame> lab = LaunchReturning(row, Options(data));
    ASSERT_TRUE(lab);
    lab::Visit visit(*lab, nullptr);
    lab::PickupWatch watch;
    lab->WatchFrames([&watch] { watch.Look(); });
    for (const std::string& tap : row.road) ASSERT_TRUE(visit.TapWhenShown(tap)) << tap;
    ASSERT_EQ(visit.Screen(), "Game");
    LevelCommon* level = LevelCommon::CurrentLevel();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->GetGameType(), row.mode);
    const GameScreen& screen = *GameScreen::Instance();
    if (row.storedBest) {
      EXPECT_EQ(row.storedBest(), row.bestBefore) << "the save's best";
    }
    EXPECT_EQ(Deaths(row), row.deathsBefore) << "the save's deaths";
    {
      SCOPED_TRACE("the banner");
      lab_tests::ExpectFigures(lab->Game(), Banner(row, screen));
    }

    ASSERT_EQ(Play(*lab, row.mode, kUnderWaySeconds), Outcome::TimeUp) << "the run goes on";
    ASSERT_TRUE(visit.Tap("PauseButtonClicked"));
    lab->Seconds(kPausedSeconds);
    {
      SCOPED_TRACE("in play");
      lab_tests::ExpectFigures(lab->Game(),
                               InPlay(row, screen, {level, false, false, watch.Taken()}));
    }
    ASSERT_TRUE(visit.Tap("ResumeClicked"));

    if (Play(*lab, row.mode, row.playSeconds) == Outcome::TimeUp) {
      ASSERT_TRUE(LetTheBallGo(*lab)) << "the run never ended";
    }
    const Result run{level, level->didWinLevel(), level->didBallDie(), watch.Taken()};
    ASSERT_TRUE(UntilTheResultShows(visit, *lab));
    const auto* end = UIScreenManager::GetMenu<GameEndScreen>(UIMenus::GameEnd);
    ASSERT_NE(end, nullptr);
    {
      SCOPED_TRACE(run.won ? "the end of a won run" : "the end of a lost run");
      lab_tests::ExpectFigures(lab->Game(), AtEnd(row, *end, run));
    }
    ExpectRecords(row, run);
    if (row.mode == GameType::Switching) {
      EXPECT_GT(run.ArenaBounces(), 0) << "the run scored";
    }
  }
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(EachMode, ModeFigures, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(GameTypeName(info.param.mode));
                         });

}  // namespace
