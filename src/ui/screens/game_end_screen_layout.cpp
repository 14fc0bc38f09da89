// The game-end screen's two result layouts and the choice of the next level.
#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/text.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/level/level_common.h"
#include "ui/screens/game_end_screen.h"
#include "ui/screens/game_screen_figures.h"

namespace {

// Scene fields may be left unset, so this and SetText skip an empty handle and the layouts below
// can set each field without checking it.
void SetActive(const GameEndScreen::ObjectHandle& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const GameEndScreen::TextHandle& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Both texts are formatted from the same seconds value, so the main figure and its fraction belong
// to one time.
void ShowTime(const GameEndScreen& screen, float seconds) {
  SetText(screen.scoreText, StringHelpers::FormatTimeMMSS(seconds));
  SetText(screen.millisecondText, StringHelpers::FormatTimeMS(seconds));
}

}  // namespace

// Switches the other layout off first, since the screen object is reused between runs. The score
// texts are shared by both layouts, which is why the distance and bounce cases blank the fraction:
// a time from an earlier run would otherwise stay beside the new figure.
void GameEndScreen::SetEndlessHUD(const LevelCommon& level) {
  SetActive(singleLevelHUD, false);
  SetActive(endlessHUD, true);
  SetText(totalCoinsText, figures::Plain(GameSettings::CoinsCollected()));
  // With no coins this run the whole object is hidden, so the "+ 0" written next is not seen.
  SetActive(coinsCollectedObject, ScoreManager::CurrentCoins() > 0);
  SetText(collectedCoinsText, "+ " + figures::Plain(ScoreManager::CurrentCoins()));
  SetActive(newBestObject, level.isNewBestTime());

  switch (level.GetGameType()) {
    case GameType::Marathon:
    case GameType::DailyEndless:
      SetText(scoreText, figures::Distance(ScoreManager::CurrentDistance()));
      SetText(millisecondText, "");
      break;
    case GameType::DailySetLevel:
    case GameType::Survival:  // the arena is a race against the clock
      ShowTime(*this, ScoreManager::CurrentTime());
      break;
    case GameType::Switching:
    case GameType::ColorMatch:  // the ring's own score: its counted bounces on safe segments
      SetText(scoreText, figures::Plain(SwitchingLevel::Bounces()));
      SetText(millisecondText, "");
      break;
    default:
      break;
  }
}

// MinimumBounces shows a bounce count and a trophy, the other modes a time with pickups or a
// crown. Each branch also turns off what the other one shows, or marks from the previous level
// would remain.
void GameEndScreen::SetSingleHUD(const LevelCommon& level) {
  SetActive(singleLevelHUD, true);
  SetActive(endlessHUD, false);
  const std::string& name = level.LevelName();
  if (level.GetGameType() == GameType::MinimumBounces) {
    SetText(scoreText, figures::Plain(ScoreManager::CurrentBounces()));
    SetText(millisecondText, "");
    SetActive(newBestObject, false);
    SetActive(bounceTrophyImage, ScoreManager::IsMinBounceLevelComplete(name));
    SetActive(crownImage, false);
    for (int i = 0; i < 3; ++i) {
      SetActive(obtainedPickups[i], false);
      SetActive(unobtainedPickups[i], false);
    }
  } else {
    ShowTime(*this, ScoreManager::CurrentTime());
    SetActive(newBestObject, level.isNewBestTime());
    SetActive(bounceTrophyImage, false);
    // The level's record, not this run alone: the marks show what is held.
    const bool crowned = ScoreManager::GetCollectedCountForSetLevel(name) == 3;
    SetActive(crownImage, crowned);
    // For each slot at most one mark is on. With pickups 0 and 2 held, slots 0 and 2 show the
    // obtained mark and slot 1 the unobtained one; with all three held, both sets are off and the
    // crown stands in for them.
    for (int i = 0; i < 3; ++i) {
      const bool held = ScoreManager::IsCollectedForSetLevel(name, i);
      SetActive(obtainedPickups[i], !crowned && held);
      SetActive(unobtainedPickups[i], !crowned && !held);
    }
  }
  SetText(deathCounter, figures::Plain(level.GetDeaths()));
}

// Stores the choice that GoToNextLevel later acts on and sets the two button pictures from the
// same flag, so the picture matches what a tap will do.
void GameEndScreen::SetupSetLevelButtons(const LevelCommon& level) {
  switch (level.GetGameType()) {
    case GameType::SetLevel:
      canGoToNextLevel_ = ScoreManager::CanGoToNextSetLevel(level.LevelNum());
      break;
    case GameType::MinimumBounces: {
      const int count = Data::MinimumBounceLevels().Length();
      engine::LogInfo("{} {}", level.LevelNum(), count);
      // Level numbers start at 0, so the last one is count - 1. With 20 levels, number 18 can go
      // on to 19, and 19 leads back to the list.
      canGoToNextLevel_ = level.LevelNum() < count - 1;
      break;
    }
    // Community levels land here and lead back to their list.
    default:
      canGoToNextLevel_ = false;
      break;
  }
  SetActive(nextLevelSprite, canGoToNextLevel_);
  SetActive(returnToLevelsSprite, !canGoToNextLevel_);
}
