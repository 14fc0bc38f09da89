// A sound set: a run of rows of the sound table, one of which plays at random each
// time, never the same one twice in a row when the run has more than one.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/hook.h"

namespace DataTypes {
struct Audio;
}

class DAudioSet {
 public:
  DAudioSet() = default;
  DAudioSet(std::string id, const DataTypes::Audio* firstInSet, const DataTypes::Audio* lastInSet)
      : id(std::move(id)), firstInSet(firstInSet), lastInSet(lastInSet) {}

  std::string id;
  const DataTypes::Audio* firstInSet = nullptr;  // rows of the sound table itself
  const DataTypes::Audio* lastInSet = nullptr;
  int tempRand = 0;    // the position that the latest play chose
  int lastPulled = 0;  // the position that the latest random draw settled on

  // Plays one sound of the set now, through the sound output.
  void PlayRandomSound();

  // Where a chosen sound goes: the sound service plays the clip at `clipIndex` of
  // the asset registry's clip list at `volume` times the effects volume. Until one
  // is set, sets still choose (and keep their no-repeat memory) but play nothing.
  using SoundOutput = std::function<void(int clipIndex, float volume)>;
  static void SetSoundOutput(SoundOutput output);
  static engine::HookState SoundOutputCall();

 private:
  int ChoosePosition();
};
