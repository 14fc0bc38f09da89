// Reads the game's sound files: RIFF WAVE, 16-bit PCM, mono or stereo. The header
// is read on its own so that music can be streamed from the file a block at a time.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  std::uint64_t dataOffset = 0;  // bytes from the start of the file
  std::uint64_t frames = 0;      // one sample per channel
};

// The format of the file at `path`, or an error that names the file and what is wrong.
// A data chunk that claims more bytes than the file holds is cut to what is there.
struct WavHeaderResult {
  std::optional<WavFormat> format;
  std::string error;
};
WavHeaderResult ReadWavHeader(const std::string& path);

// Reads interleaved frames from the data chunk of a WAV file, from the start or
// wrapping back to it for a loop.
class WavReader {
 public:
  WavReader(const std::string& path, const WavFormat& format);
  bool IsOpen() const { return file_.is_open(); }

  void Rewind();
  // Appends up to `frames` frames to `out`; with `loop` it continues from the start at
  // the end of the data, so a looping track has no gap. Returns the frames read.
  std::size_t Read(std::size_t frames, bool loop, std::vector<std::int16_t>& out);

 private:
  std::size_t ReadOnce(std::size_t frames, std::vector<std::int16_t>& out);

  std::ifstream file_;
  WavFormat format_;
  std::vector<unsigned char> bytes_;  // kept between reads, so that streaming allocates once
  std::uint64_t position_ = 0;        // frames into the data
};

}  // namespace engine
