// The banner before the first line: the best score of the level or mode, the
// level's number or the time left until the next daily challenge, and the
// leaderboard's top score when the games service answers with one.
#include <fmt/format.h>
#include <cmath>

#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_common.h"
#include "services/games/d_leaderboard.h"
#include "services/games/sheet_leaderboards.h"
#include "text/language_host.h"
#include "text/sheet_copy.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_figures.h"

namespace {

// Handles that are not set are skipped, so a layout may leave out an element without a check at
// each call.
void SetActive(const GameScreen::ObjectHandle& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const GameScreen::TextHandle& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

// Showing fills the banner's texts at once, while its alpha jumps only when instant is set;
// otherwise Update eases it to the target. Hiding touches no text, so the banner keeps its content
// while it fades.
void GameScreen::TogglePreGameBanner(bool visible, bool instant) {
  const float alpha = visible ? 1.0f : 0.0f;
  if (instant && preGameCanvasGroup) preGameCanvasGroup->SetAlpha(alpha);
  // Set in the instant case too, or Update would pull the alpha back towards the old target on the
  // next frame.
  preGameBannerTargetAlpha_ = alpha;
  if (!visible) return;  // the frame step fades it out

  // Goes off before the texts are filled: ShowBestScore turns it on again for MinimumBounces, and
  // in the other modes it stays hidden until a leaderboard score arrives.
  SetActive(bestScoreContainer, false);
  if (hudCanvasGroup) hudCanvasGroup->SetAlpha(0);
  // Without this, Update would go on raising the HUD's alpha under the banner.
  fadingInHUD_ = false;
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  // A revived run gets the revive content alone; the best score and the level label are not
  // refreshed for it.
  if (level->revived()) {
    SetActive(normalContentRoot, false);
    SetActive(reviveContentRoot, true);
    return;
  }
  SetActive(normalContentRoot, true);
  SetActive(reviveContentRoot, false);
  ShowBestScore();
  ShowLevelLabel();
}

// The caller must have checked that there is a current level, as it is dereferenced here. Times
// and plain scores use different labels, so each helper blanks the labels of the other form;
// otherwise the best of the mode shown before would stay beside the new one.
void GameScreen::ShowBestScore() {
  const LevelCommon& level = *LevelCommon::CurrentLevel();
  const auto showTime = [this](float best) {
    // A best time of 0 stands for no time yet and shows the dashes in the score label, with both
    // time labels left empty.
    const bool none = best == 0;
    SetText(yourBestScoreText, none ? figures::kNoScore : "");
    SetText(yourBestTimeText, none ? "" : StringHelpers::FormatTimeMMSS(best));
    SetText(yourBestTimeMSText, none ? "" : StringHelpers::FormatTimeMS(best));
  };
  const auto showScore = [this](std::string score) {
    SetText(yourBestTimeText, "");
    SetText(yourBestTimeMSText, "");
    SetText(yourBestScoreText, std::move(score));
  };
  // The best distance is rounded down before it is grouped.
  const auto showDistance = [&](float best) {
    // A best of 1234.56 becomes 12345.6, is floored to 12345 and then grouped, as "12,345" where
    // the separator is a comma. Without the floor, Rounded would give 12346, a distance the player
    // has not reached.
    showScore(figures::Grouped(figures::Rounded(std::floor(best * figures::kDistanceShown))));
  };
  const auto title = [this](const DTranslation& row) {
    SetText(bestScoreTitle, figures::UpperCopy(row));
  };
  auto& copy = Data::Copy();
  const std::string& name = level.LevelName();

  switch (level.GetGameType()) {
    case GameType::SetLevel:
      showTime(ScoreManager::GetTimeForSetLevel(name));
      title(copy.game_bestTime());
      break;
    case GameType::CommunitySetLevel:
      showDistance(ScoreManager::GetDistanceForSetLevel(name));
      title(copy.game_bestDistance());
      break;
    case GameType::Marathon:
      showDistance(ScoreManager::GetDistanceForMarathon());
      title(copy.game_bestDistance());
      break;
    case GameType::DailySetLevel:
      showTime(ScoreManager::GetTimeForDaily());
      title(copy.game_todaysBest());
      break;
    case GameType::DailyEndless:
      showDistance(ScoreManager::GetDistanceForDailyEndless());
      title(copy.game_todaysBest());
      break;
    case GameType::Survival:
    case GameType::ColorMatch:
      // These arenas keep no best of their own; anything else here would be the
      // best of whichever mode was played before.
      showScore(figures::kNoScore);
      title(copy.game_yourBest());
      break;
    case GameType::Switching:
      // Titled too: else the bounces sit under the title of the mode played before.
      showScore(figures::Plain(ScoreManager::GetBestSurvivalScore()));
      title(copy.game_yourBest());
      break;
    case GameType::MinimumBounces: {
      // This mode borrows the top score's place for its goal: the bounce target stands where the
      // score would be and the word for bounces where the player's name would be.
      // LoadLeaderboardBestScore requests nothing in this mode, so no answer overwrites it.
      SetActive(bestScoreContainer, true);
      const auto* row = Data::MinimumBounceLevels().Item(name);
      SetText(bestScoreText, figures::Plain(row ? row->bounceTarget : 0));
      SetText(bestScorePlayerText, figures::UpperCopy(copy.common_bounces()));
      const int best = ScoreManager::GetMinBouncesBest(name);
      // Here -1 marks a level without a best, unlike the times, where 0 does; a best of 0 would be
      // written as "0".
      showScore(best == -1 ? figures::kNoScore : figures::Plain(best));
      title(copy.game_completeLevelWithin());
      break;
    }
  }
}

void GameScreen::ShowLevelLabel() {
  const LevelCommon& level = *LevelCommon::CurrentLevel();
  auto& copy = Data::Copy();
  // Level numbers count from zero in the code and from one on screen: LevelNum 0 shows as "1", or
  // as "B-1" among the minimum-bounce levels.
  const std::string number = figures::Plain(level.LevelNum() + 1);
  const auto label = [this](const DTranslation& title, std::string text) {
    SetActive(dailyTimeRemainingObject, true);
    SetText(dailyTimeRemainingTitle, figures::UpperCopy(title));
    SetText(dailyTimeRemainingText, std::move(text));
  };
  switch (level.GetGameType()) {
    case GameType::SetLevel:
      label(copy.game_level(), number);
      break;
    case GameType::CommunitySetLevel:
      label(copy.game_communityLevel(), number);
      break;
    case GameType::DailySetLevel:
    case GameType::DailyEndless:
      // This is only the first value; Update rewrites the countdown every frame while a daily
      // level is current.
      label(copy.game_nextChallengeIn(),
            StringHelpers::FormatTimeHHMMSS(GameSettings::DailyTimeRemaining()));
      break;
    case GameType::MinimumBounces:
      label(copy.game_level(), "B-" + number);
      break;
    default:
      // The object is shared by the level number and the countdown, so modes with neither must
      // hide it or they would keep the last mode's label.
      SetActive(dailyTimeRemainingObject, false);
      break;
  }
}

// Picks the board for the current mode and requests its top score. The answer comes through a
// callback to OnGotLeaderboardBestScore, which shows it; modes without a case here make no
// request.
void GameScreen::LoadLeaderboardBestScore() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  auto& boards = Data::Leaderboards();
  const DLeaderboard* row = nullptr;
  switch (level->GetGameType()) {
    case GameType::CommunitySetLevel: {
      // A finished community level is ranked by time and an unfinished one by distance. LevelNum 6
      // on a finished level gives "Community_Time_07": one is added and the number is padded to
      // two digits.
      const bool timed = ScoreManager::IsSetLevelComplete(level->LevelName());
      row = boards.Item(fmt::format("{}{:02}", timed ? "Community_Time_" : "Community_Distance_",
                                    level->LevelNum() + 1));
      break;
    }
    case GameType::Marathon:
      row = &boards.Marathon();
      break;
    case GameType::DailySetLevel:
      row = boards.Item("DailyChallenge" + DLeaderboard::GetDayOfWeekForLeaderboard());
      break;
    case GameType::DailyEndless:
      row = boards.Item("DailyEndless" + DLeaderboard::GetDayOfWeekForLeaderboard());
      break;
    default:
      return;
  }
  // A board name without a row in the sheet ends here, and the top score stays hidden.
  if (!row) return;
  const bool daily = level->GetGameType() == GameType::DailySetLevel ||
                     level->GetGameType() == GameType::DailyEndless;
  // The answer may come after the screen is gone, so the callback holds a handle and tests it; a
  // bare this could dangle by then.
  engine::Handle<GameScreen> self(this);
  row->GetTopScore(
      [self](const std::string& name, std::int64_t score) {
        if (self) self->OnGotLeaderboardBestScore(name, score);
      },
      daily, GameSettings::TopScoreIsFriends());
}

// The level is looked up again because it may have ended since the request. A score of -1 means
// there is none to show, and the container stays as it was.
void GameScreen::OnGotLeaderboardBestScore(const std::string& name, std::int64_t score) {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (score == -1 || !level) return;
  // Times are kept on the boards in milliseconds.
  const float seconds = static_cast<float>(score) / 1000.0f;
  switch (level->GetGameType()) {
    case GameType::SetLevel:
    case GameType::DailySetLevel:
      UpdateTopScoreTime(name, seconds);
      break;
    case GameType::Marathon:
    case GameType::DailyEndless:
      UpdateTopScoreDistance(name, score);
      break;
    case GameType::CommunitySetLevel:
      // The same test chose the board in LoadLeaderboardBestScore. The two must stay matched, or a
      // time in milliseconds would be printed as a distance.
      if (ScoreManager::IsSetLevelComplete(level->LevelName())) {
        UpdateTopScoreTime(name, seconds);
      } else {
        UpdateTopScoreDistance(name, score);
      }
      break;
    default:
      break;
  }
}

// The container is turned on here because TogglePreGameBanner hid it until there was a score to
// show.
void GameScreen::UpdateTopScoreTime(const std::string& name, float seconds) {
  engine::LogInfo("UPDATE TOP SCORE TIME {} {}", name, StringHelpers::FormatTimeMMSSms(seconds));
  SetActive(bestScoreContainer, true);
  SetText(bestScorePlayerText, CurrentLanguageHost().upperCase(name));
  SetText(bestScoreText, StringHelpers::FormatTimeMMSSms(seconds));
}

// The board's number is written as it came, neither multiplied by ten nor grouped, unlike the
// player's own best distance.
void GameScreen::UpdateTopScoreDistance(const std::string& name, std::int64_t score) {
  SetActive(bestScoreContainer, true);
  SetText(bestScorePlayerText, CurrentLanguageHost().upperCase(name));
  SetText(bestScoreText, figures::Plain(score));
}
