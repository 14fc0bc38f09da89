/*
 * Renders a recipe by adding its notes into one buffer, then applying space, mastering and fades.
 * Mastering follows the echo and room so that they count towards the measured loudness, and the
 * fades come last to bring the cut-off ends to zero.
 */
#include "sound_render.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "content/audio_rows.h"
#include "mastering.h"

namespace synth {

namespace {

constexpr float kEchoSeconds = 0.11f;
constexpr float kEchoFeedback = 0.35f;
constexpr float kRoomDecay = 0.8f;

struct TableVolume {
  std::string_view id;
  float volume;
};
#define QUIBBLY_SYNTH_ROW_VOLUME(getter, clip, volume) {#getter, volume},
constexpr TableVolume kTableVolumes[] = {QUIBBLY_AUDIO_ROWS(QUIBBLY_SYNTH_ROW_VOLUME)};
#undef QUIBBLY_SYNTH_ROW_VOLUME

// The game plays each row at its table volume; the clip is made that much louder,
// so that every sound of a family is heard at the family's loudness.
float TableVolumeDb(std::string_view id) {
  // A row at volume 0.5 gives about -6 dB, which the caller subtracts, so its clip is mastered 6
  // dB louder. An id with no row counts as full volume.
  for (const TableVolume& row : kTableVolumes) {
    if (row.id == id) return 20 * std::log10(row.volume);
  }
  return 0;
}

std::vector<float> StepsOf(const char* text) {
  std::vector<float> steps;
  char* end = nullptr;
  for (const char* p = text; *p != '\0'; p = end) {
    steps.push_back(std::strtof(p, &end));
    // strtof leaves `end` at `p` when it finds no number; without this stop the loop would never
    // advance.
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
    // Each note may ring to the end of the sound, under the notes that follow it.
    PlayNote(recipe.voice, note, rng, std::span(samples).subspan(start));
  }
  if (recipe.space > 0) AddSpace(samples, recipe.space);
  Master(samples, FamilyLoudnessDb(FamilyOf(recipe.id)) - TableVolumeDb(recipe.id));
  FadeEnds(samples);
  return samples;
}

}  // namespace synth
