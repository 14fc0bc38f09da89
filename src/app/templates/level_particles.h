// The level's particle systems: spawn-in, win, pickup, ball bounce, line bounce,
// bouncy wall, wall smash, the ball-death blast and the ball's bits, and the
// marker that stands where the ball died. Their colours come from theme roles.
#pragma once

#include "core/assets.h"

namespace app {

void InstallLevelParticles(Assets& assets);

}  // namespace app
