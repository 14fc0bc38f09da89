/*
 * Drives the clip preview through its states: recording off, on with nothing recorded, and
 * playing. PlayGif reads the setting and either starts the base player or shows the off state, and
 * the two buttons change the setting and then the display. An upload runs as a routine that only
 * stores its progress and raises a flag; Update turns that into text on the next frame. StopGif
 * ends playback, save and upload together and forgets the upload's result.
 */
#include "services/gif/gif_preview.h"

#include <fmt/format.h>

#include <cmath>

#include "content/d_theme.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "engine/scene/time.h"
#include "services/analytics/sheet_analytics.h"
#include "services/gif/gif_run_info.h"
#include "services/gif/gif_upload.h"
#include "services/gif/snapreel_recorder.h"
#include "text/language_host.h"
#include "text/sheet_copy.h"

namespace {

// Ten seconds of waiting add 25 percentage points.
constexpr float kFakeProgressPerSecond = 0.025f;  // while the service reports no progress
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A recorder that doesn't exist counts as empty, so callers need no check of their own.
bool RecorderIsEmpty() {
  const Snapreel::Recorder* recorder = SnapreelRecorder::Recorder();
  return !recorder || recorder->IsEmpty();
}

// Rounds to the nearest whole percent: 0.256 gives "26%".
std::string Percent(float fraction) {
  return fmt::format("{}%", static_cast<int>(std::lround(fraction * 100.0f)));
}

}  // namespace

void GifPreview::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (auto* target = object.Get()) target->SetActive(shown);
}

// With recording switched off this ends any playback instead of starting it, so it can be called
// without checking the setting first.
void GifPreview::PlayGif() {
  if (!GameSettings::GifRecording()) {
    SetRecordingEnabled(false);
    return;
  }
  SetRecordingEnabled(true);
  GifPlayer::PlayGif();
  if (auto* image = giphyImage.Get()) image->Object().SetActive(false);
  // The path belongs to an earlier save, not to the recording that now plays.
  gifPath.clear();
  ResetProgressDisplay(false);
}

// Only changes the display and, when switching off, stops playback. Storing the setting is left to
// the button handlers.
void GifPreview::SetRecordingEnabled(bool enabled) {
  const bool empty = RecorderIsEmpty();
  Show(reenable, !enabled);
  Show(redisable, enabled && empty);
  if (auto* image = giphyImage.Get()) image->Object().SetActive(false);
  if (auto* image = previewImage.Get()) {
    // White leaves the clip's own colours as they are; without a clip the theme's accent fills the
    // empty image.
    image->SetColor(enabled && !empty
                        ? kWhite
                        : DTheme::Current().GetColorForTheme(DTheme::ThemeElement::ui_accent2));
  }
  if (!enabled) {
    // Playback has to end as well, or a later Update could put a frame back into the cleared
    // image.
    StopGif();
    if (auto* image = previewImage.Get()) image->SetTexture(nullptr);
  }
}

// Hiding touches the caption alone. Showing also resets the figure and drops a pending update, so
// that Update doesn't write an old percentage over "0%".
void GifPreview::ResetProgressDisplay(bool visible) {
  if (visible) {
    if (auto* text = progress.Get()) text->SetText("0%");
    progressNeedsUpdating_ = false;
    progressPercent_ = 0;
  }
  if (auto* caption = progressCaption.Get()) caption->Object().SetActive(visible);
}

// Does the base player's work itself and also ends the upload. Clearing the flag and the stored id
// lets GiphyShare start again.
void GifPreview::StopGif() {
  playing_ = false;
  SnapreelRecorder::AbortSave();
  if (giphyUpload_) StopRoutine(*giphyUpload_);
  giphyUpload_.reset();
  giphyUploading_ = false;
  giphyUploadedUrl_.reset();
}

void GifPreview::Update() {
  GifPlayer::Update();
  // Progress text is written only while the clip plays, and at most once a frame however often the
  // figure changed.
  if (!playing_ || !progressNeedsUpdating_) return;
  progressNeedsUpdating_ = false;
  if (auto* text = progress.Get()) text->SetText(Percent(progressPercent_));
}

