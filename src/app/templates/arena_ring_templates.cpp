// The ring of the switching and colour-match arenas: sixteen segments, four to a
// side, and four corners, with the coin points inside. The ring is laid out for the
// narrowest view it meets (an aspect just above 4:3 at the camera's size of 10: 13.4
// units either side) and keeps three units free at the top and bottom, where the
// figures of the run stand. A 4:3 screen widens the camera itself.
//
// A deadly segment is a flat base with a row of spikes towards the ball; a safe one
// is a rounded bumper. In colour match each segment sits in a black and a white
// frame, so that every one of the seven colours stands out on any backdrop.
#include <array>
#include <cmath>

#include "app/templates/arena_shapes.h"
#include "app/templates/arena_templates.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/color_match_level.h"
#include "gameplay/arenas/color_wall.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/props/pickup.h"

namespace app {

namespace {

namespace art = arena_art;

constexpr glm::vec2 kRingInnerHalf{11, 5.6f};  // the ball's room
constexpr float kThickness = 1;
constexpr int kSegmentsPerSide = 4;
constexpr float kSpikeWidth = 0.75f;  // units along the segment
constexpr float kBaseShare = 0.45f;   // of the thickness: the flat part of a deadly segment
constexpr float kFrameInner = 0.1f;   // units of black round a colour segment
constexpr float kFrameOuter = 0.15f;  // and of white round that
constexpr float kCornerRound = 0.3f;
constexpr float kBounce = 1;  // the whole speed back, like every bouncy wall
constexpr int kFrameLayer = -3, kSegmentLayer = -2;
constexpr std::array<glm::vec2, 6> kCoinPoints = {
    {{-6.5f, 3}, {6.5f, 3}, {-6.5f, -3}, {6.5f, -3}, {0, 4}, {0, -4}}};

// Sides go round clockwise from the top left; each names where it starts, the way
// it runs and the turn that points a segment's local +y at the ball.
struct Side {
  glm::vec2 from;
  glm::vec2 along;
  float length;
  float turn;  // degrees
};
std::array<Side, 4> Sides() {
  glm::vec2 h = kRingInnerHalf;
  float mid = kThickness / 2;
  return {{
      {{-h.x, h.y + mid}, {1, 0}, 2 * h.x, 180},
      {{h.x + mid, h.y}, {0, -1}, 2 * h.y, 90},
      {{h.x, -h.y - mid}, {-1, 0}, 2 * h.x, 0},
      {{-h.x - mid, -h.y}, {0, 1}, 2 * h.y, -90},
  }};
}

struct Frames {
  Assets::MaterialRef black = std::make_shared<engine::Material>();
  Assets::MaterialRef white = std::make_shared<engine::Material>();
  Frames() {
    black->SetMainColor({0, 0, 0, 1});
    white->SetMainColor({1, 1, 1, 1});
  }
};

// The segment's object is scaled to its size, so its unit box is the collider; the
// art is made in units and divided back by the size.
void BuildSegmentArt(engine::GameObject& object, SwitchingWall& wall, glm::vec2 size,
                     const Frames* frames) {
  Assets::MaterialRef material = Assets::Instance().wallMaterial;
  glm::vec2 unit = 1.0f / size;
  float base = kBaseShare * size.y;
  art::Fill(object, art::Scaled(art::Box({size.x, base}, {0, -(size.y - base) / 2}), unit),
            material, kSegmentLayer);
  engine::GameObject& spikes = object.CreateChild("Spikes");
  std::vector<art::Outline> teeth;
  int count = std::max(1, static_cast<int>(std::round(size.x / kSpikeWidth)));
  float width = size.x / static_cast<float>(count);
  float foot = -size.y / 2 + base;
  for (int i = 0; i < count; ++i) {
    float left = -size.x / 2 + width * static_cast<float>(i);
    teeth.push_back(
        art::Scaled({{left, foot}, {left + width, foot}, {left + width / 2, size.y / 2}}, unit));
  }
  art::FillAll(spikes, teeth, material, kSegmentLayer);
  wall.deadlyForm = &spikes;
  engine::GameObject& bumper = object.CreateChild("Bumper");
  glm::vec2 bumperSize = size * SwitchingWall::bcSafe;
  art::Fill(bumper, art::Scaled(art::RoundedBox(bumperSize, bumperSize.y / 2), unit), material,
            kSegmentLayer)
      .SetSortingOrder(1);
  wall.safeForm = &bumper;
  if (!frames) return;
  // The frames grow outwards and along, never into the room: the ball dies where it
  // sees the segment.
  auto frame = [&](float reach) {
    glm::vec2 framed = size + glm::vec2(2 * reach, reach);
    return art::Scaled(art::Box(framed, {0, -reach / 2}), unit);
  };
  art::Fill(object.CreateChild("FrameBlack"), frame(kFrameInner), frames->black, kFrameLayer)
      .SetSortingOrder(1);
  art::Fill(object.CreateChild("FrameWhite"), frame(kFrameInner + kFrameOuter), frames->white,
            kFrameLayer);
}

template <typename Wall>
void BuildSegments(engine::GameObject& container, const Frames* frames) {
  std::array<Side, 4> sides = Sides();
  for (int side = 0; side < 4; ++side) {
    const Side& s = sides[static_cast<std::size_t>(side)];
    float length = s.length / kSegmentsPerSide;
    for (int place = 0; place < kSegmentsPerSide; ++place) {
      engine::GameObject& object = container.CreateChild("Segment");
      glm::vec2 centre = s.from + s.along * (length * (static_cast<float>(place) + 0.5f));
      engine::Transform& transform = object.GetTransform();
      transform.SetLocalPosition(centre);
      transform.SetLocalRotation(s.turn);
      transform.SetLocalScale(glm::vec2(length, kThickness));
      object.SetLayer(engine::PhysicsLayers::ByName("Wall"));
      object.AddComponent<engine::BoxCollider>().SetSize(SwitchingWall::bcUnsafe);
      object.GetComponent<engine::BoxCollider>()->SetMaterial({0.0f, kBounce, 0.0f});
      auto& wall = object.AddComponent<Wall>();
      wall.wallIndex = side;
      wall.indexWithinWall = place;
      wall.totalIndex = side * kSegmentsPerSide + place;
      BuildSegmentArt(object, wall, {length, kThickness}, frames);
    }
  }
}

// Corners neither kill nor score: they give the ball back like a bumper and only
// show whether the stretch runs on round them.
void BuildCorners(engine::GameObject& root, SwitchingLevel& level) {
  engine::GameObject& corners = root.CreateChild("Corners");
  glm::vec2 at = kRingInnerHalf + glm::vec2(kThickness / 2);
  const std::array<glm::vec2, 4> places = {
      {{at.x, at.y}, {at.x, -at.y}, {-at.x, -at.y}, {-at.x, at.y}}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    engine::GameObject& corner = corners.CreateChild("Corner");
    corner.GetTransform().SetLocalPosition(places[i]);
    corner.AddComponent<engine::BoxCollider>().SetSize({kThickness, kThickness});
    corner.GetComponent<engine::BoxCollider>()->SetMaterial({0.0f, kBounce, 0.0f});
    level.cornerWalls[i] =
        &art::Fill(corner, art::RoundedBox({kThickness, kThickness}, kCornerRound),
                   Assets::Instance().wallMaterial, kSegmentLayer);
  }
}

template <typename Level, typename Wall>
void BuildRing(engine::GameObject& root, bool framed) {
  auto& level = root.AddComponent<Level>();
  level.wallsContainer = &root.CreateChild("Walls");
  level.deathPointsContainer = &root.CreateChild("DeathPoints");
  level.pickupContainer = &root.CreateChild("Pickups");
  static const Frames frames;
  BuildSegments<Wall>(*level.wallsContainer, framed ? &frames : nullptr);
  BuildCorners(root, level);
  // Marks the room for the backdrop's pattern.
  art::Fill(root.CreateChild("Floor"), art::Box(kRingInnerHalf * 2.0f),
            Assets::Instance().maskShader, 0);
  for (glm::vec2 point : kCoinPoints) {
    engine::GameObject& place = level.pickupContainer->CreateChild("CoinPoint");
    place.GetTransform().SetLocalPosition(point);
    place.AddComponent<Pickup>();
  }
}

}  // namespace

engine::Template SwitchingLevelTemplate() {
  return {"SwitchingLevel",
          [](engine::GameObject& root) { BuildRing<SwitchingLevel, SwitchingWall>(root, false); }};
}

engine::Template ColorMatchLevelTemplate() {
  return {"ColorMatchLevel",
          [](engine::GameObject& root) { BuildRing<ColorMatchLevel, ColorWall>(root, true); }};
}

void InstallArenaAssets(Assets& assets) {
  assets.survivalLevelTemplate = SurvivalLevelTemplate();
  assets.survivalObstacles = SurvivalObstacleTemplates();
  assets.switchingLevelTemplate = SwitchingLevelTemplate();
  assets.colorMatchLevelTemplate = ColorMatchLevelTemplate();
}

}  // namespace app
