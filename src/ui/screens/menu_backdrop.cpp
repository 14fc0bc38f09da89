/*
 * Each frame moves an offset by UI time times the speed and writes it to the shared material,
 * while SpeedIn only sets the speed that later frames damp.
 */
#include "ui/screens/menu_backdrop.h"

#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"

void BackgroundGrid::Awake() {
  SceneSingleton<BackgroundGrid>::Awake();
  if (Destroyed()) return;
  speedMultipler = normalSpeed;
  meshRenderer_ = Object().GetComponent<engine::MeshRenderer>();
  if (engine::MeshRenderer* renderer = meshRenderer_.Get();
      renderer && renderer->SharedMaterial()) {
    maxOffset_ = renderer->SharedMaterial()->GetFloat("_Stretch") * kWrapPerStretch;
  }
}

void BackgroundGrid::SpeedIn() {
  speedingIn_ = true;
  speedMultipler = speedInSpeed;
}

void BackgroundGrid::LateUpdate() {
  timer_ += Timers::UIDT() * speedMultipler;
  if (engine::MeshRenderer* renderer = meshRenderer_.Get();
      renderer && renderer->SharedMaterial()) {
    renderer->SharedMaterial()->SetFloat("_Offset", timer_);
  }
  if (speedingIn_) {
    // With the defaults the speed goes -5, -2.5, -1.25, -0.625, then -0.3125, which is clamped to
    // -0.5.
    speedMultipler *= speedInDamping;
    // The speeds are negative: at or above the drift speed the rush has settled.
    if (speedMultipler >= normalSpeed) {
      speedMultipler = normalSpeed;
      speedingIn_ = false;
    }
  }
  // The limit is negative: at -10, an offset of -10.2 becomes 9.8.
  if (timer_ < maxOffset_) timer_ += maxOffset_ * -2;
}
