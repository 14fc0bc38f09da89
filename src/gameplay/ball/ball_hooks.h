// What the ball reports to code it may not reach itself: the wall-switching arenas
// take the safe-wall bounce; the arena sets its hook when it starts, and until then
// the report goes nowhere.
#pragma once

#include <functional>

class BallHooks {
 public:
  using Hook = std::function<void()>;
  // A bounce off a bouncy wall in the switching and colour-match arenas.
  static void SetSafeWallBounced(Hook hook);
  static void SafeWallBounced();
};
