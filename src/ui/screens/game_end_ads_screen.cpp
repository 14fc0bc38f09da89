/*
 * Keeps three independent offer flags in one record that the engine's service store holds, and the
 * static getters and setters reach it through Offered(). Callers therefore need no screen instance
 * to raise or read an offer. Reading a flag does not clear it; it stays raised until a setter
 * lowers it.
 */
#include "ui/screens/game_end_ads_screen.h"

#include "engine/scene/service_store.h"

namespace {
// Lives with the running engine, so a relaunch starts with no offer raised.
struct Offers {
  bool needToShowReviveVideo = false;
  bool showReviveReward = false;
  bool showDoubleCoinsReward = false;
};
Offers& Offered() { return engine::Services().Get<Offers>(); }
}  // namespace

bool GameEndAdsScreen::NeedToShowReviveVideo() { return Offered().needToShowReviveVideo; }
void GameEndAdsScreen::SetNeedToShowReviveVideo(bool value) {
  Offered().needToShowReviveVideo = value;
}
bool GameEndAdsScreen::ShowReviveReward() { return Offered().showReviveReward; }
void GameEndAdsScreen::SetShowReviveReward(bool value) { Offered().showReviveReward = value; }
bool GameEndAdsScreen::ShowDoubleCoinsReward() { return Offered().showDoubleCoinsReward; }
void GameEndAdsScreen::SetShowDoubleCoinsReward(bool value) {
  Offered().showDoubleCoinsReward = value;
}
