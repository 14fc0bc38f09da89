/*
 * Poses a line from two touch points, then plays one of two endings on a single timer that runs
 * from 0 to 1. Bounced and Disappear each turn the collider off, save what their ending starts
 * from and set animating_, so whichever comes first wins and the other is ignored. Update advances
 * Shrink or Stretch and hides the line once the timer reaches 1. SetActive(true) clears the flags
 * and restores the caps, collider and colour, so it has to come before a finished line is drawn
 * again.
 */
#include "gameplay/ball/player_line.h"

#include <algorithm>
#include <cmath>

#include "content/d_theme.h"
#include "content/sheet_curves.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float kCapDepth = -2;   // the caps in front of the body
constexpr float kBodyDepth = -1;  // the body in front of the track
constexpr float kBounceStretch = 0.5f;

// A curve missing from the set is replaced by a straight fall from 1 to 0, so the ending still
// plays: at 0.25 it gives 0.75.
float Evaluate(const DAnimationCurve& set, const char* label, float t) {
  const engine::AnimationCurve* curve = set.GetCurve(label);
  return curve ? curve->Evaluate(t) : 1 - t;
}

void SetUniformScale(const engine::Handle<engine::GameObject>& object, float scale) {
  if (object) object->GetTransform().SetLocalScale(glm::vec2(scale));
}

glm::vec3 PositionOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetTransform().Position() : glm::vec3(0);
}

}  // namespace

void PlayerLine::Awake() {
  if (line) {
    lineCollider_ = line->GetComponent<engine::Collider>();
    lineRenderer_ = line->GetComponent<engine::MeshRenderer>();
  }
  // Taken before an ending has shrunk the caps; SetActive returns both caps to this size, read
  // from the end cap's x.
  if (endAnchor) endsScale_ = endAnchor->GetTransform().LocalScale().x;
}

bool PlayerLine::IsActive() const { return lineContainer && lineContainer->ActiveSelf(); }

float PlayerLine::length() const {
  return glm::distance(glm::vec2(PositionOf(startAnchor)), glm::vec2(PositionOf(endAnchor)));
}

// Hiding stops after the container is switched off; the flags, caps and collider are put right
// when the line is next shown.
void PlayerLine::SetActive(bool active) {
  if (lineContainer) lineContainer->SetActive(active);
  if (!active) return;
  animating_ = disappearAnim_ = bouncedAnim_ = false;
  SetUniformScale(startAnchor, endsScale_);
  SetUniformScale(endAnchor, endsScale_);
  if (auto* collider = lineCollider_.Get()) collider->SetEnabled(true);
  auto* renderer = lineRenderer_.Get();
  if (renderer && renderer->SharedMaterial()) {
    renderer->SharedMaterial()->SetMainColor(
        DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_band));
  }
}

void PlayerLine::DrawLine(glm::vec3 touchPos, glm::vec3 currentPos, float lineMag,
                          float thickness) {
  if (startAnchor)
    startAnchor->GetTransform().SetPosition(glm::vec3(glm::vec2(touchPos), kCapDepth));
  if (endAnchor) endAnchor->GetTransform().SetPosition(glm::vec3(glm::vec2(currentPos), kCapDepth));
  if (!line) return;
  engine::Transform& body = line->GetTransform();
  body.SetPosition(glm::vec3(glm::vec2(touchPos + currentPos) / 2.0f, kBodyDepth));
  glm::vec2 along = glm::vec2(currentPos - touchPos);
  body.SetRotation(glm::degrees(std::atan2(along.y, along.x)));
  // A tap is a dot: its body is as long as it is thick, so that it is still a shape
  // the ball can bounce off, hidden under the round caps.
  body.SetLocalScale(glm::vec2(std::max(lineMag, thickness), thickness));
}

void PlayerLine::Bounced() {
  if (animating_) return;
  animating_ = bouncedAnim_ = true;
  // With the collider off, the ball can't hit the line again while it thins away.
  if (auto* collider = lineCollider_.Get()) collider->SetEnabled(false);
  auto* renderer = lineRenderer_.Get();
  if (renderer && renderer->SharedMaterial()) {
    renderer->SharedMaterial()->SetMainColor(
        DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_node));
  }
  // Stretch scales from this saved size each frame; scaling the current size would compound.
  if (line) lineScale_ = line->GetTransform().LocalScale();
  SetUniformScale(startAnchor, 0);
  SetUniformScale(endAnchor, 0);
  animTimer_ = 0;
}

void PlayerLine::Disappear() {
  if (animating_) return;
  animating_ = disappearAnim_ = true;
  if (auto* collider = lineCollider_.Get()) collider->SetEnabled(false);
  // Shrink moves the end cap itself, so the point it slides from is kept apart.
  endAnchorPoint_ = PositionOf(endAnchor);
  animTimer_ = 0;
}

void PlayerLine::Update() {
  if (!animating_) return;
  if (disappearAnim_) {
    Shrink();
  } else if (bouncedAnim_) {
    Stretch();
  }
  if (animTimer_ >= 1) SetActive(false);
}

// The end slides back to the start and the caps shrink, the body between them.
void PlayerLine::Shrink() {
  const DAnimationCurve& set = Data::Curves().PlayerLine_Clear();
  // The timer is the share of the ending played: with a duration of 0.5 s, a 0.02 s frame adds
  // 0.04. A duration of zero finishes at once instead of dividing by it.
  animTimer_ += set.inDuration > 0 ? Timers::GameDT() / set.inDuration : 1;
  glm::vec3 start = PositionOf(startAnchor);
  float kept = Evaluate(set, "LineShrink", animTimer_);
  // The last step can carry the timer past 1, where the fallback in Evaluate goes negative; the
  // clamp keeps the end from sliding beyond the start.
  glm::vec3 end = start + (endAnchorPoint_ - start) * glm::clamp(kept, 0.0f, 1.0f);
  if (endAnchor) endAnchor->GetTransform().SetPosition(end);
  if (line) {
    engine::Transform& body = line->GetTransform();
    body.SetPosition(glm::vec3(glm::vec2(start + end) / 2.0f, body.Position().z));
    body.SetLocalScale(
        glm::vec2(glm::distance(glm::vec2(start), glm::vec2(end)), body.LocalScale().y));
  }
  float caps = endsScale_ * Evaluate(set, "EndsShrink", animTimer_);
  SetUniformScale(startAnchor, caps);
  SetUniformScale(endAnchor, caps);
}

// After a bounce the line stretches and thins away.
void PlayerLine::Stretch() {
  const DAnimationCurve& set = Data::Curves().PlayerLine_Bounce();
  animTimer_ += set.inDuration > 0 ? Timers::GameDT() / set.inDuration : 1;
  if (!line) return;
  float x = lineScale_.x * (1 + kBounceStretch * Evaluate(set, "ScaleX", animTimer_));
  float y = lineScale_.y * Evaluate(set, "ScaleY", animTimer_);
  line->GetTransform().SetLocalScale(glm::vec2(x, y));
}
