// Applying a settings reply: the server's clock, the tunables, the cross-promotion
// links and the community totals, in that order, stopping at the first key that is
// missing or can't be read.
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <variant>

#include "core/data.h"
#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "services/games/sheet_achievements.h"
#include "services/promotion/korv_cross_promotion.h"
#include "services/server/korv_ad_server.h"

namespace {

// Eight hours in ticks, taken off the server's UTC time before it is stored or compared with the
// local clock.
constexpr std::int64_t kServerClockLagTicks = 8 * 3600 * engine::kTicksPerSecond;
// Seven decimal places of a second are read directly as a count of ticks, so the fraction must
// have exactly this many digits before it is added.
constexpr std::size_t kTickFractionDigits = 7;

// Carries the key at fault next to the message. The readers below throw it, and ParseServerData
// turns it into a log line and a false result.
struct ServerDataError : std::runtime_error {
  ServerDataError(const std::string& message, std::string key)
      : std::runtime_error(message), source(std::move(key)) {}
  std::string source;
};

// The reference points into the map, so it holds only as long as the reply data does. A missing
// key throws, which makes every key read through here a required one.
const std::string& Value(const KorvAdServer::ServerData& data, const std::string& key) {
  auto found = data.find(key);
  if (found == data.end()) throw ServerDataError("The key was not in the reply", key);
  return found->second;
}

// SplitServerData cuts at "\n" alone, so a value may still end in "\r"; the number and true/false
// readers drop that and other outer blanks here. Text of nothing but blanks comes back empty.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The type sets the range: "3000000000" is refused as a 32-bit value but accepted as a 64-bit one.
// Text left over after the digits, as in "12 coins", is refused as well.
template <typename Integer>
Integer ReadInteger(const KorvAdServer::ServerData& data, const std::string& key) {
  std::string_view text = Trimmed(Value(data, key));
  // from_chars accepts a leading "-" but not a "+", so the plus is taken off first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Integer value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw ServerDataError("\"" + Value(data, key) + "\" is not a whole number in range", key);
  }
  return value;
}

// Sign, digits and an optional "." with more digits; a value too large for a float
// (or not finite at all) is as unreadable as a word.
float ReadDecimal(const KorvAdServer::ServerData& data, const std::string& key) {
  std::string_view text = Trimmed(Value(data, key));
  std::string_view digits = text;
  if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);
  bool seenDigit = false;
  bool seenPoint = false;
  // The shape is checked by hand because from_chars would also take "1e5", "inf" and "nan". Here
  // "-2.5" and ".5" pass, while "1e5", "1.2.3" and a lone "." do not.
  bool wellFormed = !digits.empty();
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      wellFormed = false;
    }
  }
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  if (wellFormed && seenDigit) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    wellFormed = error == std::errc() && end == text.data() + text.size();
  }
  // The value is parsed as a double and then tested as a float: a 1 followed by 39 zeros fits a
  // double but becomes infinite as a float, so it is refused.
  if (!wellFormed || !seenDigit || !std::isfinite(static_cast<float>(value))) {
    throw ServerDataError("\"" + Value(data, key) + "\" is not a finite decimal", key);
  }
  return static_cast<float>(value);
}

bool ReadBool(const KorvAdServer::ServerData& data, const std::string& key) {
  std::string text(Trimmed(Value(data, key)));
  // Case is ignored, so "True" and "TRUE" count as true; "1" and "yes" are refused.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return true;
  if (text == "false") return false;
  throw ServerDataError("\"" + Value(data, key) + "\" is neither true nor false", key);
}

