// A fresh launch for the games-service tests: an empty store in memory, the
// achievement and board tables filled, and the engine log heard.
#pragma once

#include "core/encryptor.h"
#include "engine/scene/service_store.h"
#include "log_lines.h"
#include "services/games/sheet_achievements.h"
#include "services/games/sheet_leaderboards.h"

struct GamesLaunch {
  GamesLaunch() {
    Encryptor::SetDefaultKey("a test key of the games tests");
    achievements.Init();
    leaderboards.Init();
  }
  engine::ScopedServiceStore services;
  DataTypes::SheetAchievements achievements;
  DataTypes::SheetLeaderboards leaderboards;
  LogLines log;
};
