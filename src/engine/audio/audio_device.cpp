/*
 * Owns the OpenAL device and context, the buffers made from clips and the list of voices to
 * service. The ways of opening share one final step; when OpenAL gives no output they fall back to
 * a silent device without handles, on which playing and mixing do nothing. OpenAL calls act on
 * whichever context is current, so methods make their own current first. Open devices form a
 * stack: the newest is the current one, and closing it brings back the one before. A loopback
 * render runs Update between its blocks to keep the voices served.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/sound_library_log.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// A loopback render is cut into blocks this long, with the streams refilled between
// them, as the frame loop would between the mixer's periods on a real device.
constexpr int kRenderBlockFrames = 1024;

// Oldest first and not owned: Start adds a device and its destructor takes it out.
std::vector<AudioDevice*>& OpenDevices() {
  static std::vector<AudioDevice*> devices;
  return devices;
}

void WarnSilentOnce(std::string_view why) {
  static bool warned = false;
  if (warned) return;
  warned = true;
  LogWarning("No sound device ({}): the game plays silently", why);
}

}  // namespace

struct AudioDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;

  ~Handles() {
    // A context should not be current when it is destroyed, and a device can't close while it
    // still has a context.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

AudioDevice::AudioDevice() = default;

AudioDevice* AudioDevice::Current() {
  auto& devices = OpenDevices();
  return devices.empty() ? nullptr : devices.back();
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
  return Start(std::unique_ptr<AudioDevice>(new AudioDevice()));
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string_view name) {
  QuietSoundLibraries();
  const std::string deviceName(name);
  auto handles = std::make_unique<Handles>();
  handles->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  if (!handles->device) {
    WarnSilentOnce(deviceName.empty() ? "no default output" : "cannot open " + deviceName);
    return OpenSilent();
  }
  handles->context = alcCreateContext(handles->device, nullptr);
  if (!handles->context) {
    WarnSilentOnce("cannot make a context");
    return OpenSilent();
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->handles_ = std::move(handles);
  ALCint frequency = 0;
  alcGetIntegerv(device->handles_->device, ALC_FREQUENCY, 1, &frequency);
  device->sampleRate_ = frequency;
  return Start(std::move(device));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  QuietSoundLibraries();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    LogError("Sound: this OpenAL has no loopback device; the mix stays silent");
    return OpenSilent();
  }
  // Extension functions are looked up by name while running; if one is missing, the device stays
  // null and the silent one is used.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto handles = std::make_unique<Handles>();
  handles->render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  handles->device = open && supported && handles->render ? open(nullptr) : nullptr;
  if (!handles->device ||
      !supported(handles->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    LogError("Sound: cannot open a loopback device at {} Hz", sampleRate);
    return OpenSilent();
  }
  // Plain stereo: no head-related filters and no limiter, so the mix is what was played.
  const ALCint attributes[] = {ALC_FREQUENCY,
                               sampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  handles->context = alcCreateContext(handles->device, attributes);
  if (!handles->context) {
    LogError("Sound: cannot make a loopback context at {} Hz", sampleRate);
    return OpenSilent();
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice());
  device->handles_ = std::move(handles);
  device->loopback_ = true;
  device->sampleRate_ = sampleRate;
  return Start(std::move(device));
}

std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<AudioDevice> device) {
  OpenDevices().push_back(device.get());
  if (device->handles_) {
    device->MakeCurrent();
    // The game's sounds are not placed in space: no fall-off with distance.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, device->masterVolume_);
  }
  return device;
}

AudioDevice::~AudioDevice() {
  // Detaching voices and deleting buffers act on the current context, which may be another
  // device's.
  if (handles_) MakeCurrent();
  // Voices outlive their device silently; their OpenAL names go with it.
  for (AudioVoice* voice : std::vector<AudioVoice*>(voices_)) voice->Detach();
  if (handles_) {
    for (const auto& [serial, buffer] : buffers_) {
      if (buffer != 0) alDeleteBuffers(1, &buffer);
    }
  }
  auto& devices = OpenDevices();
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
  handles_.reset();
  // Destroying the context leaves none current. This device is already off the list, so Current
  // gives the newest one left.
  if (AudioDevice* previous = Current()) previous->MakeCurrent();
}

bool AudioDevice::IsAudible() const { return handles_ != nullptr; }

void AudioDevice::MakeCurrent() {
  if (handles_ && alcGetCurrentContext() != handles_->context)
    alcMakeContextCurrent(handles_->context);
}

void AudioDevice::SetMasterVolume(float volume) {
  // A silent device keeps the clamped volume too: 1.5 is stored as 1.
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!handles_) return;
  MakeCurrent();
  alListenerf(AL_GAIN, masterVolume_);
}

void AudioDevice::Update() {
  if (!handles_) return;
  MakeCurrent();
  // Service must not register or unregister a voice, as that would change the list under this
  // loop.
  for (AudioVoice* voice : voices_) voice->Service();
}

std::vector<float> AudioDevice::Render(int frames) {
  std::vector<float> mix;
  RenderAppend(frames, mix);
  return mix;
}

void AudioDevice::RenderAppend(int frames, std::vector<float>& out) {
  const std::size_t start = out.size();
  // Filled with zeros first, so a device that can't render still gives silence of the full length.
  // A negative count adds nothing.
  out.resize(start + static_cast<std::size_t>(std::max(frames, 0)) * kLoopbackChannels, 0.0f);
  if (!handles_ || !loopback_) return;
  // Taken after the resize, which may move the samples.
  float* mix = out.data() + start;
  for (int done = 0; done < frames; done += kRenderBlockFrames) {
    Update();
    // 2500 frames go as 1024, 1024 and 452, with the voices served before each block.
    const int block = std::min(kRenderBlockFrames, frames - done);
    handles_->render(handles_->device, mix + std::size_t(done) * kLoopbackChannels, block);
  }
}

unsigned int AudioDevice::BufferFor(const AudioClip& clip) {
  if (!handles_ || clip.IsStreamed()) return 0;
  // A stored 0 is a place kept by MakeRoomFor, not a buffer, so such a clip is loaded now.
  if (auto it = buffers_.find(clip.Serial()); it != buffers_.end() && it->second != 0) {
    return it->second;
  }
  const std::size_t bytes = clip.Samples().size() * sizeof(std::int16_t);
  // OpenAL takes the size as a signed int, so a larger one can't be passed on.
  if (bytes == 0 || bytes > static_cast<std::size_t>(INT_MAX)) {
    LogError("Sound {} has {} bytes of samples; it cannot be played", clip.Name(), bytes);
    return 0;
  }
  MakeCurrent();
  // Clears an older error, so that the check below reports these calls alone.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               clip.Samples().data(), static_cast<ALsizei>(bytes), clip.Frequency());
  if (ALenum error = alGetError(); error != AL_NO_ERROR) {
    LogError("Sound {} could not be loaded into the device (OpenAL error {:#x})", clip.Name(),
             error);
    // Nothing is stored after a failure, so the next call tries to load the clip again.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers_[clip.Serial()] = buffer;
  // alBufferData has copied the samples by now, so the clip's own pages can go.
  clip.ReleaseSampleMemory();
  return buffer;
}

// Makes the clip's entry ahead of time, so that loading it later just fills in the value. An entry
// that already holds a buffer is left as it is.
void AudioDevice::MakeRoomFor(const AudioClip& clip) {
  if (handles_ && !clip.IsStreamed()) buffers_.try_emplace(clip.Serial(), 0);
}

// Runs when a clip dies; a serial without an entry has nothing to free here.
void AudioDevice::ForgetClip(std::uint64_t serial) {
  auto it = buffers_.find(serial);
  if (it == buffers_.end()) return;
  MakeCurrent();
  if (it->second != 0) alDeleteBuffers(1, &it->second);
  buffers_.erase(it);
}

// The list doesn't own its voices: one must unregister before it is destroyed, or Update would
// call a dead object.
void AudioDevice::Register(AudioVoice* voice) { voices_.push_back(voice); }

void AudioDevice::Unregister(AudioVoice* voice) {
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

}  // namespace engine
