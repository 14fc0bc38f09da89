/*
 * Holds one shared set of service ids in the engine's service store; Install replaces the whole
 * set, and Current returns a reference to it.
 */
#include "services/games/games_service_ids.h"

#include "engine/scene/service_store.h"

void GamesServiceIds::Install(GamesServiceIds ids) {
  engine::Services().Get<GamesServiceIds>() = std::move(ids);
}

const GamesServiceIds& GamesServiceIds::Current() {
  return engine::Services().Get<GamesServiceIds>();
}

std::string GamesServiceIds::GooglePlayId(
    const std::map<std::string, std::string, std::less<>>& ids, std::string_view rowId) {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = ids.find(rowId);
  return it == ids.end() ? std::string() : it->second;
}

std::string GamesServiceIds::AppleId(std::string_view suffix) {
  return std::string(kAppleIdPrefix) + std::string(suffix);
}