// Reads exactly `count` digits from position `at`, with no sign or blank allowed. It throws
// std::invalid_argument, which ReadServerTime catches and rewrites as a ServerDataError naming the
// key.
int ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  if (at + count > text.size()) throw std::invalid_argument("short");
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("digit");
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "2026-03-01T12:00:00.5Z": UTC, the fraction filled on the right to seven digits.
std::int64_t ReadServerTime(const KorvAdServer::ServerData& data) {
  std::string text = Value(data, "time");
  std::size_t dot = text.rfind('.');
  std::size_t zulu = text.rfind('Z');
  // For "12:00:00.5Z" one digit stands between "." and "Z", so six zeros go in before the "Z" and
  // the fraction reads 5000000, half a second in ticks. A time without a fraction, or with seven
  // digits or more, is left as it is.
  if (dot != std::string::npos && zulu != std::string::npos && dot < zulu &&
      zulu - dot - 1 < kTickFractionDigits) {
    text.insert(zulu, kTickFractionDigits - (zulu - dot - 1), '0');
  }
  try {
    std::string_view t = text;
    // The length test comes first because the fixed positions after it are read without a bounds
    // check; 20 is the length of a time without a fraction.
    if (t.size() < 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || t.back() != 'Z') {
      throw std::invalid_argument("shape");
    }
    int year = ReadDigits(t, 0, 4), month = ReadDigits(t, 5, 2), day = ReadDigits(t, 8, 2);
    int hour = ReadDigits(t, 11, 2), minute = ReadDigits(t, 14, 2), second = ReadDigits(t, 17, 2);
    std::int64_t fraction = 0;
    if (t.size() > 20) {
      // Position 19 holds the "." and the last one the "Z", so size minus 21 is the number of
      // fraction digits. Only the first seven count towards the time.
      if (t[19] != '.' || t.size() - 21 < kTickFractionDigits) throw std::invalid_argument("dot");
      fraction = ReadDigits(t, 20, kTickFractionDigits);
      ReadDigits(t, 20, t.size() - 21);  // every further digit must be a digit too
    } else if (t[19] != 'Z') {
      throw std::invalid_argument("end");
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) {
      throw std::invalid_argument("range");
    }
    std::int64_t ticks = engine::TicksFromCivil(year, month, day, hour, minute, second);
    // The range test lets day 31 through for every month. Converting to ticks and back exposes a
    // day the month doesn't have, since 31 April can't come back as day 31 of April.
    if (engine::CivilFromTicks(ticks).day != day) throw std::invalid_argument("day");
    return ticks + fraction;
  } catch (const std::invalid_argument&) {
    // The message quotes the value as the server sent it, without the zeros filled in above.
    throw ServerDataError("\"" + Value(data, "time") + "\" is not a UTC time", "time");
  }
}

// With a server time of 12:00 UTC the stored time is 04:00; if the local clock then reads 05:00,
// the offset becomes one hour.
void ApplyServerTime(std::int64_t serverUtcTicks) {
  KorvAdServer::SetTimeLastGotData(serverUtcTicks - kServerClockLagTicks);
  auto& clock = engine::Services().Get<engine::TrustedClock>();
  // The old offset is cleared before the clock is read, so that it can't enter the reading from
  // which the new one is worked out.
  clock.SetOffsetTicks(0);
  clock.SetOffsetTicks(clock.NowLocalTicks() - KorvAdServer::TimeLastGotData());
}

// Checkpoints go on piece indexes divisible by this spacing: below 1 it would divide
// by zero, so such a reply is refused like an unreadable one.
void SetCheckpointDistance(std::int32_t spacing) {
  if (spacing < 1) {
    throw ServerDataError("A checkpoint spacing below 1 is not usable", "CheckpointDistance");
  }
  GameSettings::SetCheckpointFrequency(spacing);
}

using Setter = std::variant<void (*)(float), void (*)(std::int32_t), void (*)(bool)>;
// The setter's parameter type decides how the text is read, so changing a signature in
// GameSettings also changes which values the server may send for that key.
struct TunableSetting {
  const char* key;
  Setter set;
};

// Entries are applied from top to bottom and each key is required. When one fails, those above it
// keep their new values and those below it, the links and the totals stay as they were.
const TunableSetting kTunables[] = {
    {"CoinFrequency", &GameSettings::SetCoinFrequency},
    {"CoinsPerPieceMax", &GameSettings::SetMaxCoinsPerPiece},
    {"HitsToSmashWall", &GameSettings::SetHitsToSmashWall},
    {"TopScoreIsFriends", &GameSettings::SetTopScoreIsFriends},
    {"RateUsMinimumHours", &GameSettings::SetRateUsMinimumHours},
    {"CheckpointsInDaily", &GameSettings::SetCheckpointsInDaily},
    {"CheckpointsInSetLevels", &GameSettings::SetCheckpointsInSetLevels},
    {"CheckpointDistance", &SetCheckpointDistance},
    {"MinDeathsBetweenInterstitial", &GameSettings::SetMinDeathsBetweenInterstitials},
    {"MinDistanceForInterstitial", &GameSettings::SetMinDistanceforInterstitials},
    {"MinSecondsBetweenInterstitial", &GameSettings::SetMinSecondsBetweenInterstitials},
    {"MinSurvivalPointsForInterstitial", &GameSettings::SetMinSurvivalPointsForInterstitials},
    {"MinCoinsForDoubleReward", &GameSettings::SetMinCoinsForDoubleCoinsReward},
    {"MinDistFromCheckpointForReviveReward",
     &GameSettings::SetMinDistanceFromCheckpointForReviveReward},
    {"WatchForCoinsAmount", &GameSettings::SetWatchVideoCoinReward},
    {"WatchForCoinsDelayHours", &GameSettings::SetWatchVideoCoinRewardDelay},
    {"LevelsToUnlockMarathon", &GameSettings::SetLevelsToUnlockMarathon},
    {"LevelsToUnlockDaily", &GameSettings::SetLevelsToUnlockDaily},
    {"LevelsToUnlockDailyEndless", &GameSettings::SetLevelsToUnlockDailyEndless},
    {"LevelsToUnlockMinimal", &GameSettings::SetLevelsToUnlockMinimal},
};

