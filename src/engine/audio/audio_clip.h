// A sound the game can play: a short effect decoded whole into memory, or a long
// track (the music) that stays in its file and is streamed while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  enum class Loading { Decode, Stream };

  // The clip in the WAV file at `path`, or none (with an error line naming the file)
  // when it cannot be read.
  static std::shared_ptr<const AudioClip> Load(const std::string& path,
                                               Loading loading = Loading::Decode);
  // A clip made from interleaved samples that are already in memory.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name,
                                                      std::vector<std::int16_t> samples,
                                                      int channels, int sampleRate);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return sampleRate_; }
  std::uint64_t Frames() const { return frames_; }
  float Length() const;  // seconds
  bool IsStreamed() const { return streamed_; }

  // Decoded clips only: the interleaved samples.
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  // Streamed clips only: where the file is and where its samples begin.
  const std::string& Path() const { return path_; }
  std::uint64_t DataOffset() const { return dataOffset_; }
  // Tells clips apart for the device's buffer cache, even after one is freed.
  std::uint64_t Serial() const { return serial_; }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

 private:
  AudioClip();

  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::uint64_t frames_ = 0;
  bool streamed_ = false;
  std::vector<std::int16_t> samples_;
  std::string path_;
  std::uint64_t dataOffset_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
