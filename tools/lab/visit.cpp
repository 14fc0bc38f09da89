#include "tools/lab/visit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "app/inspection.h"
#include "engine/platform/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/ball/ball.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/track/level_base.h"
#include "gameplay/track/level_piece.h"
#include "tools/lab/course.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr double kTapSeconds = 0.1;
constexpr double kSwitchSeconds = 1.5;  // a cross-fade is one second of UI time
constexpr double kPollSeconds = 0.1;
constexpr double kRetapSeconds = 0.5;
constexpr double kEndButtonsSeconds = 10;  // from a death or a win to a tappable end screen
constexpr double kLongestLifeSeconds = 3600;
constexpr int kStuckFrames = 120 * 60;  // so long without reaching a new piece: stuck
constexpr double kLetGoSeconds = 30;    // a ball left alone falls to a wall well within this
constexpr int kWayHomeTries = 8;
constexpr float kHitReach = 3;  // how far from a dead ball what killed it is looked for
// A swipe along the level list: across two fifths of the screen at its middle, slowly
// enough to follow, and held still before the finger lifts, so the list stops there.
constexpr float kSwipeFrom = 0.7f, kSwipeTo = 0.3f, kSwipeHeight = 0.5f;
constexpr int kSwipeFrames = 30;
constexpr double kSwipeHoldSeconds = 0.2;
constexpr double kSwipeSettleSeconds = 0.5;
constexpr int kMostSwipes = 40;  // far more than the whole list is long
constexpr const char* kTilePrefix = "Level";

LevelBase* Track() { return dynamic_cast<LevelBase*>(LevelCommon::CurrentLevel()); }

// The live piece that holds the ball, as the track itself finds it at a death.
LevelPiece* PieceUnderBall(LevelBase& track, glm::vec3 ball) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (piece && piece->IsBallWithin(ball)) return piece;
  }
  return track.LivePiece(track.currentBallLiveIndex());
}

std::string TileName(int position) { return kTilePrefix + std::to_string(position + 1); }

}  // namespace

int FlipOf(const LevelPiece& piece) {
  return (piece.IsHorizontalFlipped() ? 1 : 0) + (piece.IsVerticalFlipped() ? 2 : 0);
}

int ActiveObstacles(const LevelPiece& piece) {
  int active = 0;
  for (const auto& obstacle : piece.obstacles) {
    if (obstacle && obstacle.Get()->Object().ActiveInHierarchy()) ++active;
  }
  return active;
}

LabOptions RunOptions(const LabOptions& base, const std::string& name) {
  LabOptions options = base;
  options.pictures = false;
  fs::path root =
      base.game.dataDir.empty() ? fs::temp_directory_path() : fs::path(base.game.dataDir);
  options.game.dataDir = (root / name).string();
  std::error_code ignored;
  fs::remove_all(options.game.dataDir, ignored);
  fs::create_directories(options.game.dataDir, ignored);
  return options;
}

std::unique_ptr<LabGame> Launch(const LabOptions& options, std::ostream& out) {
  std::string error;
  auto lab = LabGame::Start(options, error);
  if (!lab) {
    out << Json::MakeObject({{"error", Json::MakeString(error)}}).Dump() << "\n";
    return nullptr;
  }
  lab->Seconds(kSwitchSeconds);
  return lab;
}

Visit::Visit(LabGame& lab, std::ostream* places) : lab_(lab), places_(places) {
  lab_.WatchFrames([this] { Look(); });
}

Visit::~Visit() { lab_.WatchFrames(nullptr); }

void Visit::Look() {
  LevelBase* track = Track();
  if (!track || track->IsPaused()) return;
  int index = track->currentBallIndexRaw();
  if (index < 0 || (!track->Endless() && index >= track->levelPiecesCount())) return;
  if (pieces_.count(index)) return;
  LevelPiece* piece = track->LivePiece(track->currentBallLiveIndex());
  if (!piece || piece->LivePieceIndex() != index) return;
  pieces_.insert(index);
  if (reached_) reached_(*piece);
}

std::string Visit::Screen() { return app::Inspect(lab_.Game()).screen; }

bool Visit::Visible(const std::string& name) {
  for (const auto& button : app::Inspect(lab_.Game()).buttons) {
    if (button.name == name) return true;
  }
  return false;
}

