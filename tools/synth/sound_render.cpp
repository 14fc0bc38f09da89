#include "sound_render.h"

#include <cstdlib>

#include "mastering.h"

namespace synth {

namespace {

constexpr float kEchoSeconds = 0.11f;
constexpr float kEchoFeedback = 0.35f;
constexpr float kRoomDecay = 0.8f;

std::vector<float> StepsOf(const char* text) {
  std::vector<float> steps;
  char* end = nullptr;
  for (const char* p = text; *p != '\0'; p = end) {
    steps.push_back(std::strtof(p, &end));
    if (end == p) break;
  }
  return steps;
}

void AddSpace(std::vector<float>& samples, float amount) {
  Echo echo(kEchoSeconds, kEchoFeedback);
  Reverb room(kRoomDecay);
  for (float& s : samples) s += amount * (0.5f * echo.Process(s) + room.Process(s));
}

}  // namespace

std::vector<float> RenderSound(const SoundRecipe& recipe, std::uint32_t seed) {
  Rng rng(seed);
  std::vector<float> samples(std::size_t(Samples(recipe.seconds)), 0.0f);
  const std::vector<float> steps = StepsOf(recipe.steps);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::size_t start = std::size_t(Samples(recipe.gap * float(i)));
    if (start >= samples.size()) break;
    const Note note{NoteHz(recipe.note, steps[i]), recipe.tone, recipe.bend};
    PlayNote(recipe.voice, note, rng, std::span(samples).subspan(start));
  }
  if (recipe.space > 0) AddSpace(samples, recipe.space);
  Master(samples, FamilyLoudnessDb(FamilyOf(recipe.id)));
  FadeEnds(samples);
  return samples;
}

}  // namespace synth
