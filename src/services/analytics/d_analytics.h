// One analytics event or screen view of the game, and the analytics facade's
// operations on it. No analytics service is connected: `Log` writes one line to the
// engine log, and every other operation takes its arguments and does nothing, so
// nothing leaves the device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class DAnalytics {
 public:
  enum class eCallType { Event = 0, Screen = 1 };
  // Custom dimensions: 2 mode, 3 level name, 4 level number or date, 5 distance,
  // 6 death height, 8 best distance.
  using Dimensions = std::map<int, std::string>;

  std::string id;
  eCallType callType = eCallType::Event;
  std::string category;  // the screen's name on a screen row
  std::string action;
  std::string label;

  // The value takes no part in the line.
  void Log(std::int64_t value) const;
  void Log(int value) const { Log(std::int64_t{value}); }
  void Log(float value) const;
  void LogEvent(std::int64_t value, std::string_view categorySuffix = {},
                std::string_view actionSuffix = {}, std::string_view labelSuffix = {},
                const Dimensions& dimensions = {}) const;
  void LogScreen(const Dimensions& dimensions = {}) const;

  static void Init() {}
  static void LogScreen(std::string_view title);
  static void LogEvent(std::string_view eventCategory, std::string_view eventAction,
                       std::string_view label, std::int64_t value);
  static void LogException(std::string_view desc, bool isFatal);
  static void LogItem(std::string_view itemID, std::string_view name, std::string_view sku,
                      std::string_view category, double price, std::int64_t quantity);
  static void LogSocial(std::string_view socialNetwork, std::string_view socialAction,
                        std::string_view socialTarget);
  static void LogTiming(std::string_view timingCategory, std::int64_t timingInterval,
                        std::string_view timingName, std::string_view timingLabel);
  static void LogTransaction(std::string_view transID, std::string_view affiliation, double revenue,
                             double tax, double shipping);
};
