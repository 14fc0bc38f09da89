// A sound the game can play: a short effect held whole, or a long track (the music)
// that stays in its file and is streamed while it plays. An effect's file is mapped
// into memory rather than decoded, so that one never heard costs no memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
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

  // Clips held whole only: the interleaved samples.
  std::span<const std::int16_t> Samples() const;
  // Once the sound device holds its own copy: gives back the memory that the samples
  // took, which are read from the file again if they are ever asked for.
  void ReleaseSampleMemory() const;
  // Streamed clips only: where the file is and where its samples begin.
  const std::string& Path() const { return path_; }
  std::uint64_t DataOffset() const { return dataOffset_; }
  // Tells clips apart for the device's buffer cache, even after one is freed.
  std::uint64_t Serial() const { return serial_; }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

 private:
  struct Mapping;

  AudioClip();

  std::string name_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::uint64_t frames_ = 0;
  bool streamed_ = false;
  std::vector<std::int16_t> samples_;  // when not mapped
  std::unique_ptr<Mapping> mapping_;
  std::string path_;
  std::uint64_t dataOffset_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
