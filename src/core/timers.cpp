/*
 * The frame's deltas are clamped here once; UI time sums the clamped UI deltas.
 */
#include "core/timers.h"

#include <algorithm>

void Timers::Update() {
  Clocks& clocks = State();
  clocks.gameDT = std::clamp(engine::Time::Delta(), 0.0f, kMaxDeltaSeconds);
  clocks.uiDT =
      std::clamp(engine::Time::UnscaledDelta() * clocks.uiTimeScale, 0.0f, kMaxDeltaSeconds);
  clocks.uiTime += clocks.uiDT;
}
