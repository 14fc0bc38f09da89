/*
 * Fills the asset registry's template slots, adding the game and menu balls in one pass so that an
 * index means the same ball in both lists.
 */
#include "app/templates/prop_asset_templates.h"

#include "app/templates/ball_templates.h"
#include "app/templates/prop_templates.h"
#include "core/assets.h"

namespace app {

void AddBallAndPropTemplates(Assets& assets) {
  // Clearing first lets a repeated call replace the balls instead of appending duplicates.
  assets.playerBalls.clear();
  assets.uiBalls.clear();
  for (const std::string& name : BallTemplateNames()) {
    assets.playerBalls.push_back(BallTemplate(name));
    assets.uiBalls.push_back(MenuBallTemplate(name));
  }
  assets.playerLineTemplate = PlayerLineTemplate();
  assets.checkpointTemplate = CheckpointTemplate();
  assets.finishlineTemplate = FinishLineTemplate();
  assets.coinPickup = CoinPickupTemplate();
  assets.coinPickup_Collected = CoinPickupCollectedTemplate();
}

}  // namespace app
