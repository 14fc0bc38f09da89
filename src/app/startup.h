// The start of the main scene: `Main` sets the frame rate and the quality level,
// asks the ad server for its settings, starts the facades and the music, and
// watches the app's focus so that a run pauses when the player comes back to it.
// The loader scene's `PreGameLoader` bounces a ball while the main scene loads.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "core/scene_singleton.h"
#include "engine/animation/animation_curve.h"

namespace DataTypes {
struct Links;
}

// The rendering quality for a device: 0 for small or low-memory devices, up to 2.
int ChooseQualityLevel(int memoryMegabytes, int screenWidthPixels);

class Main : public SceneSingleton<Main> {
 public:
  static constexpr double kPauseAfterAwaySeconds = 0.5;

  static void OnRewardVideoOpen(bool open);
  static void OpenExternalURL(const DataTypes::Links& link);
  static void OpenExternalURL(const std::string& url);

 protected:
  void Start() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void SetQuality();
  void SetQualiyLevel(int level);  // the name the game has always used
  void InitServer();
  static bool CanShowCrossPromotion();
  static void OnCrossPromoActive(bool active);

  std::int64_t lostFocusTime = 0;  // trusted-clock ticks; 0 before the first loss
};

class PreGameLoader : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ball;
  glm::vec3 ballpos{0, 0, 0};
  engine::AnimationCurve bounceCurve;

 protected:
  void Start() override;
  void Update() override;
};
