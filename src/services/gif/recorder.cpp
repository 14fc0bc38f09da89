/*
 * Turns a camera's images into a ring of frames that the save path reads back. OnEnable hangs
 * OnPostRender on the camera of the same object, and it passes an image to Capture once enough
 * time has built up. Awake, Setup and FlushMemory all end in Init, which leaves the recorder
 * paused, so frames come only after Record. state_ guards the shared ring: during pre-processing
 * Setup, Record, Pause and FlushMemory log a warning and change nothing.
 */
#include "services/gif/recorder.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "services/gif/gif_sharing_config.h"

namespace Snapreel {
namespace {

constexpr float kBytesPerPixel = 4.0f;
constexpr float kBytesPerMebibyte = 1048576.0f;

}  // namespace

// The size in mebibytes of a full ring: 15 frames a second for 3 seconds at 320x200 is 45 frames
// of 256,000 bytes, about 10.99. Slots get their textures one by one, so a young ring holds less.
float Recorder::EstimatedMemoryUse() const {
  return static_cast<float>(settings_.framesPerSecond) * settings_.bufferSeconds *
         (static_cast<float>(settings_.width) * static_cast<float>(settings_.height) *
          kBytesPerPixel) /
         kBytesPerMebibyte;
}

int Recorder::RingLength() const {
  return static_cast<int>(
      std::lround(static_cast<float>(settings_.framesPerSecond) * settings_.bufferSeconds));
}

// Until the last slot is filled the oldest frame is in slot 0. After that it is the slot due to be
// overwritten next: with 45 slots and 50 captures that is slot 5.
int Recorder::GetFirstFrame() const {
  if (!HasWrappedFrames()) return 0;
  return currentFrame_ % static_cast<int>(frames_.size());
}

void Recorder::SetOverlayCamera(engine::Camera* camera) {
  overlayCamera_ = camera;
  if (camera) camera->SetEnabled(false);
}

void Recorder::Awake() { Init(); }

void Recorder::OnEnable() {
  if (auto* camera = Object().GetComponent<engine::Camera>()) {
    camera->SetPostRender([this](engine::Camera& drawn) { OnPostRender(drawn); });
  }
}

void Recorder::OnDisable() {
  // The hook holds a bare pointer to this recorder, so it has to come off the camera here.
  if (auto* camera = Object().GetComponent<engine::Camera>()) camera->SetPostRender({});
}

void Recorder::OnDestroy() {
  worker_.reset();  // an encoding still running stops here
  FlushMemory();
}

void Recorder::Init() {
  state_ = RecorderState::Paused;
  ComputeHeight();
  const int length = RingLength();
  if (frames_.size() != static_cast<std::size_t>(length)) {
    // Cleared before resizing, so that no texture of the old ring stays in the new one. A length
    // of zero or less leaves the ring empty, which OnPostRender tests before Capture indexes it.
    frames_.clear();
    frames_.resize(static_cast<std::size_t>(length > 0 ? length : 0));
  }
  timePerFrame_ = 1.0f / static_cast<float>(settings_.framesPerSecond);
  time_ = 0;
  if (saveFolder_.empty()) saveFolder_ = GifSharingConfig::Get().dataFolder;
  if (auto* overlay = overlayCamera_.Get()) overlay->SetEnabled(false);
}

void Recorder::ComputeHeight() {
  if (!settings_.autoAspect) return;
  auto* camera = Object().GetComponent<engine::Camera>();
  const float aspect = camera ? camera->Aspect() : 0.0f;
  if (aspect > 0) {
    // A width of 320 at an aspect of 16:9 gives 180. Without a camera or a positive aspect the
    // height stays as set.
    settings_.height = static_cast<int>(std::lround(static_cast<float>(settings_.width) / aspect));
  }
}

void Recorder::Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
                     int quality) {
  if (state_ == RecorderState::PreProcessing) {
    engine::LogWarning("Attempting to setup the component during the pre-processing step.");
    return;
  }
  // Flushed before the settings change, because a filled slot keeps its texture and would go on at
  // the old size. The Init below then works out the height, ring and frame time anew.
  FlushMemory();
  settings_.autoAspect = autoAspect;
  auto lower = [](auto& value, auto given) {
    if (given > 0 && given < value) value = given;
  };
  lower(settings_.width, width);
  // With the aspect on the height is worked out from the width; only without it does
  // a given height count.
  if (!autoAspect) lower(settings_.height, height);
  lower(settings_.framesPerSecond, fps);
  lower(settings_.bufferSeconds, bufferSize);
  // No sign test here: a repeat of -1 replaces the default 0.
  if (repeat < settings_.repeat) settings_.repeat = repeat;
  if (quality < settings_.quality) settings_.quality = quality;
  Init();
}

void Recorder::Record() {
  if (state_ == RecorderState::PreProcessing) {
    engine::LogWarning("Attempting to resume recording during the pre-processing step.");
    return;
  }
  state_ = RecorderState::Recording;
  time_ = timePerFrame_;  // the next image is captured at once
  if (OnOverlayWillRender) OnOverlayWillRender();
}

void Recorder::Pause() {
  if (state_ == RecorderState::PreProcessing) {
    engine::LogWarning(
        "Attempting to pause recording during the pre-processing step. The recorder is "
        "automatically paused when pre-processing.");
    return;
  }
  state_ = RecorderState::Paused;
}

void Recorder::FlushMemory() {
  if (state_ == RecorderState::PreProcessing) {
    engine::LogWarning("Attempting to flush memory during the pre-processing step.");
    return;
  }
  for (auto& frame : frames_) frame.reset();
  currentFrame_ = 0;
  Init();
}

void Recorder::OnPostRender(engine::Camera& camera) {
  if (state_ != RecorderState::Recording) return;
  // Unscaled time, so that a time scale of 0 doesn't stop the captures.
  time_ += engine::Time::UnscaledDelta();
  if (time_ < timePerFrame_ || frames_.empty()) return;
  time_ -= timePerFrame_;  // at most one capture an image; the rest carries over
  Capture(camera);
}

void Recorder::Capture(engine::Camera& camera) {
  auto& slot = frames_[static_cast<std::size_t>(currentFrame_)];
  if (!slot) {
    slot = engine::RenderTexture::Create({settings_.width, settings_.height});
    if (!slot) {
      engine::LogError("Couldn't make a {}x{} GIF frame", settings_.width, settings_.height);
      // The slot stays empty and currentFrame_ stays put, so the next capture tries the same slot
      // again.
      return;
    }
  }
  engine::CopyScaled(camera.Target(), slot.get(), camera.PixelSize());
  if (auto* overlay = overlayCamera_.Get()) {
    if (OnOverlayWillRender) OnOverlayWillRender();
    overlay->SetTarget(slot.get());
    overlay->Render();
    overlay->SetTarget(nullptr);
  }
  currentFrame_ = (currentFrame_ + 1) % static_cast<int>(frames_.size());
}

}  // namespace Snapreel
