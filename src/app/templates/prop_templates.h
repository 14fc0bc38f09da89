// The props as the track and the pieces make them: the checkpoint gate, the finish
// line, the two coins, the first-line hint, and the game camera with its backdrop.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/world.h"

namespace app {

// Across the track's mouth, which is 12 units high.
constexpr float kGateHeight = 12;

engine::Template CheckpointTemplate();
engine::Template FinishLineTemplate();
// The coin to collect, and the one already collected on an earlier run.
engine::Template CoinPickupTemplate();
engine::Template CoinPickupCollectedTemplate();
// The hint's finger runs from its start point to point A, then draws to point B;
// the pieces place the three points.
engine::Template TutorialTemplate();
// Moves a built hint's three points, and lays its line from point A to point B.
void PlaceTutorial(engine::GameObject& hint, glm::vec2 start, glm::vec2 a, glm::vec2 b);
// The orthographic game camera (size 10) with the level backdrop as its child.
engine::Template GameCameraTemplate();

}  // namespace app
