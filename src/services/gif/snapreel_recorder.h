// The screens' way to the GIF recorder: start, pause and free the recording, and the
// save path (which the game doesn't use yet). It finds the one recorder in the scene
// and forwards the recorder's save reports to the callbacks of the last save request.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/platform/gif_encoder.h"
#include "services/gif/recorder.h"

class SnapreelRecorder final : public SceneSingleton<SnapreelRecorder> {
 public:
  using Callback = std::function<void()>;
  using SaveProgress = std::function<void(int id, float fraction)>;
  using FileSaved = std::function<void(int id, const std::string& path)>;

  // None when the scene has no recorder.
  static Snapreel::Recorder* Recorder();
  // The game screen, when it opens and when the pause overlay closes. With GIF
  // recording switched off the recorder stays disabled and captures nothing.
  static void StartRecording();
  // The game screen when it closes, the pause overlay and the game-end screen when
  // they open: the frames stay for the preview.
  static void PauseRecording();
  // The game screen when it opens, before StartRecording: a new run, a new ring.
  static void FlushMemory();
  // Save reports arrive on the encoder's thread; a consumer hands them to the main
  // thread before it touches the interface.
  static void SaveRecording(FileSaved onFileSaveComplete, SaveProgress onFileSaveProgressUpdated,
                            Callback onPreprocessComplete);
  static void SaveRecording(const std::string& filename, FileSaved onFileSaveComplete,
                            SaveProgress onFileSaveProgressUpdated, Callback onPreprocessComplete);
  static void AbortSave();
  static void SetupRecorder(bool autoAspect, int width, int height, int fps, float bufferSize,
                            int repeat, int quality, engine::ThreadPriority priority);

  // A save request is under way (set here, cleared on the encoder's thread).
  bool IsSaving() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Shared with the encoder's thread, and outlives this component while it writes.
  struct SaveReports {
    std::mutex mutex;
    Callback preprocessingComplete;
    SaveProgress progress;
    FileSaved saved;
    std::vector<std::string> failures;  // logged on the main thread
    std::atomic<bool> isSaving = false;
  };

  void Request(std::string filename, FileSaved onSaved, SaveProgress onProgress,
               Callback onPreprocessed);
  void Wire();

  engine::Handle<Snapreel::Recorder> recorder_;
  std::shared_ptr<SaveReports> reports_ = std::make_shared<SaveReports>();
};
