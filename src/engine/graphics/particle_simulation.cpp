/*
 * Keeps the living particles in one vector: Spawn appends to it, Update ages, moves and removes,
 * and Build turns what is left into quads. Emission by Play, Emit, the rate and a parent's
 * sub-emitter all ends in Spawn, which enforces the particle limit. Random draws come from one
 * generator in a fixed order, so adding, dropping or reordering a draw changes each effect that
 * follows it with the same seed.
 */
#include "engine/graphics/particle_simulation.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

glm::vec2 Turned(glm::vec2 v, float degrees) {
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleSettings settings, std::uint32_t seed)
    : settings_(settings), random_(seed) {
  particles_.reserve(static_cast<std::size_t>(std::max(settings_.maxParticles, 1)));
}

void ParticleSimulation::Play() {
  playing_ = true;
  // A replay starts the clock and the fractional debt from zero but leaves living particles alone;
  // they count against the limit when the burst is emitted.
  playTime_ = 0.0f;
  emitDebt_ = 0.0f;
  Emit(settings_.burst);
}

void ParticleSimulation::Stop() { playing_ = false; }

void ParticleSimulation::Clear() { particles_.clear(); }

void ParticleSimulation::Emit(int count) { EmitAt(position_, count, settings_.startColor); }

void ParticleSimulation::EmitAt(glm::vec2 centre, int count, const Color& color) {
  for (int i = 0; i < count; ++i) Spawn(centre, color);
}

void ParticleSimulation::Spawn(glm::vec2 centre, const Color& color) {
  // At the limit a birth is dropped before any random number is drawn, and it is not made up for
  // later.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const ParticleSettings& s = settings_;
  glm::vec2 offset(0.0f), direction(1.0f, 0.0f);
  switch (s.shape) {
    case ParticleShape::Circle: {
      const float angle = random_.Range(0.0f, 360.0f);
      direction = Turned({1.0f, 0.0f}, angle);
      // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half the
      // radius, and the inner half holds a quarter of the area. Without it they would crowd the
      // centre.
      offset = direction * s.radius * std::sqrt(random_.Unit());
      break;
    }
    case ParticleShape::Cone:
      direction = Turned({1.0f, 0.0f}, random_.Range(-s.coneAngle, s.coneAngle));
      break;
    case ParticleShape::Box:
      offset = {random_.Range(-0.5f, 0.5f) * s.box.x, random_.Range(-0.5f, 0.5f) * s.box.y};
      // No draw when there is no spread, so existing effects keep their sequence.
      if (s.boxSpread > 0.0f)
        direction = Turned(direction, random_.Range(-s.boxSpread, s.boxSpread));
      break;
  }
  Particle p;
  // The scale stretches the shape along its own axes, before the system's rotation; the direction
  // of flight is not scaled.
  p.position = centre + Turned(offset * s.shapeScale, rotation_);
  p.velocity = Turned(direction, rotation_) * random_.Range(s.speed.min, s.speed.max);
  p.rotation = random_.Range(s.rotation.min, s.rotation.max);
  p.angularVelocity = random_.Range(s.angularVelocity.min, s.angularVelocity.max);
  p.size = random_.Range(s.size.min, s.size.max);
  p.color = color;
  p.age = 0.0f;
  // Build divides age by lifetime, so the lifetime must stay above zero.
  p.lifetime = std::max(random_.Range(s.lifetime.min, s.lifetime.max), 1e-3f);
  p.subEmitDebt = 0.0f;
  // Drawn last, and only with a palette, so the other effects keep their sequence.
  if (s.paletteCount > 0) {
    const int count = std::min(s.paletteCount, ParticleSettings::kPaletteSize);
    // With three colours a draw of 0.5 gives 1.5, hence index 1. The outer min holds the index to
    // the last colour in use.
    const int pick =
        std::min(static_cast<int>(random_.Unit() * static_cast<float>(count)), count - 1);
    p.color = s.palette[static_cast<std::size_t>(pick)];
  }
  particles_.push_back(p);
  // The burst runs under the sub-emitter's own limit, rotation and random numbers; just the
  // position comes from this particle.
  if (subEmitter_) {
    subEmitter_->EmitAt(p.position, subEmitter_->settings_.burst,
                        subEmitter_->settings_.startColor);
  }
}

void ParticleSimulation::Update(float dt) {
  if (dt <= 0.0f) return;
  if (playing_) {
    playTime_ += dt;
    // When a single play ends inside this step, only the part before the end emits: with a
    // duration of 1, a step of 0.3 that reaches 1.1 counts as 0.2 seconds.
    const float emitting = playTime_ > settings_.duration && !settings_.looping
                               ? dt - (playTime_ - settings_.duration)
                               : dt;
    emitDebt_ += std::max(emitting, 0.0f) * settings_.rateOverTime;
    // The fraction is carried over, so low rates still emit at short steps: 10 a second over 0.25
    // seconds owes 2.5, emits 2 and keeps 0.5.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (settings_.looping && playTime_ > settings_.duration) {
      // Subtracting the duration, not resetting to zero, keeps the overshoot so that loops don't
      // drift.
      playTime_ -= settings_.duration;
      Emit(settings_.burst);
    } else if (!settings_.looping && playTime_ >= settings_.duration) {
      playing_ = false;
    }
  }

  // Held at zero, since a strong drag over a long step would otherwise turn the velocity round.
  const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and the index stays put, so that the moved one gets its
      // update too. Removal is cheap this way, but the order of particles is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + settings_.gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    // Only the sub-emitter's rate matters here; it need not be playing itself.
    if (subEmitter_ && subEmitter_->settings_.rateOverTime > 0.0f) {
      p.subEmitDebt += dt * subEmitter_->settings_.rateOverTime;
      const int due = static_cast<int>(p.subEmitDebt);
      p.subEmitDebt -= static_cast<float>(due);
      subEmitter_->EmitAt(p.position, due, subEmitter_->settings_.startColor);
    }
    ++i;
  }
}

void ParticleSimulation::Build(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                               bool feather) const {
  static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr glm::vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float half = 0.5f * p.size * glm::mix(1.0f, settings_.endSize, t);
    Color color = p.color;
    color.a *= glm::mix(1.0f, settings_.endAlpha, t);
    const std::uint32_t solid = PackColor(color);
    // The vectors may already hold other quads, so indices count from the current end.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int c = 0; c < 4; ++c) {
      vertices.push_back(
          {p.position + Turned(kCorners[c] * half, p.rotation), kUvs[c], solid, glm::vec2(0.0f)});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    if (!feather) continue;
    color.a = 0.0f;
    const std::uint32_t faded = PackColor(color);
    for (int c = 0; c < 4; ++c) {
      // A square corner's mitre: one pixel out along both of its edges.
      Vertex v = vertices[base + static_cast<std::uint32_t>(c)];
      v.color = faded;
      v.extrude = Turned(kCorners[c], p.rotation);
      vertices.push_back(v);
    }
    for (std::uint32_t c = 0; c < 4; ++c) {
      const std::uint32_t n = (c + 1) % 4;
      // Two triangles join each edge to its faded copy, 4 vertices further on; the modulo closes
      // the ring from corner 3 back to 0. A feathered particle thus takes 8 vertices and 30
      // indices, a plain one 4 and 6.
      indices.insert(indices.end(),
                     {base + c, base + n, base + 4 + n, base + c, base + 4 + n, base + 4 + c});
    }
  }
}

}  // namespace engine
