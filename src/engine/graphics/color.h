// Colours are four floats, red, green, blue and alpha, each 0..1 (straight alpha).
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Packs into the four bytes r, g, b, a in memory order, as vertices carry it.
std::uint32_t PackColor(const Color& color);
Color UnpackColor(std::uint32_t packed);
// The alpha byte of a packed colour, and the colour with its alpha times `factor`.
std::uint8_t PackedAlpha(std::uint32_t packed);
std::uint32_t ScalePackedAlpha(std::uint32_t packed, float factor);

}  // namespace engine
