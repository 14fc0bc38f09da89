// The numbered slots that the death-point and pickup-point rings keep in the
// preferences: 50 per level, named "000" to "049".
#pragma once

#include <string>

#include <fmt/format.h>

inline constexpr int kRingSlots = 50;

inline std::string RingSlotName(int slot) { return fmt::format("{:03d}", slot); }