void ApplyTunable(const KorvAdServer::ServerData& data, const TunableSetting& tunable) {
  std::visit(
      [&](auto set) {
        using Type = std::remove_pointer_t<decltype(set)>;
        // A float setter gets a decimal, a bool setter true or false, and the remaining kind a
        // 32-bit whole number: "2.5" suits the first and is refused by the last.
        if constexpr (std::is_same_v<Type, void(float)>) {
          set(ReadDecimal(data, tunable.key));
        } else if constexpr (std::is_same_v<Type, void(bool)>) {
          set(ReadBool(data, tunable.key));
        } else {
          set(ReadInteger<std::int32_t>(data, tunable.key));
        }
      },
      tunable.set);
}

void ApplyCrossPromotion(const KorvAdServer::ServerData& data) {
  // The image key decides whether there is a promotion. Without it the links are cleared and the
  // reply goes on; with it the other two keys become required, and a missing one throws before
  // SetUrls runs, so the old links stay.
  if (data.contains("crosspromoimage")) {
    Korv_CrossPromotion::SetUrls(Value(data, "crosspromoimage"), Value(data, "crosspromoURL"),
                                 Value(data, "crosspromoTrackingLink"));
  } else {
    Korv_CrossPromotion::SetUrls("", "", "");
  }
}

// Community totals outgrow the achievements' 32-bit progress: a larger one counts as
// the largest, rather than wrapping round to a small or negative number.
std::int32_t CappedProgress(std::int64_t total) {
  // A total of 3000000000 becomes 2147483647, where a plain cast would give -1294967296.
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(total, kLow, kHigh));
}

void ApplyCommunityTotals(const KorvAdServer::ServerData& data) {
  // Each total is stored as soon as it is read, but the achievements are touched only after all
  // four were readable. If the third is missing, the first two totals are new and no achievement
  // has moved.
  GameSettings::SetGlobalDeaths(ReadInteger<std::int64_t>(data, "t_TotalDeaths"));
  GameSettings::SetGlobalBounces(ReadInteger<std::int64_t>(data, "t_TotalBounces"));
  GameSettings::SetGlobalDistance(ReadInteger<std::int64_t>(data, "t_TotalDistance"));
  GameSettings::SetGlobalPickups(ReadInteger<std::int64_t>(data, "t_TotalPickups"));
  DataTypes::SheetAchievements& achievements = Data::Achievements();
  achievements.Community_Deaths().SetAchievementValue(CappedProgress(GameSettings::GlobalDeaths()),
                                                      false);
  achievements.Community_Bounces().SetAchievementValue(
      CappedProgress(GameSettings::GlobalBounces()), false);
  achievements.Community_Distance().SetAchievementValue(
      CappedProgress(GameSettings::GlobalDistance()), false);
  achievements.Community_Pickups().SetAchievementValue(
      CappedProgress(GameSettings::GlobalPickups()), false);
}

}  // namespace

bool KorvAdServer::ParseServerData(const ServerData& data) {
  try {
    // The time is read in full before anything is applied, so a reply with a bad time changes
    // nothing.
    ApplyServerTime(ReadServerTime(data));
    for (const TunableSetting& tunable : kTunables) ApplyTunable(data, tunable);
    ApplyCrossPromotion(data);
    ApplyCommunityTotals(data);
    return true;
  } catch (const ServerDataError& failure) {
    engine::LogError("Error loading server data. Exception = {}. Source = {}", failure.what(),
                     failure.source);
    return false;
  }
}
