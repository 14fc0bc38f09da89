// Turns a sound recipe into finished samples, ready to be written.
#pragma once

#include <cstdint>
#include <vector>

#include "sound_recipes.h"

namespace synth {

// The same recipe and seed give the same samples on every run.
std::vector<float> RenderSound(const SoundRecipe& recipe, std::uint32_t seed);

}  // namespace synth
