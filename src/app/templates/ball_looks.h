// What each character looks like: the parts of its picture, how it moves while it
// waits and when it wins, and its trail. Every part is drawn on one 200-unit canvas
// centred on the ball (art/characters/), 100 units to a world unit, so a part is
// placed by the canvas point it turns and scales around. Every character shares the
// one circle collider; only the picture differs.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "content/d_theme.h"
#include "engine/animation/animation_clip.h"

namespace app {

// The canvas of every character part: its side, and the units in one world unit.
constexpr float kLookCanvas = 200;
constexpr float kLookUnitsPerWorld = 100;

struct BallPart {
  std::string name;  // object name below "Body"; a path ("Orbit/Moon") nests it
  std::string art;   // file under art/characters/ without ".svg"; empty for a holder
  DTheme::ThemeElement role = DTheme::ThemeElement::g_player;
  int order = 0;              // drawing order within the ball; the body draws at kBodyOrder
  glm::vec2 pivot{100, 100};  // canvas point the part turns and scales around
};

struct BallLook {
  std::string templateName;  // as the characters table names it ("Player_Frog")
  std::string art;           // the prefix of its files ("froggy")
  std::vector<BallPart> parts;
  float eyeLine = 86;  // canvas height of the eyes' middle, which a blink shuts to
  std::vector<engine::AnimationTrack> idle;  // looped while it waits (paths below the ball)
  std::vector<engine::AnimationTrack> win;   // looped while "Win" holds
  float winSeconds = 0.6f;
  float idleSeconds = 1;
  float trailStart = 0.9f;  // world units across at the head
  float trailEnd = 0;       // at the tail
  float trailSeconds = 0.25f;
};

constexpr int kBodyOrder = 2;

// Every character's look.
const std::vector<BallLook>& BallLooks();
// The look of a template name; the first look when no character has that name.
const BallLook& LookFor(const std::string& templateName);

// Track helpers for the looks: a value held, a loop of keys, a steady turn.
engine::AnimationTrack Keys(const std::string& path, engine::AnimatedProperty property,
                            std::vector<engine::Keyframe> keys);
engine::AnimationTrack Spin(const std::string& path, float degrees, float seconds);
// A hop of `height` world units over `seconds`, squashing as it lands.
std::vector<engine::AnimationTrack> Hop(float height, float seconds);

// The looks, by family.
void AddShapeLooks(
    std::vector<BallLook>& looks);  // Smiley, Ball, Orbiter, Qube, Volvox, Hex, Thumper
void AddAnimalLooks(
    std::vector<BallLook>& looks);  // Tadpole, Birdy, Froggy, Bunny, Starfish, Fishy

}  // namespace app
