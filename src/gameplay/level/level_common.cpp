/*
 * Runs one play session from spawn to result screen. Start builds the ball, line drawer and
 * particle systems and leaves the game paused; RestartLevel then resets stats and flags and starts
 * the spawn sequence, after which the first line releases the ball. BallDied and Win record the
 * result and start a delayed closing routine that ends in ReturnToUI, while Revive cancels that
 * routine and spawns the ball again. Spawn and closing sequences are coroutines tracked by id, so
 * they have to be stopped before the state they touch is reused. Objects are held through handles
 * and tested before use, so a level with a missing template still runs without that effect.
 */
#include "gameplay/level/level_common.h"

#include <algorithm>
#include <cmath>

#include "content/d_audio_set.h"
#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_audio_set.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/death_point_manager.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/props/pickup.h"

namespace {

constexpr float kWinSlowDownSeconds = 0.3f;
constexpr float kWinSlowDownFactor = 0.925f;  // on velocity and gravity, each frame
constexpr float kWinBurstSeconds = 0.35f;
constexpr float kWinAnimSeconds = 0.65f;
constexpr float kSpawnDelaySeconds = 0.01f;
constexpr float kReturnTransitionSeconds = 2;
constexpr float kDeathShake = 0.5f;
constexpr float kDeathShakeSeconds = 0.75f;
constexpr int kDeathParticlesPerColour = 10;
constexpr float kDeathBurstOffset = 0.5f;  // along the contact normal
constexpr float kDeathMarkerZ = 7.5f;
constexpr float kFrontZ = 30;  // effects in front of the track
constexpr float kReviveDistance = 0.75f;

struct CurrentLevelSlot {
  engine::Handle<LevelCommon> level;
};
// The running level is kept in the service store, so this needs services to exist. CurrentLevel
// checks HasServices first for callers that may run without them.
CurrentLevelSlot& Current() { return engine::Services().Get<CurrentLevelSlot>(); }

void MoveTo(engine::ParticleSystem* system, glm::vec3 position) {
  if (system) system->GetTransform().SetPosition(position);
}

}  // namespace

LevelCommon* LevelCommon::CurrentLevel() {
  return engine::HasServices() ? Current().level.Get() : nullptr;
}

// With no level running this falls back to SetLevel, so a caller that must tell the two cases
// apart has to test CurrentLevel itself.
GameType LevelCommon::CurrentGameType() {
  LevelCommon* level = CurrentLevel();
  return level ? level->GetGameType() : GameType::SetLevel;
}

GameCamera* LevelCommon::GameCam() const { return gameCam_.Get(); }
void LevelCommon::SetGameCam(GameCamera* camera) { gameCam_ = camera; }

// Pause has no flag of its own; it is read from the time scale. It is therefore also true during
// the resume countdown, which holds the scale at 0.
bool LevelCommon::IsPaused() const { return Timers::GameTimeScale() == 0; }

float LevelCommon::GetCurrentDistance() const { return ScoreManager::CurrentDistance(); }

