/*
 * Each update turns the ball's position and velocity into a target, then eases the camera toward
 * it. UpdateCamera picks the target from the piece, the clamp zone or the bare prediction, and
 * SetPosition limits x, eases and adds the shake. Zones arrive between updates through the static
 * calls, which find the camera in a service slot filled by Awake. Reset starts a run: it drops
 * zone, shake and x limits and makes the next update snap instead of ease.
 */
#include "gameplay/camera/game_camera.h"

#include <cmath>

#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"
#include "engine/scene/time.h"
#include "gameplay/ball/ball.h"
#include "gameplay/camera/background.h"
#include "gameplay/camera/camera_clamp_zone.h"
#include "gameplay/track/level_piece.h"

namespace {

struct InstanceSlot {
  engine::Handle<GameCamera> camera;
};

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
  // The share is clamped, so an ease can reach its goal but not overshoot it.
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }

}  // namespace

GameCamera* GameCamera::Instance() { return engine::Services().Get<InstanceSlot>().camera.Get(); }

void GameCamera::Awake() {
  // The latest camera to wake takes the slot.
  engine::Services().Get<InstanceSlot>().camera = this;
  cam_ = Object().GetComponent<engine::Camera>();
  if (cam_) initialSize_ = cam_->OrthographicSize();
  background_ = Object().GetComponentInChildren<Background>(true);
}

void GameCamera::OnDestroy() {
  InstanceSlot& slot = engine::Services().Get<InstanceSlot>();
  // A camera that has already been replaced must not clear its successor's entry.
  if (slot.camera.Get() == this) slot.camera = engine::Handle<GameCamera>();
}

void GameCamera::SetBackground(Background* background) { background_ = background; }
void GameCamera::SetTarget(engine::Rigidbody2D* target) { ball_ = target; }

float GameCamera::ShareOver(float sharePerTunedFrame, float seconds) {
  if (seconds <= 0) return 0;
  float frames = seconds / kTunedFrameSeconds;
  if (frames == 1) return sharePerTunedFrame;  // the tuned frame itself, to the bit
  return 1 - std::pow(1 - sharePerTunedFrame, frames);
}

float GameCamera::aspect() const {
  float ratio = cam_ ? cam_->Aspect() : 16.0f / 9.0f;
  // Rounded to two decimals, so 1920 by 1080 gives 1.78, as does the 16:9 used when there is no
  // camera.
  return std::round(ratio * 100) / 100;
}

void GameCamera::Reset(Ball& ball) {
  ball_ = ball.BallRigidBody();
  clampZone_ = engine::Handle<CameraClampZone>();
  clampedHor_ = clampedVert_ = false;
  // The first update after a reset jumps to the ball; easing would sweep the view over from
  // wherever the last run ended.
  snapPos_ = true;
  screenShakeIntensity_ = 0;
  minPosClamp = std::numeric_limits<float>::lowest();
  maxPosClamp = std::numeric_limits<float>::max();
  ballPos_ = targetPos_ = ball.GetTransform().Position();
  velOffset_ = smoothVel_ = glm::vec3(0);
  SetCamOrthographicSize(initialSize_);
}

void GameCamera::SetCamOrthographicSize(float size) {
  engine::LogInfo("SET CAM SIZE {}", size);
  if (cam_) cam_->SetOrthographicSize(size);
}

void GameCamera::SetScreenshake(float intensity, float duration) {
  screenShakeIntensity_ = intensity;
  // The falloff is intensity lost per second: 0.5 over 0.25 s fades at 2 a second. Without a
  // positive duration the shake takes one second to fade.
  screenShakeFalloff_ = duration > 0 ? intensity / duration : intensity;
}

void GameCamera::UpdateCamera(LevelPiece* piece) {
  // Must come before the target changes: ClampTarget compares the old and new targets to see
  // whether a line was crossed.
  lastCamPos_ = targetPos_;
  engine::Rigidbody2D* body = ball_.Get();
  glm::vec2 velocity(0);
  if (body) {
    ballPos_ = glm::vec3(body->Position(), 0);
    velocity = body->Velocity();
  }
  // The velocity is used directly as an offset in units, so (8, -3) leads by (5, -3) once
  // smoothed.
  velOffset_ = glm::vec3(glm::clamp(velocity, glm::vec2(-kMaxLead), glm::vec2(kMaxLead)), 0);
  // Still while time stands; at any frame rate the view moves as it did at 60 a second.
  smoothVel_ = Lerp(smoothVel_, velOffset_, ShareOver(kLeadShare, Timers::GameDT()));
  // The snap frame takes the body's transform position, ignores piece and zone, and clears the
  // smoothed lead so that SetPosition adds none.
  if (snapPos_) {
    snapPos_ = false;
    targetPos_ = body ? glm::vec3(glm::vec2(body->GetTransform().Position()), 0) : ballPos_;
    smoothVel_ = glm::vec3(0);
    SetPosition(true);
    return;
  }
  currentPiece_ = piece;
  glm::vec3 predicted = ballPos_ + smoothVel_;
  if (!piece) {
    targetPos_ = predicted;
  } else if (!clampZone_) {
    // Works on a copy, since only x and y of the track's answer are wanted; the target's z stays
    // as it was.
    glm::vec3 onTrack = targetPos_;
    piece->GetCameraPos(onTrack, predicted.x);
    targetPos_.x = onTrack.x;
    targetPos_.y = onTrack.y;
  } else {
    targetPos_ = predicted;
    ClampTarget();
  }
  SetPosition(false);
}

