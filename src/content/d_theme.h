// A colour theme: one colour for each role that themed things take, and the
// current theme, kept in the preferences as the row's position in the themes table.
#pragma once

#include <array>
#include <string>

#include <glm/vec4.hpp>

class DTheme {
 public:
  // The colour roles; a role's value is its index into a theme's colours.
  enum class ThemeElement {
    ui_panelText,
    ui_panelText2,
    ui_grid,
    ui_button,
    ui_icon,
    ui_panel,
    ui_panel2,
    ui_superButton,
    ui_crown,
    ui_mode1,
    ui_mode1B,
    ui_mode2,
    ui_mode2B,
    ui_mode3,
    ui_mode3B,
    ui_mode4,
    ui_mode4B,
    ui_hud,
    ui_hud2,
    ui_accent,
    ui_accent2,
    g_player,
    g_playerEye,
    g_playerTrail,
    g_band,
    g_node,
    g_wall,
    g_bouncyWall,
    g_smashyWall,
    g_fog,
    g_fog2,
    g_pickup,
    g_finish,
    g_pickupCollected,
    ui_timerBackground,
    ui_levelComplete1,
    ui_levelComplete2,
    ui_hardLevelComplete1,
    ui_hardLevelComplete2,
    ui_levelCompleteText,
    ui_communityText,
    ui_communityLevelComplete1,
    ui_communityLevelComplete2,
    ui_communityMode,
    ui_communityModeB,
  };
  // One colour per role and one more that no role names.
  static constexpr int kColorCount = 46;
  using Colors = std::array<glm::vec4, kColorCount>;

  std::string id;
  Colors allColors{};

  // The colour of a role in this theme.
  const glm::vec4& GetColorForTheme(ThemeElement element) const;

  // The current theme. A stored position outside the table reads as the first theme.
  static const DTheme& Current();
  // Makes a row of the themes table current; anything else is ignored. Callers
  // follow it with the refresh of the themed items.
  static void SetCurrent(const DTheme& value);
  // Recolours every themed element, inactive ones too, under the camera, the core
  // objects and the screens.
  static void RefreshThemeItems();
};
