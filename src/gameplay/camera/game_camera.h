// The orthographic game camera. Late in each frame the level hands it the ball's
// piece and it eases toward a target: the piece's camera track at the ball's
// predicted x, or the predicted ball itself, the prediction leading the ball by a
// smoothed, clamped copy of its velocity. Clamp zones hold it at lines; a shake can
// be laid over the result.
#pragma once

#include <glm/glm.hpp>
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine
class Ball;
class Background;
class CameraClampZone;
class LevelPiece;

class GameCamera : public engine::Component {
 public:
  static constexpr float kMaxLead = 5;         // units a second of velocity, each axis
  static constexpr float kClampInset = 0.75f;  // of the orthographic size
  // Shares of the way each 1/60 s, the frame that the levels were tuned at.
  static constexpr float kLeadShare = 0.02f;    // to the new lead
  static constexpr float kFollowShare = 0.05f;  // to the target
  static constexpr float kTunedFrameSeconds = 1.0f / 60.0f;

  static GameCamera* Instance();

  engine::Camera* Cam() const { return cam_.Get(); }
  Background* GetBackground() const { return background_.Get(); }
  void SetBackground(Background* background);
  float aspect() const;
  float InitialSize() const { return initialSize_; }

  // The share of the way that an ease of `sharePerTunedFrame` covers in `seconds` of
  // game time: a long frame eases as far as the tuned frames it stands for.
  static float ShareOver(float sharePerTunedFrame, float seconds);

  void Reset(Ball& ball);
  void SetTarget(engine::Rigidbody2D* target);
  void SetCamOrthographicSize(float size);
  void SetScreenshake(float intensity, float duration);
  glm::vec3 GetPredictedBallPosition() const { return ballPos_ + smoothVel_; }
  void UpdateCamera(LevelPiece* piece);

  static void SetCameraClampZone(CameraClampZone& zone);
  static void UnsetCameraClampZone(CameraClampZone& zone);

  // The start and end pieces narrow these (start x + 7.5, end x - 10).
  float minPosClamp = std::numeric_limits<float>::lowest();
  float maxPosClamp = std::numeric_limits<float>::max();

  // What the camera holds now, for the level and for tests.
  glm::vec3 TargetPos() const { return targetPos_; }
  glm::vec3 CameraPos() const { return cameraPos_; }
  glm::vec3 FinalPos() const { return finalPos_; }
  glm::vec3 SmoothVel() const { return smoothVel_; }
  CameraClampZone* ClampZone() const { return clampZone_.Get(); }
  bool ClampedHor() const { return clampedHor_; }
  bool ClampedVert() const { return clampedVert_; }
  glm::vec4 ClampLines() const { return {clampPosX_, clampNegX_, clampPosY_, clampNegY_}; }
  float ScreenShakeIntensity() const { return screenShakeIntensity_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetZone(CameraClampZone& zone);
  void ClampTarget();
  void SetPosition(bool snap);

  engine::Handle<engine::Camera> cam_;
  engine::Handle<Background> background_;
  engine::Handle<LevelPiece> currentPiece_;
  engine::Handle<engine::Rigidbody2D> ball_;
  glm::vec3 ballPos_{0}, lastCamPos_{0}, targetPos_{0}, finalPos_{0}, cameraPos_{0};
  glm::vec3 velOffset_{0}, smoothVel_{0};
  bool snapPos_ = true;
  float initialSize_ = 10;
  float screenShakeIntensity_ = 0, screenShakeFalloff_ = 1;
  engine::Handle<CameraClampZone> clampZone_;
  bool clampedHor_ = false, clampedVert_ = false;
  float clampPosX_ = 0, clampNegX_ = 0, clampPosY_ = 0, clampNegY_ = 0;
};
