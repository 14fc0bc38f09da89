/*
 * Builds the 44-byte header and the samples in memory, then writes them to the file in one go.
 */
#include "wav_writer.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "dsp.h"

namespace synth {

namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;

// Emits the low byte first, as WAV requires, whatever the byte order of the machine.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, std::span<const float> samples) {
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header plus the
  // data.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, kPcmFormat, 2);
  Put(out, kChannels, 2);
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kChannels * kBitsPerSample / 8, 4);
  Put(out, kChannels * kBitsPerSample / 8, 2);
  Put(out, kBitsPerSample, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (float s : samples) {
    // Without the clamp, a sample beyond full scale would wrap to the opposite sign in 16 bits.
    const float clamped = std::fmax(-1.0f, std::fmin(1.0f, s));
    Put(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(clamped * 32767)))), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  // A failed open leaves the stream in a failed state and the write does nothing, so this check
  // reports it too.
  return bool(file);
}

}  // namespace synth
