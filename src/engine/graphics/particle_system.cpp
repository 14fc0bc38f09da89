/*
 * Ties a particle simulation to a scene object: Play, Emit and Update first copy the object's
 * position and rotation into it, and Draw turns the living particles into triangles for the
 * renderer. The simulation knows its sub-emitter by raw pointer, while this class holds a handle
 * to the same system. That is why CheckSubEmitter must run before any call that can emit.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/svg_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleSettings settings, bool playOnAwake)
    : playOnAwake_(playOnAwake), simulation_(std::make_unique<ParticleSimulation>(settings)) {}

void ParticleSystem::Awake() {
  // Seeded only now, inside the running engine, in the order the effects were made.
  simulation_->Reseed(Graphics().nextParticleSeed++);
  if (playOnAwake_) Play();
}

void ParticleSystem::FollowObject() {
  const Transform& transform = GetTransform();
  // Moves only the point of emission; living particles hold positions of their own and don't
  // follow.
  simulation_->SetPosition(glm::vec2(transform.Position()));
  simulation_->SetRotation(transform.Rotation());
}

void ParticleSystem::CheckSubEmitter() {
  // An empty handle beside a set pointer means that the other system is gone and the pointer must
  // not be followed.
  if (simulation_->BirthSubEmitter() && !subEmitter_) simulation_->SetBirthSubEmitter(nullptr);
}

void ParticleSystem::Play() {
  CheckSubEmitter();
  FollowObject();
  simulation_->Play();
}

void ParticleSystem::Emit(int count) {
  CheckSubEmitter();
  FollowObject();
  simulation_->Emit(count);
}

void ParticleSystem::SetBirthSubEmitter(ParticleSystem* sub) {
  if (sub == this) sub = nullptr;
  subEmitter_ = sub;
  simulation_->SetBirthSubEmitter(sub ? sub->simulation_.get() : nullptr);
}

void ParticleSystem::Update() {
  CheckSubEmitter();
  FollowObject();
  simulation_->Update(engine::Time::Delta());
}

void ParticleSystem::SetArt(std::shared_ptr<SvgTexture> art, int pixels) {
  art_ = std::move(art);
  artPixels_ = pixels;
  // A private copy, because Draw sets the art as its main texture and would otherwise change the
  // picture for everyone sharing the material.
  material_ = std::make_shared<Material>(material_ ? *material_ : Material());
}

void ParticleSystem::Draw(Renderer& renderer, const OrthographicView&) {
  if (simulation_->Particles().empty()) return;
  // Rasterised at draw time, when there is a context to hold the picture.
  if (art_) material_->SetMainTexture(art_->At(glm::ivec2(artPixels_)));
  vertices_.clear();
  indices_.clear();
  // Asked after the art is set. A textured quad gets no feathered fringe; an untextured one would
  // show hard edges without it.
  const bool textured = material_ && material_->MainTexture();
  simulation_->Build(vertices_, indices_, !textured);
  renderer.DrawTriangles(vertices_, indices_,
                         {.material = material_.get(),
                          .layer = SortingLayer(),
                          .order = SortingOrder(),
                          .depth = GetTransform().Position().z});
}

}  // namespace engine
