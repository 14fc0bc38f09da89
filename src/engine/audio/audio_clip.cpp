/*
 * Builds sound clips from WAV files or from samples in memory. Loading reads the header first,
 * then leaves a streamed clip in its file, maps an effect's file, or reads the samples into a
 * vector when mapping fails. Readers get the samples through one span, whichever way they are
 * held. A serial number ties a clip to its buffer in the sound device, and the current device is
 * told to drop that buffer when the clip dies.
 */
#include "engine/audio/audio_clip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Numbers aren't reused as addresses are, so a new clip can't be taken for a freed one in the
// buffer cache. The atomic counter keeps them distinct across threads.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

// The whole file, mapped read-only; the samples start at an even offset within it.
struct AudioClip::Mapping {
  void* base = MAP_FAILED;
  std::size_t length = 0;
  std::span<const std::int16_t> samples;

  // None when the file can't be mapped, or its samples can't be read in place.
  static std::unique_ptr<Mapping> Open(const std::string& path, std::uint64_t offset,
                                       std::uint64_t sampleCount) {
    // WAV samples are little-endian, so other machines can't use the bytes as they lie.
    if constexpr (std::endian::native != std::endian::little) return nullptr;
    // The mapping starts on a page boundary, so an even offset puts the 16-bit samples at an even
    // address.
    if (offset % alignof(std::int16_t) != 0 || sampleCount == 0) return nullptr;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    auto mapping = std::make_unique<Mapping>();
    // Mapped from the start of the file, as mmap takes only page-aligned offsets: an offset of 44
    // and 1000 samples make 2044 bytes.
    mapping->length = static_cast<std::size_t>(offset + sampleCount * sizeof(std::int16_t));
    mapping->base = mmap(nullptr, mapping->length, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping stays valid after its descriptor is closed.
    close(file);
    if (mapping->base == MAP_FAILED) return nullptr;
    mapping->samples = {
        reinterpret_cast<const std::int16_t*>(static_cast<const char*>(mapping->base) + offset),
        static_cast<std::size_t>(sampleCount)};
    return mapping;
  }

  ~Mapping() {
    if (base != MAP_FAILED) munmap(base, length);
  }
};

AudioClip::AudioClip() : serial_(NextSerial()) {}

AudioClip::~AudioClip() {
  if (AudioDevice* device = AudioDevice::Current()) device->ForgetClip(serial_);
}

// A streamed clip has neither a mapping nor a filled vector, so its span is empty.
std::span<const std::int16_t> AudioClip::Samples() const {
  return mapping_ ? mapping_->samples : std::span<const std::int16_t>(samples_);
}

// A clip held in a vector keeps its memory, since nothing here would fill it again.
void AudioClip::ReleaseSampleMemory() const {
  // Pages of a file mapped read-only and never written: dropped, they are read anew.
  if (mapping_) madvise(mapping_->base, mapping_->length, MADV_DONTNEED);
}

float AudioClip::Length() const {
  return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, Loading loading) {
  WavHeaderResult header = ReadWavHeader(path);
  if (!header.format) {
    LogError("{}", header.error);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::filesystem::path(path).stem().string();
  clip->channels_ = header.format->channels;
  clip->sampleRate_ = header.format->sampleRate;
  clip->frames_ = header.format->frames;
  clip->path_ = path;
  clip->dataOffset_ = header.format->dataOffset;
  if (loading == Loading::Stream) {
    clip->streamed_ = true;
    return clip;
  }
  clip->mapping_ = Mapping::Open(path, clip->dataOffset_,
                                 clip->frames_ * static_cast<std::uint64_t>(clip->channels_));
  if (clip->mapping_) return clip;
  WavReader reader(path, *header.format);
  reader.Read(static_cast<std::size_t>(clip->frames_), false, clip->samples_);
  // The reader may yield fewer samples than the header promised, so the count follows what was
  // read.
  clip->frames_ = clip->samples_.size() / static_cast<std::size_t>(clip->channels_);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name,
                                                        std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) {
    LogError("Sound {} has {} channels at {} Hz; it needs 1 or 2 channels", name, channels,
             sampleRate);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  // An incomplete last frame is cut off: 5 stereo samples make 2 frames, and the fifth is dropped.
  clip->frames_ = samples.size() / static_cast<std::size_t>(channels);
  samples.resize(clip->frames_ * static_cast<std::size_t>(channels));
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace engine
