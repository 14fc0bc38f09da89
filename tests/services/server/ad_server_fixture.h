// A fresh launch for the ad server tests: a headless engine with its web system, the
// menus present (so scoring is on), a fixed cipher key, a clock the test moves, and
// the engine log heard.
#pragma once

#include <chrono>
#include <thread>

#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "engine/platform/web.h"
#include "engine/web/loopback_server.h"
#include "services/log_lines.h"
#include "support/game_engine.h"
#include "support/store_hooks.h"

struct AdServerLaunch {
  static constexpr std::int64_t kStart = 638396640000000000;  // 2024-01-01 00:00 UTC

  AdServerLaunch() {
    Encryptor::SetDefaultKey("a test key of the server");
    GameSettings::SetHooks(test_support::StoreHooks([] { return true; }));
    web = &game.Engine().AddSystem<engine::WebSystem>();
    engine::ClockSources sources;
    sources.wallUtcTicks = [this] { return wallTicks; };
    sources.bootNanoseconds = [this] { return (wallTicks - kStart) * 100; };
    sources.bootId = [] { return std::string("test"); };
    sources.localOffsetTicks = [](std::int64_t) { return std::int64_t(0); };
    engine::Services().Emplace<engine::TrustedClock>(sources);
  }

  // Frames of real time, until `done` or ten seconds.
  bool FramesUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60) {
    return test_web::PollUntil([&] { game.Frames(1, frameSeconds); }, done);
  }

  std::int64_t wallTicks = kStart;
  test_support::HeadlessEngine game;
  engine::WebSystem* web = nullptr;
  LogLines log;
};
