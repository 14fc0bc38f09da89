/*
 * Brings a game up from its launch options and takes it down again. Launch reads the settings, has
 * the caller open the platform and hands both to Start, which also works alone and reads the
 * settings itself if the setup carries none. Start does the refusable steps first, then fills the
 * engine in turn: services, settings kept outside the Game object, systems, scenes. A refusal
 * comes back as a null game with the reason in `error`. Afterwards the engine owns the platform,
 * and Step or Run drives the frames.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "app/game_config.h"
#include "app/quit_signals.h"
#include "app/scenes/game_wiring.h"
#include "app/scenes/scenes.h"
#include "app/service_wiring.h"
#include "content/sheet_links.h"
#include "core/encryptor.h"
#include "core/game_files.h"
#include "core/saved_key_check.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/svg_texture.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/trusted_clock.h"
#include "engine/platform/web.h"
#include "engine/platform/window.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "services/server/korv_ad_server.h"
#include "text/language_host.h"
#include "text/sheet_share_text.h"

namespace app {
namespace {

// Saves the frame's changed preferences, once a frame after everything else.
class SavePreferences : public engine::System {
 public:
  void EndFrame() override {
    if (auto* preferences = engine::Services().Find<engine::Preferences>()) preferences->Flush();
  }
};

// The trusted clock reads the platform, so a headless run keeps its scripted time.
engine::ClockSources PlatformClock(engine::Platform& platform) {
  // The sources hold the platform by reference, so they may be called only while it lives; the
  // engine owns it once Start has moved it there.
  engine::ClockSources sources;
  sources.wallUtcTicks = [&platform] {
    // Ten ticks make a microsecond, so 3 microseconds after the Unix epoch is kUnixEpochTicks +
    // 30.
    return engine::kUnixEpochTicks + platform.WallClockMicros() * 10;
  };
  sources.bootNanoseconds = [&platform] { return platform.BootClockMicros() * 1000; };
  sources.bootId = [&platform] { return platform.BootId(); };
  sources.localOffsetTicks = [&platform](std::int64_t utcTicks) {
    // Undoes the conversion above, since the platform takes microseconds since 1970. The offset is
    // asked for the given moment, not for now, as summer time can change it. An offset of 120
    // minutes comes to 7200 seconds of ticks, too many for 32 bits, hence the cast.
    std::int64_t micros = (utcTicks - engine::kUnixEpochTicks) / 10;
    return static_cast<std::int64_t>(platform.UtcOffsetMinutes(micros)) * 60 *
           engine::kTicksPerSecond;
  };
  return sources;
}

}  // namespace

std::optional<GameConfig> Game::ReadSettings(const LaunchOptions& options, std::string& error) {
  GameConfig config;
  try {
    // The player's file is the overlay, so its values win over the shipped ones.
    config = LoadGameConfig(GameFiles::AssetsDir() + "/settings.json", options.settingsFile);
  } catch (const engine::JsonError& bad) {
    error = bad.what();
    return std::nullopt;
  }
  // Reads the saved values straight from the folder, as neither the Preferences service nor the
  // folder's lock exists yet.
  SavedKeyCheck saved =
      CheckSavedValues(engine::Preferences::ReadSaved(options.dataDir), config.defaultKey);
  if (saved.KeyIsForeign()) {
    error = fmt::format(
        "{}: the defaultKey reads none of the {} enciphered values saved in the data folder "
        "{}, so it is not the key they were saved with; nothing there was changed",
        config.defaultKeyFile, saved.enciphered, options.dataDir);
    return std::nullopt;
  }
  return config;
}

std::unique_ptr<Game> Game::Launch(const LaunchOptions& options, const PlatformOpener& open,
                                   std::string& error) {
  Setup setup;
  setup.options = options;
  setup.config = ReadSettings(options, error);
  // `open` finds the options and the checked settings already in the setup. Because the config is
  // set, Start doesn't read the files a second time.
  if (!setup.config || !open(setup, error)) return nullptr;
  return Start(std::move(setup), error);
}

std::unique_ptr<Game> Game::Start(Setup setup, std::string& error) {
  // Everything that may refuse the start comes before anything is made in the data
  // folder (its lock, the saved progress, the clock's anchor).
  if (!setup.config) setup.config = ReadSettings(setup.options, error);
  if (!setup.config) return nullptr;
  const GameConfig config = *setup.config;
  // The constructor is private, so std::make_unique can't be used. From here each early return
  // destroys a half-made game.
  std::unique_ptr<Game> game(new Game());
  game->options_ = setup.options;
  game->dataFolder_ = engine::DataFolder::Open(setup.options.dataDir, error);
  if (!game->dataFolder_) return nullptr;

  game->offscreen_ = std::move(setup.offscreen);
  // Has to come before the platform is moved into the engine, which leaves setup.platform null.
  // The offscreen window has already moved, so it is reached through the game.
  auto* headless = dynamic_cast<engine::HeadlessPlatform*>(setup.platform.get());
  if (headless && game->offscreen_) headless->SetGraphics(game->offscreen_->Graphics());
  bool drawing = setup.window || game->offscreen_;
  if (drawing) {
    game->renderer_ = engine::Renderer::Create(error);
    if (!game->renderer_) return nullptr;
  }
  game->engine_ = std::make_unique<engine::Engine>(std::move(setup.platform));
  engine::Engine& engine = *game->engine_;
  engine::ServiceStore& services = engine.Services();
  services.Emplace<engine::Preferences>(setup.options.dataDir);
  // A headless run keeps its clock in memory, so each run starts at the time it is given.
  if (engine.GetPlatform().Headless()) {
    services.Emplace<engine::TrustedClock>(PlatformClock(engine.GetPlatform()));
  } else {
    services.Emplace<engine::TrustedClock>(setup.options.dataDir,
                                           PlatformClock(engine.GetPlatform()));
  }
  services.Emplace<GameConfig>(config);
  services.Emplace<LaunchOptions>(setup.options);
  // These static setters, like the wiring below, take effect outside this Game object; they run
  // before the loader scene is loaded.
  Encryptor::SetDefaultKey(config.defaultKey);
  DataTypes::SheetLinks::SetHost(config.linkHost);
  DataTypes::SheetShareText::SetSettings({config.shareHandle, config.shareStoreLink});
  WireServices(config, setup.options);
  WireLevelToRunScreens();
  engine::Resources::SetRoot(GameFiles::AssetsDir());
  // After a change of language the previous font goes, unless a label still shows it.
  CurrentLanguageHost().releaseUnusedAssets = &engine::Resources::UnloadUnused;
  engine::Resources::SetLoader<engine::SvgTexture>(
      [](const std::string& root, const std::string& path) -> std::shared_ptr<engine::SvgTexture> {
        // The loader is kept after Start returns, so it has an error string of its own. Art that
        // fails to load is logged and gives null.
        std::string error;
        auto art = engine::SvgTexture::Load(root + "/" + path, error);
        if (!art) {
          engine::LogError("{}", error);
          return nullptr;
        }
        return std::make_shared<engine::SvgTexture>(std::move(*art));
      });

  engine.AddSystem<QuitSignalWatch>();
  engine.AddSystem<engine::WebSystem>();
  KorvAdServer::SetServerUrl(config.serverUrl);
  engine.AddSystem<engine::PhysicsWorld>();
  engine.AddSystem<engine::AnimationSystem>();
  engine.AddSystem<engine::AudioSystem>(engine.GetPlatform());
  // Without a window there is no graphics system: graphics_ stays null and Drawing() is false.
  if (drawing) game->graphics_ = &engine.AddSystem<engine::GraphicsSystem>(*game->renderer_);
  // Keep this last, so that changes made by the systems above are in the same frame's flush.
  engine.AddSystem<SavePreferences>();

  RegisterScenes(engine.GetWorld());
  engine.GetWorld().LoadScene(kLoaderScene);
  engine.GetWorld().EndFrame();  // the loader scene stands before the first frame
  engine::LogInfo("Quibbly {} on {}", QUIBBLY_VERSION, PlatformName(game->options_.platform));
  return game;
}

// Also runs for a start given up halfway, where resetting an empty pointer does nothing. The data
// folder goes after this body, with the members, so it is still held while the engine shuts down.
Game::~Game() {
  // The engine goes first: its objects still use the renderer as they go.
  engine_.reset();
  renderer_.reset();
  offscreen_.reset();
}

void Game::Step() {
  engine_->RunFrame();
  // The rate is read after the frame, so a change made during it already counts. At 60 frames a
  // second the wait is given about 0.0167 seconds.
  engine_->GetPlatform().WaitForNextFrame(1.0 / engine_->TargetFrameRate());
}

}  // namespace app
