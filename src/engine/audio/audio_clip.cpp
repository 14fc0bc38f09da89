#include "engine/audio/audio_clip.h"

#include <atomic>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

AudioClip::AudioClip() : serial_(NextSerial()) {}

AudioClip::~AudioClip() {
  if (AudioDevice* device = AudioDevice::Current()) device->ForgetClip(serial_);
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
  WavReader reader(path, *header.format);
  reader.Read(static_cast<std::size_t>(clip->frames_), false, clip->samples_);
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
  clip->frames_ = samples.size() / static_cast<std::size_t>(channels);
  samples.resize(clip->frames_ * static_cast<std::size_t>(channels));
  clip->samples_ = std::move(samples);
  return clip;
}

}  // namespace engine
