/*
 * Fills level tiles with a level's number, state, deaths and progress, and passes a tap on to the
 * screen that owns the tile. A kind's own init stores its data and then calls LevelButton::Init,
 * which wires the click and ends in RefreshDisplay. That asks ScoreManager for the level's state
 * and picks one of the virtual setters, where the kinds add their colours and extra parts. The
 * setters overwrite what an earlier refresh left, so RefreshDisplay can run again whenever scores
 * change. Level data is held by plain pointer and has to outlive the tile.
 */
#include "ui/screens/level_tile.h"

#include <fmt/format.h>

#include "core/assets.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/outline.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "gameplay/track/set_level.h"
#include "text/language_host.h"
#include "text/translation.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_screen_figures.h"
#include "ui/screens/level_select_screen.h"

namespace {

using Role = DTheme::ThemeElement;

glm::vec4 ThemeColour(Role role) { return DTheme::Current().GetColorForTheme(role); }

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  // A label the template lacks is skipped, so the kinds can share this code without having the
  // same parts.
  if (engine::ui::Text* label = text.Get()) label->SetText(std::move(value));
}

// Pieces in a hand-made level, read by building its template where nothing
// wakes.
int PiecesIn(const engine::Template* levelTemplate, engine::World& world) {
  if (!levelTemplate) return 0;
  engine::GameObject& holder = world.CreateObject("LevelProbe");
  // Has to come before Instantiate: under an inactive parent the level's components do not wake.
  // The count is read before the holder is destroyed, because the level goes with it.
  holder.SetActive(false);
  engine::GameObject& level = world.Instantiate(*levelTemplate, &holder);
  const SetLevel* found = level.GetComponent<SetLevel>();
  int pieces = found ? found->LevelLength() : 0;
  world.Destroy(holder);
  return pieces;
}

}  // namespace

// The shared part.

void LevelButton::Init(int index, const DSetLevel& data) {
  // The screen may hand over the rect of the whole tile it made; else the
  // tile's own.
  if (!rectTransform) rectTransform = Object().GetComponent<engine::ui::RectTransform>();
  // Filled in only when still empty, so a kind that belongs to another screen can set its own
  // before calling Init.
  if (!levelSelectScreen) {
    levelSelectScreen = UIScreenManager::GetMenu<LevelSelectScreen>(UIMenus::LevelSelect);
  }
  levelIndex = index;
  levelData = &data;
  if (engine::ui::Text* label = levelID.Get()) GetWorld().Destroy(label->Object());
  // The tile may not have woken yet (its screen builds it while closed), so the
  // toolkit button is looked up here rather than through the feel.
  if (auto* pressable = Object().GetComponent<engine::ui::Button>()) {
    // Adds a listener on each call, so a second Init on one tile would make a tap start the level
    // twice.
    pressable->OnClick().AddListener([this] { OnClick(); });
  }
  // Positions count from 0 and labels from 1, with at least two digits: index 0 reads "01", index
  // 11 "12" and index 99 "100".
  std::string number = fmt::format(levelFormat, levelIndex + 1);
  for (const TextRef* text : {&lockedLevelNumber, &unplayedLevelNumber, &playedLevelNumber}) {
    SetText(*text, number);
  }
  // A virtual call, so whatever the kind's setters read must be in place before Init is entered.
  RefreshDisplay();
}

void LevelButton::RefreshDisplay() {
  // The order matters. Finished is asked before played, so a finished level gets its finished
  // look, and the unlock rule comes after both, so a level with progress stays pressable even if
  // the rule no longer holds.
  if (ScoreManager::IsSetLevelComplete(levelData->id)) {
    SetCompleted();
  } else if (ScoreManager::IsSetLevelPlayed(levelData->id)) {
    SetPlayed();
  } else if (IsUnlocked()) {
    SetUnplayed();
  } else {
    SetLocked();
  }
  // The position alone decides: the hand-made and the community tile of one
  // position both light up.
  SetOutline(levelSelectScreen && levelSelectScreen->LastLevelPlayed() == levelIndex);
}

void LevelButton::DisableOutline() { SetOutline(false); }

void LevelButton::SetOutline(bool on) {
  if (engine::ui::Outline* highlight = outline.Get()) highlight->SetEnabled(on);
}

