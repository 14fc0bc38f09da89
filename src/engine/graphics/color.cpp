/*
 * Converts colours between four floats and four packed bytes. Bytes are copied with memcpy rather
 * than shifted, so r, g, b, a keep their memory order on any byte order.
 */
#include "engine/graphics/color.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Rounds half up, as lround would for these non-negative values, without its call.
std::uint8_t ToByte(float channel) {
  // Clamping first keeps the cast in range: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::uint32_t PackColor(const Color& color) {
  const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                 ToByte(color.a)};
  std::uint32_t packed;
  std::memcpy(&packed, bytes, sizeof packed);
  return packed;
}

Color UnpackColor(std::uint32_t packed) {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &packed, sizeof packed);
  return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
}

std::uint8_t PackedAlpha(std::uint32_t packed) {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &packed, sizeof packed);
  return bytes[3];
}

std::uint32_t ScalePackedAlpha(std::uint32_t packed, float factor) {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &packed, sizeof packed);
  // Alpha 200 with factor 0.5 becomes 100; a factor that would pass full alpha stops at 255.
  bytes[3] = ToByte(static_cast<float>(bytes[3]) / 255.0f * factor);
  std::memcpy(&packed, bytes, sizeof packed);
  return packed;
}

}  // namespace engine
