/*
 * Sets the coin's width from a curve each frame and leaves its height alone.
 */
#include "gameplay/props/coin_spin.h"

#include "content/sheet_curves.h"
#include "core/data.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void CoinSpin::Update() {
  const DAnimationCurve& spin = Data::Curves().CoinSpin();
  // Without a curve, or with a duration that would divide by zero, the coin keeps its scale.
  if (spin.curves.empty() || spin.inDuration <= 0) return;
  // Not wrapped: 3 seconds on a 2-second curve give 1.5, so any repeat must come from the curve.
  float t = static_cast<float>(engine::Time::UnscaledNow()) / spin.inDuration;
  engine::Transform& transform = GetTransform();
  glm::vec2 scale = transform.LocalScale();
  scale.x = spin.curves[0].Evaluate(t);
  transform.SetLocalScale(scale);
}
