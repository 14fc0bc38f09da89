/*
 * Builds the track's props and the game camera as templates, each pairing a name with a function
 * that adds components and children to an instance's root. Gates and coins put a trigger collider
 * on the root, on a physics layer looked up by name, and keep their pictures on child objects. The
 * gameplay component on the root is then given pointers to the children it works with. The
 * tutorial hint is built unplaced, then laid out by PlaceTutorial, which can be called again to
 * move it.
 */
#include "app/templates/prop_templates.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <memory>

#include "app/templates/backdrop_art.h"
#include "app/templates/level_materials.h"
#include "app/templates/prop_art.h"
#include "app/templates/prop_themed_tint.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "gameplay/camera/background.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/coin_spin.h"
#include "gameplay/props/finishline.h"
#include "gameplay/props/pickup.h"
#include "gameplay/props/tutorial.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

// The checkpoint makes this many glows; the finish line makes this many of each of its two kinds,
// six in all.
constexpr int kGlowCount = 3;
constexpr float kGateWidth = 0.35f;
constexpr float kGlowWidth = 0.6f;
constexpr float kCoinSize = 1.1f;
// Half of kCoinSize, so the trigger circle reaches the edges of the coin's picture. Change the two
// together.
constexpr float kCoinRadius = 0.55f;
constexpr float kBandWidth = 1.2f;    // the finish line's chequered band
constexpr float kCheckerSize = 0.6f;  // world units a square
constexpr int kCheckerArtPixels = 64;
constexpr float kHintWidth = 0.3f;  // the tutorial's line, in world units
// The finger's path until a piece places it: under the waiting ball, towards the track.
constexpr glm::vec2 kHintStart{2.5f, -1.5f};
constexpr glm::vec2 kHintA{-0.5f, -2.2f};
constexpr glm::vec2 kHintB{4, -4};
constexpr glm::vec2 kFingerSize{0.9f, 1.5f};
constexpr glm::vec2 kFingertip{0.44f, 0.96f};  // the art's pivot: the hand points from here
constexpr glm::ivec2 kHintArtPixels{256, 32};
constexpr float kCameraSize = 10;     // half the view's height, in world units
constexpr float kBackdropDepth = 50;  // behind everything the camera sees
constexpr float kBackdropSize = 200;  // covers the widest screens at any zoom

// The pivot is a fraction of the size, so the default puts the picture's middle on the child's
// position. Callers reach the new child through the returned renderer's Object().
engine::SpriteRenderer& Sprite(engine::GameObject& parent, const char* name, const char* art,
                               glm::vec2 size, int order, glm::vec2 pivot = glm::vec2(0.5f)) {
  engine::GameObject& object = parent.CreateChild(name);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.SetArt(PropArt(art), size, pivot);
  sprite.SetSortingOrder(order);
  return sprite;
}

// Particles appear in a box as tall as the gate. At 6 a second, each living 0.8 to 1.4 seconds,
// roughly 5 to 8 show at once.
engine::ParticleSystem& Sparkles(engine::GameObject& parent) {
  engine::ParticleSettings settings;
  settings.looping = true;
  settings.rateOverTime = 6;
  settings.lifetime = {0.8f, 1.4f};
  settings.speed = {0.2f, 0.6f};
  settings.size = {0.15f, 0.3f};
  settings.shape = engine::ParticleShape::Box;
  settings.box = {0.3f, kGateHeight};
  engine::GameObject& object = parent.CreateChild("Sparkles");
  auto& particles = object.AddComponent<engine::ParticleSystem>(settings, true);
  particles.SetSortingOrder(2);
  return particles;
}

// Layer and collider both go on the root, where the gameplay component also sits. As a trigger,
// the box reports the ball without stopping it.
engine::BoxCollider& Trigger(engine::GameObject& root, const char* layer, glm::vec2 size) {
  root.SetLayer(engine::PhysicsLayers::ByName(layer));
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return box;
}

// Makes a rectangle centred on its own origin from two triangles that share the diagonal from
// corner 0 to corner 2. The texture coordinates run from 0 at the lower left to uvRepeats at the
// upper right, so values above 1 need a texture that repeats.
std::shared_ptr<engine::Mesh> Quad(glm::vec2 size, glm::vec2 uvRepeats) {
  auto mesh = std::make_shared<engine::Mesh>();
  glm::vec2 h = size / 2.0f;
  const glm::vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  const glm::vec2 uvs[] = {{0, 0}, {uvRepeats.x, 0}, uvRepeats, {0, uvRepeats.y}};
  mesh->SetVertices(std::span<const glm::vec2>(corners));
  mesh->SetUvs(uvs);
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  mesh->SetTriangles(triangles);
  return mesh;
}

