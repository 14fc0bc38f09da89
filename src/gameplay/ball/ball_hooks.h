// What the ball tells the services that sit above gameplay. The bounce achievements
// live with the games service, which the ball may not include; the service sets
// the hook when it starts, and until then a bounce tells no one.
#pragma once

#include <functional>

class BallHooks {
 public:
  using Hook = std::function<void()>;
  // Called once for every bounce off a drawn line, after the run's count went up.
  static void SetLineBounced(Hook hook);
  static void LineBounced();
};
