/*
 * Runs the particle simulation without drawing anything: tests emit or play, step time by hand
 * with Update, then inspect the live particles. Ranges with equal ends, zero speed and zero radius
 * take the chance out where exact values are compared.
 */
#include "engine/graphics/particle_simulation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

TEST(ParticleSimulation, EmitPlaceAndAgeOut) {
  ParticleSimulation system({.lifetime = {1.0f, 1.0f}, .speed = {0.0f, 0.0f}, .radius = 0.0f});
  system.SetPosition({3.0f, 4.0f});
  system.SetStartColor({1, 0, 0, 1});
  system.Emit(10);
  ASSERT_EQ(system.Particles().size(), 10u);
  for (const Particle& p : system.Particles()) {
    EXPECT_EQ(p.position, glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(p.color, Color(1, 0, 0, 1));
  }
  system.Update(0.5f);
  EXPECT_EQ(system.Particles().size(), 10u);
  // The age is now 0.5 + 0.6 = 1.1, past the lifetime of 1.
  system.Update(0.6f);
  EXPECT_TRUE(system.Particles().empty());
  EXPECT_FALSE(system.IsAlive());

  system.Emit(3);
  system.Clear();
  EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSimulation, PlayBurstsThenEmitsAtItsRateForItsDuration) {
  ParticleSimulation system(
      {.duration = 1.0f, .lifetime = {10.0f, 10.0f}, .burst = 5, .rateOverTime = 20.0f});
  system.Play();
  EXPECT_EQ(system.Particles().size(), 5u);
  // Two seconds pass, twice the duration, so emission must have stopped by itself. The lifetime of
  // 10 keeps every particle countable: 5 from the burst plus 20 * 1 from the rate, give or take
  // one for frame rounding.
  for (int frame = 0; frame < 120; ++frame) system.Update(1.0f / 60.0f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_NEAR(static_cast<int>(system.Particles().size()), 25, 1);
}

TEST(ParticleSimulation, APaletteGivesEachParticleOneOfItsColoursAndUsesThemAll) {
  ParticleSettings settings;
  settings.startColor = {1, 1, 1, 1};
  settings.palette = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
  settings.paletteCount = 3;
  ParticleSimulation system(settings);
  system.Emit(60);
  int seen[3] = {};
  for (const Particle& p : system.Particles()) {
    // Searches only the three entries in use, so a colour from the rest of the palette counts as a
    // failure.
    const auto* found = std::find(settings.palette.begin(), settings.palette.begin() + 3, p.color);
    ASSERT_NE(found, settings.palette.begin() + 3) << "a colour from outside the palette";
    ++seen[found - settings.palette.begin()];
  }
  // An even spread would be 20 each; more than 5 leaves room for chance.
  for (int count : seen) EXPECT_GT(count, 5);
}

TEST(ParticleSimulation, ShapeScaleAndRotationPlaceTheEmission) {
  ParticleSimulation system({.speed = {1.0f, 1.0f}, .shape = ParticleShape::Box, .box = {1, 1}});
  // The unit box becomes x from -2 to 2 at y = 0; the quarter turn makes that y from -2 to 2 at x
  // = 0.
  system.SetShapeScale({4.0f, 0.0f});  // a wall four units wide and no height
  system.SetRotation(90.0f);           // turned upright
  system.Emit(50);
  for (const Particle& p : system.Particles()) {
    EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
    EXPECT_LE(std::abs(p.position.y), 2.0f + 1e-5f);
    EXPECT_NEAR(p.velocity.y, 1.0f, 1e-5f);  // the system's direction, turned too
  }
}

TEST(ParticleSimulation, BirthSubEmitterBurstsAtEveryNewParticle) {
  ParticleSimulation sparks({.burst = 2});
  ParticleSimulation system({.speed = {0.0f, 0.0f}, .radius = 0.0f});
  system.SetBirthSubEmitter(&sparks);
  system.SetPosition({1.0f, 1.0f});
  system.Emit(3);
  // Three births times a burst of 2, though sparks itself was never played.
  EXPECT_EQ(sparks.Particles().size(), 6u);
  EXPECT_EQ(system.BirthSubEmitter(), &sparks);
}

TEST(ParticleSimulation, SameSeedSameEffectWithoutTouchingOtherGenerators) {
  ParticleSimulation a({}, 7), b({}, 7);
  a.Emit(20);
  // Emitting a's 20 first matters: with a generator shared between them, b would continue the
  // sequence and its positions would differ.
  b.Emit(20);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
  }
}

}  // namespace
}  // namespace engine
