/*
 * Holds the table of character looks and the helpers that write their animation tracks. The table
 * is built on first use from the two families and not changed afterwards, so references into it
 * stay valid.
 */
#include "app/templates/ball_looks.h"

#include "engine/scene/log.h"

namespace app {

using P = engine::AnimatedProperty;

engine::AnimationTrack Keys(const std::string& path, P property,
                            std::vector<engine::Keyframe> keys) {
  return {path, property, engine::AnimationCurve(std::move(keys))};
}

// Tangents equal to the slope, so the turn keeps one speed and loops without a pause.
engine::AnimationTrack Spin(const std::string& path, float degrees, float seconds) {
  // For example, -360 degrees over 0.6 seconds gives a slope of -600 degrees a second at both
  // keys.
  const float slope = degrees / seconds;
  return Keys(path, P::Rotation, {{0, 0, slope, slope}, {seconds, degrees, slope, slope}});
}

std::vector<engine::AnimationTrack> Hop(float height, float seconds) {
  const float t = seconds;
  constexpr float kSquash = 0.86f, kWiden = 1.14f;  // as it lands and pushes off
  return {
      Keys("Body", P::PositionY,
           {{0, 0}, {0.15f * t, 0.02f}, {0.5f * t, height}, {0.85f * t, 0}, {t, 0}}),
      Keys("Body", P::ScaleX,
           {{0, kWiden}, {0.2f * t, 0.92f}, {0.5f * t, 1}, {0.85f * t, 0.94f}, {t, kWiden}}),
      Keys("Body", P::ScaleY,
           {{0, kSquash}, {0.2f * t, 1.1f}, {0.5f * t, 1}, {0.85f * t, 1.08f}, {t, kSquash}}),
  };
}

const std::vector<BallLook>& BallLooks() {
  static const std::vector<BallLook> looks = [] {
    std::vector<BallLook> made;
    // The shapes go first, so the fallback in LookFor is a shape.
    AddShapeLooks(made);
    AddAnimalLooks(made);
    return made;
  }();
  return looks;
}

const BallLook& LookFor(const std::string& templateName) {
  for (const BallLook& look : BallLooks()) {
    if (look.templateName == templateName) return look;
  }
  engine::LogError("No look for the ball {}", templateName);
  return BallLooks().front();
}

}  // namespace app
