/*
 * Checks which themed objects are repainted when the current theme changes. Each test hangs
 * swatches on objects in a headless world, sets a theme and asks for a refresh, then compares the
 * colour a swatch kept with the one a theme gives for its role. A swatch that the refresh didn't
 * reach still holds its earlier colour, and that is how the tests tell the searched roots from the
 * rest.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/sheet_themes.h"
#include "content/themed_element.h"
#include "core/data.h"
#include "core/encryptor.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace {

using Role = DTheme::ThemeElement;

// Paints a colour it keeps, as a sprite or a text would.
class Swatch : public ThemedElement {
 public:
  // The role is set before the element wakes, as an object's template sets it.
  explicit Swatch(Role role, bool hasGraphic = true) : hasGraphic_(hasGraphic) { element = role; }
  void RefreshTheme() override { colour = DTheme::Current().GetColorForTheme(element); }
  // Starts at -1 in all four channels, outside the usual 0 to 1 range, so a swatch that was never
  // painted doesn't pass for a painted one.
  glm::vec4 colour{-1};

 protected:
  bool GetGraphic() override { return hasGraphic_; }

 private:
  bool hasGraphic_;
};

struct ThemeRefresh : ::testing::Test {
  ThemeRefresh() {
    engine.Services().Emplace<engine::Preferences>();
    Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  }
  Swatch& SwatchOn(engine::GameObject& object, Role role) {
    return object.AddComponent<Swatch>(role);
  }
  // The theme is made current before the refresh because RefreshTheme reads DTheme::Current() at
  // the moment it is called.
  void ChooseTheme(const DTheme& theme) {
    DTheme::SetCurrent(theme);
    DTheme::RefreshThemeItems();
  }
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::World& world = engine.GetWorld();
};

}  // namespace

TEST_F(ThemeRefresh, RecoloursThemedElementsUnderTheRootsInactiveOnesToo) {
  engine::GameObject& ui = world.CreateObject("UI");
  engine::GameObject& hidden = world.CreateObject("Panel", &ui);
  hidden.SetActive(false);
  Swatch& onHidden = SwatchOn(world.CreateObject("Label", &hidden), Role::ui_panelText);
  Swatch& onCamera = SwatchOn(world.CreateObject("GameCamera"), Role::ui_grid);
  world.CreateObject("_Core");
  Swatch& elsewhere = SwatchOn(world.CreateObject("Loose"), Role::ui_grid);
  // The swatch was painted on being added, before any refresh was asked for.
  EXPECT_EQ(onCamera.colour, Data::Themes().Normal().GetColorForTheme(Role::ui_grid));

  ChooseTheme(Data::Themes().Carat());
  EXPECT_EQ(onHidden.colour, Data::Themes().Carat().GetColorForTheme(Role::ui_panelText));
  EXPECT_EQ(onCamera.colour, Data::Themes().Carat().GetColorForTheme(Role::ui_grid));
  // "Loose" lies under none of the searched roots, so it keeps the Normal colour from when it was
  // added.
  EXPECT_EQ(elsewhere.colour, Data::Themes().Normal().GetColorForTheme(Role::ui_grid));
}

TEST_F(ThemeRefresh, TheRootsAreLookedUpOnceForTheWholeRun) {
  engine::GameObject& ui = world.CreateObject("UI");
  ChooseTheme(Data::Themes().Hoops());
  // A root made after the first refresh is never searched; a found one always is.
  Swatch& lateCore = SwatchOn(world.CreateObject("_Core"), Role::g_wall);
  Swatch& lateUi = SwatchOn(world.CreateObject("Button", &ui), Role::g_wall);
  ChooseTheme(Data::Themes().Chocolate());
  // Painted with Hoops when it was added, and passed over by the Chocolate refresh.
  EXPECT_EQ(lateCore.colour, Data::Themes().Hoops().GetColorForTheme(Role::g_wall));
  EXPECT_EQ(lateUi.colour, Data::Themes().Chocolate().GetColorForTheme(Role::g_wall));
}

TEST_F(ThemeRefresh, AnElementWithNothingToColourLogsItAndGoes) {
  std::vector<std::string> errors;
  int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  engine::GameObject& object = world.CreateObject("Badge");
  Swatch& swatch = object.AddComponent<Swatch>(Role::ui_icon, false);
  // The listener writes to a local vector by reference, so it is removed before that vector goes
  // out of scope.
  engine::RemoveLogListener(listener);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"Graphic could not be found for ThemedElement: Badge"}));
  // No frame has run since the component was added, so these checks see it already disabled,
  // marked as destroyed and hidden from GetComponent.
  EXPECT_FALSE(swatch.Enabled());
  EXPECT_TRUE(swatch.Destroyed());
  EXPECT_EQ(object.GetComponent<Swatch>(), nullptr);
}