bool Visit::Tap(const std::string& name) {
  for (const auto& button : app::Inspect(lab_.Game()).buttons) {
    if (button.name != name) continue;
    lab_.Press(button.pixels);
    lab_.Seconds(kTapSeconds);
    lab_.Release(button.pixels);
    lab_.Frames(1);
    return true;
  }
  return false;
}

bool Visit::TapWhenShown(const std::string& name) { return TapWhenShown(name, kEndButtonsSeconds); }

bool Visit::TapWhenShown(const std::string& name, double atMostSeconds) {
  for (double waited = 0; waited < atMostSeconds && !Visible(name); waited += kPollSeconds) {
    lab_.Seconds(kPollSeconds);
  }
  if (!Tap(name)) return false;
  lab_.Seconds(kSwitchSeconds);
  return true;
}

bool Visit::GoHome() {
  for (int i = 0; i < kWayHomeTries; ++i) {
    if (Screen() == "Home") return true;
    if (!Tap("OnClickHome")) {
      lab_.Back();
      lab_.Frames(1);
    }
    lab_.Seconds(kSwitchSeconds);
  }
  return Screen() == "Home";
}

bool Visit::StartMode(const std::string& tile) {
  return GoHome() && TapWhenShown("OnClickPlay") && TapWhenShown(tile) && Screen() == "Game";
}

bool Visit::StartSetLevel(int position) {
  if (!GoHome() || !TapWhenShown("OnClickPlay") || !TapWhenShown("OnClickSetLevels")) return false;
  for (int swipes = 0; !Visible(TileName(position)); ++swipes) {
    if (swipes == kMostSwipes || !SwipeTowards(position)) return false;
  }
  return TapWhenShown(TileName(position)) && Screen() == "Game";
}

// One swipe of the level list towards the tile of `position`: to the right when the
// tiles on the screen are all above it, else to the left.
bool Visit::SwipeTowards(int position) {
  if (Screen() != "LevelSelect") return false;
  int lowest = -1;
  for (const auto& button : app::Inspect(lab_.Game()).buttons) {
    if (button.name.rfind(kTilePrefix, 0) != 0) continue;
    int shown = std::atoi(button.name.c_str() + std::char_traits<char>::length(kTilePrefix)) - 1;
    if (shown >= 0 && (lowest < 0 || shown < lowest)) lowest = shown;
  }
  const bool back = lowest > position;
  glm::vec2 screen(lab_.Platform().ScreenSize());
  glm::vec2 from = screen * glm::vec2(back ? kSwipeTo : kSwipeFrom, kSwipeHeight);
  glm::vec2 to = screen * glm::vec2(back ? kSwipeFrom : kSwipeTo, kSwipeHeight);
  lab_.Press(from);
  for (int i = 1; i <= kSwipeFrames; ++i) {
    lab_.Frames(1);
    lab_.MoveTo(from + (to - from) * (static_cast<float>(i) / kSwipeFrames));
  }
  lab_.Seconds(kSwipeHoldSeconds);
  lab_.Release(to);
  lab_.Seconds(kSwipeSettleSeconds);
  return true;
}

// Taps the end screen's replay until the run is under way again, the game screen open
// on a level whose ball is alive: the screen's buttons take taps only once they have
// come in.
bool Visit::Replay() {
  for (double waited = 0; waited < kEndButtonsSeconds; waited += kRetapSeconds) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (Screen() == "Game" && level && !level->didBallDie()) return true;
    if (Screen() == "GameEnd") Tap("OnClickReplay");
    lab_.Seconds(kRetapSeconds);
  }
  return false;
}

// Draws nothing until the ball dies; false when it is still alive after a while.
bool Visit::LetTheBallGo() {
  for (double waited = 0; waited < kLetGoSeconds; waited += kPollSeconds) {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level || level->didBallDie()) return level != nullptr;
    lab_.Seconds(kPollSeconds);
  }
  return false;
}

bool Visit::RestartFromPause() {
  if (!Tap("PauseButtonClicked")) return false;
  lab_.Seconds(kSwitchSeconds);
  if (!Tap("RestartClicked")) return false;
  lab_.Seconds(kPollSeconds);
  return Screen() == "Game";
}

