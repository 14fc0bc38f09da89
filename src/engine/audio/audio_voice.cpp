/*
 * Plays a clip through one OpenAL source, in one of two ways chosen by Play(). A decoded clip
 * plays from the single buffer its device keeps for it, while a streamed clip cycles a few buffers
 * that Service() refills as the source finishes them. When source_ is 0 the voice is silent, but
 * its settings are still kept. Public calls make the device's context current before they touch
 * OpenAL; Detach(), Release(), Service() and the stream helpers rely on their caller for that.
 */
#include "engine/audio/audio_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Streamed music keeps this many blocks queued: about 0.75 s at 44.1 kHz, so a slow
// frame never lets the device run dry.
constexpr int kStreamBlocks = 4;
// At pitch 2 the queue drains twice as fast, so the four blocks last about 0.37 s at 44.1 kHz.
constexpr std::size_t kStreamBlockFrames = 8192;
constexpr float kMinPitch = 0.01f;

void WarnNoDeviceOnce() {
  static bool warned = false;
  if (warned) return;
  warned = true;
  LogWarning("Sound: no audio device is open; sounds play silently");
}

ALenum Format(const AudioClip& clip) {
  return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace

// What a streamed clip needs between updates. Its destructor deletes the buffers, which OpenAL
// refuses while a source still holds them, so the source must be stopped and emptied before this
// is destroyed.
struct AudioVoice::Stream {
  Stream(const AudioClip& clip)
      : reader(clip.Path(),
               WavFormat{clip.Channels(), clip.Frequency(), clip.DataOffset(), clip.Frames()}) {
    alGenBuffers(kStreamBlocks, buffers.data());
  }
  ~Stream() { alDeleteBuffers(kStreamBlocks, buffers.data()); }

  WavReader reader;
  std::array<ALuint, kStreamBlocks> buffers{};
  // Frames held by the buffer at the same index; the last block of a file may be shorter than the
  // rest.
  std::array<std::size_t, kStreamBlocks> blockFrames{};
  std::vector<std::int16_t> scratch;
  std::uint64_t framesDone = 0;  // frames of blocks already played and taken back
  bool active = false;           // started and not yet run out or stopped
  bool readerDone = false;       // the file has nothing more to give
};

AudioVoice::AudioVoice() : device_(AudioDevice::Current()) {
  if (!device_) {
    WarnNoDeviceOnce();
    return;
  }
  // Done before the audible check, because the destructor unregisters whenever device_ is set.
  device_->Register(this);
  if (!device_->IsAudible()) return;
  device_->MakeCurrent();
  // Clears any earlier error, so that the check below speaks for alGenSources alone.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) {
    LogError("Sound: the device has no free source; this one stays silent");
    source_ = 0;
    return;
  }
  // Flat, not placed in space; stereo clips go straight to the two speakers.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  ApplyGain();
}

AudioVoice::~AudioVoice() {
  if (!device_) return;
  device_->MakeCurrent();
  Release();
  device_->Unregister(this);
}

// Cuts the voice loose from its device. With source_ at 0 and device_ null, every later call, the
// destructor included, leaves the device alone.
void AudioVoice::Detach() {
  Release();
  device_ = nullptr;
}

// The order matters: stopping allows the queue to be emptied, emptying it frees the stream's
// buffers for deletion, and the source goes last. A second call does nothing.
void AudioVoice::Release() {
  if (!source_) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  stream_.reset();
  alDeleteSources(1, &source_);
  source_ = 0;
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again does not interrupt it.
  if (clip == clip_) return;
  if (source_) {
    device_->MakeCurrent();
    alSourceStop(source_);
    // The old clip's buffer must be off the source before the clip may be freed.
    alSourcei(source_, AL_BUFFER, 0);
    stream_.reset();
  }
  paused_ = false;
  clip_ = std::move(clip);
}

void AudioVoice::Play() {
  paused_ = false;
  if (!source_) return;
  device_->MakeCurrent();
  alSourceStop(source_);
  // A stopped source drops its whole queue here, which also lets it switch between a single buffer
  // and streaming.
  alSourcei(source_, AL_BUFFER, 0);
  if (!clip_) return;
  ApplyGain();
  if (clip_->IsStreamed()) {
    PlayStream();
    return;
  }
  const ALuint buffer = device_->BufferFor(*clip_);
  if (!buffer) return;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcePlay(source_);
}

void AudioVoice::Stop() {
  paused_ = false;
  if (!source_) return;
  device_->MakeCurrent();
  alSourceStop(source_);
  // Emptying the queue gives all the blocks back, so the next PlayStream() can fill them again.
  // The stream itself stays, with its file open, for that next start.
  if (stream_) {
    alSourcei(source_, AL_BUFFER, 0);
    stream_->active = false;
  }
}

void AudioVoice::Pause() {
  if (!IsPlaying()) return;
  device_->MakeCurrent();
  alSourcePause(source_);
  paused_ = true;
}

