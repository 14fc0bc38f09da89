// A fresh launch of the game's stores over a temporary data folder, and relaunches
// over the same folder, for the tests of saved progress.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "support/store_hooks.h"

namespace store_test {

// The shipped key (assets/settings.json), which the app hands to the cipher.
inline constexpr const char* kDefaultKey = "f766d7317436e2042e38e5d0ef8cd752";

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbly-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class Launch {
 public:
  explicit Launch(const std::filesystem::path& dataDir) {
    engine::Services().Emplace<engine::Preferences>(dataDir);
    Encryptor::SetDefaultKey(kDefaultKey);
    // As in the game with its menus: progress is recorded.
    GameSettings::SetHooks(test_support::StoreHooks([] { return true; }));
  }
  engine::Preferences& Prefs() { return engine::Services().Get<engine::Preferences>(); }

 private:
  engine::ScopedServiceStore store_;
};

class LogCapture {
 public:
  LogCapture()
      : id_(engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
          lines.push_back({level, std::string(text)});
        })) {}
  ~LogCapture() { engine::RemoveLogListener(id_); }
  bool Heard(std::string_view part) const {
    for (const auto& line : lines) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  int id_;
};

class StoreTest : public ::testing::Test {
 protected:
  // Ends this launch (saving as the engine does at exit) and starts the next one.
  void Relaunch() {
    launch_.reset();
    launch_.emplace(dir_.Path());
  }
  engine::Preferences& Prefs() { return launch_->Prefs(); }
  const std::filesystem::path& DataDir() const { return dir_.Path(); }

 private:
  TempDir dir_;
  std::optional<Launch> launch_{std::in_place, dir_.Path()};
};

}  // namespace store_test
