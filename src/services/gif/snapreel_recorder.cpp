/*
 * Connects static calls from the screens to the scene's recorder and carries its save reports
 * back. Request stores the caller's callbacks in the shared SaveReports and then asks the recorder
 * to save; the lambdas set up by Wire pick the callbacks up again from there. isSaving is set by
 * Request and cleared by a saved or failed report, a refused save or AbortSave. Failures are
 * queued on the encoder's thread and logged by Update.
 */
#include "services/gif/snapreel_recorder.h"

#include "core/game_settings.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

void SnapreelRecorder::Awake() {
  SceneSingleton<SnapreelRecorder>::Awake();
  // Tested after the base class has run, so that a component destroyed there doesn't take over the
  // recorder's callbacks.
  if (Destroyed()) return;
  recorder_ = GetWorld().FindFirst<Snapreel::Recorder>();
  Wire();
}

void SnapreelRecorder::Wire() {
  Snapreel::Recorder* recorder = recorder_.Get();
  if (!recorder) return;
  // None of the lambdas captures this component, only the reports. The encoder's three hold them
  // by shared pointer, so the copies in a running worker keep the reports alive.
  std::weak_ptr<SaveReports> weak = reports_;
  recorder->OnPreProcessingDone = [weak] {
    auto reports = weak.lock();
    if (!reports) return;
    Callback call;
    {
      std::lock_guard lock(reports->mutex);
      // Copied under the lock and called outside it: a callback may ask for another save, and
      // Request locks this same mutex, which isn't recursive.
      call = reports->preprocessingComplete;
    }
    if (call) call();
  };
  // The next three run on the encoder's thread: the reports' lock guards the callbacks
  // against a new request on the main thread, and none is called while it is held.
  recorder->OnFileSaveProgress = [reports = reports_](int id, float fraction) {
    SaveProgress call;
    {
      std::lock_guard lock(reports->mutex);
      call = reports->progress;
    }
    if (call) call(id, fraction);
  };
  recorder->OnFileSaved = [reports = reports_](int id, const std::string& path) {
    // Cleared first, so that the callback already finds IsSaving false.
    reports->isSaving = false;
    FileSaved call;
    {
      std::lock_guard lock(reports->mutex);
      call = reports->saved;
    }
    if (call) call(id, path);
  };
  recorder->OnFileSaveFailed = [reports = reports_](int, const std::string& error) {
    {
      std::lock_guard lock(reports->mutex);
      // Queued before isSaving is cleared, so whoever sees the flag drop can count on the message
      // being in the list.
      reports->failures.push_back(error);
    }
    reports->isSaving = false;
  };
}

void SnapreelRecorder::Update() {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(reports_->mutex);
    // The swap empties the list in one short step, and the logging runs without the lock, so the
    // encoder's thread never waits for it.
    failures.swap(reports_->failures);
  }
  for (const std::string& error : failures) engine::LogError("Couldn't save the GIF: {}", error);
}

Snapreel::Recorder* SnapreelRecorder::Recorder() { return Instance().recorder_.Get(); }

bool SnapreelRecorder::IsSaving() const { return reports_->isSaving; }

void SnapreelRecorder::StartRecording() {
  Snapreel::Recorder* recorder = Recorder();
  if (!recorder) {
    engine::LogError("No GIF recorder in the scene");
    return;
  }
  if (!GameSettings::GifRecording()) {
    // Disabling also takes the recorder's hook off the camera, in its OnDisable.
    recorder->SetEnabled(false);
    return;
  }
  recorder->SetEnabled(true);
  recorder->Record();
}

void SnapreelRecorder::PauseRecording() {
  // Tested before Recorder(), which goes through Instance(); with no instance there is nothing to
  // pause. FlushMemory and AbortSave do the same.
  if (!IsInstantiated()) return;
  if (Snapreel::Recorder* recorder = Recorder()) recorder->Pause();
}

void SnapreelRecorder::FlushMemory() {
  if (!IsInstantiated()) return;
  if (Snapreel::Recorder* recorder = Recorder()) recorder->FlushMemory();
}

void SnapreelRecorder::AbortSave() {
  if (!IsInstantiated()) return;
  SnapreelRecorder& self = Instance();
  if (Snapreel::Recorder* recorder = self.recorder_.Get()) recorder->AbortSave();
  // Cleared by hand, because an abort while frames are still being read back happens before there
  // is a worker that could report.
  self.reports_->isSaving = false;
}

void SnapreelRecorder::SetupRecorder(bool autoAspect, int width, int height, int fps,
                                     float bufferSize, int repeat, int quality,
                                     engine::ThreadPriority priority) {
  engine::LogError("Setting up recorder");
  Snapreel::Recorder* recorder = Recorder();
  if (!recorder) return;
  // Kept even if Setup refuses during pre-processing; the recorder reads it when it next starts a
  // worker.
  recorder->SetWorkerPriority(priority);
  recorder->Setup(autoAspect, width, height, fps, bufferSize, repeat, quality);
}

void SnapreelRecorder::SaveRecording(FileSaved onFileSaveComplete,
                                     SaveProgress onFileSaveProgressUpdated,
                                     Callback onPreprocessComplete) {
  Instance().Request({}, std::move(onFileSaveComplete), std::move(onFileSaveProgressUpdated),
                     std::move(onPreprocessComplete));
}

void SnapreelRecorder::SaveRecording(const std::string& filename, FileSaved onFileSaveComplete,
                                     SaveProgress onFileSaveProgressUpdated,
                                     Callback onPreprocessComplete) {
  Instance().Request(filename, std::move(onFileSaveComplete), std::move(onFileSaveProgressUpdated),
                     std::move(onPreprocessComplete));
}

void SnapreelRecorder::Request(std::string filename, FileSaved onSaved, SaveProgress onProgress,
                               Callback onPreprocessed) {
  {
    // Stored before any test, so that a refused request still replaces them.
    std::lock_guard lock(reports_->mutex);
    // The lambdas read these at the time of each report, so a save already running reports to the
    // newest callbacks from here on.
    reports_->preprocessingComplete = std::move(onPreprocessed);
    reports_->progress = std::move(onProgress);
    reports_->saved = std::move(onSaved);
  }
  Snapreel::Recorder* recorder = recorder_.Get();
  if (!recorder) {
    engine::LogError("No GIF recorder in the scene");
    return;
  }
  if (recorder->State() == Snapreel::RecorderState::PreProcessing) {
    engine::LogError("Preprocessing in progress");
    return;
  }
  // The recorder's own state covers only the reading back; this flag also covers the encoding
  // after it.
  if (reports_->isSaving) {
    engine::LogError("Saving already in progress");
    return;
  }
  // Set before Save, so that a late set can't overwrite the clear from the encoder's thread.
  reports_->isSaving = true;
  const bool started =
      filename.empty() ? recorder->Save(recorder->GenerateFileName()) : recorder->Save(filename);
  if (!started) reports_->isSaving = false;  // a refused save is no save under way
}
