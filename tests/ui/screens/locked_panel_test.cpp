/*
 * Tests a set's lock panel on its own, with no screen around it. The fixture wires a label and a
 * real set's data into the panel, and each test calls RefreshDisplay with a crown count and sees
 * whether the panel is still active.
 */
#include "ui/screens/locked_panel.h"

#include <gtest/gtest.h>

#include "content/sheet_level_sets.h"
#include "core/data.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"
#include "menus_fixture.h"

namespace {

struct LockedPanel : menus_test::MenusTest {
  LockedPanel() {
    engine::GameObject& object = world.CreateObject("Panel");
    label = &world.CreateObject("Required", &object).AddComponent<engine::ui::Text>();
    panel = &object.AddComponent<LevelSetLockedPanel>();
    panel->requiredLabel = label;
    panel->levelSet = &Data::LevelSets().Item(6);  // "7": opens at 10 crowns
  }
  engine::ui::Text* label = nullptr;
  LevelSetLockedPanel* panel = nullptr;
};

// The lock goes away when the cost is reached, not only past it: 9 of 10 keeps it, 10 and 40 hide
// it.
TEST_F(LockedPanel, ShowsCrownsAgainstTheCostUntilTheyReachIt) {
  ASSERT_EQ(panel->levelSet->unlockCost, 10);
  panel->RefreshDisplay(9);
  EXPECT_TRUE(panel->Object().ActiveSelf());
  EXPECT_EQ(label->GetText(), "9/10");
  panel->RefreshDisplay(10);
  EXPECT_FALSE(panel->Object().ActiveSelf());
  panel->RefreshDisplay(40);
  EXPECT_FALSE(panel->Object().ActiveSelf());
}

TEST_F(LockedPanel, AFollowMarkOpensTheSetButTheFollowButtonsSetNone) {
  panel->OnPressedFollowTwitter();
  panel->OnPressedFollowFacebook();
  panel->OnPressedFollowYoutube();
  panel->RefreshDisplay(0);
  EXPECT_TRUE(panel->Object().ActiveSelf());
  // With 0 crowns, the mark alone must be what opens the set.
  panel->levelSet->SetWasUnlockedViaYoutube(true);
  panel->RefreshDisplay(0);
  EXPECT_FALSE(panel->Object().ActiveSelf());
}

}  // namespace
