/*
 * Starts a headless game, brings it to the main scene and drives a level in it for the tests. The
 * constructor adds what a level needs and swaps some screen callbacks for ones that read and write
 * the fixture's own fields. The other methods act on whichever level is current when they are
 * called, so a test loads a level first, then starts the run, then moves the ball. Once
 * constructed, the fixture steps the game only in Frames, which Seconds and the longer ball moves
 * go through.
 */
#include "level_fixture.h"

#include <gtest/gtest.h>
#include <utility>

#include "app/templates/level_templates.h"
#include "app/templates/prop_templates.h"
#include "core/game_files.h"
#include "core/game_settings.h"
#include "core/timers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/ball.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/track/level_piece.h"

namespace level_test {

LevelGame::LevelGame(const std::string& name, bool withMenus, app::LaunchOptions options)
    : folder_(name) {
  game_ = test_support::StartHeadlessGame(folder_.Path(), std::move(options));
  engine::Engine& engine = game_->GetEngine();
  // The level lives in the main scene; the loader scene makes way for it first.
  for (int frame = 0; frame < 600 && engine.GetWorld().CurrentScene() != app::kMainScene; ++frame) {
    game_->Step();
  }
  // The loop gives up after 600 frames, so a main scene that never comes is reported here and does
  // not hang the test.
  EXPECT_EQ(engine.GetWorld().CurrentScene(), app::kMainScene);
  if (!engine.FindSystem<engine::PhysicsWorld>()) engine.AddSystem<engine::PhysicsWorld>();
  engine.GetWorld().Instantiate(app::GameCameraTemplate());
  Timers::Instance();
  std::string error;
  EXPECT_TRUE(app::InstallLevelAssets(Assets::Instance(), GameFiles::AssetsDir(), error)) << error;
  if (!withMenus) return;
  // The game's own wiring stays; only the screens that these tests stand in for are faked.
  LevelScreens screens = LevelScreens::Get();
  // The callbacks hold `this` and read the field at each call, so a test can change onGameScreen
  // after construction.
  screens.onGameScreen = [this] { return onGameScreen; };
  screens.transitioning = [] { return false; };
  screens.switchToGameEnd = [this](float) { ++gameEndSwitches; };
  screens.setRewardOffers = [this](bool revive, bool doubleCoins) {
    reviveOffered = revive;
    doubleCoinsOffered = doubleCoins;
  };
  LevelScreens::Set(std::move(screens));
}

LevelGame::~LevelGame() = default;

void LevelGame::Frames(int count) {
  for (int i = 0; i < count; ++i) game_->Step();
}

LevelCommon& LevelGame::Level() {
  // A level must have been loaded by now. The lookup is made on each call, so a reference kept
  // from before a reload is not the new level.
  LevelCommon* level = LevelCommon::CurrentLevel();
  EXPECT_NE(level, nullptr);
  return *level;
}

void LevelGame::StartRun(bool fullReset) {
  Frames(1);  // the level's creation step
  Level().RestartLevel(fullReset, false);
  // Seconds cuts off part frames; the extra 0.1 s, six frames, makes sure that the intro is over
  // before the ball is let go.
  Seconds(LevelCommon::kIntroSeconds + 0.1f);
  Level().UnfreezeBallIfFirstInput();
}

glm::vec3 LevelGame::BallPosition() { return Level().ball()->GetTransform().Position(); }

void LevelGame::Drive(glm::vec2 velocity) {
  engine::Rigidbody2D* body = Level().ball()->BallRigidBody();
  body->SetGravityScale(0);
  body->SetVelocity(velocity);
}

void LevelGame::PlaceBall(glm::vec2 position) {
  Level().ball()->BallRigidBody()->SetPosition(position);
}

LevelBase& LevelGame::Track() {
  auto* track = dynamic_cast<LevelBase*>(&Level());
  EXPECT_NE(track, nullptr);
  return *track;
}

void LevelGame::StepAlongTrack(int steps) {
  Drive({0, 0});
  for (int i = 0; i < std::abs(steps); ++i) {
    // The window moves as the track follows the ball, so the slot is worked out afresh for each
    // piece. With steps = -2 the loop runs twice, each time to the slot before the ball's current
    // one; with 0 the ball is only stilled.
    int slot = Track().currentBallLiveIndex() + (steps > 0 ? 1 : -1);
    LevelPiece* next = Track().LivePiece(slot);
    ASSERT_NE(next, nullptr) << "no piece in slot " << slot;
    glm::vec3 start = next->StartPoint();
    PlaceBall({start.x + 0.5f, start.y});
    Frames(30);  // the camera's lead settles on the still ball
  }
}

void LevelGame::CrossFinish() {
  for (int slot = LevelBase::kLiveSlots - 1; slot >= 0; --slot) {
    LevelPiece* piece = Track().LivePiece(slot);
    // The end piece is the one whose index equals the level's piece count. It has to be in the
    // window already, so tests step along the track before they call this.
    if (!piece || piece->LivePieceIndex() != Track().levelPiecesCount()) continue;
    glm::vec3 end = piece->EndPoint();
    PlaceBall({end.x - 3, end.y});
    // From 3 units before the end, 10 units a second crosses the line in about 0.3 s; the rest of
    // the 3 s lets what follows a finish play out.
    Drive({10, 0});
    Seconds(3);
    return;
  }
  ADD_FAILURE() << "the end piece is not in the window";
}

void LevelGame::DropOffTrack() {
  glm::vec3 at = BallPosition();
  Drive({0, 0});
  PlaceBall({at.x, at.y - 2 * LevelBase::kOffTrackHeight});
  Seconds(2);
}

}  // namespace level_test
