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

}  // namespace
