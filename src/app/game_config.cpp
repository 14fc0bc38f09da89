/*
 * Builds the settings from a base JSON file and an optional overlay, whose values replace the
 * base's one by one. Both files go through Lay, which matches each name against a table of text
 * fields and treats the key and the service ids apart. A name it doesn't know is an error, so a
 * misspelt setting isn't silently ignored.
 */
#include "app/game_config.h"

#include "engine/platform/json.h"

namespace app {
namespace {

using engine::Json;

// Ties a JSON name to the GameConfig member it fills; a new text setting needs a member and a row
// below.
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

// The stored-value cipher's key: 32 characters, as shipped. The cipher takes its 8 key
// bytes from runs of the key's characters, so they must be ASCII (printable, as key
// texts are); with any other key every write fails.
constexpr std::size_t kDefaultKeyLength = 32;

void CheckDefaultKey(const Json& value) {
  const std::string& key = value.String();
  if (key.size() != kDefaultKeyLength) value.Fail("must be 32 characters");
  for (unsigned char c : key) {
    // Space to tilde. Bytes of a multi-byte UTF-8 character are 0x80 or more, so they fail.
    if (c < 0x20 || c > 0x7E) value.Fail("must be printable ASCII characters");
  }
}

void Lay(const Json& file, const std::string& path, GameConfig& config) {
  for (const auto& [name, value] : file.Members()) {
    bool known = false;
    for (const TextField& field : kTextFields) {
      if (name != field.name) continue;
      config.*field.field = value.String();
      known = true;
    }
    if (name == "defaultKey") {
      CheckDefaultKey(value);
      // The last file to give the key is the one remembered.
      config.defaultKeyFile = path;
    }
    if (name == "gamesServiceIds") {
      for (const auto& [id, text] : value["achievements"].Members()) {
        // Ids merge one at a time: an overlay naming a single achievement leaves the others as
        // they were.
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
  Lay(shipped, base, config);
  // Checked before the overlay is read, so the base must hold a key even when the overlay replaces
  // it.
  if (config.defaultKeyFile.empty()) shipped.Fail("must give the defaultKey");
  if (!overlay.empty()) Lay(Json::ParseFile(overlay), overlay, config);
  return config;
}

}  // namespace app
