/*
 * Feeds raw bytes to the game's readers of stored values, server replies, curves, pieces, levels
 * and settings, and throws the results away. Run makes a new headless engine and hands the bytes
 * to one target's function, which first sets up what its reader needs. The JSON targets swallow
 * JsonError as a proper refusal, while other exceptions leave Run. The shipped pieces and the
 * temporary file's path are worked out once and last for the whole process.
 */
#include "fuzz_targets.h"

#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/game_config.h"
#include "content/d_animation_curve.h"
#include "core/encryptor.h"
#include "core/game_files.h"
#include "core/game_settings.h"
#include "core/pref_codec.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/platform/trusted_clock.h"
#include "gameplay/level/level_file.h"
#include "gameplay/track/piece_file.h"
#include "services/gif/gif_upload.h"
#include "services/server/korv_ad_server.h"
#include "support/game_engine.h"
#include "support/store_hooks.h"

namespace fuzz {
namespace {

// A stored value as the game reads it back: deciphered, then read as each type the
// game keeps.
void StoredValue(std::string_view bytes) {
  // Deciphering uses the default key, so it has to be set first. Bytes that can't be deciphered
  // give an empty string, which the loop skips.
  Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  std::string plain = Encryptor::DecryptFromString(bytes).value_or("");
  // The raw bytes are parsed as well as the deciphered ones, so the parsers are exercised even by
  // input that fails to decipher. Both entries are views: `plain` has to outlive the loop.
  const std::array<std::string_view, 2> values = {bytes, plain};
  for (std::string_view value : values) {
    if (value.empty()) continue;
    (void)pref_text::ParseBool(value);
    (void)pref_text::ParseInt32(value);
    (void)pref_text::ParseInt64(value);
    (void)pref_text::ParseFloat(value);
    (void)pref_text::ParseDouble(value);
    (void)pref_text::ParseColour(value);
  }
}

// The remote settings' reply, split and applied to a fresh launch's settings.
void SettingsReply(std::string_view bytes) {
  engine::Services().Emplace<engine::Preferences>();
  engine::ClockSources clocks;
  // Every clock gives a fixed answer, so the time of day can't change how the same reply is read.
  clocks.wallUtcTicks = [] { return std::int64_t(638396640000000000); };
  clocks.bootNanoseconds = [] { return std::int64_t(0); };
  clocks.bootId = [] { return std::string("fuzz"); };
  clocks.localOffsetTicks = [](std::int64_t) { return std::int64_t(0); };
  engine::Services().Emplace<engine::TrustedClock>(clocks);
  Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  GameSettings::SetHooks(test_support::StoreHooks([] { return true; }));
  if (auto data = KorvAdServer::SplitServerData(std::string(bytes))) {
    (void)KorvAdServer::ParseServerData(*data);
  }
}

void UploadReply(std::string_view bytes) {
  std::string error;
  (void)gif_upload::ReadUploadedId(bytes, error);
}

void CurveText(std::string_view bytes) {
  engine::AnimationCurve curve = DAnimationCurve::Decode(bytes, "fuzz");
  (void)DAnimationCurve::Encode(curve);
  // Wrapped evaluation far outside the keys, where a bad key time could spin for ever.
  for (float time : {-1e6f, -1.0f, 0.0f, 0.5f, 3.0f, 1e6f}) (void)curve.Evaluate(time);
}

// A malformed file is a JsonError naming its field; anything else escaping is a fault.
void PieceFileText(std::string_view bytes) {
  // Parsing and reading share one try, since bad syntax and a bad field are both refusals.
  try {
    (void)PieceFile::Read(engine::Json::Parse(bytes, "fuzz piece"), "Fuzz");
  } catch (const engine::JsonError&) {
  }
}

// The game's own pieces, read once, for the levels to name.
const std::map<std::string, PieceFile>& ShippedPieces() {
  // Built on the first call and kept, so later inputs don't read the folder again. The key is the
  // file name without its extension: pieces/ramp.json would be found as "ramp".
  static const std::map<std::string, PieceFile> pieces = [] {
    std::map<std::string, PieceFile> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(GameFiles::AssetsDir() + "/pieces")) {
      std::string name = entry.path().stem().string();
      found.emplace(name, PieceFile::Load(entry.path().string()));
    }
    return found;
  }();
  return pieces;
}

void LevelFileText(std::string_view bytes) {
  auto lookup = [](const std::string& name) -> const PieceFile* {
    auto found = ShippedPieces().find(name);
    // A level may name a piece that doesn't exist; the reader then gets null. Otherwise the
    // pointer leads into the static map, so it stays valid after the read.
    return found == ShippedPieces().end() ? nullptr : &found->second;
  };
  try {
    (void)LevelFile::Read(engine::Json::Parse(bytes, "fuzz level"), "Fuzz", lookup);
  } catch (const engine::JsonError&) {
  }
}

// The settings file that --settings lays over the shipped one.
void SettingsFile(std::string_view bytes) {
  // The process id keeps fuzzers running side by side from overwriting each other's file.
  static const std::string path = [] {
    return (std::filesystem::temp_directory_path() /
            ("quibbly-fuzz-settings-" + std::to_string(getpid()) + ".json"))
        .string();
  }();
  // The unnamed stream closes at the end of this statement, so the bytes are on file before the
  // loader opens it. Truncating keeps the tail of a longer earlier input from staying behind.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  try {
    (void)app::LoadGameConfig(GameFiles::AssetsDir() + "/settings.json", path);
  } catch (const engine::JsonError&) {
  }
}

// Each name has to match both the build's QUIBBLY_FUZZ_TARGET and a folder of kept cases:
// fuzz_main.cpp aborts on a name it can't find, and the kept cases test fails without the folder.
constexpr std::array kTargets = {
    Target{"stored_value", StoredValue},   Target{"settings_reply", SettingsReply},
    Target{"upload_reply", UploadReply},   Target{"curve_text", CurveText},
    Target{"piece_file", PieceFileText},   Target{"level_file", LevelFileText},
    Target{"settings_file", SettingsFile},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

void Run(const Target& target, std::string_view bytes) {
  // Declared before the read so that the engine exists while the target runs and is torn down
  // after it, even when an exception passes through.
  test_support::HeadlessEngine game;
  target.read(bytes);
}

}  // namespace fuzz
