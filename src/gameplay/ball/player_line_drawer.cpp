/*
 * Each Update checks the bounce limit and the lock, reads the finger, and then either begins a
 * line on a fresh touch or lets the unfinished one follow the finger until it lifts. firstLine_
 * picks which of the two lines currentLine returns, and it flips with each new touch. Thickness
 * and bounciness both come from lineMag_, the length last drawn.
 */
#include "gameplay/ball/player_line_drawer.h"

#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "gameplay/level/level_common.h"

// Falls evenly with length: 0.4 at 0, 0.275 at 6.25 and 0.15 at 12.5.
float PlayerLineDrawer::ThicknessFor(float length) {
  return (1 - length / kMaxLength) * (kThickest - kThinnest) + kThinnest;
}

// Rises evenly with length: 4 at 0, 9.5 at 6.25 and 15 at 12.5.
float PlayerLineDrawer::BouncinessFor(float length) {
  return length / kMaxLength * (kFastest - kSlowest) + kSlowest;
}

float PlayerLineDrawer::length() const {
  PlayerLine* line = currentLine();
  return line ? line->length() : 0;
}

void PlayerLineDrawer::Awake() {
  canDraw_ = true;
  cam_ = engine::Camera::Main();
  Reset();
}

void PlayerLineDrawer::Reset() {
  drawing_ = drawn_ = false;
  for (auto* line : {playerLine1.Get(), playerLine2.Get()}) {
    if (line) line->SetActive(false);
  }
  lockedTime_ = kLockSeconds;
}

// Clearing drawing_ also ends a line that is hit while still being dragged; the finger has to lift
// and touch again to start another.
void PlayerLineDrawer::LineBounced() {
  drawing_ = false;
  if (PlayerLine* line = currentLine()) line->Bounced();
}

void PlayerLineDrawer::StartLine() {
  drawing_ = true;
  if (PlayerLine* line = currentLine()) line->SetActive(true);
}

void PlayerLineDrawer::DrawLine() {
  // Set first, because Thickness reads it.
  lineMag_ = glm::distance(touchPos_, currentPos_);
  if (PlayerLine* line = currentLine())
    line->DrawLine(touchPos_, currentPos_, lineMag_, Thickness());
}

void PlayerLineDrawer::FinaliseLine() {
  drawing_ = false;
  drawn_ = true;
  if (LevelCommon* level = LevelCommon::CurrentLevel()) level->UnfreezeBallIfFirstInput();
}

glm::vec3 PlayerLineDrawer::WorldPoint(glm::vec3 screen) const {
  engine::Camera* camera = cam_.Get();
  if (!camera) return glm::vec3(glm::vec2(screen), 0);
  return glm::vec3(glm::vec2(camera->ScreenToWorldPoint(screen)), 0);
}

void PlayerLineDrawer::Update() {
  lockedTime_ -= Timers::GameDT();  // stands still while the game is paused
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (level && level->GetGameType() == GameType::MinimumBounces &&
      ScoreManager::BouncesRemaining(level->LevelName()) <= 0) {
    // Stays off until SetCanDraw turns it on again; Reset leaves it alone.
    canDraw_ = false;
  }
  // Touches go unread while locked, so one that begins then starts no line, even if it is held
  // past the lock.
  if (!canDraw_ || lockedTime_ > 0 || !level) return;
  if (!cam_) cam_ = engine::Camera::Main();
  ReadTouch();
  if (touchedThisFrame_) {
    BeginNewLine();
  } else if (drawing_) {
    FollowFinger();
  }
}

// Follows one finger for the drawer's whole life: fingers are numbered from the
// lowest free id, so a finger on an empty screen always comes back with the same id.
void PlayerLineDrawer::ReadTouch() {
  const engine::Input& input = engine::Input::Current();
  if (input.TouchCount() == 0) {
    isTouching_ = false;
    return;
  }
  if (touchID_ == -1) touchID_ = input.GetTouch(0).fingerId;
  for (const engine::Touch& touch : input.Touches()) {
    if (touch.fingerId != touchID_) continue;
    currentTouch_ = touch;
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        touchedThisFrame_ = true;
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        isTouching_ = true;
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        isTouching_ = false;
        break;
    }
    currentScreenPos_ = glm::vec3(touch.position, 0);
    return;
  }
}

void PlayerLineDrawer::BeginNewLine() {
  touchedThisFrame_ = false;
  touchPos_ = currentPos_ = WorldPoint(currentScreenPos_);
  PlayerLine* previous = currentLine();
  // A line already in its bounce ending ignores this and plays on.
  if (previous && previous->IsActive()) previous->Disappear();
  // Flips after the old line is dealt with and before StartLine, since both steps go through
  // currentLine.
  firstLine_ = !firstLine_;
  StartLine();
  DrawLine();
}

void PlayerLineDrawer::FollowFinger() {
  if (!isTouching_) {
    FinaliseLine();
    return;
  }
  currentPos_ = WorldPoint(currentScreenPos_);
  glm::vec3 along = currentPos_ - touchPos_;
  float m = glm::length(along);
  if (m > kMaxLength) {
    // A drag of 15 units straight right is drawn as 12.5 in the same direction.
    currentPos_ = touchPos_ + along / m * kMaxLength;
  } else if (m <= kMinRedraw) {
    return;  // keeps the shape it last had
  }
  DrawLine();
}
