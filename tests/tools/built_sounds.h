// The sounds that the build synthesised, read back through the game's WAV reader, and
// the measures that the tests take of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio_clip_files.h"
#include "content/audio_rows.h"
#include "engine/audio/wav_file.h"
#include "sound_files.h"

namespace built_sounds {

inline constexpr int kRate = 44100;
inline constexpr double kFullScale = 32768.0;

struct Row {
  int position;
  std::string_view id;
  float volume;  // what the game plays it at
};

// The rows whose file holds a clip; rows that name an earlier row's clip have none.
inline std::vector<Row> TableRows() {
  struct Entry {
    std::string_view id;
    float volume;
  };
#define BUILT_SOUNDS_ROW(getter, clip, volume) {#getter, volume},
  constexpr Entry kEntries[] = {QUIBBLY_AUDIO_ROWS(BUILT_SOUNDS_ROW)};
#undef BUILT_SOUNDS_ROW
  std::vector<Row> rows;
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    if (audio_clips::FileRowOf(int(i)) == int(i))
      rows.push_back({int(i), kEntries[i].id, kEntries[i].volume});
  }
  return rows;
}

struct Sound {
  std::string path;
  engine::WavFormat format;
  std::vector<std::int16_t> samples;
};

// Fails the test when the file is missing or the game could not read it.
inline Sound Load(const std::string& file) {
  Sound sound{std::string(QUIBBLY_SOUND_DIR) + "/" + file, {}, {}};
  const engine::WavHeaderResult header = engine::ReadWavHeader(sound.path);
  EXPECT_TRUE(header.format) << header.error;
  if (!header.format) return sound;
  sound.format = *header.format;
  engine::WavReader reader(sound.path, sound.format);
  reader.Read(std::size_t(sound.format.frames), false, sound.samples);
  return sound;
}

inline Sound LoadRow(const Row& row) { return Load(synth::SoundFileName(row.position, row.id)); }

// RMS of the loudest 100 ms, in dBFS: how loud a short sound seems.
inline double LoudnessDb(const std::vector<std::int16_t>& s) {
  const std::size_t window = std::min<std::size_t>(kRate / 10, s.size());
  double best = 0;
  for (std::size_t start = 0; start + window <= s.size(); start += window / 4) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += double(s[i]) * s[i];
    best = std::max(best, sum / double(window));
  }
  return 10 * std::log10(std::max(best, 1e-9) / (kFullScale * kFullScale));
}

}  // namespace built_sounds
