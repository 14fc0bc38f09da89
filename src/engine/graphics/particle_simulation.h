// A particle system: emits particles from a shape, moves, turns, shrinks and fades
// them, and draws them as quads. Effects call Play (a burst and a rate over the
// duration), Emit (a count at once), Clear, and move, turn and recolour the system
// between uses. A birth sub-emitter gets its burst at every newborn particle and
// follows each living one at its rate.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/particle_random.h"
#include "engine/graphics/vertex.h"

namespace engine {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

enum class ParticleShape {
  Circle,  // anywhere within the radius, flying outward
  Cone,    // from the centre, within coneAngle of the system's direction (+x turned)
  Box,     // anywhere within box, flying along the system's direction
};

struct ParticleSettings {
  float duration = 1.0f;  // seconds of emission per play
  bool looping = false;
  FloatRange lifetime{1.0f, 1.0f};
  FloatRange speed{2.0f, 2.0f};
  FloatRange size{0.2f, 0.2f};
  FloatRange rotation{0.0f, 0.0f};         // degrees at birth
  FloatRange angularVelocity{0.0f, 0.0f};  // degrees a second
  Color startColor = kWhite;
  // When it holds any, each particle is born in one of these colours, picked at random,
  // in place of the start colour: confetti.
  static constexpr int kPaletteSize = 6;
  std::array<Color, kPaletteSize> palette{};
  int paletteCount = 0;
  int burst = 0;              // emitted when a play starts
  float rateOverTime = 0.0f;  // particles a second while playing
  glm::vec2 gravity{0.0f};
  float drag = 0.0f;      // share of speed lost per second
  float endSize = 1.0f;   // size at death, times the start size
  float endAlpha = 0.0f;  // alpha at death, times the start alpha
  ParticleShape shape = ParticleShape::Circle;
  float radius = 0.5f;
  float coneAngle = 25.0f;  // degrees either side
  glm::vec2 box{1.0f, 1.0f};
  float boxSpread = 0.0f;  // degrees either side of the system's direction, for Box
  glm::vec2 shapeScale{1.0f, 1.0f};
  int maxParticles = 500;
};

struct Particle {
  glm::vec2 position;
  glm::vec2 velocity;
  float rotation;  // degrees
  float angularVelocity;
  float size;
  Color color;
  float age;
  float lifetime;
  float subEmitDebt;  // particles the birth sub-emitter owes at this one's position
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(ParticleSettings settings = {}, std::uint32_t seed = 1);

  // Starts the random numbers over from `seed`.
  void Reseed(std::uint32_t seed) { random_ = ParticleRandom(seed); }

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  void Play();
  void Stop();   // emission ends; living particles run out
  void Clear();  // every particle gone at once
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }

  glm::vec2 Position() const { return position_; }
  void SetPosition(glm::vec2 position) { position_ = position; }
  float Rotation() const { return rotation_; }  // degrees
  void SetRotation(float degrees) { rotation_ = degrees; }
  Color StartColor() const { return settings_.startColor; }
  void SetStartColor(const Color& color) { settings_.startColor = color; }
  void SetStartSize(float size) { settings_.size = {size, size}; }
  void SetShapeScale(glm::vec2 scale) { settings_.shapeScale = scale; }

  // Not owned; must outlive this system or be unset first.
  void SetBirthSubEmitter(ParticleSimulation* sub) { subEmitter_ = sub == this ? nullptr : sub; }
  ParticleSimulation* BirthSubEmitter() const { return subEmitter_; }

  void Update(float dt);
  const std::vector<Particle>& Particles() const { return particles_; }

  // Appends one quad a particle (feathered when asked), uvs 0..1 across each.
  void Build(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
             bool feather) const;

 private:
  void EmitAt(glm::vec2 centre, int count, const Color& color);
  void Spawn(glm::vec2 centre, const Color& color);

  ParticleSettings settings_;
  ParticleRandom random_;
  std::vector<Particle> particles_;
  glm::vec2 position_{0.0f};
  float rotation_ = 0.0f;
  bool playing_ = false;
  float playTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  ParticleSimulation* subEmitter_ = nullptr;
};

}  // namespace engine
