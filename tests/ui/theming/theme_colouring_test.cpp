/*
 * Checks that widgets, sprites and shared materials take the current theme's colour for their role
 * when they wake, and take the new one when the theme changes. Elements are built inside an
 * Instantiate callback, so their parts are in place before they wake. ChooseTheme then sets the
 * current theme and refreshes, and the result is compared with Colour, which reads the same role
 * straight from the theme sheet. The tests count on starting with theme 0, whose colours they
 * expect before any theme is chosen.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "../screen_fixture.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/encryptor.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/theming/ui_button_themed_element.h"
#include "ui/theming/ui_contrast_themed_element.h"
#include "ui/theming/world_themed_elements.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_text.h"

namespace {

using Role = DTheme::ThemeElement;

struct ThemeColouringTest : ui_test::ScreenFixture {
  ThemeColouringTest() {
    headless.Engine().Services().Emplace<engine::Preferences>();
    Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  }
  // Looks the theme up by its index and not through DTheme::Current, so a theme change that did
  // not take effect makes the comparison fail.
  static glm::vec4 Colour(int theme, Role role) {
    return Data::Themes().Item(theme).GetColorForTheme(role);
  }
  // The choice has to come before the refresh, because elements take their colour from the theme
  // that is current at that moment.
  void ChooseTheme(int theme) {
    DTheme::SetCurrent(Data::Themes().Item(theme));
    DTheme::RefreshThemeItems();
  }
  // Built with its role set before it wakes, as the kit builds them.
  template <typename T>
  T& Themed(engine::GameObject& parent, Role role,
            const std::function<void(engine::GameObject&)>& more = {}) {
    // Filled in by the callback, which runs before Instantiate returns. `more` goes first so that
    // the element finds the image, text or sprite it is to colour already on its object; without
    // `more` it has nothing to colour.
    T* made = nullptr;
    world.Instantiate({"Themed",
                       [&](engine::GameObject& root) {
                         if (more) more(root);
                         made = &root.AddComponent<T>();
                         made->element = role;
                       }},
                      &parent);
    return *made;
  }
};

TEST_F(ThemeColouringTest, AThemeChangeRecoloursEveryElementInactiveOnesToo) {
  engine::GameObject& closed = world.CreateObject("ClosedScreen", ui);
  // Switched off before its child is made, so the child does not wake yet and has taken no colour
  // when theme 3 is chosen.
  closed.SetActive(false);
  auto addImage = [](engine::GameObject& o) { o.AddComponent<engine::ui::Image>(); };
  auto& panel = Themed<UIThemedElement>(*ui, Role::ui_panel, addImage);
  Themed<UIThemedElement>(closed, Role::ui_grid, addImage);
  // The sprite hangs under an object outside the UI root, so a refresh that only walked the canvas
  // would miss it.
  engine::GameObject& core = world.CreateObject("_Core");
  auto& sprite = Themed<SpriteRendererThemedElement>(
      core, Role::g_player,
      [](engine::GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); });

  EXPECT_EQ(panel.Object().GetComponent<engine::ui::Image>()->Color(), Colour(0, Role::ui_panel))
      << "coloured when made";
  ChooseTheme(3);
  EXPECT_EQ(panel.Object().GetComponent<engine::ui::Image>()->Color(), Colour(3, Role::ui_panel));
  EXPECT_EQ(sprite.Object().GetComponent<engine::SpriteRenderer>()->GetColor(),
            Colour(3, Role::g_player));
  closed.SetActive(true);  // wakes only now, and takes the theme of the moment
  auto* hidden = closed.Children().front()->GetComponent<engine::ui::Image>();
  EXPECT_EQ(hidden->Color(), Colour(3, Role::ui_grid));
  // The element has woken by now, so this is a different case from the one above: theme 5 reaches
  // it while it is open, the screen closes, and theme 6 must reach it with no waking to help.
  ChooseTheme(5);
  closed.SetActive(false);
  ChooseTheme(6);
  EXPECT_EQ(hidden->Color(), Colour(6, Role::ui_grid)) << "recoloured while inactive";
}

TEST_F(ThemeColouringTest, ALabelOnAPanelColoursOnlyItsText) {
  auto& label = Themed<UIThemedElement>(*ui, Role::ui_panelText, [](engine::GameObject& o) {
    // A colour of its own, set before the element wakes, so that any recolouring of the image
    // would show in the last check.
    o.AddComponent<engine::ui::Image>().SetColor({0.1f, 0.2f, 0.3f, 1});
    o.AddComponent<UIText>();
  });
  EXPECT_EQ(label.Object().GetComponent<UIText>()->Color(), Colour(0, Role::ui_panelText));
  EXPECT_EQ(label.Object().GetComponent<engine::ui::Image>()->Color(),
            glm::vec4(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(ThemeColouringTest, ASwitchedOffButtonKeepsItsDisabledRoleAcrossThemes) {
  UIButton* feel = nullptr;
  UIButtonThemedElement* face = nullptr;
  world.Instantiate({"OnClickPlay",
                     [&](engine::GameObject& root) {
                       root.AddComponent<engine::ui::Image>();
                       root.AddComponent<engine::ui::Button>();
                       feel = &root.AddComponent<UIButton>();
                       face = &root.AddComponent<UIButtonThemedElement>();
                       // Both roles and the button's handle are set before the element wakes, as
                       // its first colour already depends on them.
                       face->element = Role::ui_button;
                       face->disabledElement = Role::ui_panel2;
                       face->button = engine::Handle<UIButton>(feel);
                     }},
                    ui);
  auto* image = feel->Object().GetComponent<engine::ui::Image>();
  EXPECT_EQ(image->Color(), Colour(0, Role::ui_button));
  // No refresh follows: the switch alone must recolour the face. The image goes from theme 0's
  // button colour to theme 0's panel2, then theme 2's panel2, and back to theme 2's button colour.
  feel->SetInteractable(false);
  EXPECT_EQ(image->Color(), Colour(0, Role::ui_panel2));
  ChooseTheme(2);
  EXPECT_EQ(image->Color(), Colour(2, Role::ui_panel2));
  feel->SetInteractable(true);
  EXPECT_EQ(image->Color(), Colour(2, Role::ui_button));
}

// The footer's coin: its accent where that shows on the footer, else the pickups' colour.
TEST_F(ThemeColouringTest, APictureNeverTakesTheColourOfTheSurfaceItStandsOn) {
  auto& coin = Themed<UIContrastThemedElement>(
      *ui, Role::ui_accent, [](engine::GameObject& o) { o.AddComponent<engine::ui::Image>(); });
  // These two are set after the element has woken, so its first colour is not checked; each check
  // below follows a ChooseTheme that recolours it with them in place.
  coin.surfaceElement = Role::ui_panel;
  coin.fallbackElement = Role::g_pickup;
  auto* image = coin.Object().GetComponent<engine::ui::Image>();
  // Goes through the whole sheet because the accent may match the panel in one theme and not in
  // another. Where it does match, the first check also requires that theme's pickup colour to
  // differ from its panel.
  for (int theme = 0; theme < Data::Themes().Length(); ++theme) {
    ChooseTheme(theme);
    EXPECT_NE(image->Color(), Colour(theme, Role::ui_panel)) << theme;
    bool accentShows = Colour(theme, Role::ui_accent) != Colour(theme, Role::ui_panel);
    EXPECT_EQ(image->Color(), Colour(theme, accentShows ? Role::ui_accent : Role::g_pickup))
        << theme;
  }
}

TEST_F(ThemeColouringTest, LevelWallsTakeTheirFixedRolesOnTheSharedMaterials) {
  // The test and the level share these materials, so the colours are read from the materials
  // themselves, as anything else drawn with them would see them.
  auto wall = std::make_shared<engine::Material>();
  auto bouncy = std::make_shared<engine::Material>();
  engine::GameObject& camera = world.CreateObject("GameCamera");
  world.Instantiate({"Level",
                     [&](engine::GameObject& root) {
                       // No role is set here, unlike on the other elements: the level brings its
                       // own for the walls and the bouncy walls.
                       auto& level = root.AddComponent<LevelThemedElement>();
                       level.wallMaterial = wall;
                       level.bouncyWallMaterial = bouncy;
                     }},
                    &camera);
  EXPECT_EQ(wall->MainColor(), Colour(0, Role::g_wall));
  ChooseTheme(4);
  EXPECT_EQ(wall->MainColor(), Colour(4, Role::g_wall));
  EXPECT_EQ(bouncy->MainColor(), Colour(4, Role::g_bouncyWall));
}

TEST_F(ThemeColouringTest, AnElementWithNothingToColourLogsAndGoes) {
  // Built without a sprite renderer. The element has to be gone as soon as it has woken, since no
  // frame runs before the check.
  auto& lost = Themed<SpriteRendererThemedElement>(*ui, Role::g_player);
  EXPECT_TRUE(lost.Destroyed());
}

}  // namespace
