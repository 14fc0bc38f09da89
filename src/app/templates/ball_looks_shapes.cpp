// The characters that are shapes with a face: the smiley, the sports ball, the ringed
// planet, the cube, the colony globe, the hexagon and the beating heart.
#include "app/templates/ball_looks.h"

namespace app {

namespace {

using P = engine::AnimatedProperty;
using Role = DTheme::ThemeElement;

BallLook Smiley() {
  BallLook look{.templateName = "Player_Smiley", .art = "smiley"};
  look.parts = {{"Mouth", "smiley_mouth", Role::g_playerEye, 4, {100, 118}}};
  look.eyeLine = 86;
  look.win = Hop(0.3f, 0.55f);
  look.win.push_back(Keys("Body/Mouth", P::ScaleX, {{0, 1.25f}, {0.55f, 1.25f}}));
  look.win.push_back(Keys("Body/Mouth", P::ScaleY, {{0, 1.4f}, {0.55f, 1.4f}}));
  look.winSeconds = 0.55f;
  return look;
}

// Rolls a full turn as it hops, seams and all.
BallLook SportsBall() {
  BallLook look{.templateName = "Player_Ball", .art = "ball"};
  look.eyeLine = 90;
  look.win = Hop(0.45f, 0.5f);
  look.win.push_back(Spin("Body", -360, 0.5f));
  look.winSeconds = 0.5f;
  look.trailStart = 1.0f;
  look.trailSeconds = 0.22f;
  return look;
}

// The ring's far half passes behind the planet and its near half in front; a moon
// circles the whole. The ring and the moon take the body's colour, which stands out
// in every theme, and the ring carries a stripe of the trail's.
BallLook Orbiter() {
  BallLook look{.templateName = "Player_Orbiter", .art = "orbiter"};
  look.parts = {
      {"RingBack", "orbiter_ring_back", Role::g_player, 0},
      {"RingBack/Stripe", "orbiter_ring_back_stripe", Role::g_playerTrail, 1},
      {"RingFront", "orbiter_ring_front", Role::g_player, 3},
      {"RingFront/Stripe", "orbiter_ring_front_stripe", Role::g_playerTrail, 4},
      {"Orbit", "", Role::g_player, 4},
      {"Orbit/Moon", "orbiter_moon", Role::g_player, 4},
  };
  look.eyeLine = 86;
  look.idleSeconds = 4;
  look.idle = {Spin("Body/Orbit", -360, 4)};
  look.win = {Spin("Body/Orbit", -360, 0.8f),
              Keys("Body/RingBack", P::Rotation, {{0, -12}, {0.4f, 12}, {0.8f, -12}}),
              Keys("Body/RingFront", P::Rotation, {{0, -12}, {0.4f, 12}, {0.8f, -12}})};
  for (auto& track : Hop(0.25f, 0.8f)) look.win.push_back(std::move(track));
  look.winSeconds = 0.8f;
  look.trailStart = 1.1f;
  look.trailSeconds = 0.3f;
  return look;
}

// A somersault with each hop.
BallLook Qube() {
  BallLook look{.templateName = "Player_Qube", .art = "qube"};
  look.parts = {{"Mouth", "qube_mouth", Role::g_playerEye, 4, {100, 118}}};
  look.eyeLine = 88.5f;
  look.win = Hop(0.5f, 0.6f);
  look.win.push_back(Keys("Body", P::Rotation, {{0, 0}, {0.12f, 0}, {0.5f, -360}, {0.6f, -360}}));
  look.winSeconds = 0.6f;
  look.trailStart = 0.92f;
  look.trailEnd = 0.45f;
  look.trailSeconds = 0.18f;
  return look;
}

// Its rim of cells turns slowly; the colonies inside drift the other way.
BallLook Volvox() {
  BallLook look{.templateName = "Player_Volvox", .art = "volvox"};
  look.parts = {{"Rim", "volvox_rim", Role::g_player, 1},
                {"Colonies", "volvox_colonies", Role::g_playerEye, 3}};
  look.eyeLine = 88;
  look.idleSeconds = 12;
  look.idle = {Spin("Body/Rim", -360, 12), Spin("Body/Colonies", 360, 12)};
  look.win = {
      Spin("Body/Rim", -360, 1.2f), Spin("Body/Colonies", 360, 1.2f),
      Keys("Body", P::ScaleX, {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}, {0.9f, 1.15f}, {1.2f, 1}}),
      Keys("Body", P::ScaleY, {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}, {0.9f, 1.15f}, {1.2f, 1}})};
  look.winSeconds = 1.2f;
  look.trailStart = 1.0f;
  look.trailSeconds = 0.3f;
  return look;
}

// Rocks from side to side on its flat bottom, hopping.
BallLook Hex() {
  BallLook look{.templateName = "Player_Hexagon", .art = "hex"};
  look.eyeLine = 92;
  look.win = Hop(0.35f, 0.45f);
  look.win.push_back(Keys("Body", P::Rotation, {{0, -15}, {0.225f, 15}, {0.45f, -15}}));
  look.winSeconds = 0.45f;
  look.trailStart = 1.0f;
  look.trailEnd = 0.35f;
  look.trailSeconds = 0.2f;
  return look;
}

// Beats twice a second while it waits, and races when it wins.
std::vector<engine::AnimationTrack> Beat(float seconds, float strong, float weak) {
  const float t = seconds;
  std::vector<engine::Keyframe> keys = {
      {0, 1}, {0.08f * t, strong}, {0.18f * t, 1}, {0.28f * t, weak}, {0.4f * t, 1}, {t, 1}};
  return {Keys("Body", P::ScaleX, keys), Keys("Body", P::ScaleY, keys)};
}

BallLook Thumper() {
  BallLook look{.templateName = "Player_Thumper", .art = "thumper"};
  look.parts = {{"Mouth", "thumper_mouth", Role::g_playerEye, 4, {100, 113}}};
  look.eyeLine = 88;
  look.idle = Beat(1.0f, 1.1f, 1.05f);
  look.idleSeconds = 1.0f;
  look.win = Beat(0.45f, 1.25f, 1.15f);
  look.winSeconds = 0.45f;
  look.trailSeconds = 0.3f;
  return look;
}

}  // namespace

void AddShapeLooks(std::vector<BallLook>& looks) {
  for (BallLook (*make)() : {Smiley, SportsBall, Orbiter, Qube, Volvox, Hex, Thumper}) {
    looks.push_back(make());
  }
}

}  // namespace app
