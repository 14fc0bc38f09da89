/*
 * Takes a snapshot of the game for tests and tools without changing the run. The run's figures
 * come from the current level, the score manager and the main camera, which are reached
 * statically; only the widgets are looked up through the given game's world. Whatever isn't there,
 * such as a level or a screen manager, leaves its fields at their defaults.
 */
#include "app/inspection.h"

#include <string>

#include "app/game.h"
#include "core/score_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "gameplay/ball/ball.h"
#include "gameplay/level/game_type.h"
#include "gameplay/level/level_common.h"
#include "ui/framework/ui_screen_manager.h"

namespace app {

namespace {

// Whether a point in pixels from the top left is on the screen at all.
bool OnScreen(glm::vec2 pixels) {
  // The edges count as on screen: on a 1280x720 screen the point (1280, 720) passes.
  glm::vec2 screen(engine::Graphics().screenSize);
  return pixels.x >= 0 && pixels.y >= 0 && pixels.x <= screen.x && pixels.y <= screen.y;
}

glm::vec2 CentreInPixels(engine::ui::Canvas& canvas, engine::ui::Graphic& graphic) {
  engine::ui::RectTransform& rect = graphic.GetRectTransform();
  // Uses the rectangle's centre, not the object's origin, which needn't lie in its middle. The
  // point goes from the object's own space to the world and then to pixels.
  glm::vec2 world = graphic.GetTransform().TransformPoint(rect.Rect().Centre());
  return canvas.WorldToScreen(world);
}

// Every button and text a player could see now: live, on screen, not faded out.
void InspectWidgets(engine::World& world, Inspection& out) {
  for (engine::ui::Canvas* canvas : world.FindAll<engine::ui::Canvas>()) {
    canvas->ForEachGraphic([&](engine::ui::Graphic& graphic, const engine::ui::GroupState& state) {
      // The alpha is that of the groups around the graphic; anything above zero counts as visible.
      if (state.alpha <= 0) return;
      glm::vec2 centre = CentreInPixels(*canvas, graphic);
      // The centre alone decides, so a widget partly in view is left out when its centre is off
      // the screen.
      if (!OnScreen(centre)) return;
      engine::GameObject& object = graphic.Object();
      auto* button = object.GetComponent<engine::ui::Button>();
      // A button is listed only if it can be pressed: enabled, and with a graphic on the same
      // object that takes touches.
      if (button && button->IsActiveAndEnabled() && graphic.RaycastTarget()) {
        out.buttons.push_back({object.Name(), centre});
      }
      auto* text = dynamic_cast<engine::ui::Text*>(&graphic);
      if (text && !text->GetText().empty()) out.texts.push_back(text->GetText());
    });
  }
}

// The run as a player would read it: the level, its state, the ball on the screen.
void InspectRun(Inspection& out) {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  out.mode = std::string(GameTypeName(level->GetGameType()));
  out.level = level->LevelName();
  out.paused = level->IsPaused();
  out.dead = level->didBallDie();
  out.won = level->didWinLevel();
  out.distance = ScoreManager::CurrentDistance();
  out.bounces = ScoreManager::CurrentBounces();
  engine::Camera* camera = engine::Camera::Main();
  // Needs both a ball and a main camera, else the position stays unset. It isn't held to the
  // screen's bounds, so a ball out of view still gets a position.
  if (Ball* ball = level->ball(); ball && camera) {
    glm::vec3 pixels = camera->WorldToScreenPoint(ball->GetTransform().Position());
    out.ball = glm::vec2(pixels.x, pixels.y);
  }
}

}  // namespace

Inspection Inspect(Game& game) {
  Inspection out;
  if (UIScreenManager::IsInstantiated())
    out.screen = std::string(UIScreenManager::CurrentMenuName());
  InspectRun(out);
  InspectWidgets(game.GetEngine().GetWorld(), out);
  return out;
}

}  // namespace app
