/*
 * Compares the level's first live index and the save count with those kept from earlier calls, so
 * Judge has to run once after each frame.
 */
#include "tools/lab/plain_flight.h"

#include "engine/platform/preferences.h"
#include "engine/scene/service_store.h"
#include "gameplay/ball/ball.h"
#include "gameplay/track/level_base.h"

namespace lab {

bool PlainFlight::Judge(LabGame& lab) {
  const auto* level = dynamic_cast<const LevelBase*>(LevelCommon::CurrentLevel());
  const auto* preferences = engine::Services().Find<engine::Preferences>();
  const int firstLive = level ? level->firstLiveIndex() : -1;
  const std::int64_t saves = preferences ? preferences->Saves() : 0;
  const bool still = firstLive == firstLive_ && firstLive == firstLiveBefore_;
  const bool unsaved = saves == saves_;
  // The history moves on before any return. With indexes 4, 5, 5, 5 stillness fails on the first
  // two 5s and holds on the third.
  firstLiveBefore_ = firstLive_;
  firstLive_ = firstLive;
  saves_ = saves;
  if (!level || lab.LastFrame().touched || !still || !unsaved) return false;
  const Ball* ball = level->ball();
  return ball && !ball->Frozen() && !level->IsPaused() && !level->didBallDie() &&
         !level->didWinLevel();
}

}  // namespace lab
