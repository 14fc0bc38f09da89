// A particle effect on a scene object: it emits where its object is, turned as its
// object is turned, runs on the game clock and draws its particles with a material.
// Each has its own random numbers, seeded in creation order, so runs repeat exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/particle_simulation.h"
#include "engine/scene/handle.h"

namespace engine {

class SvgTexture;

class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, bool playOnAwake = false);

  void Play();
  void Stop() { simulation_->Stop(); }
  void Clear() { simulation_->Clear(); }
  void Emit(int count);
  bool IsPlaying() const { return simulation_->IsPlaying(); }
  int ParticleCount() const { return static_cast<int>(simulation_->Particles().size()); }

  Color StartColor() const { return simulation_->StartColor(); }
  void SetStartColor(const Color& color) { simulation_->SetStartColor(color); }
  void SetStartSize(float size) { simulation_->SetStartSize(size); }
  void SetShapeScale(glm::vec2 scale) { simulation_->SetShapeScale(scale); }
  ParticleSettings& Settings() { return simulation_->Settings(); }

  // The system that bursts at each new particle of this one (none to stop).
  ParticleSystem* BirthSubEmitter() const { return subEmitter_.Get(); }
  void SetBirthSubEmitter(ParticleSystem* sub);

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // Draws every particle as this SVG art (white, tinted by its colour), rasterised at
  // `pixels` a side when first drawn; the system gets a material of its own for it.
  void SetArt(std::shared_ptr<SvgTexture> art, int pixels);

  void Draw(Renderer& renderer, const OrthographicView& view) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FollowObject();
  // Drops the sub-emitter once its object is gone.
  void CheckSubEmitter();

  bool playOnAwake_;
  std::unique_ptr<ParticleSimulation> simulation_;
  Handle<ParticleSystem> subEmitter_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<SvgTexture> art_;
  int artPixels_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
