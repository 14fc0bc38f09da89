/*
 * Writes the run's figures into the overlay's texts whenever the recorder is about to render the
 * overlay. Start hangs UpdateScore on the recorder's callback, and UpdateScore chooses what to
 * show by the mode that GifRunInfo reports. Without a recorder no callback is set.
 */
#include "services/gif/gif_overlay.h"

#include <fmt/format.h>

#include <cmath>

#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/scene/game_object.h"
#include "services/gif/gif_run_info.h"
#include "services/gif/snapreel_recorder.h"

namespace {

// A distance of 12.34 is shown as 123.
constexpr float kShownDistancePerUnit = 10.0f;

void Set(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (auto* target = text.Get()) target->SetText(std::move(value));
}

}  // namespace

void GifOverlay::Awake() {
  for (auto* text : Object().GetComponentsInChildren<engine::ui::Text>(true)) {
    text->SetAutoFindFont(false);
  }
}

void GifOverlay::Start() {
  if (Snapreel::Recorder* recorder = SnapreelRecorder::Recorder()) {
    // The recorder keeps the callback and may outlast this component, so the callback holds a
    // handle and checks it on every call.
    engine::Handle<GifOverlay> self(this);
    recorder->OnOverlayWillRender = [self] {
      if (auto* overlay = self.Get()) overlay->UpdateScore();
    };
  }
}

void GifOverlay::UpdateScore() {
  // With no level loaded the defaults apply: the empty mode falls through to the distance branch,
  // and deaths show as 0.
  const GifRunInfo run = GifRunInfo::Current().value_or(GifRunInfo{});
  const bool switching = run.gameType == "Switching";
  if (auto* icon = deathsIcon.Get()) icon->SetActive(!switching);
  if (!switching) Set(deaths, std::to_string(run.deaths));
  if (run.gameType == "SetLevel" || run.gameType == "DailySetLevel") {
    Set(score, StringHelpers::FormatTimeMMSS(ScoreManager::CurrentTime()));
    Set(milliseconds, StringHelpers::FormatTimeMS(ScoreManager::CurrentTime()));
  } else if (switching) {
    Set(score, std::to_string(run.switchingBounces));
    // Cleared because the text would otherwise keep the milliseconds of an earlier timed run.
    Set(milliseconds, "");
  } else {
    Set(milliseconds, "");
    // "#0": rounded to a whole number.
    Set(score, fmt::format("{}", static_cast<long long>(std::lround(
                                     ScoreManager::CurrentDistance() * kShownDistancePerUnit))));
  }
}
