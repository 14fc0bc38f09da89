/*
 * Steps through the recorder's frames by unscaled time and points the preview image at the current
 * one. PlayGif has to run first, since it fetches the frames, the speed and the starting slot that
 * Update then works with.
 */
#include "services/gif/gif_player.h"

#include "core/data.h"
#include "engine/scene/time.h"
#include "services/gif/snapreel_recorder.h"
#include "text/sheet_share_text.h"

void GifPlayer::PlayGif() {
  playing_ = true;
  const Snapreel::Recorder* recorder = SnapreelRecorder::Recorder();
  // Only borrowed: Update reads through this pointer, so the recorder has to live as long as
  // playback does.
  frameTextures_ = recorder ? &recorder->GetFrames() : nullptr;
  frameSpeed_ = recorder ? static_cast<float>(recorder->FramesPerSecond()) : 0.0f;
  frame_ = recorder ? recorder->GetFirstFrame() : 0;
  frameCounter_ = static_cast<float>(frame_);
  UpdatePreviewImage();
}

void GifPlayer::StopGif() {
  // Leaves the last texture on show; a caller that wants the image empty has to clear it.
  playing_ = false;
  SnapreelRecorder::AbortSave();
}

void GifPlayer::UpdatePreviewImage() {
  if (!frameTextures_ || frameTextures_->empty()) return;
  // An unrecorded slot sends playback back to slot 0. If that is empty too, the image gets no
  // texture.
  if (!(*frameTextures_)[static_cast<std::size_t>(frame_)]) {
    frame_ = 0;
    frameCounter_ = 0;
  }
  const auto& slot = (*frameTextures_)[static_cast<std::size_t>(frame_)];
  if (auto* image = previewImage.Get()) image->SetTexture(slot ? &slot->Color() : nullptr);
}

void GifPlayer::Update() {
  if (!playing_ || !frameTextures_) return;
  frameCounter_ += engine::Time::UnscaledDelta() * frameSpeed_;
  // Each frame lasts one count. From frame 0, a counter of 0.5 moves on to frame 1, 1.0 is not yet
  // past it, and 1.5 moves on to frame 2.
  if (frameCounter_ <= static_cast<float>(frame_)) return;
  frame_ = static_cast<int>(frameCounter_) + 1;
  // Past the end, or at a slot not yet recorded: back to slot 0, which in a full ring
  // follows the last slot in capture order.
  if (frame_ >= static_cast<int>(frameTextures_->size()) ||
      !(*frameTextures_)[static_cast<std::size_t>(frame_)]) {
    frame_ = 0;
    frameCounter_ = 0;
  }
  UpdatePreviewImage();
}

std::string GifPlayer::ShareMessage() { return Data::ShareText().RandomMessage(); }
