// A fresh engine with its preferences for the menu tests, stepped frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/encryptor.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace menus_test {

// Preferences and the encryption key are in place before a derived fixture's constructor runs, so
// that one may build screens at once.
struct MenusTest : ::testing::Test {
  MenusTest() {
    engine.Services().Emplace<engine::Preferences>();
    Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  }
  engine::HeadlessPlatform& Platform() {
    // The cast holds because the engine below is always given a headless platform.
    return static_cast<engine::HeadlessPlatform&>(engine.GetPlatform());
  }
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      Platform().WaitForNextFrame(seconds);
    }
  }
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  // Must stay below the engine, since members are initialised in the order they are declared.
  engine::World& world = engine.GetWorld();
};

}  // namespace menus_test