void LevelCommon::Start() {
  Current().level = this;
  // A camera given earlier through SetGameCam is kept; the shared instance is only the fallback.
  if (!gameCam_) gameCam_ = GameCamera::Instance();
  GenerateBall();
  engine::World& world = GetWorld();
  Assets& assets = Assets::Instance();
  if (assets.playerLineTemplate.build) {
    line_ =
        world.Instantiate(assets.playerLineTemplate, &Object()).GetComponent<PlayerLineDrawer>();
  }
  if (!line_) engine::LogError("The level has no player line drawer");
  spawnParticles = MakeParticles(assets.spawnInParticles, Object());
  winParticles = MakeParticles(assets.winLevelParticles, Object());
  pickupParticles = MakeParticles(assets.pickupParticles, Object());
  ballBounceParticles = MakeParticles(assets.bounceParticleTemplate, Object());
  lineBounceParticles = MakeParticles(assets.lineBounceParticles, Object());
  bouncyWallParticles = MakeParticles(assets.bouncyWallParticles, Object());
  wallSmashParticles = MakeParticles(assets.wallSmashParticles, Object());
  ballDeathBlastParticles = MakeParticles(assets.ballDeathBlastParticles, Object());
  if (engine::ParticleSystem* blast = ballDeathBlastParticles.Get()) {
    // The bits are a child of the blast's object, so BallDieAnimation moves only the blast and the
    // bits follow. Without a blast system no bits are made either.
    ballDeathParticles = MakeParticles(assets.ballDeathParticles, blast->Object());
    if (ballDeathParticles)
      ballDeathParticles->GetTransform().SetLocalPosition(glm::vec3(0, 0, 27));
  }
  if (auto* physics = engine::PhysicsWorld::Current()) physics->SetGravity({0, kGravity});
  if (assets.levelThemeObject.build) {
    themeObject_ = world.Instantiate(assets.levelThemeObject, &Object()).GetHandle();
  }
  SetDeaths(DeathPointManager::GetCurrentDeathPoints());
  // The game stays paused until RestartLevel runs, whose PreRestart lifts the pause. A standalone
  // level does that on the next line; any other waits for its caller.
  PauseGame(true);
  if (standalone_) RestartLevel(true, false);
}

// Gives null for a template without a build function, which leaves the handle empty and the effect
// silent. The particle system may sit on a child of the instantiated object, hence the search
// downwards.
engine::ParticleSystem* LevelCommon::MakeParticles(const engine::Template& blueprint,
                                                   engine::GameObject& parent) {
  if (!blueprint.build) return nullptr;
  return GetWorld()
      .Instantiate(blueprint, &parent)
      .GetComponentInChildren<engine::ParticleSystem>(true);
}

// Takes a copy, so the level does not depend on the source map staying alive. Null means no
// recorded deaths and clears the map.
void LevelCommon::SetDeaths(const std::map<int, std::vector<DeathPoint>>* points) {
  deaths_ = points ? *points : std::map<int, std::vector<DeathPoint>>{};
}

void LevelCommon::OnDestroy() {
  // Clears the slot only if it still names this level. When a new level has started before the old
  // one is torn down, the slot already belongs to the new one and must be left alone.
  if (Current().level.Get() == this) Current().level = {};
}

// Replaces any earlier ball with one made from the current character's template. It starts at the
// level's origin and hidden; BallSpawnAnimation shows it once the intro has passed.
void LevelCommon::GenerateBall() {
  if (Ball* old = ball_.Get()) GetWorld().Destroy(old->Object());
  const engine::Template* blueprint = Assets::Instance().GetBallTemplate(DCharacter::Current());
  if (!blueprint) {
    engine::LogError("The level has no ball to play with");
    return;
  }
  engine::GameObject& made = GetWorld().Instantiate(*blueprint, &Object());
  made.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
  ball_ = made.GetComponent<Ball>();
  if (ball_) ball_->Hide();
}

void LevelCommon::RestartLevel(bool fullReset, bool restartFromPause) {
  // The distance has to be read before the resets below. Leaving a run from the pause menu after
  // 0.3 pieces counts as a death, while 0.2 pieces does not, as the limit is 0.25.
  if (restartFromPause && ScoreManager::DistanceSinceRestart() > kAbandonedRunDistance) {
    IncrementDeaths();
  }
  // An index of -1 means no checkpoint, so even a restart that is not a full one starts over and
  // adds the run to the totals. With a checkpoint at piece 3 and fullReset false, Marathon and
  // Switching reset fully without that update, and other modes use the death reset.
  if (fullReset || checkpointPieceIndex_ == -1) {
    ScoreManager::UpdateToTotalStats();
    ScoreManager::FullResetGeneralStats();
  } else if (gameType_ == GameType::Marathon || gameType_ == GameType::Switching) {
    ScoreManager::FullResetGeneralStats();
  } else {
    ScoreManager::DeathResetGeneralStats();
  }
  // A sequence of the run being left must not finish over the new one.
  StopSequences();
  PreRestart(fullReset);
  PostRestart();
  spawnRoutine_ = StartRoutine(BallSpawnAnimation());
  LogRestart();
}