void LevelButton::SetActive(engine::GameObject* object, bool active) {
  // Compares with the object's own flag, not its parents', and skips the call when nothing would
  // change. Null is accepted for parts a template leaves out.
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void LevelButton::ShowFace(Face face) {
  // All three roots are set on each call, so the face from an earlier refresh is switched off.
  SetActive(lockedRoot.Get(), face == Face::Locked);
  SetActive(unplayedRoot.Get(), face == Face::Unplayed);
  SetActive(playedRoot.Get(), face == Face::Played);
  SetInteractable(face != Face::Locked);
}

void LevelButton::HideProgress() {
  SetActive(progressContainer.Get(), false);
  if (engine::ui::Image* crown = crownIcon.Get()) SetActive(&crown->Object(), false);
}

void LevelButton::SetLocked() {
  ShowFace(Face::Locked);
  SetOutline(false);
}

void LevelButton::SetUnplayed() {
  ShowFace(Face::Unplayed);
  HideProgress();
}

void LevelButton::SetPlayed() {
  ShowFace(Face::Played);
  HideProgress();
  // Virtual: a kind can read its deaths from other scores or lay the count out anew, and the base
  // setters pick that up.
  SetDeathCount();
}

void LevelButton::SetCompleted() {
  ShowFace(Face::Played);
  SetDeathCount();
  engine::GameObject* container = progressContainer.Get();
  // Without a pickup display the crown is left as it was too.
  if (!container) return;
  engine::GameObject* crown = crownIcon ? &crownIcon->Object() : nullptr;
  // The crown replaces the pictograms once all three pickups are in: 3 collected shows the crown,
  // 2 shows the icons with one of them incomplete.
  if (ScoreManager::GetCollectedCountForSetLevel(levelData->id) >= kPickups) {
    SetActive(container, false);
    SetActive(crown, true);
    return;
  }
  SetActive(container, true);
  SetActive(crown, false);
  for (int k = 0; k < kPickups; ++k) {
    if (SvgImage* icon = progressIcons[k].Get()) {
      icon->SetArt(ScoreManager::IsCollectedForSetLevel(levelData->id, k)
                       ? completeProgressSprite
                       : incompleteProgressSprite);
    }
  }
}

void LevelButton::SetDeathCount() {
  SetText(deathCount, std::to_string(ScoreManager::GetDeathsForSetLevel(levelData->id)));
}

void LevelButton::CentreDeathCount() {
  engine::ui::Text* count = deathCount.Get();
  engine::ui::Image* icon = deathIcon.Get();
  if (!count || !icon) return;
  engine::ui::RectTransform& countRect = count->GetRectTransform();
  engine::ui::RectTransform& iconRect = icon->GetRectTransform();
  // Measures the text as it stands, so the count must be set before this runs. A count 20 wide and
  // an icon 15 wide give 10 + 7.5 + 2.5 = 20, which puts the count at x 20 and the icon at x -20,
  // both at the count's height.
  float half = count->PreferredWidth() / 2 + iconRect.Width() / 2 + kDeathGap;
  float y = countRect.AnchoredPosition().y;
  countRect.SetAnchoredPosition({half, y});
  iconRect.SetAnchoredPosition({-half, y});
}

void LevelButton::SetBackground(Role role) { SetBackground(ThemeColour(role)); }

void LevelButton::SetBackground(const glm::vec4& colour) {
  if (engine::ui::Image* background = bgImage.Get()) background->SetColor(colour);
}

// Hand-made levels.

void SetLevelButton::InitSetLevel(int index, const DSetLevel& data, const DLevelSet& set) {
  // Set ahead of Init, whose closing refresh may ask Hard() for the background; with no set the
  // tile counts as not hard.
  levelSet = &set;
  Init(index, data);
}

bool SetLevelButton::Hard() const {
  return levelSet && levelSet->setType == DLevelSet::eSetType::Hard;
}

void SetLevelButton::OnClick() {
  if (levelSelectScreen) levelSelectScreen->OnClickPlayLevel(levelIndex);
}

bool SetLevelButton::IsUnlocked() {
  // Uses the total the screen holds rather than counting again, so the screen has to update it
  // before refreshing its tiles. Without a screen the total is 0.
  int crowns = levelSelectScreen ? levelSelectScreen->CrownsCollected() : 0;
  return ScoreManager::IsLevelUnlocked(levelIndex, crowns);
}

void SetLevelButton::SetLocked() {
  LevelButton::SetLocked();
  SetBackground(Role::ui_grid);
}

void SetLevelButton::SetUnplayed() {
  LevelButton::SetUnplayed();
  SetBackground(Role::ui_panel);
}

void SetLevelButton::SetPlayed() {
  LevelButton::SetPlayed();
  SetBackground(Hard() ? Role::ui_hardLevelComplete1 : Role::ui_levelComplete1);
}

void SetLevelButton::SetCompleted() {
  LevelButton::SetCompleted();
  // Finishing without all three pickups keeps the colour of a merely played level. In a hard set,
  // 2 pickups give ui_hardLevelComplete1 and 3 give ui_hardLevelComplete2.
  bool perfect = ScoreManager::GetCollectedCountForSetLevel(levelData->id) == kPickups;
  if (Hard()) {
    SetBackground(perfect ? Role::ui_hardLevelComplete2 : Role::ui_hardLevelComplete1);
  } else {
    SetBackground(perfect ? Role::ui_levelComplete2 : Role::ui_levelComplete1);
  }
}

void SetLevelButton::SetDeathCount() {
  LevelButton::SetDeathCount();
  // The new number may be wider or narrower, so the pair is centred again after each change.
  CentreDeathCount();
}

// Minimum-bounce levels: never locked, never highlighted.

void MinBounceLevelButton::InitMinBounceButton(int index, const DMinimumBounceLevel& data) {
  minBounceLevel = &data;
  // Chosen before Init, which would otherwise fall back to the set line's screen and send taps
  // there.
  levelSelectScreen =
      UIScreenManager::GetMenu<LevelSelectScreen>(UIMenus::MinimumBounceLevelSelect);
  Init(index, data);
  SetText(goalText, std::to_string(data.bounceTarget));
}

void MinBounceLevelButton::OnClick() {
  if (levelSelectScreen) levelSelectScreen->OnClickPlayLevel(levelIndex);
}

void MinBounceLevelButton::RefreshDisplay() {
  // Replaces the shared refresh because these levels keep their results under separate
  // ScoreManager queries.
  if (ScoreManager::IsMinBounceLevelComplete(levelData->id)) {
    SetCompleted();
  } else if (ScoreManager::IsMinBounceLevelPlayed(levelData->id)) {
    SetPlayed();
  } else {
    SetUnplayed();
  }
  SetOutline(false);
}

void MinBounceLevelButton::SetUnplayed() {
  // An unplayed goal shows like a played tile: the goal and a death count of 0.
  LevelButton::SetPlayed();
  SetBackground(Role::ui_panel);
}

void MinBounceLevelButton::SetPlayed() {
  LevelButton::SetPlayed();
  // SetCompleted hides the goal, so it is shown again should the tile return to the played state.
  SetActive(goalContainer.Get(), true);
  SetBackground(Role::ui_levelComplete1);
}

void MinBounceLevelButton::SetCompleted() {
  // Does not go through the shared SetCompleted, which works from pickups; here finishing the
  // level is enough for the crown.
  ShowFace(Face::Played);
  SetDeathCount();
  SetActive(goalContainer.Get(), false);
  if (engine::ui::Image* crown = crownIcon.Get()) SetActive(&crown->Object(), true);
  SetBackground(Role::ui_levelComplete2);
}

void MinBounceLevelButton::SetDeathCount() {
  SetText(deathCount, std::to_string(ScoreManager::GetDeathsForMinBounceLevel(levelData->id)));
  CentreDeathCount();
}

// Community levels.

CommunityUnlockRule CommunityRuleOf(DCommunityLevel::eUnlockType type) {
  using T = DCommunityLevel::eUnlockType;
  switch (type) {
    case T::CommunityPickups:
      return {true, GameSettings::GlobalPickups(), "common_pickups"};
    case T::CommunityDeaths:
      return {true, GameSettings::GlobalDeaths(), "common_deaths"};
    case T::CommunityBounces:
      return {true, GameSettings::GlobalBounces(), "common_bounces"};
    case T::CommunityDistance:
      return {true, GameSettings::GlobalDistance(), "common_distance"};
  }
  // An unlisted type yields known = false and a total of 0, which keeps the level locked even at a
  // cost of 0.
  return {};
}

void CommunityLevelButton::InitCommunity(int index, const DCommunityLevel& data,
                                         const DLevelSet& /*set*/) {
  // Must precede Init: its refresh can reach IsUnlocked and SetLocked, which read this pointer
  // without a check.
  communityLevel = &data;
  Init(index, data);
}

void CommunityLevelButton::OnClick() {
  if (levelSelectScreen && communityLevel) {
    levelSelectScreen->OnClickPlayCommunityLevel(*communityLevel, levelIndex);
  }
}

void CommunityLevelButton::RefreshDisplay() {
  // The shared part picks the face and switches the outline; what follows only recolours it when
  // the last level played was a community one.
  LevelButton::RefreshDisplay();
  if (levelSelectScreen && levelSelectScreen->LastLevelWasCommunity() &&
      levelSelectScreen->LastLevelPlayed() == levelIndex) {
    if (engine::ui::Outline* highlight = outline.Get()) {
      highlight->SetEffectColor(ThemeColour(Role::ui_icon));
    }
  }
}

bool CommunityLevelButton::IsUnlocked() {
  CommunityUnlockRule rule = CommunityRuleOf(communityLevel->unlockType);
  // Reaching the cost exactly is enough: with a cost of 1,000, a total of 999 stays locked and
  // 1,000 opens.
  return rule.known && rule.total >= communityLevel->unlockCost;
}

glm::vec4 CommunityLevelButton::Shade(float share) const {
  glm::vec4 from = ThemeColour(Role::ui_communityLevelComplete2);
  glm::vec4 to = ThemeColour(Role::ui_communityLevelComplete1);
  // A straight blend in which 0 is the locked colour and 1 the finished one. A channel going from
  // 0.2 to 0.8 comes to about 0.4 unplayed and 0.6 played.
  return from + (to - from) * share;
}

void CommunityLevelButton::SetLocked() {
  LevelButton::SetLocked();
  SetBackground(Role::ui_communityLevelComplete2);
  CommunityUnlockRule rule = CommunityRuleOf(communityLevel->unlockType);
  // The error text appears both for an unknown rule and for a known one whose copy row is not
  // found.
  const DTranslation* name = rule.known ? FindCopyRow(rule.copyKey) : nullptr;
  SetText(unlockTypeText, name ? name->copy() : std::string("ERROR: Something went wrong"));
  SetText(unlockProgressText,
          figures::Grouped(rule.total) + "/" + figures::Grouped(communityLevel->unlockCost));
  if (engine::ui::Image* bar = unlockProgressBar.Get()) {
    // The casts keep the fraction, so 250 of 1,000 fills 0.25, and a cost of 0 gives an empty bar
    // instead of a division by zero.
    bar->SetFillAmount(communityLevel->unlockCost > 0
                           ? static_cast<float>(rule.total) /
                                 static_cast<float>(communityLevel->unlockCost)
                           : 0.0f);
  }
}

void CommunityLevelButton::SetUnplayed() {
  LevelButton::SetUnplayed();
  SetBackground(Shade(kUnplayedShade));
}

void CommunityLevelButton::SetPlayed() {
  LevelButton::SetPlayed();
  SetActive(notCompletedContainer.Get(), true);
  SetActive(completedContainer.Get(), false);
  if (engine::ui::Image* bar = distanceProgressBar.Get()) {
    // Builds the whole level to count its pieces on each refresh of a played tile that has this
    // bar, so frequent refreshes are costly.
    int pieces =
        PiecesIn(Assets::Instance().LoadCommunityLevelByName(levelData->templateName), GetWorld());
    float distance = ScoreManager::GetDistanceForSetLevel(levelData->id);
    // The best distance is measured against the piece count: 12 of 30 pieces fills 0.4. A level
    // that could not be loaded or has no pieces shows an empty bar.
    bar->SetFillAmount(pieces > 0 ? distance / static_cast<float>(pieces) : 0.0f);
  }
  SetBackground(Shade(kPlayedShade));
}

void CommunityLevelButton::SetCompleted() {
  LevelButton::SetCompleted();
  // Undoes what SetPlayed switched on, since both states share the played face and differ in which
  // container shows.
  SetActive(notCompletedContainer.Get(), false);
  SetActive(completedContainer.Get(), true);
  float seconds = ScoreManager::GetTimeForSetLevel(levelData->id);
  SetText(completedTime, StringHelpers::FormatTimeMMSS(seconds));
  SetText(completedTimeMS, StringHelpers::FormatTimeMS(seconds));
  SetBackground(Role::ui_communityLevelComplete1);
}
