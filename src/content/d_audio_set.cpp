/*
 * Picks a row between the set's first and last, then hands its position and volume to one output
 * shared by all sets through the service store.
 */
#include "content/d_audio_set.h"

#include "content/sheet_audio.h"
#include "core/data.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

namespace {

struct SoundOutputState {
  engine::Hook<void(int clipIndex, float volume)> output{"DAudioSet.soundOutput"};
};

}  // namespace

void DAudioSet::SetSoundOutput(SoundOutput output) {
  engine::Services().Get<SoundOutputState>().output = std::move(output);
}

engine::HookState DAudioSet::SoundOutputCall() {
  return engine::Services().Get<SoundOutputState>().output.State();
}

// Both row pointers must be set before this is called, and the first row may not come after the
// last.
int DAudioSet::ChoosePosition() {
  const int first = firstInSet->index;
  const int last = lastInSet->index;
  if (first == last) return first;
  // A repeat of the previous pick moves on to the next row, wrapping to the first.
  int r = engine::Random::Range(first, last + 1);
  // For rows 5 to 7 with 7 pulled last, a draw of 7 becomes 8 and wraps to 5.
  if (r == lastPulled) ++r;
  if (r > last) r = first;
  lastPulled = r;
  return r;
}

void DAudioSet::PlayRandomSound() {
  tempRand = ChoosePosition();
  const float volume = Data::Audio().Item(tempRand).volume;
  engine::Services().Get<SoundOutputState>().output(tempRand, volume);
}
