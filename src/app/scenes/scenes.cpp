/*
 * Registers a build function for each of two scenes and fills the world when one is built. The
 * loader scene needs nothing from the asset registry beyond its one picture. The main scene goes
 * in a fixed order: registry and assets, game camera, then either a single level or the menu
 * backdrop and the screens under one UI root.
 */
#include "app/scenes/scenes.h"

#include "app/game.h"
#include "app/immediate_overlay.h"
#include "app/scenes/customise.h"
#include "app/scenes/game.h"
#include "app/scenes/gif_preview.h"
#include "app/scenes/home.h"
#include "app/scenes/languages.h"
#include "app/scenes/level_select.h"
#include "app/scenes/main_scene_assets.h"
#include "app/scenes/menu_backdrop.h"
#include "app/scenes/mode_select.h"
#include "app/scenes/settings.h"
#include "app/scenes/stats.h"
#include "app/startup.h"
#include "app/templates/prop_templates.h"
#include "app/templates/ui_kit.h"
#include "core/assets.h"
#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/svg_texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "gameplay/level/level_common.h"

namespace app {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(kLoaderScene, BuildLoaderScene);
  world.RegisterScene(kMainScene, BuildMainScene);
}

namespace {

// The loader shows before any theme is read, so it takes the first theme's backdrop.
const engine::Color kLoaderBackdrop(0.16f, 0.18f, 0.27f, 1);
constexpr float kLoaderBallSize = 1.6f;
constexpr float kBounceHeight = 2.5f;
constexpr float kBounceSeconds = 0.8f;

// One hop: up fast, easing over the top, and down again, repeating.
engine::AnimationCurve BounceCurve() {
  // Each key is time, value, slope in, slope out. The hop leaves 0 at slope 8, is level at 2.5
  // after 0.4 s, and is back at 0 after 0.8 s. First and last values match, so the loop has no
  // jump, and the slope turns from -8 to 8 there, which gives a sharp bounce.
  engine::AnimationCurve curve(
      {{0, 0, 8, 8}, {kBounceSeconds / 2, kBounceHeight, 0, 0}, {kBounceSeconds, 0, -8, -8}});
  curve.SetPreWrapMode(engine::WrapMode::Loop);
  curve.SetPostWrapMode(engine::WrapMode::Loop);
  return curve;
}

}  // namespace

void BuildLoaderScene(engine::World& world) {
  auto& camera = world.CreateObject("LoaderCamera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(10);
  camera.SetBackground(kLoaderBackdrop);
  camera.SetMain(true);

  engine::GameObject& ball = world.CreateObject("LoadingBall");
  ball.AddComponent<engine::SpriteRenderer>().SetArt(
      engine::Resources::Load<engine::SvgTexture>("art/loading_ball.svg"),
      {kLoaderBallSize, kLoaderBallSize});
  auto& loader = world.CreateObject("PreGameLoader").AddComponent<PreGameLoader>();
  loader.ball = ball.GetHandle();
  loader.ballpos = {0, -1, 0};
  loader.bounceCurve = BounceCurve();
}

void BuildMainScene(engine::World& world) {
  engine::GameObject& core = world.CreateObject("_Core");
  core.AddComponent<Timers>();
  Assets& assets = core.AddComponent<Assets>();
  std::string error;
  // A failure is logged and building goes on. The loader returns at the first broken level file,
  // before the arena templates, music and sounds, so those are not filled in either.
  if (!LoadMainSceneAssets(assets, error)) engine::LogError("{}", error);
  core.AddComponent<Main>();

  // Made ahead of the branch below because both paths get this camera.
  AddGifRecording(world.Instantiate(GameCameraTemplate()));
  // A maker's single level: no menus, no records, and a bad name ends the game.
  const auto* options = engine::Services().Find<LaunchOptions>();
  if (options && !options->level.empty()) {
    if (!LevelCommon::LoadStandaloneLevel(options->level)) engine::Engine::Current().Quit(1);
    return;
  }
  // Has to follow the camera: the backdrop looks it up in the world and hangs its grid under it,
  // and without one it logs an error and builds nothing.
  BuildMenuBackdrop(world);
  engine::GameObject& ui = BuildUiRoot(world);
  BuildHomeScreen(ui);
  BuildModeSelectScreen(ui);
  BuildLevelSelectScreens(ui);
  BuildSettingsScreen(ui);
  BuildStatsScreen(ui);
  BuildLanguagesScreen(ui);
  BuildCustomiseScreen(ui);
  BuildGameScreen(ui);
  BuildGameEndScreen(ui);
  BuildGameEndAdsScreen(ui);
  BuildImmediateOverlay(ui);  // last, so that it draws over everything
}

}  // namespace app
