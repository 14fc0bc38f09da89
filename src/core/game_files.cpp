/*
 * Picks between installed files and the build's own paths by testing one folder path, which is
 * empty when no installed copy is found. That path is worked out on the first call and kept until
 * exit.
 */
#include "core/game_files.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// <prefix>/share/quibbly when this program runs from <prefix>/bin and the shared files
// are there (their settings file marks them), else empty.
const fs::path& InstalledShare() {
  static const fs::path share = [] {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::path();
    // Two parents up: /opt/q/bin/game gives /opt/q/share/quibbly.
    fs::path candidate = exe.parent_path().parent_path() / "share" / "quibbly";
    return fs::exists(candidate / "assets" / "settings.json", error) ? candidate : fs::path();
  }();
  return share;
}

}  // namespace

std::string GameFiles::AssetsDir() {
  return InstalledShare().empty() ? QUIBBLY_SOURCE_ASSETS : (InstalledShare() / "assets").string();
}

std::string GameFiles::SoundsDir() {
  return InstalledShare().empty() ? QUIBBLY_SOUND_DIR : (InstalledShare() / "sounds").string();
}

std::string GameFiles::FontFile(const std::string& builtPath) {
  if (InstalledShare().empty()) return builtPath;
  std::error_code error;
  fs::path installed = InstalledShare() / "fonts" / fs::path(builtPath).filename();
  // Decided per font, so an installed game lacking one still reads it from the built path.
  return fs::exists(installed, error) ? installed.string() : builtPath;
}
