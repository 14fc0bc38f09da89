// The clip preview of the pause overlay and the game-end screen: plays the recording,
// or shows a tinted frame with the recording switch when there is none, logs
// the switch, and holds an upload of a saved clip to the GIF hosting service (which
// nothing starts yet).
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/gif/gif_player.h"

enum class SharingType { Twitter = 0, Facebook = 1, Native = 2 };

class GifPreview final : public GifPlayer {
 public:
  // Set by the scene.
  engine::Handle<engine::GameObject> reenable;   // shown while recording is off
  engine::Handle<engine::GameObject> redisable;  // shown while on with nothing recorded
  engine::Handle<engine::ui::Text> progress;
  engine::Handle<engine::ui::Image> giphyImage;  // the upload indicator
  engine::Handle<engine::ui::Text> progressCaption;
  SharingType shareType = SharingType::Twitter;
  std::string gifPath;  // the saved clip to upload; emptied whenever playback starts

  void PlayGif() override;
  void StopGif() override;
  void SetRecordingEnabled(bool enabled);
  void ResetProgressDisplay(bool visible);
  void OnPressReenableVideo();
  void OnPressDisableVideo();
  void OnSaveProgressUpdated(int id, float fraction);
  void GiphyShare();
  engine::Routine GiphyUpload(std::string filename);
  void PostGiphyToTwitter() {}
  void PostGiphyToFacebook() {}
  void PostGiphyToNative() {}

  bool Uploading() const { return giphyUploading_; }
  const std::optional<std::string>& UploadedId() const { return giphyUploadedUrl_; }
  float ProgressPercent() const { return progressPercent_; }

 protected:
  void Update() override;

 private:
  void LogSwitch(std::string_view labelSuffix) const;
  static void Show(const engine::Handle<engine::GameObject>& object, bool shown);

  bool progressNeedsUpdating_ = false;
  float progressPercent_ = 0;
  std::optional<RoutineId> giphyUpload_;
  bool giphyUploading_ = false;
  std::optional<std::string> giphyUploadedUrl_;
};
