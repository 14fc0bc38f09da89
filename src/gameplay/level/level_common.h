// The level object: the one scene object that runs a run of any mode. It owns the
// ball, the player's line drawer, the level's particle systems and theme object,
// and drives the run: restart, pause and timed resume, the unfreeze on the first
// line, death, win, revive, game over and the return to the screens. The static
// loaders that start each mode are here too (level_loaders.cpp), and what a result
// means for the records is in level_results.cpp.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/death_point.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "gameplay/level/game_type.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class Ball;
class DCommunityLevel;
class GameCamera;
class Pickup;
class PlayerLineDrawer;

class LevelCommon : public engine::Component {
 public:
  static constexpr float kGravity = -10;                 // units a second squared
  static constexpr float kDeathLingerSeconds = 0.75f;    // the burst plays out first
  static constexpr float kIntroSeconds = 0.75f;          // the spawn sequence's intro
  static constexpr float kResumeCountdownSeconds = 3;    // UI time
  static constexpr float kAbandonedRunDistance = 0.25f;  // pieces; beyond, a restart is a death

  // The level now running; none once it is destroyed.
  static LevelCommon* CurrentLevel();
  static GameType CurrentGameType();

  const std::string& LevelName() const { return levelName_; }
  void SetLevelName(std::string name) { levelName_ = std::move(name); }
  int LevelNum() const { return levelNum_; }
  void SetLevelNum(int levelNum) { levelNum_ = levelNum; }
  ::GameType GetGameType() const { return gameType_; }
  void SetGameType(::GameType type) { gameType_ = type; }
  Ball* ball() const { return ball_.Get(); }
  PlayerLineDrawer* line() const { return line_.Get(); }
  GameCamera* GameCam() const;
  void SetGameCam(GameCamera* camera);

  float unpauseTimer() const { return unpauseTimer_; }
  bool FrozenUntilInput() const { return frozenUntilInput_; }
  bool playingIntroAnimation() const { return playingIntro_; }
  bool didBallDie() const { return didBallDie_; }
  bool didWinLevel() const { return didWinLevel_; }
  bool isNewBestTime() const { return isNewBestTime_; }
  bool revived() const { return revived_; }
  int checkpointPieceIndex() const { return checkpointPieceIndex_; }
  int deathsThisRun() const { return deathsThisRun_; }
  int levelPiecesCount() const { return levelPiecesCount_; }  // negative: endless
  bool IsPaused() const;

  // The run.
  void RestartLevel(bool fullReset, bool restartFromPause);
  void PauseGame(bool paused);
  void UnpauseWithPauseTimer();
  void UITouched();
  void Revive();
  void GameOver();
  float GetCurrentDistance() const;
  virtual int GetDeaths() const;
  virtual float GetBestDistance() const;

  // What the ball, the drawer and the props report.
  virtual void OnLineBounce();
  virtual void UnfreezeBallIfFirstInput();
  virtual void BallDied(glm::vec3 pos, glm::vec3 normal);
  virtual void Win();
  virtual void PickupCollected(Pickup& pickup);
  virtual void SetPickupCollected(Pickup& pickup);

  // Effects.
  void SpawnBounceParticles(glm::vec3 position, glm::vec3 normal);
  void SpawnBouncyWallParticles(glm::vec3 position);
  void SpawnSmashParticles(engine::Transform& wall, float multiplyer);
  void SpawnDeathPoint(engine::Transform& container, glm::vec3 localPos);

  virtual float GetTotalDistance() const = 0;
  virtual float GetCurrentDistancePercent() const = 0;

