// The ball and the player's line as the levels make them: a character's ball (its
// picture in parts, a blink, the win pose, a trail, all over one circle collider),
// the same character drawn by the canvas for the menus, and the drawer with its lines.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace app {

constexpr float kBallRadius = 0.5f;
// The menu ball's width in canvas units at scale 1: the ball, not its ears or tail.
constexpr float kMenuBallSize = 100;

// The ball for a character's template name ("Player_Smiley").
engine::Template BallTemplate(const std::string& name);
// The same character for the canvas (the logo, the customise tiles): it blinks on the
// UI clock and moves as it does while waiting.
engine::Template MenuBallTemplate(const std::string& name);
// The template names of the balls there are, as the characters table names them.
std::vector<std::string> BallTemplateNames();

engine::Template PlayerLineTemplate();

}  // namespace app
