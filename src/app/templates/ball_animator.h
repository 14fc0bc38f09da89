// The animator of a character's ball: "Idle" loops its waiting motion, the "Blink"
// trigger shuts and opens its eyes, and while "Win" holds it plays its win pose with
// happy eyes.
#pragma once

#include "app/templates/ball_looks.h"

namespace engine {
class GameObject;
}

namespace app {

constexpr float kBlinkSeconds = 0.16f;
constexpr float kShutEyes = 0.1f;  // the eyes' height at the middle of a blink

// `moves` false leaves out the tracks that move parts: the canvas places its own.
void AddBallAnimator(engine::GameObject& ball, const BallLook& look, bool moves);

}  // namespace app
