// The critically damped spring step: a value glides toward a target without
// overshooting it, and its velocity carries over between frames.
#pragma once

namespace engine::ui {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);

}  // namespace engine::ui
