// Helpers for the sound tests: WAV files written into a fresh folder, test tones,
// and measures of the loopback mix.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audio_test {

inline constexpr int kRate = 44100;

// Samples of a sine of `hz`, `frames` long, the same on every channel.
inline std::vector<std::int16_t> Sine(std::size_t frames, double hz, double amplitude,
                                      int channels = 1) {
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    const double value = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / kRate);
    for (int c = 0; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(value));
  }
  return samples;
}

inline void PutU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
inline void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

struct WavLayout {
  std::uint16_t format = 1;
  int channels = 1;
  int bits = 16;
  int rate = kRate;
  std::string extraChunk;      // written whole between the format and the data
  long claimedDataBytes = -1;  // what the data chunk claims; -1 for the truth
};

// The bytes of a WAV file holding `samples` (16-bit) laid out as told.
inline std::string WavBytes(const std::vector<std::int16_t>& samples,
                            const WavLayout& layout = {}) {
  std::string fmt;
  PutU16(fmt, layout.format);
  PutU16(fmt, static_cast<std::uint32_t>(layout.channels));
  PutU32(fmt, static_cast<std::uint32_t>(layout.rate));
  const int block = layout.channels * layout.bits / 8;
  PutU32(fmt, static_cast<std::uint32_t>(layout.rate * block));
  PutU16(fmt, static_cast<std::uint32_t>(block));
  PutU16(fmt, static_cast<std::uint32_t>(layout.bits));
  if (layout.format == 0xFFFE) {
    PutU16(fmt, 22);
    PutU16(fmt, static_cast<std::uint32_t>(layout.bits));
    PutU32(fmt, layout.channels == 2 ? 3u : 4u);
    PutU16(fmt, 1);  // PCM sub-format; the rest of the GUID is not read
    fmt.append(14, '\0');
  }
  std::string data;
  for (std::int16_t s : samples) PutU16(data, static_cast<std::uint16_t>(s));
  std::string body = "WAVE";
  body += "fmt ";
  PutU32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  body += layout.extraChunk;
  body += "data";
  PutU32(body, static_cast<std::uint32_t>(layout.claimedDataBytes >= 0 ? layout.claimedDataBytes
                                                                       : long(data.size())));
  body += data;
  std::string file = "RIFF";
  PutU32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("quibbly-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (path_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// Root mean square of the left channel of an interleaved stereo mix, over [from, to).
inline double Rms(const std::vector<float>& mix, std::size_t from, std::size_t to) {
  double sum = 0.0;
  to = std::min(to, mix.size() / 2);
  if (to <= from) return 0.0;
  for (std::size_t i = from; i < to; ++i) sum += double(mix[2 * i]) * mix[2 * i];
  return std::sqrt(sum / double(to - from));
}
inline double Rms(const std::vector<float>& mix) { return Rms(mix, 0, mix.size() / 2); }

// Heard: well above the noise floor of 16-bit sound.
inline constexpr double kHeardRms = 0.01;
// Silent: below one step of a 16-bit sample.
inline constexpr double kSilentRms = 1.0 / 32768.0;

}  // namespace audio_test
