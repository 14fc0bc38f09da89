#include "engine/scene/random.h"

#include <bit>
#include <random>

#include "engine/scene/service_store.h"

namespace engine {
namespace {

// A strong 64-bit finaliser: every input bit reaches every output bit.
uint64_t Mix64(uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  return x;
}

// Seeds of the day differ mostly in their high bits; the seed is spread over all
// bits first so that such seeds start unrelated sequences.
uint32_t SpreadSeed(int32_t seed) {
  return static_cast<uint32_t>(Mix64(static_cast<uint32_t>(seed) ^ 0x9E3779B97F4A7C15ull) >> 32);
}

constexpr uint32_t kDefaultSeed = 5489u;  // std::mt19937's own default

struct RandomState {
  std::mt19937 engine{kDefaultSeed};

  // One step of the generator, mixed with the range it is drawn for. Level
  // generation re-seeds with one seed before several draws of different ranges;
  // without the mix, a draw below 4 after a draw below 40 would just repeat the
  // first draw's remainder, and most piece-and-flip pairs would never appear.
  uint64_t Draw(uint64_t rangeTag) {
    uint64_t word = (static_cast<uint64_t>(engine()) << 32) | engine();
    return Mix64(word ^ Mix64(rangeTag));
  }
};

RandomState& State() { return Services().Get<RandomState>(); }

uint64_t TagOf(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// 2^-53 steps over 0..1 with 1 itself reachable.
constexpr double kUnitSteps = static_cast<double>((1ull << 53) - 1);

double UnitFrom(uint64_t bits) { return static_cast<double>(bits >> 11) / kUnitSteps; }

}  // namespace

void Random::SetSeed(int32_t seed) { State().engine.seed(SpreadSeed(seed)); }

int Random::Range(int min, int max) {
  uint64_t bits = State().Draw(TagOf(static_cast<uint32_t>(min), static_cast<uint32_t>(max)));
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-and-shift keeps every value of the span reachable; its bias is at
  // most span / 2^64.
  auto scaled = static_cast<uint64_t>((static_cast<unsigned __int128>(bits) * span) >> 64);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

float Random::Range(float min, float max) {
  uint64_t bits =
      State().Draw(TagOf(std::bit_cast<uint32_t>(min), std::bit_cast<uint32_t>(max)) ^ 1u);
  double t = UnitFrom(bits);
  return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