// The chequered band: a quad tiled with the two-by-two chequer, which repeats, so
// the finish line can scroll it.
std::shared_ptr<engine::Material> CheckersMaterial() {
  // Each call makes a new material, so scrolling one finish line's texture leaves any other finish
  // line alone.
  auto material = std::make_shared<engine::Material>();
  material->SetMainTexture(RepeatingArt("checkers", glm::ivec2(kCheckerArtPixels)));
  return material;
}

// Both coins are built here and differ only in template name and colour role. The tint must sit on
// the child, because ThemedTint looks for a renderer on its own object.
void BuildCoin(engine::GameObject& root, Role role) {
  root.SetLayer(engine::PhysicsLayers::ByName("Pickup"));
  auto& trigger = root.AddComponent<engine::CircleCollider>();
  trigger.SetRadius(kCoinRadius);
  trigger.SetIsTrigger(true);
  root.AddComponent<Pickup>();
  engine::SpriteRenderer& face = Sprite(root, "Coin", "coin", glm::vec2(kCoinSize), 3);
  face.Object().AddComponent<ThemedTint>(role);
  face.Object().AddComponent<CoinSpin>();
}

}  // namespace

// Trigger and gate picture share one size, so the ball sets it off where the player sees it. The
// glows are all left at the root's position, one sorting order below the gate; nothing here
// spreads them out.
engine::Template CheckpointTemplate() {
  return {"Checkpoint", [](engine::GameObject& root) {
            Trigger(root, "Checkpoint", glm::vec2(kGateWidth, kGateHeight));
            auto& gate = root.AddComponent<CheckPoint>();
            gate.element = Role::g_finish;
            gate.line = &Sprite(root, "Gate", "gate", glm::vec2(kGateWidth, kGateHeight), 2);
            for (int i = 0; i < kGlowCount; ++i) {
              gate.glows.push_back(
                  &Sprite(root, "Glow", "glow", glm::vec2(kGlowWidth, kGateHeight), 1));
            }
            gate.particles.push_back(&Sparkles(root));
          }};
}

// The trigger matches the chequered band's width of 1.2, not the narrower glows. Both sets of
// glows use the same art and size and are told apart only by the list they go into.
engine::Template FinishLineTemplate() {
  return {"Finishline", [](engine::GameObject& root) {
            Trigger(root, "Finishline", glm::vec2(kBandWidth, kGateHeight));
            engine::GameObject& band = root.CreateChild("Checkers");
            const float tile = 2 * kCheckerSize;  // the art holds two squares a side
            // One repeat of the art covers 1.2 units, so the 1.2 by 12 band shows 1 repeat across
            // and 10 up, which is 2 by 20 squares.
            band.AddComponent<engine::MeshFilter>().SetSharedMesh(
                Quad({kBandWidth, kGateHeight}, {kBandWidth / tile, kGateHeight / tile}));
            auto& renderer = band.AddComponent<engine::MeshRenderer>();
            renderer.SetSharedMaterial(CheckersMaterial());
            renderer.SetSortingOrder(2);
            auto& finish = root.AddComponent<Finishline>();
            finish.element = Role::g_finish;
            finish.checkers = &renderer;
            for (int i = 0; i < kGlowCount; ++i) {
              finish.glows.push_back(
                  &Sprite(root, "Glow", "glow", glm::vec2(kGlowWidth, kGateHeight), 1));
              finish.touchGlows.push_back(
                  &Sprite(root, "TouchGlow", "glow", glm::vec2(kGlowWidth, kGateHeight), 1));
            }
            finish.particles.push_back(&Sparkles(root));
          }};
}

engine::Template CoinPickupTemplate() {
  return {"coinPickup", [](engine::GameObject& root) { BuildCoin(root, Role::g_pickup); }};
}

engine::Template CoinPickupCollectedTemplate() {
  return {"coinPickup_Collected",
          [](engine::GameObject& root) { BuildCoin(root, Role::g_pickupCollected); }};
}

