// The characters that are animals: the tadpole, the bird, the frog, the rabbit, the
// starfish and the fish. Their tails, wings and ears move on their own. What makes
// an outline (a beak, a tail) takes the body's colour, which stands out in every
// theme; the trail's colour only marks inside it.
#include "app/templates/ball_looks.h"

namespace app {

namespace {

using P = engine::AnimatedProperty;
using Role = DTheme::ThemeElement;

// Swings a part from -degrees to +degrees and back once a period.
engine::AnimationTrack Wag(const std::string& path, float degrees, float period) {
  // Wag(path, 14, 0.5) is at -14 degrees at 0, +14 at 0.25 and -14 again at 0.5, so a loop of one
  // period joins without a jump.
  return Keys(path, P::Rotation, {{0, -degrees}, {period / 2, degrees}, {period, -degrees}});
}

// `more` is this function's own copy, so its tracks can be moved out.
void Append(std::vector<engine::AnimationTrack>& to, std::vector<engine::AnimationTrack> more) {
  for (auto& track : more) to.push_back(std::move(track));
}

BallLook Tadpole() {
  BallLook look{.templateName = "Player_Tadpole", .art = "tadpole"};
  // The pivot is where the tail joins, 32 canvas units or 0.32 world units from the ball's centre,
  // so it swings from its root. Order 1 is below kBodyOrder, which puts it behind the body.
  look.parts = {{"Tail", "tadpole_tail", Role::g_player, 1, {100, 132}}};
  look.eyeLine = 84;
  look.idle = {Wag("Body/Tail", 14, 0.5f)};
  // Equal to the wag's period, so the state restarts just where the swing does; change the two
  // together.
  look.idleSeconds = 0.5f;
  look.win = {Wag("Body/Tail", 30, 0.25f)};
  Append(look.win, Hop(0.3f, 0.5f));
  look.winSeconds = 0.5f;
  look.trailStart = 0.45f;
  look.trailSeconds = 0.35f;
  return look;
}

BallLook Birdy() {
  BallLook look{.templateName = "Player_Birdy", .art = "birdy"};
  // The wings' pivots mirror each other, 40 units either side of the canvas centre. Wings draw
  // behind the body at 2, the beak and its inner mark in front.
  look.parts = {{"WingLeft", "birdy_wing_left", Role::g_player, 1, {60, 104}},
                {"WingRight", "birdy_wing_right", Role::g_player, 1, {140, 104}},
                {"Beak", "birdy_beak", Role::g_player, 3},
                {"Beak/Inner", "birdy_beak_inner", Role::g_playerTrail, 4}};
  look.eyeLine = 84;
  // Opposite signs, because the wings are mirrored: both lift or drop together. The win's flaps
  // follow the same rule with larger angles.
  look.idle = {Keys("Body/WingLeft", P::Rotation, {{0, 0}, {0.5f, -10}, {1, 0}}),
               Keys("Body/WingRight", P::Rotation, {{0, 0}, {0.5f, 10}, {1, 0}})};
  look.win = {Keys("Body/WingLeft", P::Rotation, {{0, 10}, {0.1f, -40}, {0.2f, 10}}),
              Keys("Body/WingRight", P::Rotation, {{0, -10}, {0.1f, 40}, {0.2f, -10}})};
  Append(look.win, Hop(0.45f, 0.6f));
  look.winSeconds = 0.6f;
  look.trailStart = 0.8f;
  look.trailEnd = 0.1f;
  return look;
}

BallLook Froggy() {
  BallLook look{.templateName = "Player_Frog", .art = "froggy"};
  look.parts = {{"Cheeks", "froggy_cheeks", Role::g_playerTrail, 3},
                {"Mouth", "froggy_mouth", Role::g_playerEye, 4, {100, 124}}};
  look.eyeLine = 72;
  // This look has no idle tracks of its own. The animator fills its idle state with resting values
  // for what the hop and the mouth change, so the frog sits still between wins.
  look.win = Hop(0.6f, 0.7f);
  // Two equal keys hold the mouth at 1.2 times its width for the whole win.
  look.win.push_back(Keys("Body/Mouth", P::ScaleX, {{0, 1.2f}, {0.7f, 1.2f}}));
  look.winSeconds = 0.7f;
  look.trailEnd = 0.3f;
  look.trailSeconds = 0.2f;
  return look;
}

// Its ears twitch now and then; they wave when it wins.
BallLook Bunny() {
  BallLook look{.templateName = "Player_Bunny", .art = "bunny"};
  // Each inner ear is nested in its ear and shares its pivot, so turning the ear carries both and
  // only the ear needs a track. Orders 0 and 1 keep the pair behind the body.
  look.parts = {{"EarLeft", "bunny_ear_left", Role::g_player, 0, {84, 78}},
                {"EarLeft/Inner", "bunny_inner_left", Role::g_playerTrail, 1, {84, 78}},
                {"EarRight", "bunny_ear_right", Role::g_player, 0, {116, 78}},
                {"EarRight/Inner", "bunny_inner_right", Role::g_playerTrail, 1, {116, 78}},
                {"Nose", "bunny_nose", Role::g_playerTrail, 4},
                {"Mouth", "bunny_mouth", Role::g_playerEye, 4}};
  look.eyeLine = 102;
  look.idleSeconds = 3;
  // The ears rest for the first 2.6 of 3 seconds. The left one peaks at 2.7 and is back at 2.85,
  // just as the right one, turning the other way, reaches its own peak.
  look.idle = {
      Keys("Body/EarLeft", P::Rotation, {{0, 0}, {2.6f, 0}, {2.7f, 14}, {2.85f, 0}, {3, 0}}),
      Keys("Body/EarRight", P::Rotation, {{0, 0}, {2.75f, 0}, {2.85f, -10}, {3, 0}})};
  // Both ears get the same sign here, so they sway side by side instead of mirroring each other.
  look.win = {Wag("Body/EarLeft", 18, 0.3f), Wag("Body/EarRight", 18, 0.3f)};
  Append(look.win, Hop(0.5f, 0.6f));
  look.winSeconds = 0.6f;
  look.trailStart = 0.7f;
  look.trailSeconds = 0.28f;
  return look;
}

BallLook Starfish() {
  BallLook look{.templateName = "Player_Starfish", .art = "starfish"};
  look.parts = {{"Dots", "starfish_dots", Role::g_playerTrail, 3}};
  look.eyeLine = 96;
  look.idleSeconds = 2;
  // The tracks act on "Body" itself, so the dots and eyes below it rock along.
  look.idle = {Keys("Body", P::Rotation, {{0, -4}, {1, 4}, {2, -4}})};
  look.win = Hop(0.35f, 0.6f);
  // The hop uses only the body's position and scale, so rotation is free for the spin. A whole
  // turn ends facing as it began, and taking the hop's 0.6 seconds lets both loop together.
  look.win.push_back(Spin("Body", -360, 0.6f));
  look.winSeconds = 0.6f;
  look.trailStart = 1.2f;
  look.trailSeconds = 0.2f;
  return look;
}

BallLook Fishy() {
  BallLook look{.templateName = "Player_Fish", .art = "fishy"};
  // The tail's inner mark is nested and shares the tail's pivot, so it follows the swing without a
  // track.
  look.parts = {{"Fins", "fishy_fins", Role::g_player, 1, {100, 108}},
                {"Tail", "fishy_tail", Role::g_player, 0, {100, 146}},
                {"Tail/Inner", "fishy_tail_inner", Role::g_playerTrail, 1, {100, 146}}};
  look.eyeLine = 76;
  look.idleSeconds = 0.8f;
  // Both tracks last 0.8 seconds, as the idle state does. The fins draw in to 0.85 of their width
  // at 0.4, when the tail is at its far side.
  look.idle = {Wag("Body/Tail", 12, 0.8f),
               Keys("Body/Fins", P::ScaleX, {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}})};
  look.win = {Wag("Body/Tail", 28, 0.3f)};
  Append(look.win, Hop(0.4f, 0.6f));
  look.winSeconds = 0.6f;
  look.trailStart = 0.6f;
  look.trailSeconds = 0.3f;
  return look;
}

}  // namespace

void AddAnimalLooks(std::vector<BallLook>& looks) {
  // A new animal has to be listed here as well, or LookFor will not find its name and gives the
  // first look instead. The list's order is the order in the table.
  for (BallLook (*make)() : {Tadpole, Birdy, Froggy, Bunny, Starfish, Fishy}) {
    looks.push_back(make());
  }
}

}  // namespace app
