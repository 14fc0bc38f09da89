// The games service's ids of each achievement and board: the Google Play Games ids
// come from the game's settings (start-up installs them before the tables are first
// read); the Game Center ids are the bundle prefix and a fixed suffix per row.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct GamesServiceIds {
  static constexpr std::string_view kAppleIdPrefix = "com.korvwerk.quibbly.";

  // Row id to Google Play Games id.
  std::map<std::string, std::string, std::less<>> achievements;
  std::map<std::string, std::string, std::less<>> leaderboards;

  static void Install(GamesServiceIds ids);
  static const GamesServiceIds& Current();

  // The row's Google Play Games id; empty when the settings name none.
  static std::string GooglePlayId(const std::map<std::string, std::string, std::less<>>& ids,
                                  std::string_view rowId);
  static std::string AppleId(std::string_view suffix);
};
