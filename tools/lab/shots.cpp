/*
 * Walks the running game through its screens by simulated touches and saves a picture at the
 * chosen stops, once for each pair of theme and language and at each window size. PrepareShots
 * comes first: it checks the sizes and languages and fills in the window and data folder that the
 * game is to be launched with. Shots then works in the launched game, where a Photographer follows
 * the roads listed in Walk. Each road starts where the one before ended, so the stops depend on
 * their order, and the last leads back to the home screen for the next pass.
 */
#include "tools/lab/shots.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/inspection.h"
#include "content/d_theme.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/command_line.h"
#include "engine/platform/json.h"
#include "text/language_names.h"
#include "ui/framework/footer_bar.h"

namespace lab {
namespace {

using engine::Json;

constexpr double kTapSeconds = 0.1;
constexpr double kScreenSeconds = 1.6;     // a cross-fade, and the new screen's widgets in
constexpr double kSettleSeconds = 0.25;    // after a resize or a change of theme or language
constexpr double kCountdownSeconds = 3.3;  // the resume countdown
constexpr double kFallSeconds = 6;         // the ball falls past the line and dies

// One thing the walk does, as a player would.
struct Step {
  // For Hold, seconds is how long the finger stays down; for the other kinds it is the wait after
  // the action, which for a Tap comes on top of the press of kTapSeconds.
  enum class Kind { Tap, Hold, Wait, Back, Line, Swipe } kind;
  const char* button = "";
  double seconds = 0;
};
Step Tap(const char* button, double then = kScreenSeconds) {
  return {Step::Kind::Tap, button, then};
}
Step Wait(double seconds) { return {Step::Kind::Wait, "", seconds}; }
Step Hold(const char* button, double seconds) { return {Step::Kind::Hold, button, seconds}; }
Step Back() { return {Step::Kind::Back, "", kScreenSeconds}; }
// A short line high on the right, away from the ball: the run starts and the ball
// falls past it.
Step LineAwayFromTheBall() { return {Step::Kind::Line, "", 0.2}; }
// The level list opens at the set last played; a long swipe brings back the first set.
Step SwipeToTheFirstLevels() { return {Step::Kind::Swipe, "", 1}; }

// A place on the walk: the picture taken there (none on the way back), the screen the
// player must see, and the steps that lead there from the place before.
struct Stop {
  // Null at a stop that takes no picture; its screen is checked all the same.
  const char* picture;
  const char* screen;
  std::vector<Step> road;
};

const std::vector<Stop>& Walk() {
  // Built on the first call and shared by later passes. The empty road of the first stop makes it
  // a plain check that the pass begins on the home screen. Where a road has two Backs, the screen
  // between them is not checked.
  static const std::vector<Stop> walk = {
      {"home", "Home", {}},
      {"settings", "Settings", {Tap("OnClickSettings")}},
      {"languages", "Languages", {Tap("OnClickLanguages")}},
      {nullptr, "Home", {Back(), Back()}},
      {"stats", "Stats", {Tap("OnClickStats")}},
      {nullptr, "Home", {Back()}},
      // The preview ball has bounced in and rests.
      {"customise", "Customise", {Tap("OnClickCustomise", 2.6)}},
      {nullptr, "Home", {Back()}},
      {"mode-select", "ModeSelect", {Tap("OnClickPlay")}},
      {"level-select", "LevelSelect", {Tap("OnClickSetLevels")}},
      {"game", "Game", {SwipeToTheFirstLevels(), Tap("Level1", 2.5)}},
      {"pause", "Game", {LineAwayFromTheBall(), Tap("PauseButtonClicked", 0.8)}},
      {"game-end", "GameEnd", {Tap("ResumeClicked", kCountdownSeconds), Wait(kFallSeconds)}},
      {nullptr, "Home", {Tap("OnClickHome")}},
      // Erased, the next walk starts like the first: the level list opens at level 1.
      {nullptr, "Settings", {Tap("OnClickSettings"), Hold("ResetGameData", 2.3)}},
      {nullptr, "Home", {Back()}},
  };
  return walk;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    // Empty parts are dropped, so "a,,b," gives a and b; spaces are kept as part of a name.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool ParseSize(const std::string& text, glm::ivec2& size) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto width = std::from_chars(begin, begin + x, size.x);
  auto height = std::from_chars(begin + x + 1, end, size.y);
  // Both numbers must use up their whole side, so "1280x720" passes while "12a0x720" and
  // "1280x720x2" do not. The limits, themselves allowed, are tested last because a side that fails
  // to parse leaves its part of size unset.
  return width.ec == std::errc() && width.ptr == begin + x && height.ec == std::errc() &&
         height.ptr == end && size.x >= 320 && size.y >= 240 && size.x <= 8192 && size.y <= 8192;
}

std::optional<std::string> Sizes(const std::string& text, std::vector<glm::ivec2>& sizes) {
  for (const std::string& part : Split(text)) {
    glm::ivec2 size;
    if (!ParseSize(part, size)) return "--sizes takes WIDTHxHEIGHT[,WIDTHxHEIGHT...], not " + part;
    sizes.push_back(size);
  }
  if (sizes.empty()) return std::string("--sizes names no size");
  return std::nullopt;
}

std::optional<std::string> Languages(const std::string& text, std::vector<eLanguage>& languages) {
  // Only the whole text counts as this shorthand; within a list, "all" is looked up as a language
  // name like any other part.
  if (text == "all") {
    languages.assign(kAllLanguages.begin(), kAllLanguages.end());
    return std::nullopt;
  }
  for (const std::string& part : Split(text)) {
    auto found = std::find_if(kAllLanguages.begin(), kAllLanguages.end(),
                              [&](eLanguage language) { return LanguageName(language) == part; });
    if (found == kAllLanguages.end()) return "--languages knows no language " + part;
    languages.push_back(*found);
  }
  if (languages.empty()) return std::string("--languages names no language");
  return std::nullopt;
}

// Themes by number (as their tiles are numbered) or by id; read once the tables stand.
std::optional<std::string> Themes(const std::string& text, std::vector<const DTheme*>& themes) {
  auto& sheet = Data::Themes();
  if (text == "all") {
    // These point into the sheet's own rows, so they are good only while the tables stay loaded.
    for (const DTheme& theme : sheet) themes.push_back(&theme);
    return std::nullopt;
  }
  for (const std::string& part : Split(text)) {
    const DTheme* chosen = nullptr;
    int number = 0;
    auto read = std::from_chars(part.data(), part.data() + part.size(), number);
    // A part that is a number throughout is a position from 1: "3" picks Item(2), and one outside
    // the sheet is an error without being tried as an id. A part such as "3x" is not used up by
    // the parse and is looked up as an id.
    if (read.ec == std::errc() && read.ptr == part.data() + part.size()) {
      if (number >= 1 && number <= sheet.Length()) chosen = &sheet.Item(number - 1);
    } else {
      for (const DTheme& theme : sheet) {
        if (theme.id == part) chosen = &theme;
      }
    }
    if (!chosen) return "--themes knows no theme " + part;
    themes.push_back(chosen);
  }
  if (themes.empty()) return std::string("--themes names no theme");
  return std::nullopt;
}

// "Blue Moon" as "blue-moon", for file names.
std::string Slug(const std::string& text) {
  std::string slug;
  for (char c : text) {
    // The cast matters where char is signed: a negative value other than EOF is not allowed in
    // these functions. A run of other characters becomes one dash and a leading run none, so "
    // A--b" gives "a-b".
    if (std::isalnum(static_cast<unsigned char>(c))) {
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  return slug;
}

class Photographer {
 public:
  Photographer(LabGame& lab, std::ostream& out) : lab_(lab), out_(out) {}

  // Walks the road to a stop; an error text, or empty.
  std::string Go(const Stop& stop) {
    // The first step that fails ends the road. The screen is compared only after the last step,
    // when its wait has let the new screen come in.
    for (const Step& step : stop.road) {
      if (std::string error = Do(step); !error.empty()) return error;
    }
    app::Inspection seen = app::Inspect(lab_.Game());
    if (seen.screen != stop.screen) {
      return fmt::format("expected the {} screen on the way to {}, found {}", stop.screen,
                         stop.picture ? stop.picture : "home", seen.screen);
    }
    return {};
  }

  void Take(const std::string& path, std::vector<std::pair<std::string, Json>> about) {
    // The request is for the next frame, so it has to come before the one run here.
    lab_.Game().Graphics()->SaveNextFrame(path);
    lab_.Frames(1);
    // Put in front so that the picture's path leads the caller's members.
    about.insert(about.begin(), {"shot", Json::MakeString(path)});
    out_ << Json::MakeObject(std::move(about)).Dump() << "\n";
  }

  void Resize(glm::ivec2 size) {
    lab_.Platform().SetScreenSize(size);
    // The game runs on meanwhile, so each further size at a stop costs another quarter of a second
    // of play.
    lab_.Seconds(kSettleSeconds);
  }

 private:
  std::string Do(const Step& step) {
    switch (step.kind) {
      case Step::Kind::Tap:
        if (!Press(step.button)) return std::string("no visible button named ") + step.button;
        break;
      case Step::Kind::Hold:
        // The seconds are spent with the finger down, so this case returns at once; a break would
        // wait them a second time.
        if (!Press(step.button, step.seconds)) {
          return std::string("no visible button named ") + step.button;
        }
        return {};
      case Step::Kind::Back:
        lab_.Back();
        lab_.Frames(1);
        break;
      case Step::Kind::Line:
        Line({0.66f, 0.27f}, {0.75f, 0.27f});
        break;
      case Step::Kind::Swipe:
        // On a screen 1280 wide the finger goes from 192 to 1216, to the right, which pulls
        // earlier sets into view; the second swipe carries the list further.
        Line({0.15f, 0.5f}, {0.95f, 0.5f});
        Line({0.15f, 0.5f}, {0.95f, 0.5f});
        break;
      case Step::Kind::Wait:
        break;
    }
    lab_.Seconds(step.seconds);
    return {};
  }

  bool Press(const std::string& name, double seconds = kTapSeconds) {
    // Buttons are looked up afresh for each press, so their places follow the current window size,
    // and the first with the name is taken. The snapshot lives as long as the loop, so the release
    // lands where the press did even if the button moves in between.
    for (const auto& button : app::Inspect(lab_.Game()).buttons) {
      if (button.name != name) continue;
      lab_.Press(button.pixels);
      lab_.Seconds(seconds);
      lab_.Release(button.pixels);
      lab_.Frames(1);
      return true;
    }
    return false;
  }

  // A finger drawn from one share of the screen to another over a few frames.
  void Line(glm::vec2 fromShare, glm::vec2 toShare) {
    glm::vec2 screen(lab_.Platform().ScreenSize());
    glm::vec2 from = screen * fromShare;
    glm::vec2 to = screen * toShare;
    constexpr int kFrames = 8;
    lab_.Press(from);
    for (int i = 1; i <= kFrames; ++i) {
      lab_.Frames(1);
      // The press gets a frame of its own before the finger moves. The fourth step is halfway and
      // the eighth exactly at the end; without the cast the share would be a whole-number
      // division, 0 until the last step.
      lab_.MoveTo(from + (to - from) * (static_cast<float>(i) / kFrames));
    }
    lab_.Release(to);
    lab_.Frames(1);
  }

  LabGame& lab_;
  std::ostream& out_;
};

void UseTheme(const DTheme& theme) {
  // The new theme has to be current before the items are refreshed from it.
  DTheme::SetCurrent(theme);
  DTheme::RefreshThemeItems();
}

void UseLanguage(eLanguage language) {
  DTranslation::SetLanguage(language);
  // The footer's coin count is refreshed separately after the change, and only if there is a
  // footer bar already.
  if (FooterBar::IsInstantiated()) FooterBar::Instance().RefreshCoinCount(true);
}

}  // namespace

// The lists stay plain text here; they are taken apart in PrepareShots and Shots, which report a
// bad value.
engine::CommandLine& AddShotsCommand(engine::CommandLine& cli, ShotsOptions& options) {
  auto& shots = cli.AddSubcommand(
      "shots", "Pictures of every screen in chosen themes, languages and window sizes");
  shots.AddPositional("DIR", options.folder,
                      "The folder the pictures go into; the game plays on DIR/progress");
  shots.AddOption("--themes", options.themes,
                  "Theme numbers (1 to 12) or ids, comma-separated, or all", options.themes);
  shots.AddOption("--languages", options.languages,
                  "Languages (en, es, zh_CN, ja, ko, fr, de, it, pt_PT, ru, zh_TW), or all",
                  options.languages);
  shots.AddOption("--sizes", options.sizes, "Window sizes, as WxH,WxH...", options.sizes);
  return shots;
}

std::optional<std::string> PrepareShots(const ShotsOptions& options, LabOptions& lab) {
  // Both lists are checked before the disk or lab is touched, so a mistyped argument changes
  // nothing. Themes wait for Shots, since their table is not loaded yet.
  std::vector<glm::ivec2> sizes;
  if (auto error = Sizes(options.sizes, sizes)) return error;
  std::vector<eLanguage> languages;
  if (auto error = Languages(options.languages, languages)) return error;
  // One window holds every picture: a smaller one is drawn in its lower left corner.
  glm::ivec2 largest(0);
  // Width and height are taken separately: 1280x720 and 600x900 give a window of 1280x900.
  for (glm::ivec2 size : sizes) largest = glm::max(largest, size);
  lab.game.windowSize = largest;
  lab.pictures = true;
  std::error_code failed;
  std::filesystem::create_directories(options.folder, failed);
  if (failed) return "cannot make the folder " + options.folder + ": " + failed.message();
  // The walk erases all progress between passes: it plays on a fresh folder of its own,
  // never on a player's.
  const std::filesystem::path progress = std::filesystem::path(options.folder) / "progress";
  // Only the progress folder is emptied; pictures from an earlier run stay beside it.
  std::filesystem::remove_all(progress, failed);
  std::filesystem::create_directories(progress, failed);
  if (failed) return "cannot make the folder " + progress.string() + ": " + failed.message();
  lab.game.dataDir = progress.string();
  return std::nullopt;
}

bool Shots(LabGame& lab, const ShotsOptions& options, std::ostream& out) {
  std::vector<glm::ivec2> sizes;
  std::vector<eLanguage> languages;
  std::vector<const DTheme*> themes;
  std::optional<std::string> error = Sizes(options.sizes, sizes);
  // Each check runs only if those before it passed, so the first error is the one reported.
  if (!error) error = Languages(options.languages, languages);
  if (!error) error = Themes(options.themes, themes);
  if (!error && !lab.Game().Graphics()) error = "this run draws nothing, so it has no pictures";
  if (error) {
    out << Json::MakeObject({{"error", Json::MakeString(*error)}}).Dump() << "\n";
    return false;
  }
  Photographer photographer(lab, out);
  const std::filesystem::path folder(options.folder);
  // The walk itself is made at the first size; the others are used just for pictures, and the size
  // is put back before the next road. Sizes has made sure that there is a first one.
  photographer.Resize(sizes.front());
  for (const DTheme* theme : themes) {
    for (eLanguage language : languages) {
      // No wait follows these two calls: the home stop has no steps, and the resize before its
      // first picture lets the theme and language settle too. Two themes, three languages and two
      // sizes make six walks of ten pictured stops, 120 pictures.
      UseTheme(*theme);
      UseLanguage(language);
      for (const Stop& stop : Walk()) {
        // A missed stop ends the whole run, since the roads after it would start from the wrong
        // screen. Pictures already taken remain.
        if (std::string failed = photographer.Go(stop); !failed.empty()) {
          out << Json::MakeObject({{"error", Json::MakeString(failed)}}).Dump() << "\n";
          return false;
        }
        if (!stop.picture) continue;
        for (glm::ivec2 size : sizes) {
          photographer.Resize(size);
          std::string sizeName = fmt::format("{}x{}", size.x, size.y);
          // For example "home-blue-moon-en-1280x720.png"; the theme's id is slugged because it may
          // hold spaces.
          std::string name = fmt::format("{}-{}-{}-{}.png", stop.picture, Slug(theme->id),
                                         LanguageName(language), sizeName);
          photographer.Take((folder / name).string(),
                            {{"screen", Json::MakeString(stop.screen)},
                             {"theme", Json::MakeString(theme->id)},
                             {"language", Json::MakeString(std::string(LanguageName(language)))},
                             {"size", Json::MakeString(sizeName)}});
        }
        photographer.Resize(sizes.front());
      }
    }
  }
  return true;
}

}  // namespace lab