// Both ids may be 0, meaning nothing was started. The intro flag is cleared here because a stopped
// spawn routine never reaches its own last line, and a flag left set would make
// UnfreezeBallIfFirstInput ignore input.
void LevelCommon::StopSequences() {
  StopRoutine(spawnRoutine_);
  StopRoutine(closingRoutine_);
  spawnRoutine_ = closingRoutine_ = 0;
  playingIntro_ = false;
}

void LevelCommon::PreRestart(bool /*fullReset*/) {
  didBallDie_ = false;
  didWinLevel_ = false;
  PauseGame(false);
}

// Puts the scene in its waiting state: ball hidden, drawing off, first input pending. It must run
// before BallSpawnAnimation starts, since that routine turns drawing back on and shows the ball.
void LevelCommon::PostRestart() {
  const LevelScreens& screens = LevelScreens::Get();
  screens.pickupCollected();
  revived_ = false;
  if (PlayerLineDrawer* drawer = line()) {
    drawer->SetCanDraw(false);
    drawer->Reset();
  }
  if (GameCamera* camera = GameCam(); camera && ball()) camera->Reset(*ball());
  frozenUntilInput_ = true;
  if (Ball* theBall = ball()) {
    theBall->Reset();
    theBall->Hide();
  }
  if (ballDeathParticles) ballDeathParticles->Clear();
  unpauseTimer_ = 0;
  screens.hideUnpauseTimer();
}

// Counts down the timed resume and is idle when the timer is 0 or below. It uses UI time because
// game time is scaled to 0 meanwhile.
void LevelCommon::Update() {
  if (unpauseTimer_ <= 0) return;
  unpauseTimer_ -= Timers::UIDT();
  const LevelScreens& screens = LevelScreens::Get();
  if (unpauseTimer_ <= 0) {
    engine::LogInfo("Timer finished");
    PauseGame(false);
    screens.hideUnpauseTimer();
  } else {
    screens.setUnpauseTimer(unpauseTimer_);
  }
}

void LevelCommon::PauseGame(bool paused) {
  Timers::SetGameTimeScale(paused ? 0.0f : 1.0f);
  if (PlayerLineDrawer* drawer = line()) drawer->ResetLockTime();
  // Either call cancels a countdown in progress, so a pause during the resume countdown is not
  // undone when the timer would have run out.
  unpauseTimer_ = -1;
}

void LevelCommon::UnpauseWithPauseTimer() {
  // Sets the scale directly. The timer has to be assigned after any PauseGame call, since that
  // would put it back to -1.
  Timers::SetGameTimeScale(0);
  unpauseTimer_ = kResumeCountdownSeconds;
  engine::LogInfo("Timer started");
}

void LevelCommon::UITouched() {
  if (PlayerLineDrawer* drawer = line()) drawer->ResetLockTime();
}

// Acts once per spawn: the flag drops on the first input and is raised again by PostRestart or
// Revive. Input during the intro is ignored here and picked up at the end of BallSpawnAnimation.
void LevelCommon::UnfreezeBallIfFirstInput() {
  if (playingIntro_ || !frozenUntilInput_) return;
  frozenUntilInput_ = false;
  if (Ball* theBall = ball()) theBall->Freeze(false);
  const LevelScreens& screens = LevelScreens::Get();
  screens.onGameStart();
}

void LevelCommon::OnLineBounce() {
  const LevelScreens& screens = LevelScreens::Get();
  screens.onLineBounce();
}

void LevelCommon::PickupCollected(Pickup& pickup) {
  SetPickupCollected(pickup);
  const LevelScreens& screens = LevelScreens::Get();
  screens.pickupCollected();
}

