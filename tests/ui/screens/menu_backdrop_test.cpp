/*
 * Runs the menu backdrop's grid on a bare object and follows its timer, its speed and the
 * "_Offset" it writes to the material. The speed drifts at -0.5, jumps to -5 on SpeedIn and eases
 * back frame by frame.
 */
#include "ui/screens/menu_backdrop.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "menus_fixture.h"

namespace {

struct Backdrop : menus_test::MenusTest {
  Backdrop() {
    world.CreateObject("_Core").AddComponent<Timers>();
    // Set before the grid is added; the wrap point of -10 checked below is ten times this value.
    material->SetFloat("_Stretch", 1);
    engine::GameObject& object = world.CreateObject("Backdrop");
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    grid = &object.AddComponent<BackgroundGrid>();
  }
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  BackgroundGrid* grid = nullptr;
};

TEST_F(Backdrop, DriftsOnTheUiClockAndWritesTheOffsetEachFrame) {
  EXPECT_FLOAT_EQ(grid->speedMultipler, -0.5f);
  Frames(30);
  EXPECT_LT(grid->Timer(), 0);
  EXPECT_FLOAT_EQ(material->GetFloat("_Offset"), grid->Timer());
  // A paused game doesn't stop the menus' backdrop.
  Timers::SetGameTimeScale(0);
  float before = grid->Timer();
  Frames(10);
  EXPECT_LT(grid->Timer(), before);
}

TEST_F(Backdrop, ARushHalvesEachFrameBackToTheDriftAndRestartsWhenCalledAgain) {
  Frames(2);
  grid->SpeedIn();
  EXPECT_FLOAT_EQ(grid->speedMultipler, -5);
  // Each frame halves the speed until it would fall below the drift: half of -0.625 is -0.3125, so
  // it stops at -0.5.
  const float expected[] = {-2.5f, -1.25f, -0.625f, -0.5f};
  for (float speed : expected) {
    Frames(1);
    EXPECT_FLOAT_EQ(grid->speedMultipler, speed);
  }
  EXPECT_FALSE(grid->SpeedingIn());
  grid->SpeedIn();
  Frames(1);
  // Called in mid-rush at -2.5, it starts again from the full -5.
  grid->SpeedIn();
  EXPECT_FLOAT_EQ(grid->speedMultipler, -5);
}

TEST_F(Backdrop, TheOffsetWrapsAtTenTimesTheStretch) {
  EXPECT_FLOAT_EQ(grid->MaxOffset(), -10);
  // About 0.12 s of UI time a frame at -5 units a second passes -10 within seconds.
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1, 0.1);
    ASSERT_GE(grid->Timer(), -10);
    // A new rush every fourth frame keeps the speed high, so the offset passes the wrap point many
    // times.
    if (frame % 4 == 0) grid->SpeedIn();
  }
}

}  // namespace
