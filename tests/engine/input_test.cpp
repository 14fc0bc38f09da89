#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::TouchPhase;

InputEvent Pointer(InputEvent::Type type, int source, float x, float y) {
  InputEvent event;
  event.type = type;
  event.pointer = source;
  event.position = {x, y};
  return event;
}

TEST(Input, FingersTakeTheLowestFreeIdAndQuickTapsAreNotLost) {
  engine::Input input;
  input.BeginFrame({Pointer(InputEvent::Type::PointerDown, 7, 10, 10),
                    Pointer(InputEvent::Type::PointerDown, 9, 20, 20)});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 10));

  input.BeginFrame({Pointer(InputEvent::Type::PointerUp, 7, 10, 10)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);

  // Down and up in the same frame: down now, up next frame, and id 0 is free again.
  input.BeginFrame({Pointer(InputEvent::Type::PointerDown, 3, 50, 50),
                    Pointer(InputEvent::Type::PointerUp, 3, 50, 50)});
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  input.BeginFrame({});
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  input.BeginFrame({});
  EXPECT_EQ(input.TouchCount(), 1);
}

// A quick flick over one slow frame: the line it draws starts where the finger
// went down and ends where it was lifted, not a step short at either end.
TEST(Input, AFlickWithinOneFrameStillShowsItsStartItsEndAndItsRelease) {
  engine::Input input;
  input.BeginFrame({Pointer(InputEvent::Type::PointerDown, 0, 10, 10),
                    Pointer(InputEvent::Type::PointerMove, 0, 20, 10),
                    Pointer(InputEvent::Type::PointerMove, 0, 30, 10)});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 10));

  input.BeginFrame({Pointer(InputEvent::Type::PointerMove, 0, 40, 10),
                    Pointer(InputEvent::Type::PointerUp, 0, 40, 10),
                    Pointer(InputEvent::Type::PointerDown, 0, 90, 90)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(40, 10));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, 0));

  input.BeginFrame({});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(40, 10));

  // The next press, which came behind the release, is the next frame's, with the same id.
  input.BeginFrame({});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(90, 90));

  // A release where the finger rests, with no move in its frame, is not held back.
  input.BeginFrame({});
  input.BeginFrame({Pointer(InputEvent::Type::PointerUp, 0, 90, 90)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

}  // namespace