// Records the death and plays its effects before GameOver schedules the return. The flag is set
// before SetScores and GameOver, so code reached from them already sees a dead ball.
void LevelCommon::BallDied(glm::vec3 pos, glm::vec3 normal) {
  Data::AudioSet().Death().PlayRandomSound();
  LogDeath(pos);
  if (PlayerLineDrawer* drawer = line()) drawer->Reset();
  ++deathsThisRun_;
  didBallDie_ = true;
  BallDieAnimation(pos, normal);
  SetScores(false);
  IncrementDeaths();
  GameOver();
}

void LevelCommon::BallDieAnimation(glm::vec3 pos, glm::vec3 normal) {
  if (Ball* theBall = ball()) theBall->Hide();
  if (engine::ParticleSystem* blast = ballDeathBlastParticles.Get()) {
    // The burst is moved off the surface that was hit. A hit at (2, 3) with normal (0, 1) puts it
    // at (2, 3.5).
    glm::vec3 at = pos + kDeathBurstOffset * normal;
    blast->GetTransform().SetPosition(glm::vec3(at.x, at.y, 0.5f));
    blast->Play();
  }
  if (engine::ParticleSystem* bits = ballDeathParticles.Get()) {
    using Role = DTheme::ThemeElement;
    const DTheme& theme = DTheme::Current();
    // The start colour is changed between emissions so that one system gives a mixed burst: four
    // colours of 10 particles each, 40 in all.
    for (Role role : {Role::g_player, Role::ui_mode1B, Role::ui_mode2B, Role::ui_mode3B}) {
      bits->SetStartColor(theme.GetColorForTheme(role));
      bits->Emit(kDeathParticlesPerColour);
    }
  }
  if (GameCamera* camera = GameCam()) camera->SetScreenshake(kDeathShake, kDeathShakeSeconds);
  GetDeathPointPos();
}

void LevelCommon::GameOver() {
  if (PlayerLineDrawer* drawer = line()) drawer->SetCanDraw(false);
  ConvertPickupsToCoins(false);
  // When the screens are already changing, no return is scheduled. Otherwise an earlier closing
  // routine is stopped first, so that two cannot both reach ReturnToUI.
  if (LevelScreens::Get().transitioning()) return;
  StopRoutine(closingRoutine_);
  closingRoutine_ = StartRoutine(DelayLoseReturnToUI());
}

engine::Routine LevelCommon::DelayLoseReturnToUI() {
  co_await engine::Seconds(kDeathLingerSeconds);  // let the burst play out first
  ReturnToUI();
}

void LevelCommon::Win() {
  didWinLevel_ = true;
  PlayerLineDrawer* drawer = line();
  if (drawer) drawer->Reset();
  ConvertPickupsToCoins(true);
  if (drawer) drawer->SetCanDraw(false);
  bool won = true;
  // In this mode reaching the end is not enough. With 0 bounces remaining the level is won, with
  // -1 it is lost, and didWinLevel_ is corrected before SetScores and ReturnToUI depend on it.
  if (gameType_ == GameType::MinimumBounces) {
    won = ScoreManager::BouncesRemaining(levelName_) >= 0;  // over the target is no win
    didWinLevel_ = won;
  }
  SetScores(won);
  if (!LevelScreens::Get().transitioning()) {
    StopRoutine(closingRoutine_);
    closingRoutine_ = StartRoutine(DelayWinReturnToUI());
  }
  LogWin();
}

