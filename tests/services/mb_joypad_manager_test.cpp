/*
 * Drives the joypad manager with virtual pads and checks which events it sends and in what order.
 * PadFrames joins the engine's pads to a manager; its Frame polls the pads, updates the manager
 * and returns the sources heard in that one step. Tests change a pad between frames, so a change
 * shows up in the next Frame. They cover connecting, releasing, the reuse of slots and changes to
 * the listener list during an event.
 */
#include "services/publisher/mb_joypad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PadAxis;
using engine::PadButton;
using Source = MBJoypadEventSource;

// The engine's pads and the manager, stepped one frame at a time, with every event heard.
struct PadFrames {
  // Declared before the manager, which is built from a reference to it and is destroyed first.
  engine::Pads pads;
  MBJoypadManager manager{pads};
  std::vector<Source> heard;

  PadFrames() {
    // The listener holds this object's address, so a PadFrames must stay where it was built.
    manager.RegisterJoypadCallback([this](const MBJoypadEvent& e) { heard.push_back(e.source); },
                                   "test");
  }
  std::vector<Source> Frame() {
    // Cleared first, so that the result holds the events of this frame alone.
    heard.clear();
    // The poll has to come before the update, which would otherwise work on the pads' previous
    // state.
    pads.Poll();
    manager.Update();
    return heard;
  }
};

TEST(JoypadManager, WithNoPadAnswersOneEmptyStateAndSendsNothing) {
  PadFrames frames;
  EXPECT_TRUE(frames.Frame().empty());
  EXPECT_TRUE(frames.Frame().empty());
  // The list is not empty without a pad: it holds one disconnected state with index 0 and no
  // device, so that callers can read entry 0.
  ASSERT_EQ(frames.manager.Joypads().size(), 1u);
  const MBJoypadState& dummy = frames.manager.Joypads()[0];
  EXPECT_FALSE(dummy.connected.state);
  EXPECT_EQ(dummy.index, 0);
  EXPECT_FALSE(dummy.device.has_value());
  EXPECT_FALSE(frames.manager.ActiveJoypad().device.has_value());
}

TEST(JoypadManager, APadPresentAtStartConnectsWithItsHeldButtonsInTheFirstFrame) {
  engine::VirtualPad pad;
  pad.SetButton(PadButton::Action1, true);
  pad.SetButton(PadButton::DpadUp, true);
  pad.SetAxis(PadAxis::LeftY, 1.0f);
  PadFrames frames;
  // The order is part of the check: the connection first, then the buttons, the d-pad and last the
  // stick.
  EXPECT_EQ(frames.Frame(), (std::vector<Source>{Source::Connected, Source::ButtonADown,
                                                 Source::DpadNorthDown, Source::LeftThumbstick}));
  const MBJoypadState& state = frames.manager.Joypads()[0];
  EXPECT_EQ(state.device, pad.Id());
  EXPECT_FLOAT_EQ(state.leftThumbStickY.state, -1.0f);  // up reads negative here
  EXPECT_FLOAT_EQ(state.dPadY.state, -1.0f);
  EXPECT_EQ(frames.manager.ActiveJoypad().device, pad.Id());
  // Held buttons and a resting stick send nothing again; events mark changes.
  EXPECT_TRUE(frames.Frame().empty());

  pad.SetAxis(PadAxis::RightX, 1.0f);
  pad.SetButton(PadButton::RightBumper, true);
  EXPECT_EQ(frames.Frame(),
            (std::vector<Source>{Source::RightShoulderDown, Source::RightThumbstick}));
  // Moving the axis from 0 to 1 is reported as a difference of -1.
  EXPECT_FLOAT_EQ(frames.manager.Joypads()[0].rightThumbStickX.difference, -1.0f);
}

TEST(JoypadManager, APadThatDetachesReleasesEverythingOnce) {
  engine::VirtualPad pad;
  PadFrames frames;
  // Uses up the Connected event, so that later frames show what the test itself does.
  frames.Frame();
  pad.SetButton(PadButton::Action2, true);
  pad.SetAxis(PadAxis::RightY, -0.5f);
  frames.Frame();

  pad.Detach();
  // Button and stick were in use when the pad went, so each sends one event as it falls back to
  // rest: the button to released, the stick from -0.5 to 0.
  EXPECT_EQ(frames.Frame(), (std::vector<Source>{Source::Disconnected, Source::ButtonBUp,
                                                 Source::RightThumbstick}));
  const MBJoypadState& state = frames.manager.Joypads()[0];
  EXPECT_FALSE(state.buttonB.state);
  EXPECT_FLOAT_EQ(state.rightThumbStickY.state, 0.0f);
  EXPECT_TRUE(frames.Frame().empty());
}

TEST(JoypadManager, APadTakingOverAFreeSlotSendsConnected) {
  PadFrames frames;
  auto first = std::make_unique<engine::VirtualPad>();
  frames.Frame();
  first->Detach();
  // This frame lets the manager see the loss and free slot 0 before the next pad arrives.
  frames.Frame();

  engine::VirtualPad second;
  second.SetButton(PadButton::Action3, true);
  // The second pad takes slot 0, so the list stays at one entry, and its held button is reported
  // along with the connection.
  EXPECT_EQ(frames.Frame(), (std::vector<Source>{Source::Connected, Source::ButtonXDown}));
  ASSERT_EQ(frames.manager.Joypads().size(), 1u);
  EXPECT_EQ(frames.manager.Joypads()[0].device, second.Id());

  engine::VirtualPad third;  // no free slot left: a new one
  EXPECT_EQ(frames.Frame(), std::vector<Source>{Source::Connected});
  ASSERT_EQ(frames.manager.Joypads().size(), 2u);
  EXPECT_EQ(frames.manager.Joypads()[1].index, 1);
}

TEST(JoypadManager, ListenersAreKeptByNameAndMayChangeTheListDuringAnEvent) {
  engine::VirtualPad pad;
  PadFrames frames;
  int replaced = 0;
  int late = 0;
  // PadFrames already registered under "test"; the same name replaces that listener instead of
  // adding one.
  frames.manager.RegisterJoypadCallback([&](const MBJoypadEvent&) { ++replaced; }, "test");
  frames.manager.RegisterJoypadCallback(
      [&](const MBJoypadEvent&) {
        // Runs while the manager is sending the Connected event: the listener removes itself and
        // adds another, so the list changes in the middle of the delivery.
        frames.manager.UnregisterJoypadCallback("self");
        frames.manager.RegisterJoypadCallback([&](const MBJoypadEvent&) { ++late; }, "late");
      },
      "self");
  frames.Frame();
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(frames.heard.empty());  // the first "test" listener was replaced

  pad.SetButton(PadButton::Action1, true);
  frames.Frame();
  // One call, for the button: the new listener did not hear the Connected event during which it
  // was added.
  EXPECT_EQ(late, 1);
  // Removing a name that is not registered is allowed.
  frames.manager.UnregisterJoypadCallback("nobody");
}

}  // namespace
