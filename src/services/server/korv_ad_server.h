// The client of the maker's ad and tracker server. After every run the game-end
// screen posts the run's counters, each as one POST whose enciphered checksum ties
// the counter, its value and a fresh request key together. The remote-settings fetch
// (tunables, community totals, cross-promotion links, the server's clock) is built
// whole but switched off in this edition: GetDataFromServer reports failure at once.
//
// The server's address is a setting, empty as shipped; a request to an empty address
// fails at once without touching the network.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/routine.h"

// The object on which the client's timed routines run, for as long as the scene lives.
class KorvAdServerHost : public SceneSingleton<KorvAdServerHost> {};

class KorvAdServer {
 public:
  using Callback = std::function<void(bool)>;
  using ServerData = std::map<std::string, std::string>;

  static constexpr const char* gameID = "Quibbly";
  static constexpr std::int32_t kMinTrackerValue = 1;
  static constexpr std::int32_t kMaxTrackerValue = 999999;
  static constexpr double kServerCallLimitSeconds = 10;  // game time
  static constexpr int kRequestKeyLength = 12;           // after the leading "x"
  static constexpr const char* kRequestKeyChars =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  // The server's base address, without a trailing "/"; the app sets it from its
  // settings at start-up.
  static void SetServerUrl(std::string url);
  static const std::string& serverUrl();
  static std::string os() { return "android"; }
  static bool DataGotFromServer() { return true; }

  // The server's time at the last applied reply minus 8 hours, in ticks; 0 (the zero
  // date) until a reply is applied.
  static std::int64_t TimeLastGotData();
  static void SetTimeLastGotData(std::int64_t ticks);
  static bool gettingData();

  // Validates and starts one tracker post; returns at once. The game-end screen posts a
  // run's counters through it.
  static void SendTrackerData(const std::string& trackerRef, std::int32_t value,
                              Callback onCompleteCallback = {});
  static engine::Routine TrackerDataCall(std::string trackerRef, std::int32_t value,
                                         Callback onCompleteCallback);
  // The checksum text of a post: counter, value filled to 8 digits, request key.
  static std::string TrackerChecksum(const std::string& trackerRef, std::int32_t value,
                                     const std::string& requestKey);
  // The body of a post: the enciphered checksum, Base64, URL-escaped; none when the
  // cipher fails.
  static std::optional<std::string> TrackerBody(const std::string& checksum);

  // Switched off in this edition: calls the callback with false before it returns.
  static void GetDataFromServer(Callback onCompleteCallback, bool forceUpdate);
  // Starts a remote-settings fetch with its watchdog. Nothing in this edition calls it.
  static void StartServerDataFetch(Callback onCompleteCallback);
  static engine::Routine ServerDataCall(Callback onCompleteCallback);
  static engine::Routine ServerCallTookTooLong(Callback onCompleteCallback);
  // Splits a settings reply into its `key:value` lines; none when a key comes twice.
  static std::optional<ServerData> SplitServerData(const std::string& reply);
  // Applies a parsed reply in its fixed order; false when it stopped at a missing key
  // or an unreadable value (what came before stays applied).
  static bool ParseServerData(const ServerData& data);
};