engine::Routine LevelCommon::DelayWinReturnToUI() {
  float timer = 0;
  // Velocity and gravity scale shrink together, so the ball does not start to fall as it slows. At
  // 60 frames a second the loop runs about 18 times and leaves roughly a quarter of the speed
  // (0.925 to the 18th is 0.25); the freeze below takes the rest.
  do {  // the ball slows to a stop over the line
    timer += Timers::GameDT();
    if (Ball* theBall = ball(); theBall && theBall->BallRigidBody()) {
      engine::Rigidbody2D& body = *theBall->BallRigidBody();
      body.SetVelocity(body.Velocity() * kWinSlowDownFactor);
      body.SetGravityScale(body.GravityScale() * kWinSlowDownFactor);
    }
    co_await engine::NextFrame();
  } while (timer < kWinSlowDownSeconds);
  if (Ball* theBall = ball()) {
    theBall->Freeze(true);
    MoveTo(winParticles.Get(), theBall->GetTransform().Position());
  }
  if (winParticles) winParticles->Play();
  co_await engine::Seconds(kWinBurstSeconds);
  // The ball is looked up again after each wait, because it may have been destroyed while the
  // routine was suspended.
  if (Ball* theBall = ball()) theBall->PlayWinAnim();
  co_await engine::Seconds(kWinAnimSeconds);
  ReturnToUI();
}

// Continues the same run from the ball's revive position without resetting stats. The ball is
// unfrozen while its velocity and position are changed, then frozen until the next first input.
void LevelCommon::Revive() {
  LogRevive();
  if (PlayerLineDrawer* drawer = line()) {
    drawer->SetCanDraw(true);
    drawer->Reset();
  }
  didBallDie_ = false;
  frozenUntilInput_ = true;
  if (Ball* theBall = ball()) {
    theBall->Freeze(false);
    if (theBall->BallRigidBody()) theBall->BallRigidBody()->SetVelocity({0, 0});
    theBall->GetTransform().SetPosition(theBall->revivePosition());
    theBall->Freeze(true);  // keeps a zero velocity for the next unfreeze
  }
  // Ends a lose sequence still waiting to return to the screens, which would otherwise close the
  // revived run. It has to come before the new spawn routine, whose id it would clear.
  StopSequences();
  spawnRoutine_ = StartRoutine(BallSpawnAnimation());
  if (ballDeathParticles) ballDeathParticles->Clear();
  revived_ = true;
}

void LevelCommon::ReturnToUI() {
  const LevelScreens& screens = LevelScreens::Get();
  // Guards against a late routine switching screens again after the player has already left the
  // game screen.
  if (!screens.onGameScreen()) return;
  bool revive = false;
  bool doubleCoins = false;
  if (screens.inEditor()) {
    bool offersRevive = gameType_ == GameType::CommunitySetLevel ||
                        gameType_ == GameType::Marathon || gameType_ == GameType::DailySetLevel ||
                        gameType_ == GameType::DailyEndless;
    // A revive is offered at most once a run, since revived_ stays set until PostRestart. It also
    // needs a loss and at least 0.75 of distance since the restart.
    revive = !revived_ && !didWinLevel_ && !screens.needToShowReviveVideo() &&
             ScoreManager::DistanceSinceRestart() >= kReviveDistance && offersRevive;
    // This compares positions in the GameType enum: Marathon and every value after it qualify.
    // Reordering or inserting modes there changes which ones can offer double coins.
    doubleCoins = static_cast<int>(gameType_) >= static_cast<int>(GameType::Marathon) &&
                  ScoreManager::CurrentCoins() >= GameSettings::MinCoinsForDoubleCoinsReward();
  }
  screens.setRewardOffers(revive, doubleCoins);
  screens.switchToGameEnd(kReturnTransitionSeconds);
}

engine::Routine LevelCommon::BallSpawnAnimation() {
  co_await engine::Seconds(kSpawnDelaySeconds);
  playingIntro_ = true;
  Data::AudioSet().GameStart().PlayRandomSound();
  Ball* theBall = ball();
  if (theBall && spawnParticles) {
    glm::vec3 at = theBall->GetTransform().Position();
    spawnParticles->GetTransform().SetPosition(glm::vec3(at.x, at.y, 0.5f));
    spawnParticles->Play();
  }
  if (PlayerLineDrawer* drawer = line()) drawer->SetCanDraw(true);  // drawing during the intro
  co_await engine::Seconds(kIntroSeconds);
  theBall = ball();
  if (theBall) theBall->Show();
  PlayerLineDrawer* drawer = line();
  // A line drawn during the intro could not release the ball, so the start is reported here and
  // the ball is left unfrozen. With no line yet, it is frozen to wait for one.
  if (drawer && drawer->Drawn()) {
    const LevelScreens& screens = LevelScreens::Get();
    screens.onGameStart();
  } else if (theBall) {
    theBall->Freeze(true);
  }
  playingIntro_ = false;
}