Visit::Lives Visit::Play(int maxDeaths, const Styles& styles, const std::function<bool()>& stop,
                         bool retryCheckpoints) {
  Lives lives;
  int checkpoint = -1, retried = -1;
  for (;;) {
    SimulatedPlayer player(lab_, styles(lives.deaths));
    int furthest = Furthest(), since = 0;
    bool stuck = false, retry = false;
    player.StopWhen([&] {
      if (Furthest() != furthest) {
        furthest = Furthest();
        since = player.GetHand().Frame();
      }
      stuck = player.GetHand().Frame() - since > kStuckFrames;
      LevelCommon* level = LevelCommon::CurrentLevel();
      retry = retryCheckpoints && level && level->checkpointPieceIndex() > retried;
      return stuck || retry || (stop && stop());
    });
    lives.outcome = player.Play(kLongestLifeSeconds);
    if (stuck) lives.outcome = SimulatedPlayer::Outcome::TimeUp;
    if (retry && !stuck) {
      retried = LevelCommon::CurrentLevel()->checkpointPieceIndex();
      if (!RestartFromPause()) {
        lives.outcome = SimulatedPlayer::Outcome::NoLevel;
        return lives;
      }
      checkpoint = LevelCommon::CurrentLevel()->checkpointPieceIndex();
      ++lives.checkpointRestarts;
      lives.checkpoints.insert(checkpoint);
      continue;
    }
    if (lives.outcome == SimulatedPlayer::Outcome::TimeUp) {
      WritePlace("stuck", player, checkpoint);
      // A person getting nowhere stops drawing, lets the ball go and tries again; a
      // ball that waits for a first line that can't be drawn stays stuck.
      if (!LetTheBallGo()) return lives;
      lives.outcome = SimulatedPlayer::Outcome::Died;
    } else if (lives.outcome == SimulatedPlayer::Outcome::Died) {
      WritePlace("death", player, checkpoint);
    } else {
      return lives;
    }
    if (++lives.deaths > maxDeaths) return lives;
    if (!Replay()) {
      lives.outcome = SimulatedPlayer::Outcome::NoLevel;
      return lives;
    }
    LevelCommon* level = LevelCommon::CurrentLevel();
    checkpoint = level ? level->checkpointPieceIndex() : -1;
    if (checkpoint >= 0) {
      ++lives.checkpointRestarts;
      lives.checkpoints.insert(checkpoint);
    }
  }
}

// Where the ball died or got stuck: the piece, its flip, and the place in the piece's
// own coordinates, as its file gives them; and how the life went.
void Visit::WritePlace(const char* what, SimulatedPlayer& player, int checkpoint) {
  LevelBase* track = Track();
  Ball* ball = track ? track->ball() : nullptr;
  if (!places_ || !ball) return;
  glm::vec3 at = ball->GetTransform().Position();
  LevelPiece* piece = PieceUnderBall(*track, at);
  if (!piece) return;
  glm::vec2 local = piece->GetTransform().InverseTransformPoint(glm::vec2(at));
  std::vector<std::pair<std::string, Json>> members = {
      {what, Json::MakeString(piece->Object().Name())},
      {"index", Json::MakeNumber(piece->LivePieceIndex())},
      {"flip", Json::MakeString(kFlipNames[FlipOf(*piece)])},
      {"obstaclesOn", Json::MakeNumber(ActiveObstacles(*piece))},
      {"at", Json::MakeArray({Json::MakeNumber(local.x), Json::MakeNumber(local.y)})},
      {"fromCheckpoint", Json::MakeNumber(checkpoint)},
      {"lines", Json::MakeNumber(player.Lines())},
      {"lifeSeconds", Json::MakeNumber(player.GetHand().Frame() / 60.0)}};
  // What it met: the nearest solid edge, in the same coordinates.
  Contact hit = Course::Capture(*track).Nearest(glm::vec2(at), kHitReach, 0);
  if (hit.distance < kHitReach) {
    glm::vec2 edge = piece->GetTransform().InverseTransformPoint(hit.closest);
    members.emplace_back("hit",
                         Json::MakeArray({Json::MakeNumber(edge.x), Json::MakeNumber(edge.y)}));
  }
  // A stuck ball may be waiting for a first line that the player never draws.
  if (std::string(what) == "stuck") members.emplace_back("frozen", Json::MakeBool(ball->Frozen()));
  *places_ << Json::MakeObject(std::move(members)).Dump() << std::endl;
}

}  // namespace lab
