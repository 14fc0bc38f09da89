// What a player hears: the game's whole mix, taken from the loopback device, while
// the ball bounces off a drawn line over the music, and again with the sound off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/inspection.h"
#include "core/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kRate = engine::kLoopbackSampleRate;
constexpr int kChannels = engine::kLoopbackChannels;
constexpr double kWindowSeconds = 0.05;
constexpr float kSilence = 1e-4f;  // well under one step of 16-bit sound

// A player who listens: the shared finger, a line the ball lands on, and the mix heard.
class Listener : public test_support::Player {
 public:
  using test_support::Player::Player;

  // A line drawn across under the ball, so that it lands on it.
  void LineUnderTheBall() {
    const glm::vec2 ball = State().ball.value_or(glm::vec2(667, 300));
    Drag(ball + glm::vec2(-90, 110), ball + glm::vec2(90, 110));
  }
  // Steps until the ball has bounced off a line; false when it never does.
  bool UntilBounce(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
      if (State().bounces > 0) return true;
      Frames(1);
    }
    return false;
  }
  std::vector<float> Heard() { return engine::AudioSystem::Running()->TakeHeard(); }
};

// The loudest short stretch of a stereo mix, as RMS.
float LoudestWindow(const std::vector<float>& mix) {
  const std::size_t window = static_cast<std::size_t>(kWindowSeconds * kRate) * kChannels;
  float loudest = 0;
  for (std::size_t start = 0; start + window <= mix.size(); start += window / 2) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += double(mix[i]) * mix[i];
    loudest = std::max(loudest, float(std::sqrt(sum / double(window))));
  }
  return loudest;
}

float Peak(const std::vector<float>& mix) {
  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(SoundMix, ABounceStandsAboveTheMusicAndNothingIsHeardWithTheSoundOff) {
  test_support::TempFolder folder("sound-mix");
  auto game = test_support::StartHeadlessGame(folder.Path());
  Listener player(*game);
  player.Wait(1.5);
  ASSERT_TRUE(player.OpenLevelFromHome("Level1"));
  ASSERT_EQ(player.State().screen, "Game");

  player.Heard();
  player.Wait(1.0);
  const std::vector<float> music = player.Heard();
  const float musicLevel = LoudestWindow(music);
  EXPECT_GT(musicLevel, 0.005f) << "the music should be playing";

  player.LineUnderTheBall();
  ASSERT_TRUE(player.UntilBounce(3.0)) << "the ball never met the line";
  player.Wait(0.3);
  const std::vector<float> bounce = player.Heard();
  // The bounce's pluck lifts the mix well above the music alone (6 dB or more) and
  // nothing in the mix reaches full scale.
  EXPECT_GT(LoudestWindow(bounce), 2.0f * musicLevel);
  EXPECT_LT(Peak(bounce), 1.0f);

  // With music and effects switched off, a whole run (its start, bounce and death)
  // makes no sound at all.
  AudioManager::Instance().SetMusicVolume(0);
  AudioManager::Instance().SetSFXVolume(0);
  player.Wait(6);
  if (player.State().screen == "GameEnd") {
    ASSERT_TRUE(player.Tap("OnClickReplay"));
    player.Wait(2.5);
  }
  player.Heard();
  player.LineUnderTheBall();
  EXPECT_TRUE(player.UntilBounce(3.0));
  player.Wait(4);
  EXPECT_LT(Peak(player.Heard()), kSilence);
}

}  // namespace
