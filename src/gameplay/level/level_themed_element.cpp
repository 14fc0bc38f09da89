/*
 * Paints the level's shared materials by theme role. RefreshTheme is the guarded way in and passes
 * the current theme to ApplyTheme, which does the work.
 */
#include "gameplay/level/level_themed_element.h"

#include "core/game_settings.h"
#include "engine/graphics/material.h"

void LevelThemedElement::RefreshTheme() {
  if (GameSettings::DisableScoringAndProgress()) return;  // no menus: no screen manager
  ApplyTheme(DTheme::Current());
}

void LevelThemedElement::ApplyTheme(const DTheme& theme) const {
  using Role = DTheme::ThemeElement;
  auto paint = [&](const MaterialRef& material, Role role) {
    // A material that was never assigned is skipped, so a partly filled element still works.
    if (material) material->SetMainColor(theme.GetColorForTheme(role));
  };
  paint(obstacleInnerMaterial, Role::ui_grid);
  paint(bouncyWallMaterial, Role::g_bouncyWall);
  // The three states of a smashable wall share one role, so cracking does not change its colour.
  paint(smashyWallMaterialClean, Role::g_smashyWall);
  paint(smashyWallMaterialCracked, Role::g_smashyWall);
  paint(smashyWallMaterialVCracked, Role::g_smashyWall);
  paint(wallMaterial, Role::g_wall);
}
