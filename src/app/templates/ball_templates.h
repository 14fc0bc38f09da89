// The ball and the player's line as the levels make them: the ball of a character
// (body, eyes that blink, a trail, the win pose) and the drawer with its two lines.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace app {

constexpr float kBallRadius = 0.5f;

// The ball for a character's template name ("Player_Smiley"); every character
// looks like the first one for now.
engine::Template BallTemplate(const std::string& name);
// The menu's preview of the same ball: it blinks on the UI clock, with a wide trail.
engine::Template MenuBallTemplate(const std::string& name);
// The template names of the balls there are, as the characters table names them.
std::vector<std::string> BallTemplateNames();

engine::Template PlayerLineTemplate();

}  // namespace app
