/*
 * Builds the object that draws the player's lines: a drawer with two lines of the same make. Each
 * line is a root with the PlayerLine component over a container that holds a solid strip and two
 * round caps. The strip's mesh and material are made once per built object and shared by both
 * lines, while each line has its own collider and caps.
 */
#include <memory>

#include "app/templates/ball_templates.h"
#include "app/templates/prop_art.h"
#include "app/templates/prop_themed_tint.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "gameplay/ball/player_line_drawer.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

// Restitution 1, no threshold, no friction: the contact reports the reflected
// velocity, which the ball's bounce leans on.
constexpr engine::PhysicsMaterial kLineMaterial{0.0f, 1.0f, 0.0f};
constexpr float kCapSize = 0.42f;  // round ends a touch wider than the thickest line

// A strip of unit length and thickness around its centre.
std::shared_ptr<engine::Mesh> UnitStrip() {
  // With sides of length 1 around the origin, the scale of the object that shows the strip is
  // directly its length and thickness, and it grows evenly both ways. The two triangles share the
  // diagonal from corner 0 to corner 2.
  auto mesh = std::make_shared<engine::Mesh>();
  const glm::vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  mesh->SetVertices(std::span<const glm::vec2>(corners));
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  mesh->SetTriangles(triangles);
  return mesh;
}

engine::GameObject& Cap(engine::GameObject& parent, const char* name) {
  engine::GameObject& cap = parent.CreateChild(name);
  auto& sprite = cap.AddComponent<engine::SpriteRenderer>();
  // The art is sized to one unit, so the local scale set below is the cap's width.
  sprite.SetArt(PropArt("disc"), glm::vec2(1));
  sprite.SetSortingOrder(1);
  cap.AddComponent<ThemedTint>(Role::g_node);
  cap.GetTransform().SetLocalScale(glm::vec2(kCapSize));
  return cap;
}

PlayerLine& BuildLine(engine::GameObject& parent, const char* name,
                      const std::shared_ptr<engine::Mesh>& strip,
                      const std::shared_ptr<engine::Material>& material) {
  engine::GameObject& root = parent.CreateChild(name);
  // The caps hang from the container beside the body, not under it, so stretching the body into a
  // long line does not pull them into ovals.
  engine::GameObject& container = root.CreateChild("Container");
  engine::GameObject& body = container.CreateChild("Body");
  body.SetLayer(engine::PhysicsLayers::ByName("PlayerLine"));
  body.AddComponent<engine::MeshFilter>().SetSharedMesh(strip);
  body.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  auto& collider = body.AddComponent<engine::BoxCollider>();
  collider.SetMaterial(kLineMaterial);
  auto& line = root.AddComponent<PlayerLine>();
  // These pointers only refer to children of the same root; the object tree holds the objects
  // themselves.
  line.lineContainer = &container;
  line.line = &body;
  line.startAnchor = &Cap(container, "Start");
  line.endAnchor = &Cap(container, "End");
  // The line starts hidden, strip and caps together. The PlayerLine component sits on the root,
  // outside the container, so it is not switched off with them.
  container.SetActive(false);
  return line;
}

}  // namespace

engine::Template PlayerLineTemplate() {
  return {"PlayerLine", [](engine::GameObject& root) {
            // Made inside the builder, so separate drawers do not recolour each other.
            auto strip = UnitStrip();
            // Both lines share one material, so a bounce recolours the one in view.
            auto material = std::make_shared<engine::Material>();
            auto& drawer = root.AddComponent<PlayerLineDrawer>();
            drawer.playerLine1 = &BuildLine(root, "Line1", strip, material);
            drawer.playerLine2 = &BuildLine(root, "Line2", strip, material);
          }};
}

}  // namespace app
