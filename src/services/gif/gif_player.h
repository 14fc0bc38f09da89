// Plays the recorder's ring of frames into a raw image at the recording's frame rate,
// oldest frame first, looping. It only swaps the texture shown: no frame is copied,
// and the ring is the recorder's own.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "services/gif/recorder.h"

class GifPlayer : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> previewImage;  // set by the scene

  virtual void PlayGif();
  virtual void StopGif();
  bool Playing() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  int Frame() const { return frame_; }
  void UpdatePreviewImage();
  // A share text from the share-message table, drawn at random.
  static std::string ShareMessage();

 protected:
  void Update() override;

  bool playing_ = false;

 private:
  const Snapreel::Recorder::Frames* frameTextures_ = nullptr;
  float frameSpeed_ = 0;
  float frameCounter_ = 0;
  int frame_ = 0;
};