void LevelCommon::SetPickupCollected(Pickup& pickup) {
  if (engine::ParticleSystem* burst = pickupParticles.Get()) {
    glm::vec3 at = pickup.GetTransform().Position();
    burst->GetTransform().SetPosition(glm::vec3(at.x, at.y, kFrontZ));
    // The burst takes the pickup's own colour, and so does its sub-emitter if it has one, since
    // the two hold separate start colours. A pickup without a sprite keeps the last colour set.
    if (auto* sprite = pickup.Object().GetComponentInChildren<engine::SpriteRenderer>(true)) {
      burst->SetStartColor(sprite->GetColor());
      if (engine::ParticleSystem* sub = burst->BirthSubEmitter())
        sub->SetStartColor(sprite->GetColor());
    }
    burst->Play();
  }
  // The pickup is switched off, not destroyed, so the object still exists and can be switched on
  // again.
  pickup.Object().SetActive(false);
}

void LevelCommon::SpawnBounceParticles(glm::vec3 position, glm::vec3 normal) {
  if (engine::ParticleSystem* burst = ballBounceParticles.Get()) {
    burst->GetTransform().SetPosition(glm::vec3(position.x, position.y, 1));
    // The burst flies along the system's x axis, so x is turned onto the normal.
    burst->GetTransform().SetRotation(glm::degrees(std::atan2(normal.y, normal.x)));
    burst->Play();
  }
  if (engine::ParticleSystem* spark = lineBounceParticles.Get()) {
    spark->GetTransform().SetPosition(glm::vec3(position.x, position.y, 1));
    float length = line() ? line()->length() : 0;
    // Longer lines give bigger sparks: length 10 gives size 1. Below length 2.5 the size stays at
    // 0.25, so a short line, or no drawer at all, still shows one.
    spark->SetStartSize(std::max(length * 0.1f, 0.25f));
    spark->Play();
  }
}

void LevelCommon::SpawnBouncyWallParticles(glm::vec3 position) {
  if (engine::ParticleSystem* burst = bouncyWallParticles.Get()) {
    burst->GetTransform().SetPosition(glm::vec3(position.x, position.y, kFrontZ));
    burst->Play();
  }
}

void LevelCommon::SpawnSmashParticles(engine::Transform& wall, float multiplyer) {
  engine::ParticleSystem* burst = wallSmashParticles.Get();
  if (!burst) return;
  glm::vec3 at = wall.Position();
  burst->GetTransform().SetPosition(glm::vec3(at.x, at.y, 27));
  // A mirrored wall has a negative scale on one axis, which would turn the area and the particle
  // count negative.
  glm::vec2 scale = glm::abs(wall.LossyScale());
  burst->SetShapeScale(scale);
  // The count follows the wall's area: a 2 by 3 wall with multiplier 1 emits 15. Rounding down
  // means a 0.5 by 0.5 wall, at 0.625, emits none.
  burst->Emit(static_cast<int>(std::floor(scale.x * scale.y * 2.5f * multiplyer)));
}

// The position is in the container's own space, so the marker moves with it. Its z is replaced by
// a fixed depth, and without a marker template nothing is made.
void LevelCommon::SpawnDeathPoint(engine::Transform& container, glm::vec3 localPos) {
  const engine::Template& marker = Assets::Instance().deathPoint;
  if (!marker.build) return;
  engine::GameObject& made = GetWorld().Instantiate(marker, &container.Object());
  made.GetTransform().SetLocalPosition(glm::vec3(localPos.x, localPos.y, kDeathMarkerZ));
}
