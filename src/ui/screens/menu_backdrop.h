// The grid that drifts behind the menus. Its mesh's material scrolls by "_Offset",
// which wraps at ten times the material's "_Stretch"; a rush (the logo's intro)
// kicks the drift to a high speed that halves each frame back down to the drift.
#pragma once

#include "core/scene_singleton.h"
#include "engine/scene/handle.h"

namespace engine {
class MeshRenderer;
}

class BackgroundGrid : public SceneSingleton<BackgroundGrid> {
 public:
  // Offset units a second of UI time; the scrolls run toward negative offsets.
  float speedMultipler = 1;
  float normalSpeed = -0.5f;
  float speedInSpeed = -5;
  float speedInDamping = 0.5f;  // applied once a frame, not a second

  void SpeedIn();

  float Timer() const { return timer_; }
  float MaxOffset() const { return maxOffset_; }
  bool SpeedingIn() const { return speedingIn_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  static constexpr float kWrapPerStretch = -10;

  engine::Handle<engine::MeshRenderer> meshRenderer_;
  float timer_ = 0;
  bool speedingIn_ = false;
  float maxOffset_ = kWrapPerStretch;
};
