#include "ui/screens/customise_button.h"

#include "content/d_audio_set.h"
#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_audio_set.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/screens/customise_screen.h"

namespace {

using Role = DTheme::ThemeElement;

// The roles a theme tile shows, in swatch order.
constexpr Role kSwatchRoles[] = {Role::ui_grid, Role::ui_panel, Role::ui_panelText,
                                 Role::ui_superButton, Role::ui_button};

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// The icon area shows the character's menu ball, which the canvas can draw; the
// world's ball sprites can't be drawn by the canvas's camera. The plain ball drawn
// with the tile stays only when the character has no menu ball.
void CustomiseButton::InitCharacter(const DCharacter& row) {
  buttonType = CustomiseButtonType::Character;
  character = &row;
  for (auto& swatch : themePreviews) {
    if (engine::ui::Image* image = swatch.Get()) image->Object().SetActive(false);
  }
  engine::ui::RectTransform* area = iconRoot.Get();
  if (!area) return;
  area->Object().SetActive(true);
  const engine::Template* uiBall =
      Assets::IsInstantiated() ? Assets::Instance().GetUIBall(row) : nullptr;
  if (!uiBall) {
    area->GetTransform().SetLocalRotation(kIconBallTurn);
    return;
  }
  for (const auto& plain : area->Object().Children()) plain->SetActive(false);
  engine::GameObject& made = GetWorld().Instantiate(*uiBall, &area->Object());
  engine::Transform& transform = made.GetTransform();
  transform.SetLocalScale(glm::vec2(kIconBallScale));
  transform.SetLocalRotation(kIconBallTurn);
  if (auto* rect = made.GetComponent<engine::ui::RectTransform>()) {
    rect->SetOffsetMin(area->OffsetMin());
    rect->SetOffsetMax(area->OffsetMax());
  }
}

void CustomiseButton::InitTheme(const DTheme& row) {
  buttonType = CustomiseButtonType::Theme;
  theme = &row;
  if (engine::ui::RectTransform* area = iconRoot.Get()) area->Object().SetActive(false);
  size_t i = 0;
  for (Role role : kSwatchRoles) {
    if (i >= themePreviews.size()) break;
    if (engine::ui::Image* image = themePreviews[i++].Get()) {
      image->SetColor(row.GetColorForTheme(role));
    }
  }
}

bool CustomiseButton::Unlocked() const {
  if (buttonType == CustomiseButtonType::Theme) return GameSettings::CheckThemeUnlocked(theme);
  if (!character) return false;
  if (character->specialUnlockID.empty()) return GameSettings::CheckCharacterUnlocked(character);
  return character->isUnlockedViaSpecialUnlock();
}

void CustomiseButton::RefreshButton() {
  bool unlocked = Unlocked();
  bool points = GameSettings::UnlockPoints() > 0;
  Show(lockedRoot, !points && !unlocked);
  Show(unlockableRoot, points && !unlocked);
  Show(unlockedRoot, unlocked);
}

void CustomiseButton::SetSelected(bool selected) { Show(selectedBackground, selected); }

void CustomiseButton::OnClick() {
  CustomiseScreen* screen = CustomiseScreen::Instance();
  if (!screen || !screen->CanChangeCharacter()) return;
  bool isTheme = buttonType == CustomiseButtonType::Theme;
  // The tile clicks through its sound element like every button; a refusal and an
  // unlock sound their own outcome over it.
  if (!Unlocked()) {
    if (GameSettings::UnlockPoints() <= 0) {
      Data::AudioSet().UI_ButtonFail().PlayRandomSound();
      return;
    }
    if (isTheme) {
      GameSettings::SetThemeUnlocked(*theme);
    } else {
      GameSettings::SetCharacterUnlocked(*character);
    }
  }
  bool current = isTheme ? theme == &DTheme::Current() : character == &DCharacter::Current();
  if (current) return;  // the choice stands: no refresh
  if (isTheme) {
    screen->SetTheme(*theme);
  } else {
    screen->SetCharacter(*character);
  }
}
