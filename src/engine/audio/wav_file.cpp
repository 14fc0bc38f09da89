/*
 * Finds the samples in a 16-bit PCM WAVE file and reads them a piece at a time. ReadWavHeader()
 * walks the chunks and returns either a checked WavFormat or a message that says why the file
 * cannot be used. WavReader takes such a format and goes straight to the samples without parsing
 * again, so the channel count it is given must not be zero: ReadOnce() divides by it.
 */
#include "engine/audio/wav_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
constexpr std::size_t kSubFormatOffset = 24;  // within the extensible format chunk
constexpr int kBitsPerSample = 16;
constexpr int kBytesPerSample = kBitsPerSample / 8;
constexpr int kMaxSampleRate = 384000;

// WAVE numbers are little-endian. Building them from bytes works whatever the machine's byte order
// and needs no alignment.
std::uint16_t U16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}
std::uint32_t U32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

struct FmtChunk {
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bits = 0;
};

// Checks the fmt chunk; returns an empty text when it describes what the game plays.
std::string CheckFormat(const FmtChunk& fmt) {
  if (fmt.format != kFormatPcm) return "is not PCM";
  if (fmt.bits != kBitsPerSample) return fmt::format("has {} bits a sample, not 16", fmt.bits);
  if (fmt.channels != 1 && fmt.channels != 2)
    return fmt::format("has {} channels, not 1 or 2", fmt.channels);
  if (fmt.sampleRate == 0 || fmt.sampleRate > kMaxSampleRate)
    return fmt::format("has a sample rate of {}", fmt.sampleRate);
  return {};
}

// Gives nothing when the chunk is too short or cut off. Whether the format can be played is left
// to CheckFormat().
std::optional<FmtChunk> ParseFmt(std::ifstream& file, std::uint32_t size) {
  if (size < kPlainFormatBytes) return std::nullopt;
  std::array<unsigned char, kExtensibleFormatBytes> bytes{};
  std::size_t wanted = std::min<std::size_t>(size, bytes.size());
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(wanted)))
    return std::nullopt;
  // Bytes 8 to 13, the byte rate and block alignment, are skipped: the frame size is worked out
  // from the channels instead.
  FmtChunk fmt{U16(&bytes[0]), U16(&bytes[2]), U32(&bytes[4]), U16(&bytes[14])};
  if (fmt.format == kFormatExtensible) {
    // The extensible form keeps the real format code in the first two bytes of its sub-format. A
    // chunk too short to hold it gives 0, which is then refused as not PCM.
    fmt.format = wanted >= kExtensibleFormatBytes ? U16(&bytes[kSubFormatOffset]) : 0;
  }
  return fmt;
}

}  // namespace

WavHeaderResult ReadWavHeader(const std::string& path) {
  auto fail = [&](std::string_view why) {
    return WavHeaderResult{std::nullopt, fmt::format("Sound file {} {}", path, why)};
  };
  std::ifstream file(path, std::ios::binary);
  if (!file) return fail("cannot be opened");
  std::error_code ec;
  const std::uint64_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) return fail("cannot be measured");

  std::array<unsigned char, 12> riff{};
  if (!file.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return fail("is not a WAVE file");

  std::optional<FmtChunk> fmt;
  std::array<unsigned char, 8> chunk{};
  while (file.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::uint32_t size = U32(&chunk[4]);
    const std::uint64_t start = static_cast<std::uint64_t>(file.tellg());
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      fmt = ParseFmt(file, size);
      if (!fmt) return fail("has a broken format chunk");
      if (std::string why = CheckFormat(*fmt); !why.empty()) return fail(why);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!fmt) return fail("has its data before its format");
      // The stated size is cut to what the file holds. A chunk claiming 1000 bytes from offset 44
      // of a 444-byte file has 400, which is 100 stereo frames; the division drops a partial frame
      // at the end.
      const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - start);
      const std::uint64_t frameBytes = std::uint64_t{fmt->channels} * kBytesPerSample;
      return {
          WavFormat{fmt->channels, static_cast<int>(fmt->sampleRate), start, bytes / frameBytes},
          {}};
    }
    // Chunks are padded to an even size.
    const std::uint64_t next = start + size + (size & 1u);
    // The sum is 64-bit, so a huge stated size cannot wrap round to an earlier place. A 5-byte
    // chunk starting at 20 puts the next header at 26.
    if (next >= fileSize) break;
    file.seekg(static_cast<std::streamoff>(next));
  }
  return fail(fmt ? "has no data chunk" : "has no format chunk");
}

WavReader::WavReader(const std::string& path, const WavFormat& format)
    : file_(path, std::ios::binary), format_(format) {
  Rewind();
}

void WavReader::Rewind() {
  position_ = 0;
  // A read that hit the end leaves the file in a failed state, in which the seek would do nothing.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(format_.dataOffset));
}

std::size_t WavReader::Read(std::size_t frames, bool loop, std::vector<std::int16_t>& out) {
  std::size_t read = ReadOnce(frames, out);
  // A clip of 5000 frames asked for 8192 gives 5000, then 3192 more from its start. A very short
  // clip may go round many times for one block.
  while (loop && read < frames && format_.frames > 0 && file_) {
    Rewind();
    std::size_t more = ReadOnce(frames - read, out);
    // Without this, data that yields no whole frame could keep the loop going for ever.
    if (more == 0) break;
    read += more;
  }
  return read;
}

std::size_t WavReader::ReadOnce(std::size_t frames, std::vector<std::int16_t>& out) {
  // Cannot go below zero, since position_ grows only by frames read within this limit.
  const std::uint64_t left = format_.frames - position_;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(frames, left));
  const std::size_t samples = wanted * static_cast<std::size_t>(format_.channels);
  bytes_.resize(samples * kBytesPerSample);
  // Exactly what is read: a clip decoded whole keeps its vector for as long as it lives.
  out.reserve(out.size() + samples);
  file_.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  const std::size_t gotSamples = static_cast<std::size_t>(file_.gcount()) / kBytesPerSample;
  // A file cut short since its header was read gives fewer bytes than asked. Only whole frames are
  // kept, so left and right stay in step.
  const std::size_t gotFrames = gotSamples / static_cast<std::size_t>(format_.channels);
  for (std::size_t i = 0; i < gotFrames * static_cast<std::size_t>(format_.channels); ++i) {
    out.push_back(static_cast<std::int16_t>(U16(&bytes_[i * kBytesPerSample])));
  }
  position_ += gotFrames;
  return gotFrames;
}

}  // namespace engine
