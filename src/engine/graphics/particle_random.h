// The particles' own random numbers, apart from the game's seeded generator, so that
// effects never shift the draws that generated levels depend on.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint32_t seed) : engine_(seed) {}
  // 0 <= value < 1, from the top 24 bits, the same on every standard library.
  float Unit() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
  float Range(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::mt19937 engine_;
};

}  // namespace engine