void GifPreview::OnPressReenableVideo() {
  GameSettings::SetGifRecording(true);
  // With nothing recorded yet there is nothing to play, so only the two hints change places.
  if (RecorderIsEmpty()) {
    Show(reenable, false);
    Show(redisable, true);
  } else {
    SetRecordingEnabled(true);
    PlayGif();
  }
  LogSwitch("Enabled");
}

void GifPreview::OnPressDisableVideo() {
  GameSettings::SetGifRecording(false);
  SetRecordingEnabled(false);
  LogSwitch("Disabled");
}

// Daily modes log the date and other modes the level number. With no level loaded the mode is
// empty and the number is "-1".
void GifPreview::LogSwitch(std::string_view labelSuffix) const {
  const GifRunInfo run = GifRunInfo::Current().value_or(GifRunInfo{});
  const bool daily = run.gameType == "DailyEndless" || run.gameType == "DailySetLevel";
  const std::string levelOrDate =
      daily ? StringHelpers::FormatTimeDDMMYY(
                  engine::Services().Get<engine::TrustedClock>().NowLocal())
            : std::to_string(run.levelNumber);
  Data::Analytics().Gif().LogEvent(0, run.gameType, {}, labelSuffix,
                                   {{2, run.gameType},
                                    {3, run.levelName},
                                    {4, levelOrDate},
                                    {5, fmt::format("{}", ScoreManager::CurrentDistance())}});
}

// Stores the figure for Update to show; the id is ignored.
void GifPreview::OnSaveProgressUpdated(int, float fraction) {
  progressNeedsUpdating_ = true;
  progressPercent_ = fraction;
}

void GifPreview::GiphyShare() {
  // One upload at a time, and none again once an id is held, until StopGif clears both.
  if (giphyUploading_ || giphyUploadedUrl_) return;
  giphyUpload_ = StartRoutine(GiphyUpload(gifPath));
}

// Takes the name by value so that the routine owns it: PlayGif may empty gifPath while the routine
// is suspended.
engine::Routine GifPreview::GiphyUpload(std::string filename) {
  engine::LogInfo("Uploading to giphy");
  if (auto* caption = progressCaption.Get()) {
    caption->SetText(DeviceUpperCase(Data::Copy().shareGif_uploading().copy()));
  }
  ResetProgressDisplay(true);
  if (auto* image = giphyImage.Get()) image->Object().SetActive(true);
  // Read before the uploading flag is set, so a missing file leaves the flag down and GiphyShare
  // can be tried again.
  auto bytes = gif_upload::ReadFile(filename);
  if (!bytes) {
    engine::LogError("No GIF to upload at {}", filename);
    if (auto* image = giphyImage.Get()) image->Object().SetActive(false);
    co_return;
  }
  engine::WebOperation upload =
      engine::SendWebRequest(gif_upload::MakeRequest(GifSharingConfig::Get(), std::move(*bytes)));
  giphyUploading_ = true;
  progressPercent_ = 0;
  bool fakeProgress = false;
  while (!upload.Done()) {
    // A service that takes the whole file at once reports nothing more: keep moving.
    if (upload.UploadProgress() >= 1.0f && progressPercent_ == 0.0f) fakeProgress = true;
    progressPercent_ =
        fakeProgress ? progressPercent_ + engine::Time::UnscaledDelta() * kFakeProgressPerSecond
                     : upload.UploadProgress();
    progressNeedsUpdating_ = true;
    // Gives the frame back on every pass, so the game keeps running while the upload goes on.
    co_await engine::NextFrame();
  }
  progressPercent_ = 1;
  progressNeedsUpdating_ = true;
  // Waits one frame so that Update can show "100%" before the indicator goes.
  co_await engine::NextFrame();
  if (upload.Succeeded()) {
    giphyUploading_ = false;
    std::string error;
    if (auto id = gif_upload::ReadUploadedId(upload.Text(), error)) {
      engine::LogInfo("Giphy uploaded: {}", *id);
      // Holds the id from the reply, not an address.
      giphyUploadedUrl_ = *id;
    } else {
      engine::LogError("{}", error);
    }
  } else {
    engine::LogError("{}", upload.Error());
  }
  if (auto* image = giphyImage.Get()) image->Object().SetActive(false);
}
