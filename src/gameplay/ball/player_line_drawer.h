// Turns the player's drag into a line: a touch starts it under the finger, dragging
// stretches it (at most 12.5 units), lifting finishes it; the first finished line
// of a run lets the ball fall. Two lines are used in turn, so the previous one can
// shrink away while the new one is drawn. Longer lines are thinner and bouncier.
#pragma once

#include <glm/glm.hpp>

#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/ball/player_line.h"

namespace engine {
class Camera;
}

class PlayerLineDrawer : public engine::Component {
 public:
  static constexpr float kMaxLength = 12.5f;     // world units
  static constexpr float kMinRedraw = 0.1f;      // world units from the start point
  static constexpr float kLockSeconds = 0.125f;  // touches ignored after a reset or pause
  static constexpr float kThickest = 0.4f, kThinnest = 0.15f;
  static constexpr float kSlowest = 4, kFastest = 15;  // bounce speeds, units a second

  // Editor data.
  engine::Handle<PlayerLine> playerLine1, playerLine2;

  PlayerLine* currentLine() const { return (firstLine_ ? playerLine1 : playerLine2).Get(); }
  bool CanDraw() const { return canDraw_; }
  void SetCanDraw(bool canDraw) { canDraw_ = canDraw; }
  static float ThicknessFor(float length);
  static float BouncinessFor(float length);
  float Thickness() const { return ThicknessFor(lineMag_); }
  float Bounciness() const { return BouncinessFor(lineMag_); }
  float length() const;
  bool Drawing() const { return drawing_; }
  bool Drawn() const { return drawn_; }
  float LockedTime() const { return lockedTime_; }

  void Reset();
  void ResetLockTime() { lockedTime_ = kLockSeconds; }
  void LineBounced();
  void StartLine();
  void DrawLine();
  void FinaliseLine();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ReadTouch();
  void BeginNewLine();
  void FollowFinger();
  glm::vec3 WorldPoint(glm::vec3 screen) const;

  bool firstLine_ = false;
  bool drawing_ = false;
  bool drawn_ = false;
  glm::vec3 touchPos_{0, 0, 0};
  glm::vec3 currentPos_{0, 0, 0};
  glm::vec3 currentScreenPos_{0, 0, 0};
  float lineMag_ = 0;
  bool isTouching_ = false;
  bool touchedThisFrame_ = false;
  int touchID_ = -1;
  engine::Touch currentTouch_{};
  bool canDraw_ = true;
  engine::Handle<engine::Camera> cam_;
  float lockedTime_ = 0;
};
