// The score that the recorder draws over every captured frame: deaths, and the run's
// time, distance or switching bounces by mode. Its texts keep the fonts the scene set.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/text.h"

class GifOverlay final : public engine::Component {
 public:
  // Set by the scene.
  engine::Handle<engine::GameObject> deathsIcon;
  engine::Handle<engine::ui::Text> deaths;
  engine::Handle<engine::ui::Text> score;
  engine::Handle<engine::ui::Text> milliseconds;

  void UpdateScore();

 protected:
  void Awake() override;
  void Start() override;
};
