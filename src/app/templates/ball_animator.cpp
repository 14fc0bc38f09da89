/*
 * Builds the three animation states of a ball from its look, and the transitions between them. The
 * look's own tracks are copied, stripped of movement if the caller places the parts itself, and
 * given eye tracks. The idle state is finished last, because it must hold at rest whatever
 * blinking or winning changes.
 */
#include "app/templates/ball_animator.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace app {

namespace {

using P = engine::AnimatedProperty;

bool Moves(P property) { return property == P::PositionX || property == P::PositionY; }

// The happy eyes rest at height 0, which hides them; other scales rest at 1, and positions and
// rotations at 0. A part moved by a track therefore needs 0 as its resting position.
float RestValue(const std::string& path, P property) {
  if (path == "Body/Happy" && property == P::ScaleY) return 0;
  return property == P::ScaleX || property == P::ScaleY ? 1.0f : 0.0f;
}

bool Has(const std::vector<engine::AnimationTrack>& tracks, const engine::AnimationTrack& track) {
  return std::any_of(tracks.begin(), tracks.end(), [&](const engine::AnimationTrack& other) {
    return other.path == track.path && other.property == track.property;
  });
}

// A state leaves untouched what it has no track for, so the waiting state holds every
// property that the others move at its resting value.
void HoldRest(std::vector<engine::AnimationTrack>& idle,
              const std::vector<engine::AnimationTrack>& others) {
  for (const engine::AnimationTrack& track : others) {
    // A property idle already animates keeps its own track. This also drops repeats: the eyes'
    // height is in both blink and win but is added once.
    if (Has(idle, track)) continue;
    const float rest = RestValue(track.path, track.property);
    idle.push_back(Keys(track.path, track.property, {{0, rest}, {1, rest}}));
  }
}

// Works on a copy, so the shared look keeps its position tracks for the next ball.
std::vector<engine::AnimationTrack> Kept(std::vector<engine::AnimationTrack> tracks, bool moves) {
  if (!moves) {
    std::erase_if(tracks,
                  [](const engine::AnimationTrack& track) { return Moves(track.property); });
  }
  return tracks;
}

}  // namespace

void AddBallAnimator(engine::GameObject& ball, const BallLook& look, bool moves) {
  std::vector<engine::AnimationTrack> blink = {
      Keys("Body/Eyes", P::ScaleY, {{0, 1}, {kBlinkSeconds / 2, kShutEyes}, {kBlinkSeconds, 1}})};
  std::vector<engine::AnimationTrack> win = Kept(look.win, moves);
  // While winning, the open eyes are flattened to 0 and the happy ones shown at 1. Without the
  // holds added to idle below, the ball would keep its happy eyes after the win.
  win.push_back(Keys("Body/Eyes", P::ScaleY, {{0, 0}, {1, 0}}));
  win.push_back(Keys("Body/Happy", P::ScaleY, {{0, 1}, {1, 1}}));
  std::vector<engine::AnimationTrack> idle = Kept(look.idle, moves);
  HoldRest(idle, blink);
  // `win` has already been through Kept, so with `moves` false idle gains no position holds that
  // would fight the caller's placement.
  HoldRest(idle, win);

  auto& animator = ball.AddComponent<engine::Animator>();
  animator.AddState({"Idle", look.idleSeconds, true, idle, {}});
  animator.AddState({"Blink", kBlinkSeconds, false, blink, {}});
  animator.AddState({"Win", look.winSeconds, true, win, {}});
  const int blinkHash = engine::Animator::StringToHash("Blink");
  const int winHash = engine::Animator::StringToHash("Win");
  animator.AddTransition({"", "Win", {{winHash, false, true}}});
  animator.AddTransition({"Win", "Idle", {{winHash, false, false}}});
  animator.AddTransition({"Idle", "Blink", {{blinkHash, true, true}}});
  // No condition here: the blink needs no parameter to go back to idle.
  animator.AddTransition({"Blink", "Idle", {}});
  animator.SetDefaultState("Idle");
}

}  // namespace app
