// What the ball reports to code it may not reach itself. The five bounce
// achievements need the achievements table, which has no registry entry yet, and the
// wall-switching arenas take the safe-wall bounce; whoever owns each sets its hook
// when it starts, and until then the report goes nowhere.
#pragma once

#include <functional>

class BallHooks {
 public:
  using Hook = std::function<void()>;
  // Once for every bounce off a drawn line, after the run's count went up.
  static void SetLineBounced(Hook hook);
  static void LineBounced();
  // A bounce off a bouncy wall in the switching and colour-match arenas.
  static void SetSafeWallBounced(Hook hook);
  static void SafeWallBounced();
};
