/*
 * Switches one ring segment between its safe and deadly states. SetColor chooses the material and
 * SetLayer changes everything else; ColorWall calls SetMaterial and SetLayer itself to wear other
 * colours. The ball reads the physics layer to tell whether a touch bounces or kills.
 */
#include "gameplay/arenas/switching_wall.h"

#include "core/assets.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"

namespace {

// Looked up by the first segment made; the layer table is fixed.
struct SwitchingLayers {
  // -1 means not looked up yet; Awake tests it so that later segments reuse the stored numbers.
  int layerWall = -1;
  int layerBouncy = -1;
};
SwitchingLayers& Layers() { return engine::Services().Get<SwitchingLayers>(); }

void Paint(engine::GameObject* form, const std::shared_ptr<engine::Material>& material) {
  if (!form) return;
  if (auto* renderer = form->GetComponent<engine::MeshRenderer>())
    renderer->SetSharedMaterial(material);
}

}  // namespace

void SwitchingWall::Awake() {
  mr_ = Object().GetComponent<engine::MeshRenderer>();
  bc_ = Object().GetComponent<engine::BoxCollider>();
  SwitchingLayers& layers = Layers();
  if (layers.layerWall == -1) {
    layers.layerWall = engine::PhysicsLayers::ByName("Wall");
    layers.layerBouncy = engine::PhysicsLayers::ByName("BouncyWall");
  }
}

void SwitchingWall::SetColor(bool safe) {
  Assets& assets = Assets::Instance();
  SetMaterial(safe ? assets.bouncyWallMaterial : assets.wallMaterial);
  SetLayer(safe);
}

void SwitchingWall::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  // The handle is filled in Awake; before that, or on an object without a renderer, just the forms
  // are painted.
  if (engine::MeshRenderer* renderer = mr_.Get()) renderer->SetSharedMaterial(material);
  Paint(safeForm.Get(), material);
  Paint(deadlyForm.Get(), material);
}

// Layer, box size and visible form change together here, so what the player sees agrees with what
// the ball hits.
void SwitchingWall::SetLayer(bool safe) {
  safe_ = safe;
  const SwitchingLayers& layers = Layers();
  Object().SetLayer(safe ? layers.layerBouncy : layers.layerWall);
  if (engine::BoxCollider* box = bc_.Get()) box->SetSize(safe ? bcSafe : bcUnsafe);
  if (engine::GameObject* form = safeForm.Get()) form->SetActive(safe);
  if (engine::GameObject* form = deadlyForm.Get()) form->SetActive(!safe);
}
