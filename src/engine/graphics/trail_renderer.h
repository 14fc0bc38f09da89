// The trail behind a moving object (the ball's tail): each late step it records
// where the object is on the game clock, and it draws the ribbon with a material.
// A time of -1 clears it, so a jump leaves no streak.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/trail.h"

namespace engine {

class TrailRenderer : public Drawable {
 public:
  explicit TrailRenderer(TrailSettings settings = {}) : trail_(settings) {}

  float Time() const { return trail_.Time(); }
  void SetTime(float seconds) { trail_.SetTime(seconds); }
  float StartWidth() const { return trail_.Settings().startWidth; }
  float EndWidth() const { return trail_.Settings().endWidth; }
  void SetWidths(float start, float end) { trail_.SetWidths(start, end); }
  void SetColors(const Color& start, const Color& end) { trail_.SetColors(start, end); }
  void Clear() { trail_.Clear(); }
  const Trail& GetTrail() const { return trail_; }

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void Draw(Renderer& renderer, const OrthographicView& view) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Trail trail_;
  std::shared_ptr<Material> material_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
