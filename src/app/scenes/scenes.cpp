#include "app/scenes/scenes.h"

#include "app/game.h"
#include "engine/graphics/camera.h"

namespace app {

void RegisterScenes(engine::World& world) {
  world.RegisterScene(kLoaderScene, BuildLoaderScene);
  world.RegisterScene(kMainScene, BuildMainScene);
}

void BuildLoaderScene(engine::World& world) {
  auto& camera = world.CreateObject("LoaderCamera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(10);
  camera.SetBackground(engine::Color(0.16f, 0.18f, 0.27f, 1));
  camera.SetMain(true);
}

void BuildMainScene(engine::World& world) {
  auto& camera = world.CreateObject("GameCamera").AddComponent<engine::Camera>();
  camera.SetOrthographicSize(10);
  camera.SetBackground(engine::Color(0.16f, 0.18f, 0.27f, 1));
  camera.SetMain(true);
}

}  // namespace app
