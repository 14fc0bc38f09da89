// Keeps the last seconds of play as a ring of small frame textures. It sits on the
// object of the camera whose images it records: after each image that camera draws,
// it copies the image into the ring at a fixed frame rate (overwriting the oldest
// frame once the ring is full) and lets an overlay camera draw the run's score into
// the copy. It can also turn the ring into a GIF file on a worker thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "engine/platform/gif_encoder.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Snapreel {

enum class RecorderState { Recording = 0, Paused = 1, PreProcessing = 2 };

class Recorder final : public engine::Component {
 public:
  // What a scene sets on the recorder before it wakes.
  struct Settings {
    int width = 320;
    int height = 200;  // worked out from the width when autoAspect is on
    bool autoAspect = true;
    int framesPerSecond = 15;
    int repeat = 0;
    int quality = 15;
    float bufferSeconds = 3.0f;
  };
  using Frames = std::vector<std::unique_ptr<engine::RenderTexture>>;
  using Callback = std::function<void()>;
  // These two arrive on the encoder's thread.
  using SaveProgress = std::function<void(int workerId, float fraction)>;
  using FileSaved = std::function<void(int workerId, const std::string& path)>;
  using SaveFailed = std::function<void(int workerId, const std::string& error)>;

  void Configure(const Settings& settings) { settings_ = settings; }

  int FrameWidth() const { return settings_.width; }
  int FrameHeight() const { return settings_.height; }
  bool AutoAspect() const { return settings_.autoAspect; }
  int FramesPerSecond() const { return settings_.framesPerSecond; }
  int RepeatMode() const { return settings_.repeat; }
  int CompressionQuality() const { return settings_.quality; }
  float RecordingTime() const { return settings_.bufferSeconds; }
  float EstimatedMemoryUse() const;
  RecorderState State() const { return state_; }
  bool HasWrappedFrames() const { return !frames_.empty() && frames_.back() != nullptr; }
  bool IsEmpty() const { return frames_.empty() || frames_.front() == nullptr; }

  // Empty: the app's data folder, filled in when the recorder first sets itself up.
  const std::string& SaveFolder() const { return saveFolder_; }
  void SetSaveFolder(std::string folder) { saveFolder_ = std::move(folder); }
  engine::ThreadPriority WorkerPriority() const { return workerPriority_; }
  void SetWorkerPriority(engine::ThreadPriority priority) { workerPriority_ = priority; }

  Callback OnPreProcessingDone;
  SaveProgress OnFileSaveProgress;
  FileSaved OnFileSaved;
  SaveFailed OnFileSaveFailed;
  // Runs before the overlay draws into a frame, and when recording starts.
  Callback OnOverlayWillRender;

  // Draws the overlay into each captured frame; kept disabled so that it draws only then.
  void SetOverlayCamera(engine::Camera* camera);

  // Settings that aren't positive are ignored; the others only ever lower a value.
  void Setup(bool autoAspect, int width, int height, int fps, float bufferSize, int repeat,
             int quality);
  void Record();
  void Pause();
  void FlushMemory();
  // False when the save is refused (during pre-processing, or with nothing recorded).
  bool Save();
  bool Save(std::string filename);
  void AbortSave();

  // The ring itself, shared with the caller.
  const Frames& GetFrames() const { return frames_; }
  // The slot of the oldest frame.
  int GetFirstFrame() const;
  std::string GenerateFileName() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  void ComputeHeight();
  int RingLength() const;
  void OnPostRender(engine::Camera& camera);
  void Capture(engine::Camera& camera);
  engine::Routine PreProcess(std::string path);
  void StartWorker(std::vector<engine::GifFrame> frames, std::string path);

  Settings settings_;
  RecorderState state_ = RecorderState::Paused;
  std::string saveFolder_;
  engine::ThreadPriority workerPriority_ = engine::ThreadPriority::BelowNormal;
  float time_ = 0;
  float timePerFrame_ = 0;
  Frames frames_;
  int currentFrame_ = 0;
  std::optional<RoutineId> preprocessRoutine_;
  std::unique_ptr<engine::GifWorker> worker_;
  engine::Handle<engine::Camera> overlayCamera_;
};

}  // namespace Snapreel
