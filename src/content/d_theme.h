// A colour theme: one colour for each role that themed things take, and the
// current theme, kept in the preferences as the row's position in the themes table.
#pragma once

#include <array>
#include <string>

#include <glm/vec4.hpp>

// The colour roles, in the order of a theme's colours.
#define QUIBBLY_THEME_ROLES(ROLE)  \
  ROLE(ui_panelText)               \
  ROLE(ui_panelText2)              \
  ROLE(ui_grid)                    \
  ROLE(ui_button)                  \
  ROLE(ui_icon)                    \
  ROLE(ui_panel)                   \
  ROLE(ui_panel2)                  \
  ROLE(ui_superButton)             \
  ROLE(ui_crown)                   \
  ROLE(ui_mode1)                   \
  ROLE(ui_mode1B)                  \
  ROLE(ui_mode2)                   \
  ROLE(ui_mode2B)                  \
  ROLE(ui_mode3)                   \
  ROLE(ui_mode3B)                  \
  ROLE(ui_mode4)                   \
  ROLE(ui_mode4B)                  \
  ROLE(ui_hud)                     \
  ROLE(ui_hud2)                    \
  ROLE(ui_accent)                  \
  ROLE(ui_accent2)                 \
  ROLE(g_player)                   \
  ROLE(g_playerEye)                \
  ROLE(g_playerTrail)              \
  ROLE(g_band)                     \
  ROLE(g_node)                     \
  ROLE(g_wall)                     \
  ROLE(g_bouncyWall)               \
  ROLE(g_smashyWall)               \
  ROLE(g_fog)                      \
  ROLE(g_fog2)                     \
  ROLE(g_pickup)                   \
  ROLE(g_finish)                   \
  ROLE(g_pickupCollected)          \
  ROLE(ui_timerBackground)         \
  ROLE(ui_levelComplete1)          \
  ROLE(ui_levelComplete2)          \
  ROLE(ui_hardLevelComplete1)      \
  ROLE(ui_hardLevelComplete2)      \
  ROLE(ui_levelCompleteText)       \
  ROLE(ui_communityText)           \
  ROLE(ui_communityLevelComplete1) \
  ROLE(ui_communityLevelComplete2) \
  ROLE(ui_communityMode)           \
  ROLE(ui_communityModeB)

class DTheme {
 public:
#define QUIBBLY_THEME_ROLE_VALUE(role) role,
  enum class ThemeElement { QUIBBLY_THEME_ROLES(QUIBBLY_THEME_ROLE_VALUE) };
#undef QUIBBLY_THEME_ROLE_VALUE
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
};