engine::Template TutorialTemplate() {
  return {"Tutorial", [](engine::GameObject& root) {
            auto& hint = root.AddComponent<Tutorial>();
            hint.pointStart = &root.CreateChild("PointStart");
            hint.pointA = &root.CreateChild("PointA");
            hint.pointB = &root.CreateChild("PointB");
            hint.finger = &Sprite(root, "Finger", "finger", kFingerSize, 5, kFingertip).Object();
            engine::GameObject& line = root.CreateChild("Line");
            // The filter starts without a mesh; PlaceTutorial supplies one cut to the line's
            // length.
            line.AddComponent<engine::MeshFilter>();
            // Each hint needs its own material, since PlaceTutorial writes a texture scale into it
            // that depends on that hint's line.
            auto material = std::make_shared<engine::Material>();
            material->SetMainTexture(RepeatingArt("hint_line", kHintArtPixels));
            line.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
            hint.line = &line;
            // This has to come last: it reaches the points, the line and the line's material
            // through the Tutorial fields filled in above.
            PlaceTutorial(root, kHintStart, kHintA, kHintB);
          }};
}

void PlaceTutorial(engine::GameObject& hint, glm::vec2 start, glm::vec2 a, glm::vec2 b) {
  Tutorial* tutorial = hint.GetComponent<Tutorial>();
  // An object without a Tutorial is left as it is.
  if (!tutorial) return;
  tutorial->pointStart->GetTransform().SetLocalPosition(start);
  tutorial->pointA->GetTransform().SetLocalPosition(a);
  tutorial->pointB->GetTransform().SetLocalPosition(b);
  // The line lies from A to B and is revealed from A, as the finger draws it. Its
  // dashes repeat in the texture, not the mesh, since the reveal reads the mesh's
  // 0 to 1 along the line; the art holds five dashes over eight times its height.
  engine::GameObject& line = *tutorial->line;
  // With the default points, along is (4.5, -1.8): the line is about 4.85 long, centred at (1.75,
  // -3.1) and turned about -21.8 degrees. If a and b are equal, the angle is 0 and the quad has no
  // width.
  glm::vec2 along = b - a;
  float length = glm::length(along);
  line.GetTransform().SetLocalPosition((a + b) / 2.0f);
  line.GetTransform().SetLocalRotation(glm::degrees(std::atan2(along.y, along.x)));
  line.GetComponent<engine::MeshFilter>()->SetSharedMesh(Quad({length, kHintWidth}, {1, 1}));
  // One repeat of the art spans 8 * 0.3 = 2.4 units, so a 4.85 unit line gets about 2 repeats, or
  // 10 dashes. Scaling by length keeps the dashes the same size on short and long lines.
  line.GetComponent<engine::MeshRenderer>()->SharedMaterial()->SetTextureScale(
      "_MainTex1", {length / (8 * kHintWidth), 1});
}

engine::Template GameCameraTemplate() {
  return {"GameCamera", [](engine::GameObject& root) {
            auto& camera = root.AddComponent<engine::Camera>();
            camera.SetOrthographicSize(kCameraSize);
            camera.SetMain(true);
            root.GetTransform().SetPosition(glm::vec3(0, 0, -10));
            // As children of the camera, both backdrop quads move with it and stay behind the
            // view.
            engine::GameObject& backdrop = root.CreateChild("Background");
            backdrop.GetTransform().SetLocalPosition(glm::vec3(0, 0, kBackdropDepth));
            // 200 / 8 gives 25 repeats, so one tile of the pattern is 8 units wide. The quad is
            // ten times as high as the camera's 20 unit view.
            backdrop.AddComponent<engine::MeshFilter>().SetSharedMesh(
                Quad(glm::vec2(kBackdropSize), glm::vec2(kBackdropSize / 8)));
            auto& renderer = backdrop.AddComponent<engine::MeshRenderer>();
            // The pattern shows only inside the corridor that the pieces mark.
            auto pattern = std::make_shared<engine::Material>(engine::Shader::Layered);
            pattern->SetMask(engine::MaskMode::Inside);
            renderer.SetSharedMaterial(pattern);
            renderer.SetSortingLayer(-10);
            InstallBackdropTiles();
            // The world beyond any room or corridor, behind the pattern, in the
            // colour of the track's outside.
            engine::GameObject& world = root.CreateChild("World");
            world.GetTransform().SetLocalPosition(glm::vec3(0, 0, kBackdropDepth + 1));
            world.AddComponent<engine::MeshFilter>().SetSharedMesh(
                Quad(glm::vec2(kBackdropSize), glm::vec2(1)));
            auto& ground = world.AddComponent<engine::MeshRenderer>();
            ground.SetSharedMaterial(ObstacleInnerMaterial());
            // One sorting layer below the pattern's -10, matching its place one unit deeper.
            ground.SetSortingLayer(-11);
            auto& background = backdrop.AddComponent<Background>();
            background.element = Role::g_fog;
            background.element2 = Role::g_fog2;
            root.AddComponent<GameCamera>();
          }};
}

}  // namespace app
