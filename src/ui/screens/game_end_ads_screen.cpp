#include "ui/screens/game_end_ads_screen.h"

#include "engine/scene/service_store.h"

namespace {
// Lives with the running engine, so a relaunch starts with no offer raised.
struct Offers {
  bool needToShowReviveVideo = false;
  bool showReviveReward = false;
  bool showDoubleCoinsReward = false;
};
Offers& State() { return engine::Services().Get<Offers>(); }
}  // namespace

bool GameEndAdsScreen::NeedToShowReviveVideo() { return State().needToShowReviveVideo; }
void GameEndAdsScreen::SetNeedToShowReviveVideo(bool value) {
  State().needToShowReviveVideo = value;
}
bool GameEndAdsScreen::ShowReviveReward() { return State().showReviveReward; }
void GameEndAdsScreen::SetShowReviveReward(bool value) { State().showReviveReward = value; }
bool GameEndAdsScreen::ShowDoubleCoinsReward() { return State().showDoubleCoinsReward; }
void GameEndAdsScreen::SetShowDoubleCoinsReward(bool value) {
  State().showDoubleCoinsReward = value;
}