  // The mode loaders. Each ends the current level first and returns the new one;
  // a missing template is an error line and returns none, leaving the current level
  // (and the menu) as they are.
  static LevelCommon* LoadSetLevel(int levelNum);
  static LevelCommon* LoadMinBounceSetLevel(int levelNum);
  static LevelCommon* LoadCommunitySetLevel(const DCommunityLevel& commLevel, int levelNum);
  static LevelCommon* LoadDailyChallenge();
  static LevelCommon* LoadDailyEndless();
  static LevelCommon* LoadMarathonMode();
  static LevelCommon* LoadSurvivalMode();
  static LevelCommon* LoadSwitchingMode();
  static LevelCommon* LoadColorMatchMode();
  static void UnloadLevel();
  static LevelCommon* LoadLevel(const engine::Template& levelTemplate, std::string name);
  // One hand-made level on its own, for whoever is making it: by its row id or its
  // template name, started at once, without menus or records.
  static LevelCommon* LoadStandaloneLevel(std::string_view name);

 protected:
  // The creation step. It runs after the loader has returned, so every value the
  // loader set is in place; concrete levels set their own part, then run this one.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void PreRestart(bool fullReset);
  virtual void PostRestart();
  virtual void GetDeathPointPos() = 0;
  virtual float GetDeathPieceLocalY() const = 0;
  virtual void ConvertPickupsToCoins(bool didWin) = 0;
  // The switching arena's counted safe-wall bounces: its score, kept as the survival
  // best. Every other level has none.
  virtual int ArenaBounces() const { return 0; }

  void GenerateBall();
  void BallDieAnimation(glm::vec3 pos, glm::vec3 normal);
  void ReturnToUI();
  engine::Routine BallSpawnAnimation();
  engine::Routine DelayLoseReturnToUI();
  engine::Routine DelayWinReturnToUI();
  // Ends whichever closing or spawn sequence is running.
  void StopSequences();

  // Results (level_results.cpp).
  void SetScores(bool won);
  void IncrementDeaths();
  void UpdateAchievments(bool won);
  void SubmitLeaderboardScore(bool won);
  void LogDeath(glm::vec3 pos);
  void LogWin();
  void LogRestart();
  void LogRevive();

  void SetFrozenUntilInput(bool frozen) { frozenUntilInput_ = frozen; }
  void SetDidBallDie(bool died) { didBallDie_ = died; }
  void SetDidWinLevel(bool won) { didWinLevel_ = won; }
  void SetCheckpointPieceIndex(int index) { checkpointPieceIndex_ = index; }
  void SetLevelPiecesCount(int count) { levelPiecesCount_ = count; }
  const std::map<int, std::vector<DeathPoint>>& deaths() const { return deaths_; }
  void SetDeaths(const std::map<int, std::vector<DeathPoint>>* points);

  engine::Handle<engine::ParticleSystem> spawnParticles, winParticles, pickupParticles,
      ballBounceParticles, lineBounceParticles, bouncyWallParticles, wallSmashParticles,
      ballDeathBlastParticles, ballDeathParticles;

 private:
  engine::ParticleSystem* MakeParticles(const engine::Template& blueprint,
                                        engine::GameObject& parent);
  static LevelCommon* LoadRow(const engine::Template* levelTemplate, std::string name,
                              int levelNum);

  std::string levelName_;
  int levelNum_ = -1;
  ::GameType gameType_ = ::GameType::SetLevel;
  engine::Handle<Ball> ball_;
  engine::Handle<PlayerLineDrawer> line_;
  engine::Handle<GameCamera> gameCam_;
  engine::Handle<engine::GameObject> themeObject_;
  float unpauseTimer_ = 0;
  bool frozenUntilInput_ = false;
  bool playingIntro_ = false;
  bool didBallDie_ = false;
  bool didWinLevel_ = false;
  bool isNewBestTime_ = false;
  bool revived_ = false;
  int checkpointPieceIndex_ = -1;
  int deathsThisRun_ = 0;
  int levelPiecesCount_ = 0;
  std::map<int, std::vector<DeathPoint>> deaths_;
  // A level played on its own, for whoever is making it: it starts at once and
  // writes no records.
  bool standalone_ = false;
  RoutineId spawnRoutine_ = 0;
  RoutineId closingRoutine_ = 0;
};