void AudioVoice::UnPause() {
  // Without the paused_ check, a voice that was stopped or had finished would start again from the
  // beginning.
  if (!paused_ || !source_) return;
  paused_ = false;
  device_->MakeCurrent();
  alSourcePlay(source_);
}

bool AudioVoice::IsPlaying() const {
  if (!source_ || paused_) return false;
  // The source's own state would mislead here: a stream that ran dry reads as stopped until the
  // next update restarts it.
  if (stream_) return stream_->active;
  device_->MakeCurrent();
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

float AudioVoice::Time() const {
  if (!source_ || !clip_) return 0.0f;
  device_->MakeCurrent();
  if (!stream_) {
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  if (!stream_->active || clip_->Frames() == 0) return 0.0f;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the first block still queued, so the blocks already taken back are
  // added. A looping clip of 20000 frames with 16384 done and an offset of 5000 is at 21384 %
  // 20000, frame 1384.
  const std::uint64_t frame =
      (stream_->framesDone + static_cast<std::uint64_t>(offset)) % clip_->Frames();
  return static_cast<float>(static_cast<double>(frame) / clip_->Frequency());
}

void AudioVoice::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioVoice::SetPitch(float pitch) {
  pitch_ = std::max(pitch, kMinPitch);
  if (!source_) return;
  device_->MakeCurrent();
  alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::SetLoop(bool loop) {
  loop_ = loop;
  // A stream loops by reading on from the start; the source itself never loops.
  if (!source_ || stream_) return;
  device_->MakeCurrent();
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) {
  group_ = std::move(group);
  ApplyGain();
}

void AudioVoice::ApplyGain() {
  const float gain = volume_ * (group_ ? group_->Gain() : 1.0f);
  // appliedGain_ starts at -1, which no real gain equals, so the first call gets through. After
  // that, OpenAL is called only when the volume or the group's gain has changed.
  if (!source_ || gain == appliedGain_) return;
  device_->MakeCurrent();
  alSourcef(source_, AL_GAIN, gain);
  appliedGain_ = gain;
}

void AudioVoice::Service() {
  ApplyGain();
  if (stream_ && stream_->active && !paused_) ServiceStream();
}

void AudioVoice::PlayStream() {
  if (!stream_) stream_ = std::make_unique<Stream>(*clip_);
  Stream& stream = *stream_;
  if (!stream.reader.IsOpen()) {
    LogError("Sound {}: cannot open {} to stream it", clip_->Name(), clip_->Path());
    return;
  }
  alSourcei(source_, AL_LOOPING, AL_FALSE);
  stream.reader.Rewind();
  stream.framesDone = 0;
  stream.readerDone = false;
  int queued = 0;
  // A clip may fill fewer blocks than there are: 10000 frames without a loop give one of 8192 and
  // one of 1808, and the third call returns false.
  for (ALuint buffer : stream.buffers) {
    if (!QueueBlock(buffer)) break;
    ++queued;
  }
  stream.active = queued > 0;
  if (stream.active) alSourcePlay(source_);
}

// Reads the next block into `buffer` and queues it; false when the file has no more.
bool AudioVoice::QueueBlock(unsigned int buffer) {
  Stream& stream = *stream_;
  if (stream.readerDone) return false;
  stream.scratch.clear();
  // The loop setting is read for each block, so a change is heard only after the blocks already
  // queued.
  const std::size_t frames = stream.reader.Read(kStreamBlockFrames, loop_, stream.scratch);
  // With the loop on, Read() wraps to fill the block, so a short one means the end of an unlooped
  // clip or a failed read. The flag holds until PlayStream() clears it.
  if (frames < kStreamBlockFrames) stream.readerDone = true;
  if (frames == 0) return false;
  const auto slot = static_cast<std::size_t>(
      std::find(stream.buffers.begin(), stream.buffers.end(), buffer) - stream.buffers.begin());
  stream.blockFrames[slot] = frames;
  alBufferData(buffer, Format(*clip_), stream.scratch.data(),
               static_cast<ALsizei>(stream.scratch.size() * sizeof(std::int16_t)),
               clip_->Frequency());
  alSourceQueueBuffers(source_, 1, &buffer);
  return true;
}

void AudioVoice::ServiceStream() {
  Stream& stream = *stream_;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    const auto slot = static_cast<std::size_t>(
        std::find(stream.buffers.begin(), stream.buffers.end(), buffer) - stream.buffers.begin());
    // Must come before QueueBlock(), which overwrites this slot's count with that of the new
    // block.
    if (slot < stream.blockFrames.size()) stream.framesDone += stream.blockFrames[slot];
    QueueBlock(buffer);
  }
  // Counted after the refills, so zero means that nothing is left to play and the file gave no
  // more.
  ALint queued = 0;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return;
  if (queued == 0) {
    stream.active = false;  // played to the end
    return;
  }
  // The device ran dry between two updates (a long stall): carry on from here.
  LogWarning("Sound {}: the stream ran dry after a stall and carries on", clip_->Name());
  alSourcePlay(source_);
}

}  // namespace engine
