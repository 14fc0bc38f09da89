#include "app/game.h"

#include "app/quit_signals.h"
#include "app/scenes/scenes.h"
#include "engine/animation/animation_system.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"
#include "engine/scene/log.h"

namespace app {

std::unique_ptr<Game> Game::Start(Setup setup, std::string& error) {
  std::unique_ptr<Game> game(new Game());
  game->options_ = setup.options;
  game->dataFolder_ = engine::DataFolder::Open(setup.options.dataDir, error);
  if (!game->dataFolder_) return nullptr;

  game->offscreen_ = std::move(setup.offscreen);
  bool drawing = setup.window || game->offscreen_;
  if (drawing) {
    game->renderer_ = engine::Renderer::Create(error);
    if (!game->renderer_) return nullptr;
  }
  game->engine_ = std::make_unique<engine::Engine>(std::move(setup.platform));
  engine::Engine& engine = *game->engine_;
  engine.AddSystem<QuitSignalWatch>();
  engine.AddSystem<engine::AnimationSystem>();
  if (drawing) game->graphics_ = &engine.AddSystem<engine::GraphicsSystem>(*game->renderer_);

  RegisterScenes(engine.GetWorld());
  engine.GetWorld().LoadScene(kLoaderScene);
  engine.GetWorld().EndFrame();  // the loader scene stands before the first frame
  engine::LogInfo("Quibbly {} on {}", QUIBBLY_VERSION, PlatformName(game->options_.platform));
  return game;
}

Game::~Game() {
  // The engine goes first: its objects still use the renderer as they go.
  engine_.reset();
  renderer_.reset();
  offscreen_.reset();
}

void Game::Step() {
  engine_->RunFrame();
  engine_->GetPlatform().WaitForNextFrame(1.0 / engine_->TargetFrameRate());
}

}  // namespace app
