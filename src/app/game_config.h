// The game's settings: assets/settings.json, with an optional file of the player's
// laid over it. Each value is checked when read, and an error names the file and
// the field.
#pragma once

#include <map>
#include <string>

namespace app {

struct GameConfig {
  std::string defaultKey;      // the stored-value cipher's key: never change it once shipped
  std::string defaultKeyFile;  // the settings file that gave it, for errors that name it
  std::string serverUrl;
  std::string gifUploadUrl;
  std::string gifApiKey;
  std::string linkHost;
  std::string webHost;
  std::string supportAddress;
  std::string shareHandle;
  std::string shareStoreLink;
  // The games service's ids by row id (this edition connects to no games service).
  std::map<std::string, std::string> achievementIds;
  std::map<std::string, std::string> leaderboardIds;
};

// Reads `base` and then `overlay` (when not empty) over it. The key that the game
// runs on is checked whichever file gives it. Throws engine::JsonError.
GameConfig LoadGameConfig(const std::string& base, const std::string& overlay);

}  // namespace app