// Engages a clamp when the target crosses its line, and holds it there from the
// next update on.
void GameCamera::ClampTarget() {
  // Dereferences the zone unchecked; the caller enters only with a live one.
  CameraClampZone& zone = *clampZone_.Get();
  auto axis = [](bool& engaged, float last, float& target, bool positive, float posLine,
                 bool negative, float negLine) {
    if (!engaged) {
      // Engaging needs a real crossing. With the line at 10, a target going from 9.8 to 10.1
      // engages, while one that was already at 10.5 does not.
      engaged = (positive && last < posLine && target >= posLine) ||
                (negative && last > negLine && target <= negLine);
      return;
    }
    if (positive && target > posLine) {
      target = posLine;
    } else if (negative && target < negLine) {
      target = negLine;
    }
  };
  axis(clampedHor_, lastCamPos_.x, targetPos_.x, zone.clampPositiveX, clampPosX_,
       zone.clampNegativeX, clampNegX_);
  axis(clampedVert_, lastCamPos_.y, targetPos_.y, zone.clampPositiveY, clampPosY_,
       zone.clampNegativeY, clampNegY_);
}

void GameCamera::SetPosition(bool snap) {
  targetPos_.x = glm::clamp(targetPos_.x, minPosClamp, maxPosClamp);
  // The camera's own depth is kept; only x and y follow the target.
  float z = GetTransform().Position().z;
  finalPos_ = glm::vec3(glm::vec2(targetPos_), z);
  if (snap) {
    finalPos_ += glm::vec3(glm::vec2(smoothVel_), 0);
  } else {
    float share = ShareOver(kFollowShare, Timers::GameDT());
    finalPos_.x = Lerp(cameraPos_.x, finalPos_.x, share);
    finalPos_.y = Lerp(cameraPos_.y, finalPos_.y, share);
  }
  // Stored before the shake is added, so the next ease starts from the steady position and the
  // jitter doesn't accumulate.
  cameraPos_ = finalPos_;
  if (screenShakeIntensity_ > 0) {
    finalPos_.x += engine::Random::Range(-screenShakeIntensity_, screenShakeIntensity_);
    finalPos_.y += engine::Random::Range(-screenShakeIntensity_, screenShakeIntensity_);
    // Unscaled time lets the shake fade even while game time is stopped. The last step may go
    // below zero, which the test above treats as finished.
    screenShakeIntensity_ -= engine::Time::UnscaledDelta() * screenShakeFalloff_;
  }
  GetTransform().SetPosition(finalPos_);
}

void GameCamera::SetCameraClampZone(CameraClampZone& zone) {
  if (GameCamera* camera = Instance()) camera->SetZone(zone);
}

void GameCamera::UnsetCameraClampZone(CameraClampZone& zone) {
  GameCamera* camera = Instance();
  // Leaving a zone that has already been replaced must not release the current one.
  if (!camera || camera->clampZone_.Get() != &zone) return;
  camera->clampZone_ = engine::Handle<CameraClampZone>();
  camera->clampedHor_ = camera->clampedVert_ = false;
}

void GameCamera::SetZone(CameraClampZone& zone) {
  // A zone reports again for as long as something stays inside; returning here keeps the engaged
  // flags from being reset each time.
  if (clampZone_.Get() == &zone) return;
  clampZone_ = &zone;
  engine::BoxCollider* box = zone.BoxCollider();
  glm::vec2 size = box ? box->Size() : glm::vec2(0);
  glm::vec2 c = glm::vec2(zone.GetTransform().Position()) + (box ? box->Offset() : glm::vec2(0));
  // As the levels were laid out: both x lines start from the box's centre.
  clampPosX_ = c.x - size.x / 2;
  clampNegX_ = c.x + size.x / 2;
  if (clampNegX_ > clampPosX_) clampPosX_ = clampNegX_ = (clampPosX_ + clampNegX_) / 2;
  clampPosY_ = c.y + size.y / 2;
  clampNegY_ = c.y - size.y / 2;
  if (clampNegY_ > clampPosY_) clampPosY_ = clampNegY_ = (clampPosY_ + clampNegY_) / 2;
  clampedHor_ = zone.clampNegativeX && ballPos_.x > clampNegX_ && zone.clampPositiveX &&
                ballPos_.x < clampPosX_;
  // Judged against the box's own edges, before the inset below. A ball already between them, with
  // both directions enabled, starts out held without having to cross a line.
  clampedVert_ = zone.clampNegativeY && ballPos_.y > clampNegY_ && zone.clampPositiveY &&
                 ballPos_.y < clampPosY_;
  float h = cam_ ? cam_->OrthographicSize() : initialSize_;
  glm::vec2 pixels = cam_ ? glm::vec2(cam_->PixelSize()) : glm::vec2(16, 9);
  float across = kClampInset * h * pixels.y / std::max(pixels.x, 1.0f);
  clampPosX_ += across;
  clampNegX_ -= across;
  // Moves the y lines inward: with a size of 10 the inset is 7.5, so a box from -10 to 10 holds
  // the target between -2.5 and 2.5.
  clampPosY_ -= kClampInset * h;
  clampNegY_ += kClampInset * h;
}
