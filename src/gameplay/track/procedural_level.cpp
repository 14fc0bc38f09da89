/*
 * Works out from a level seed which piece stands at each index, and keeps count of the coins
 * taken. An Init method sets the seed, the length and the difficulty tuning; a negative length
 * means endless. Generate then makes a seed for the piece and runs the steps in order: difficulty,
 * template, flip, pickups, obstacles. The steps share the one engine::Random and each reseeds it,
 * so adding, removing or reordering draws inside a step changes the pieces players get for the
 * same seed. ScoreManager holds the collected coins, and this class keeps a copy to look them up
 * by piece.
 */
#include "gameplay/track/procedural_level.h"

#include <climits>
#include <cmath>

#include "content/sheet_backgrounds.h"
#include "content/sheet_daily_challenges.h"
#include "core/data.h"
#include "core/death_point_manager.h"
#include "core/game_settings.h"
#include "engine/scene/random.h"
#include "gameplay/camera/background.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/props/pickup.h"

namespace {

// One pattern holds 100 steps of 10 pieces, or 10 cycles of 100.
constexpr int kEndlessPattern = 1000;  // pieces before the ramp repeats
constexpr int kStepPieces = 10;
constexpr int kCyclePieces = 100;

// Seeds add and subtract as 32-bit two's complement, wrapping.
int Wrap(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

// Range leaves out its upper bound, as the list look-ups in this file rely on, so a variation of 5
// gives -5 to 4.
int Variation(int variation) { return engine::Random::Range(-variation, variation); }

}  // namespace

const std::vector<PieceTemplateRef>& ProceduralLevel::levelPieces() {
  return Assets::Instance().levelPieces;
}

// The end difficulty is left unset, because the endless formula does not read it.
void ProceduralLevel::InitMarathonMode() {
  SetGameType(GameType::Marathon);
  levelSeed_ = MarathonModePieces::Seed();
  // Below zero makes Generate take the endless ramp instead of the finite one.
  levelLength_ = -1;
  startDifficulty_ = GameSettings::MarathonStartDifficulty;
  difficultyVariation_ = GameSettings::MarathonDifficultyVariation;
  stepHeight_ = 5.0f;
  stepDecay_ = GameSettings::MarathonStepDecay;
  cycleOffset_ = GameSettings::MarathonCycleOffset;
  SetSpawnCheckpoints(true);
  ChooseBackground();  // from whatever state the generator is in
}

void ProceduralLevel::InitDailyChallenge(int seed) {
  SetGameType(GameType::DailySetLevel);
  // The row comes from the day's seed in GameSettings, while the length and the pieces come from
  // the `seed` argument.
  const DataTypes::DailyChallenges& row = GetDailyChallengeDifficulty();
  // Must follow the row look-up, which reseeds the generator for itself. Set earlier, the draws
  // below would no longer depend on `seed`.
  engine::Random::SetSeed(seed);
  levelSeed_ = seed;
  // First draw after seeding, with the background as the second. Swapping them would change both
  // for a given seed.
  levelLength_ = engine::Random::Range(row.levelLengthMin, row.levelLengthMax);
  CopyTuning(row);
  SetSpawnCheckpoints(GameSettings::CheckpointsInDaily());
  ChooseBackground();
}

void ProceduralLevel::InitDailyEndless(int seed) {
  SetGameType(GameType::DailyEndless);
  const DataTypes::DailyChallenges& row = GetDailyEndlessDifficulty();
  engine::Random::SetSeed(seed);
  levelSeed_ = seed;
  levelLength_ = -1;
  CopyTuning(row);
  SetSpawnCheckpoints(false);
  ChooseBackground();
}

// Leaves the step values, checkpoints and background as they are. The length is a divisor in the
// finite formula, so it must not be 0.
void ProceduralLevel::InitProcedural(GameType gameType, int seed, int levelLength,
                                     int startDifficulty, int endDifficulty,
                                     int difficultyVariation) {
  SetGameType(gameType);
  levelSeed_ = seed;
  levelLength_ = levelLength;
  startDifficulty_ = startDifficulty;
  endDifficulty_ = endDifficulty;
  difficultyVariation_ = difficultyVariation;
  SetLevelPiecesCount(levelLength);
}

void ProceduralLevel::CopyTuning(const DataTypes::DailyChallenges& row) {
  startDifficulty_ = row.startDifficulty;
  endDifficulty_ = row.endDifficulty;
  difficultyVariation_ = row.variation;
  stepHeight_ = row.endlessStepHeight;
  stepDecay_ = row.endlessStepDecay;
  cycleOffset_ = static_cast<float>(row.endlessCycleOffset);
}

void ProceduralLevel::ChooseBackground() {
  DataTypes::SheetBackgrounds& rows = Data::Backgrounds();
  // Drawn before the camera is looked up, so the generator advances equally whether or not there
  // is a background to change.
  int index = engine::Random::Range(0, rows.Length());
  GameCamera* camera = GameCam() ? GameCam() : GameCamera::Instance();
  if (Background* background = camera ? camera->GetBackground() : nullptr) {
    background->SetBackgroundTexture(rows.Item(index));
  }
}

// Leaves the shared generator seeded with `levelSeed` and one draw on, so callers that draw
// afterwards must seed again.
const DataTypes::DailyChallenges& ProceduralLevel::GetDailyDifficulty(int levelSeed) {
  engine::Random::SetSeed(levelSeed);
  DataTypes::SheetDailyChallenges& rows = Data::DailyChallenges();
  return rows.Item(engine::Random::Range(0, rows.Length()));
}

const DataTypes::DailyChallenges& ProceduralLevel::GetDailyChallengeDifficulty() {
  int today = GameSettings::DailyChallengeSeed();
  if (GameSettings::LastDailyChallengeSeed() != today) {  // a new day has begun
    ScoreManager::ResetDaily();
    DeathPointManager::ClearDailyDeaths();
    // Storing the seed is what stops later calls on the same day from clearing the records again.
    GameSettings::SetLastDailyChallengeSeed(today);
  }
  return GetDailyDifficulty(today);
}

// Works like the daily challenge look-up but with its own seed and records, so a new day in one
// mode does not clear the other.
const DataTypes::DailyChallenges& ProceduralLevel::GetDailyEndlessDifficulty() {
  int today = GameSettings::DailyEndlessSeed();
  if (GameSettings::LastDailyEndlessSeed() != today) {
    ScoreManager::ResetDailyEndless();
    DeathPointManager::ClearDailyEndlessDeaths();
    GameSettings::SetLastDailyEndlessSeed(today);
  }
  return GetDailyDifficulty(today);
}

// Mixes the index in three times around two draws. For level seed 100 and piece 3 it seeds with
// 103, draws a, seeds with a - 3, draws b and returns b + 3. The second round matters: level 101,
// piece 2 also starts from 103, but goes on with a - 2 and so parts from it.
int ProceduralLevel::GetCurrentPieceSeed(int levelSeed, int pieceIndex) {
  engine::Random::SetSeed(Wrap(std::int64_t{levelSeed} + pieceIndex));
  int a = engine::Random::Range(INT_MIN, INT_MAX);
  engine::Random::SetSeed(Wrap(std::int64_t{a} - pieceIndex));
  int b = engine::Random::Range(INT_MIN, INT_MAX);
  return Wrap(std::int64_t{b} + pieceIndex);
}

// A sawtooth ramp. With step height 5, decay 0.5, start 0 and no variation, piece 29 is in step 2
// with t = 1: low 5, high 15, result 15. Piece 30 opens step 3 with t = 0.1: low 7.5, high 20,
// result 8.75. A decay of 1 removes the drop, since each step's low then equals the last one's
// high.
float ProceduralLevel::GetDifficultyEndless(int seed, int pieceIndex, int difficultyVariation,
                                            float startDifficulty, float stepHeight,
                                            float stepDecay, float cycleOffset) {
  engine::Random::SetSeed(seed);
  // Piece 1000 gets the ramp value of piece 0 again, though its own seed draws its own variation.
  int q = pieceIndex % kEndlessPattern;
  int step = q / kStepPieces;
  int cycle = q / kCyclePieces;
  // Runs from 0.1 to 1, so the tenth piece of a step reaches its high value.
  float t = static_cast<float>(q % kStepPieces + 1) / kStepPieces;
  float low =
      static_cast<float>(step) * stepHeight * stepDecay + static_cast<float>(cycle) * cycleOffset;
  float high = static_cast<float>(step + 1) * stepHeight + static_cast<float>(cycle) * cycleOffset;
  float blend = low + (high - low) * t;
  return blend + startDifficulty + static_cast<float>(Variation(difficultyVariation));
}

// A straight line from the start difficulty. From 0 to 100 over 5 pieces the slope is 20, so piece
// 2 gets 40 and the last, piece 4, gets 80, each before variation.
float ProceduralLevel::GetDifficultyFinite(int seed, int pieceIndex, int startDifficulty,
                                           int endDifficulty, int difficultyVariation,
                                           int levelLength) {
  engine::Random::SetSeed(seed);
  int v = Variation(difficultyVariation);
  // The casts keep the fraction: 10 spread over 4 pieces is 2.5, not 2.
  float perPiece =
      static_cast<float>(endDifficulty - startDifficulty) / static_cast<float>(levelLength);
  return static_cast<float>(startDifficulty) + static_cast<float>(pieceIndex) * perPiece +
         static_cast<float>(v);
}

PieceTemplateRef ProceduralLevel::GenerateLevelPiece(int seed, int /*pieceIndex*/,
                                                     float difficulty) {
  engine::Random::SetSeed(seed);
  const std::vector<PieceTemplateRef>& pool = levelPieces();
  if (pool.empty()) return nullptr;
  // Draw among the pieces below the last one rejected until one is allowed here.
  int hi = static_cast<int>(pool.size());
  // Relies on the pool rising in difficulty: if piece m is too hard, so are those after it. For
  // pieces from 0, 0, 10 and 30 at difficulty 12, drawing index 3 narrows the next draw to 0 to 2.
  // Each rejection lowers `hi`, so the loop ends.
  while (hi > 0) {
    int m = engine::Random::Range(0, hi);
    const PieceTemplateRef& candidate = pool[static_cast<std::size_t>(m)];
    if (static_cast<float>(candidate->difficultyFrom) <= difficulty) return candidate;
    hi = m;
  }
  // Reached when even the first piece was rejected, such as when variation pushes the difficulty
  // below 0. The easiest piece is used then.
  return pool.front();
}

PieceFlipState ProceduralLevel::GeneratePieceFlipState(int seed, int /*pieceIndex*/,
                                                       const PieceTemplate& /*piece*/) {
  // MAX is the bound that is left out, so the draw gives the four real states 0 to 3 and not
  // Undefined.
  engine::Random::SetSeed(seed);
  return static_cast<PieceFlipState>(
      engine::Random::Range(0, static_cast<int>(PieceFlipState::MAX)));
}

int ProceduralLevel::GeneratePiecePickupsFlags(int seed, int /*pieceIndex*/,
                                               const PieceTemplate& piece) {
  engine::Random::SetSeed(seed);
  int flags = 0;
  float frequency = GameSettings::CoinFrequency();
  // One draw per place, in order, so a place's result does not depend on how many follow it. At
  // frequency 0.3, draws of 0.2, 0.7 and 0.1 set bits 0 and 2, giving 5.
  for (int i = 0; i < piece.pickupsCount; ++i) {
    if (engine::Random::Value() < frequency) flags |= static_cast<int>(1u << (i % 32));
  }
  return flags;
}

int ProceduralLevel::GeneratePieceObstacleFlags(int seed, int /*pieceIndex*/,
                                                const PieceTemplate& piece, float difficulty) {
  engine::Random::SetSeed(seed);
  int n = piece.obstaclesCount;
  // Returning on zero obstacles also keeps the draw and its modulo below from running on an empty
  // range.
  if (n == 0 || difficulty < static_cast<float>(piece.obstaclesStartAt)) return 0;
  int k = static_cast<int>(std::floor((difficulty - static_cast<float>(piece.obstaclesStartAt)) /
                                      static_cast<float>(piece.nextObstacleStep)));
  // With a start of 5, a step of 10, 3 obstacles and difficulty 27, k is floor(2.2) = 2, so there
  // are 3 draws. Draws may hit the same obstacle twice, so this is the most that get switched on,
  // not the exact number.
  int draws = std::min(k, n) + 1;
  if (draws < 1) draws = 1;  // a template built in code may still carry a negative step
  int flags = 0;
  for (int i = 0; i < draws; ++i)
    flags |= static_cast<int>(1u << (engine::Random::Range(0, n) % 32));
  return flags;
}

// The difficulty comes first because the template and the obstacles depend on it, and the template
// comes before the flags because they need its counts.
ProceduralLevel::GeneratedPiece ProceduralLevel::Generate(int p) {
  GeneratedPiece piece;
  int s = GetCurrentPieceSeed(levelSeed_, p);
  // Holds the seed of the piece generated last, which need not be the one the ball is on.
  currentPieceSeed_ = s;
  piece.difficulty = levelLength_ < 0 ? GetDifficultyEndless(s, p, difficultyVariation_,
                                                             static_cast<float>(startDifficulty_),
                                                             stepHeight_, stepDecay_, cycleOffset_)
                                      : GetDifficultyFinite(s, p, startDifficulty_, endDifficulty_,
                                                            difficultyVariation_, levelLength_);
  // The hand-made marathon pieces are asked first; an index without one falls through to the
  // generator. Flip, pickups and obstacles are generated in both cases.
  if (GetGameType() == GameType::Marathon) {
    piece.pieceTemplate = Assets::Instance().marathonPiecesData.TryGetPieceTemplate(p);
  }
  if (!piece.pieceTemplate) piece.pieceTemplate = GenerateLevelPiece(s, p, piece.difficulty);
  if (!piece.pieceTemplate) return piece;
  const PieceTemplate& chosen = *piece.pieceTemplate;
  piece.flipState = GeneratePieceFlipState(s, p, chosen);
  piece.pickupsFlag = GeneratePiecePickupsFlags(s, p, chosen);
  piece.obstaclesFlag = GeneratePieceObstacleFlags(s, p, chosen, piece.difficulty);
  return piece;
}

void ProceduralLevel::GetPieceToInstantiate(int pieceIndex, int liveIndex, bool forward) {
  GeneratedPiece piece = Generate(pieceIndex);
  InstantiatePiece(piece.pieceTemplate.get(), pieceIndex, liveIndex, forward, piece.flipState,
                   piece.pickupsFlag, piece.obstaclesFlag);
}

void ProceduralLevel::SetPickupFlags(LevelPiece& piece, int pieceIndex, int pickupsFlag,
                                     int collectedFlag) {
  auto found = proceduralPickupsCollected_.find(pieceIndex);
  // What was remembered for this piece replaces the caller's flag, so a piece that is built again
  // still knows its taken coins.
  if (found != proceduralPickupsCollected_.end()) collectedFlag = found->second;
  LevelBase::SetPickupFlags(piece, pieceIndex, pickupsFlag, collectedFlag);
}

void ProceduralLevel::PickupCollected(Pickup& pickup) {
  if (!GameSettings::DisableScoringAndProgress()) {
    // Pickup 3 has bit 8. If the piece's entry already contains it, the coin was counted before
    // and the tallies stay as they are.
    int bit = static_cast<int>(1u << (pickup.PickupIndex() % 32));
    auto found = proceduralPickupsCollected_.find(pickup.PieceIndex());
    if (found == proceduralPickupsCollected_.end() || (found->second & bit) == 0) {
      ++newPickups_;
      ScoreManager::SetCurrentCoins(ScoreManager::CurrentCoins() + 1);
      const ScoreManager::PickupPoints* points =
          ScoreManager::PickupCollected(pickup.PieceIndex(), bit);
      // The copy is replaced by ScoreManager's full record instead of being patched, which keeps
      // the two in step.
      proceduralPickupsCollected_ = points ? *points : ScoreManager::PickupPoints{};
    }
  }
  // Runs for every pickup, including one already counted and one taken with scoring off.
  LevelBase::PickupCollected(pickup);
}

// Pays out the same for a win and a loss. Resetting the count keeps a second call from paying the
// same coins twice.
void ProceduralLevel::ConvertPickupsToCoins(bool /*didWin*/) {
  if (GameSettings::DisableScoringAndProgress()) return;
  GameSettings::AddCoinsCollected(newPickups_);
  newPickups_ = 0;
}

void ProceduralLevel::Start() {
  // The piece count and the collected coins are in place before the base start, so pieces built
  // from there on find them.
  SetLevelPiecesCount(levelLength_);
  const ScoreManager::PickupPoints* points = ScoreManager::GetCurrentPickupPoints();
  proceduralPickupsCollected_ = points ? *points : ScoreManager::PickupPoints{};
  LevelBase::Start();
}

void ProceduralLevel::PreRestart(bool fullReset) {
  LevelBase::PreRestart(fullReset);
  if (GetGameType() == GameType::Marathon) {
    // Comes after the base call, so the marathon's furthest checkpoint stands over whatever index
    // was set there.
    SetCheckpointPieceIndex(ScoreManager::GetFurthestCheckpointForMarathon());
  }
}

void ProceduralLevel::PostRestart() { LevelBase::PostRestart(); }
