/*
 * Runs a four-phase loop that moves and fades a finger and reveals a line. Update adds each
 * frame's share of the current phase to timer_, so the timer goes from 0 to 1 whatever the phase's
 * length, and feeds it to the named curves. IncrementPhase moves on once the timer reaches 1. The
 * setters write straight to the sprite, the transform and the line's material, skipping a part
 * that is absent.
 */
#include "gameplay/props/tutorial.h"

#include <cmath>

#include "content/d_theme.h"
#include "content/sheet_curves.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace {

enum Phase { kWait = 0, kMoveToStart = 1, kDraw = 2, kFadeOut = 3 };

// Without a curve of that name the value follows time in a straight line.
float Evaluate(const DAnimationCurve& set, const char* label, float t) {
  const engine::AnimationCurve* curve = set.GetCurve(label);
  return curve ? curve->Evaluate(t) : t;
}

glm::vec3 PositionOf(const engine::Handle<engine::GameObject>& point) {
  return point ? point->GetTransform().Position() : glm::vec3(0);
}

// The share of a phase that `dt` covers; a phase of no length ends at once.
float Step(float dt, float seconds) { return seconds > 0 ? dt / seconds : 1; }

}  // namespace

void Tutorial::Awake() {
  if (finger) fingerSR_ = finger->GetComponent<engine::SpriteRenderer>();
  c_ = glm::vec4(glm::vec3(DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_pickup)), 0);
  UpdateAlpha(0);
  timer_ = 0;
  phase_ = kWait;
  SetTexOffset(0);
}

engine::Material* Tutorial::LineMaterial() const {
  engine::MeshRenderer* renderer = line ? line->GetComponent<engine::MeshRenderer>() : nullptr;
  return renderer ? renderer->SharedMaterial().get() : nullptr;
}

void Tutorial::Update() {
  const DAnimationCurve& set = Data::Curves().Tutorial();
  float dt = Timers::GameDT();
  switch (phase_) {
    case kWait:
      timer_ += Step(dt, set.delay);
      break;
    case kMoveToStart:
      timer_ += Step(dt, set.inDuration);
      UpdateAlpha(Evaluate(set, "Alpha", timer_));
      UpdateFingerPos(PositionOf(pointStart), PositionOf(pointA),
                      Evaluate(set, "MoveToStart", timer_));
      break;
    case kDraw: {
      timer_ += Step(dt, set.outDuration);
      float drawn = Evaluate(set, "DrawLine", timer_);
      UpdateFingerPos(PositionOf(pointA), PositionOf(pointB), drawn);
      SetTexOffset(drawn);
      break;
    }
    // Fading out plays the fade-in curve backwards over the same duration: at timer 0.25 it reads
    // the curve at 0.75.
    default:
      timer_ += Step(dt, set.inDuration);
      UpdateAlpha(Evaluate(set, "Alpha", 1 - timer_));
      break;
  }
  if (timer_ >= 1) IncrementPhase();
}

void Tutorial::IncrementPhase() {
  phase_ += 1;
  if (phase_ > kFadeOut) {
    phase_ = kWait;
    SetTexOffset(0);
  }
  // The carry is a share, not seconds: 1.2 leaves 0.2 of the next phase done, however long that
  // is.
  timer_ -= 1;  // a long frame carries its overshoot into the next phase
}

void Tutorial::UpdateAlpha(float normT) {
  c_.a = normT;
  if (auto* sprite = fingerSR_.Get()) sprite->SetColor(c_);
  if (engine::Material* material = LineMaterial()) material->SetMainColor(c_);
}

void Tutorial::UpdateFingerPos(glm::vec3 start, glm::vec3 end, float normT) {
  if (!finger) return;
  // A curve may overshoot 1, but the finger stays between its two points.
  float t = glm::clamp(normT, 0.0f, 1.0f);
  finger->GetTransform().SetPosition(start + (end - start) * t);
}

void Tutorial::SetTexOffset(float normT) {
  // Rounds down to whole steps of LineScale; the 0.01 keeps a small rounding error from losing a
  // step. For 0.52, 0.53 / 0.05 floors to 10, so half the line shows and the offset is 0.5.
  texOffset_.x = 1 - std::floor((normT + 0.01f) / LineScale) * LineScale;
  texOffset_.y = 0;
  if (engine::Material* material = LineMaterial()) {
    material->SetTextureOffset("_MainTex1", texOffset_);
    // The drawn share is shown by the mask too, so that a line without art is
    // revealed the same way.
    material->SetFloat("_MaskOffset", 1 - texOffset_.x);
  }
}
