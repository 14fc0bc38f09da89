// The game's two clocks, computed once a frame before anything else runs: the game
// delta follows scaled time (it stops while a level is paused), the UI delta
// follows unscaled time (screens and countdowns keep moving). Both are clamped, so a
// long frame never moves anything on by more than 0.15 s.
#pragma once

#include "core/scene_singleton.h"

class Timers : public SceneSingleton<Timers> {
 public:
  static constexpr float kMaxDeltaSeconds = 0.15f;

  static float GameDT() { return State().gameDT; }
  static float UIDT() { return State().uiDT; }
  static float UITime() { return State().uiTime; }
  static float UITimeScale() { return State().uiTimeScale; }
  static void SetUITimeScale(float scale) { State().uiTimeScale = scale; }
  static float GameTime() { return static_cast<float>(engine::Time::Now()); }
  static float GameTimeScale() { return engine::Time::Scale(); }
  static void SetGameTimeScale(float scale) { engine::Time::SetScale(scale); }

  int Order() const override { return -1000; }  // the clocks go first

 protected:
  void Update() override;

 private:
  struct Clocks {
    float gameDT = 0;
    float uiTimeScale = 1;
    float uiDT = 0;
    float uiTime = 0;
  };
  static Clocks& State() { return engine::Services().Get<Clocks>(); }
};
