/*
 * Checks the scene object that ties the Mumbril platform to the running engine. Asking for the
 * platform creates the receiver, the receiver's frames start the platform, and both outlast a
 * scene load. Once the receiver is destroyed, the next request makes a new pair. The log tells
 * these cases apart, by how often the initializing and volume lines appear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "log_lines.h"
#include "services/publisher/mumbril.h"
#include "services/publisher/mumbril_icon.h"
#include "services/publisher/mumbril_receiver.h"

namespace {

struct RunningGame {
  LogLines log;  // outlives the engine
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::World& world = engine.GetWorld();
  // Runs after the engine exists, and before a test asks for the platform.
  RunningGame() { Mumbril::Configure({.platform = Mumbril::RuntimePlatform::Desktop}); }
  void Frame() {
    engine.RunFrame();
    engine.GetPlatform().WaitForNextFrame(1.0 / 60);
  }
};

TEST(MumbrilReceiver, OneReceiverSurvivesSceneLoadsAndDrivesThePlatform) {
  RunningGame game;
  game.world.RegisterScene(1, [](engine::World& w) { w.CreateObject("level"); });
  Mumbril::Platform& platform = Mumbril::Instance();
  // Asking for the platform was enough to put the receiver into the world.
  ASSERT_NE(game.world.Find(MumbrilReceiver::kObjectName), nullptr);
  game.Frame();
  EXPECT_EQ(game.log.Count("Setting master volume to 1"), 1);  // the platform started

  game.world.LoadScene(1);
  game.Frame();
  EXPECT_EQ(&Mumbril::Instance(), &platform);
  EXPECT_NE(game.world.Find(MumbrilReceiver::kObjectName), nullptr);
  EXPECT_EQ(game.log.Count("MumbrilSDK initializing for platform desktop"), 1);
  // Still 1 after the load and another frame: the platform was neither rebuilt nor started again.
  EXPECT_EQ(game.log.Count("Setting master volume to 1"), 1);
}

TEST(MumbrilReceiver, ADestroyedReceiverIsMadeAnewWithANewPlatform) {
  RunningGame game;
  Mumbril::Instance();
  game.world.Destroy(*game.world.Find(MumbrilReceiver::kObjectName));
  game.Frame();
  Mumbril::Instance();
  // One line for each platform made: the first, and the one made after the receiver was destroyed.
  EXPECT_EQ(game.log.Count("MumbrilSDK initializing for platform desktop"), 2);
  EXPECT_NE(game.world.Find(MumbrilReceiver::kObjectName), nullptr);
}

TEST(MumbrilIcon, IsSmallWhileLiveAndLargeOnceDisabled) {
  RunningGame game;
  engine::GameObject& screen = game.world.CreateObject("screen");
  auto& icon = screen.AddComponent<MumbrilIcon>();
  EXPECT_EQ(game.log.Count("Mumbril: SetIconSize(Small) (when on iOS)"), 1);
  // Disabling the component is enough to bring the large icon back; the object stays.
  icon.SetEnabled(false);
  EXPECT_EQ(game.log.Count("Mumbril: SetIconSize(Large) (when on iOS)"), 1);
}

}  // namespace
