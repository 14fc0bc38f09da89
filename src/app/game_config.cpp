#include "app/game_config.h"

#include "engine/platform/json.h"

namespace app {
namespace {

using engine::Json;

struct TextField {
  const char* name;
  std::string GameConfig::*field;
};
constexpr TextField kTextFields[] = {
    {"defaultKey", &GameConfig::defaultKey},
    {"serverUrl", &GameConfig::serverUrl},
    {"gifUploadUrl", &GameConfig::gifUploadUrl},
    {"gifApiKey", &GameConfig::gifApiKey},
    {"linkHost", &GameConfig::linkHost},
    {"webHost", &GameConfig::webHost},
    {"supportAddress", &GameConfig::supportAddress},
    {"shareHandle", &GameConfig::shareHandle},
    {"shareStoreLink", &GameConfig::shareStoreLink},
};

void Lay(const Json& file, GameConfig& config) {
  for (const auto& [name, value] : file.Members()) {
    bool known = false;
    for (const TextField& field : kTextFields) {
      if (name != field.name) continue;
      config.*field.field = value.String();
      known = true;
    }
    if (name == "gamesServiceIds") {
      for (const auto& [id, text] : value["achievements"].Members()) {
        config.achievementIds[id] = text.String();
      }
      for (const auto& [id, text] : value["leaderboards"].Members()) {
        config.leaderboardIds[id] = text.String();
      }
      known = true;
    }
    if (!known) value.Fail("is not a setting of the game");
  }
}

}  // namespace

GameConfig LoadGameConfig(const std::string& base, const std::string& overlay) {
  GameConfig config;
  Json shipped = Json::ParseFile(base);
  Lay(shipped, config);
  if (config.defaultKey.size() != 32) shipped["defaultKey"].Fail("must be 32 characters");
  if (!overlay.empty()) Lay(Json::ParseFile(overlay), config);
  return config;
}

}  // namespace app
