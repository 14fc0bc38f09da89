// The publisher's library as the sound tests stand it in: two volumes kept in the test,
// handed to the sound service as start-up hands over the library's.
#pragma once

#include <utility>

#include "core/audio_manager.h"

namespace test_support {

inline void KeepVolumesIn(float& music, float& sfx) {
  AudioVolumes publisher;
  publisher.music = [&music] { return music; };
  publisher.setMusic = [&music](float v) { music = v; };
  publisher.sfx = [&sfx] { return sfx; };
  publisher.setSfx = [&sfx](float v) { sfx = v; };
  AudioManager::SetVolumes(std::move(publisher));
}

}  // namespace test_support
