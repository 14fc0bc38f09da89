/*
 * Checks that a scene singleton is found, made when absent and kept single, with two engines run
 * one after the other so that the second starts with nothing registered.
 */
#include "core/scene_singleton.h"

#include <gtest/gtest.h>

#include "support/game_engine.h"

class Registry : public SceneSingleton<Registry> {};

namespace {

TEST(SceneSingleton, FindsTheSceneCopyRemovesDuplicatesAndMakesOneWhenNone) {
  {
    test_support::HeadlessEngine game;
    EXPECT_FALSE(Registry::IsInstantiated());
    Registry& made = Registry::Instance();
    EXPECT_EQ(made.Object().Name(), "_Registry");
    EXPECT_EQ(&Registry::Instance(), &made);
    EXPECT_TRUE(Registry::IsInstantiated());
    // Destroying the object must clear the registration too, or Instance() would hand out a
    // component that is gone.
    game.World().Destroy(made.Object());
    EXPECT_FALSE(Registry::IsInstantiated());
  }
  {
    test_support::HeadlessEngine game;  // a relaunch: nothing registered yet
    EXPECT_FALSE(Registry::IsInstantiated());
    auto& first = game.World().CreateObject("Core").AddComponent<Registry>();
    auto& other = game.World().CreateObject("Extra");
    other.AddComponent<Registry>();
    // The copy added first stays the instance; a later one doesn't take its place.
    EXPECT_EQ(&Registry::Instance(), &first);
    EXPECT_EQ(other.GetComponent<Registry>(), nullptr);  // the copy removed itself
    EXPECT_NE(game.World().Find("Extra"), nullptr);      // but not its object
  }
}

}  // namespace
