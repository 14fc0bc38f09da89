/*
 * Slides the footer between two places worked out on waking and fills its texts. ToggleFooterBar
 * only records which place is wanted and, when showing, refreshes the texts; Update does the
 * moving. SetHeight can later change the height and the hidden place.
 */
#include "ui/framework/footer_bar.h"

#include <glm/common.hpp>

#include <string>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/widgets/tweenable_element.h"

void FooterBar::Awake() {
  SceneSingleton<FooterBar>::Awake();
  // The base's Awake can leave this component destroyed, and then the rest must not run.
  if (Destroyed()) return;
  if (auto* own = Object().GetComponent<engine::ui::RectTransform>()) {
    own->SetOffsetMin({0, 0});
    own->SetOffsetMax({0, 0});
  }
  engine::ui::RectTransform* bar = footerTransform.Get();
  if (!bar) return;
  footerHeight_ = bar->Height();
  // The scene's own placement counts as the shown place, so it is read before the bar is moved.
  // With y at 0 and an offset of 200, the hidden place is y -200.
  visiblePos_ = glm::vec3(bar->AnchoredPosition(), 0);
  hiddenPos_ = visiblePos_ - glm::vec3(0, hiddenPosOffset, 0);
  bar->SetAnchoredPosition(glm::vec2(hiddenPos_));
}

void FooterBar::Update() {
  engine::ui::RectTransform* bar = footerTransform.Get();
  if (!bar) return;
  glm::vec2 target(visible_ ? visiblePos_ : hiddenPos_);
  // The share of the remaining distance covered this frame. At speed 50 a frame of 0.01 s covers
  // half, and one of 0.02 s or longer lands on the target; without the clamp it would overshoot.
  float t = glm::clamp(Timers::UIDT() * visibleSpeed, 0.0f, 1.0f);
  bar->SetAnchoredPosition(glm::mix(bar->AnchoredPosition(), target, t));
}

void FooterBar::ToggleFooterBar(bool value, bool showExtraInfo) {
  visible_ = value;
  // A bar going away keeps its old texts while it slides out.
  if (!value) return;
  RefreshCoinCount(false);
  ToggleExtraInfo(showExtraInfo);
}

void FooterBar::RefreshCoinCount(bool force) {
  engine::ui::Text* text = coinText.Get();
  if (!text) return;
  if (force) text->SetText("");
  text->SetText(std::to_string(GameSettings::CoinsCollected()));
}

void FooterBar::ToggleExtraInfo(bool value) {
  if (auto* root = extraInfoRoot.Get()) root->SetActive(value);
  if (!value) return;
  if (auto* text = completedLevelText.Get()) {
    text->SetText(std::to_string(ScoreManager::GetTotalCompletedSetLevels()) + "/" +
                  std::to_string(Data::SetLevels().Length()));
  }
  if (auto* text = perfectLevelText.Get()) {
    text->SetText(std::to_string(ScoreManager::GetPerfectLevelCount()));
  }
}

void FooterBar::FlashCoinIcon() {
  if (auto* diamond = animatedDiamond.Get()) diamond->BeginTween(false);
}

void FooterBar::BackButtonClicked() {
  if (UIScreenBase* current = UIScreenManager::CurrentScreen()) current->SwitchBackScreen();
}

void FooterBar::SetHeight(float height) {
  FooterBar& self = Instance();
  if (auto* bar = self.footerTransform.Get()) bar->SetSizeDelta({0, height});
  self.footerHeight_ = height;
  // Only the target moves here; a hidden bar gets there through Update.
  self.hiddenPos_.y = self.visiblePos_.y - self.hiddenPosOffset;
}
