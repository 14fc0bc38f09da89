/*
 * Hides the panel's own object once the crowns reach the set's cost or one of the three follow
 * unlocks is recorded; otherwise shows it with the count, such as 12/30.
 */
#include "ui/screens/locked_panel.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"

void LevelSetLockedPanel::RefreshDisplay(int crowns) {
  if (!levelSet) return;
  bool open = static_cast<std::int64_t>(crowns) >= levelSet->unlockCost ||
              levelSet->WasUnlockedViaTwitter() || levelSet->WasUnlockedViaFacebook() ||
              levelSet->WasUnlockedViaYoutube();
  if (open) {
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  if (engine::ui::Text* label = requiredLabel.Get()) {
    label->SetText(fmt::format("{}/{}", crowns, levelSet->unlockCost));
  }
}
