/*
 * Sets buttons and axes on virtual pads and checks what Pads makes of them: which are attached,
 * which one is active and what reads as pressed. Changes on a pad are followed by Poll(), which
 * brings in attachments, detachments and the choice of the active pad, before anything is asked.
 */
#include "engine/platform/pads.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PadAxis;
using engine::PadButton;
using engine::PadId;

TEST(Pads, NoticesAnAttachedPadOnceAndReadsItsControlsUpright) {
  engine::Pads pads;
  std::vector<PadId> attached;
  pads.SetAttachedHandler([&](PadId id) { attached.push_back(id); });
  engine::VirtualPad pad;
  pad.SetButton(PadButton::Action1, true);
  pad.SetButton(PadButton::DpadLeft, true);
  pad.SetAxis(PadAxis::LeftY, 1.0f);
  pad.SetAxis(PadAxis::RightTrigger, 0.8f);
  // Triggers read as pressed or not: 0.8 counts and 0.3 doesn't, so the threshold lies between
  // them.
  pad.SetAxis(PadAxis::LeftTrigger, 0.3f);
  pads.Poll();
  // Polled again so that a second announcement of the same pad would show up in attached.
  pads.Poll();

  ASSERT_EQ(attached, std::vector<PadId>{pad.Id()});
  EXPECT_EQ(pads.Devices(), std::vector<PadId>{pad.Id()});
  EXPECT_EQ(pads.ActiveDevice(), pad.Id());
  EXPECT_TRUE(pads.IsKnown(pad.Id()) && pads.IsSupported(pad.Id()) && pads.IsAttached(pad.Id()));
  engine::PadControls c = pads.Read(pad.Id());
  EXPECT_TRUE(c.action1);
  EXPECT_FALSE(c.action2);
  EXPECT_FLOAT_EQ(c.leftStick.y, 1.0f);  // pushed up reads positive
  EXPECT_FLOAT_EQ(c.dpad.x, -1.0f);
  EXPECT_TRUE(c.dpadLeft);
  EXPECT_TRUE(c.rightTrigger);
  EXPECT_FALSE(c.leftTrigger);
}

TEST(Pads, ADetachedPadStaysKnownButReadsReleasedAndIsNoLongerActive) {
  engine::Pads pads;
  engine::VirtualPad pad;
  pad.SetButton(PadButton::Action2, true);
  pads.Poll();
  // Shows that the button did read as pressed, or the released reading below would prove nothing.
  ASSERT_TRUE(pads.Read(pad.Id()).action2);

  pad.Detach();
  pads.Poll();
  EXPECT_TRUE(pads.IsKnown(pad.Id()));
  EXPECT_FALSE(pads.IsAttached(pad.Id()));
  EXPECT_EQ(pads.Read(pad.Id()), engine::PadControls{});
  EXPECT_TRUE(pads.Devices().empty());
  EXPECT_FALSE(pads.ActiveDevice().has_value());
}

TEST(Pads, ThePadHandledLastIsTheActiveOne) {
  engine::Pads pads;
  engine::VirtualPad first;
  engine::VirtualPad second;
  pads.Poll();
  second.SetButton(PadButton::Command, true);
  pads.Poll();
  EXPECT_EQ(pads.ActiveDevice(), second.Id());
  first.SetAxis(PadAxis::RightX, 0.05f);  // stick noise is not handling the pad
  pads.Poll();
  EXPECT_EQ(pads.ActiveDevice(), second.Id());
  first.SetButton(PadButton::Action4, true);
  pads.Poll();
  EXPECT_EQ(pads.ActiveDevice(), first.Id());
}

}  // namespace
