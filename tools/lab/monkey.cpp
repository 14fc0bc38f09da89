#include "tools/lab/monkey.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/inspection.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/json.h"
#include "engine/scene/log.h"

namespace lab {
namespace {

using engine::InputEvent;
using engine::Json;

// What the monkey does, and how often, out of the sum of the weights.
enum class Act {
  TapAnywhere,
  TapButton,
  Drag,
  SecondFinger,
  Back,
  Away,
  Turn,
  Stall,
  Midnight,
  Idle
};
struct Weighted {
  Act act;
  int weight;
};
constexpr std::array kActs = {
    Weighted{Act::TapAnywhere, 30}, Weighted{Act::TapButton, 30}, Weighted{Act::Drag, 25},
    Weighted{Act::SecondFinger, 3}, Weighted{Act::Back, 4},       Weighted{Act::Away, 1},
    Weighted{Act::Turn, 1},         Weighted{Act::Stall, 2},      Weighted{Act::Midnight, 1},
    Weighted{Act::Idle, 20},
};

// Screens it turns to, each held for about a second: landscape from 4:3 to 21:9.
constexpr std::array kSizes = {glm::ivec2(1334, 750), glm::ivec2(1024, 768), glm::ivec2(1680, 720),
                               glm::ivec2(2400, 1080), glm::ivec2(800, 600)};

constexpr int kSecondFinger = 2;
constexpr double kMicrosPerDay = 86400.0 * 1e6;
// How far the way home may take: presses of back or of a home button, a second apart.
constexpr int kWayHomeTries = 20;
constexpr int kRunStartFrames = 240;
constexpr int kSwipesBack = 12;

class Monkey {
 public:
  Monkey(const Launcher& launch, const MonkeyOptions& options)
      : launch_(launch), options_(options), random_(options.seed) {
    listener_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Error) return;
      ++errors_;
      // A step or routine that threw: the frame loop absorbed it and went on.
      if (line.find(" failed") != std::string_view::npos) {
        ++absorbed_;
        if (firstAbsorbed_.empty()) firstAbsorbed_ = std::string(line);
      }
    });
  }
  ~Monkey() { engine::RemoveLogListener(listener_); }

  bool Run(std::ostream& out) {
    if (!Relaunch()) return false;
    if (options_.advanced) AdvanceTheSave();
    while (frames_ < options_.frames) {
      Step();
      if (lab_->Engine().QuitRequested() && !Relaunch()) return false;
    }
    bool home = FindTheWayHome();
    bool played = home && PlayALevel();
    bool good = absorbed_ == 0 && home && played;
    out << Json::MakeObject({{"monkey", Json::MakeString(good ? "fine" : "failed")},
                             {"frames", Json::MakeNumber(static_cast<double>(frames_))},
                             {"launches", Json::MakeNumber(launches_)},
                             {"errors", Json::MakeNumber(errors_)},
                             {"absorbed", Json::MakeNumber(absorbed_)},
                             {"firstAbsorbed", Json::MakeString(firstAbsorbed_)},
                             {"home", Json::MakeBool(home)},
                             {"played", Json::MakeBool(played)}})
               .Dump()
        << "\n";
    return good;
  }

 private:
  bool Relaunch() {
    lab_.reset();  // the old game lets go of the data folder first
    lab_ = launch_();
    if (!lab_) return false;
    ++launches_;
    lab_->Seconds(1.5);
    return true;
  }

  // Most of the set levels won with some of their pickups, coins banked and a point to spend.
  static void AdvanceTheSave() {
    const auto& levels = Data::SetLevels();
    for (int i = 0; i + 12 < levels.Length(); ++i) {
      ScoreManager::SetLevelCompleted(levels.Item(i).id);
      for (int pickup = 0; pickup < i % 4; ++pickup) {
        ScoreManager::SetCollectedForSetLevel(levels.Item(i).id, pickup);
      }
    }
    GameSettings::SetCoinsCollected(GameSettings::CoinsCollected() + 250);
    GameSettings::SetUnlockPoints(GameSettings::UnlockPoints() + 1);
  }

  void Step() {
    int roll = std::uniform_int_distribution<int>(0, TotalWeight() - 1)(random_);
    for (const Weighted& choice : kActs) {
      if (roll < choice.weight) {
        Do(choice.act);
        return;
      }
      roll -= choice.weight;
    }
  }

  static int TotalWeight() {
    int total = 0;
    for (const Weighted& choice : kActs) total += choice.weight;
    return total;
  }

  void Do(Act act) {
    switch (act) {
      case Act::TapAnywhere:
        Tap(AnyPoint());
        break;
      case Act::TapButton: {
        auto buttons = app::Inspect(lab_->Game()).buttons;
        if (buttons.empty()) return Frames(5);
        Tap(buttons[Pick(buttons.size())].pixels);
        break;
      }
      case Act::Drag:
        Drag(AnyPoint(), AnyPoint(), 2 + Pick(20), false);
        break;
      case Act::SecondFinger:
        Drag(AnyPoint(), AnyPoint(), 10 + Pick(20), true);
        break;
      case Act::Back:
        // Back on home leaves the game, which ends the stretch; a player would relaunch.
        if (app::Inspect(lab_->Game()).screen == "Home") return Frames(1);
        lab_->Back();
        Frames(1 + Pick(30));
        break;
      case Act::Away:
        lab_->Away(std::uniform_real_distribution<double>(0.1, 600.0)(random_));
        frames_ += 2;
        break;
      case Act::Turn:
        lab_->Platform().SetScreenSize(kSizes[Pick(kSizes.size())]);
        Frames(60);
        break;
      case Act::Stall:
        // One frame that took far too long, as when the device hitches.
        lab_->Platform().WaitForNextFrame(
            std::uniform_real_distribution<double>(0.2, 5.0)(random_));
        Frames(1);
        break;
      case Act::Midnight:
        PassMidnight();
        break;
      case Act::Idle:
        Frames(1 + Pick(120));
        break;
    }
  }

  // The wall clock set to a few seconds before the next local midnight, then run past it.
  void PassMidnight() {
    engine::HeadlessPlatform& platform = lab_->Platform();
    std::int64_t now = platform.WallClockMicros();
    int offset = platform.UtcOffsetMinutes(now);
    double local = static_cast<double>(now) + offset * 60e6;
    double nextMidnight = (std::floor(local / kMicrosPerDay) + 1) * kMicrosPerDay;
    platform.SetWallClock(static_cast<std::int64_t>(nextMidnight - 3e6 - offset * 60e6), offset);
    Frames(300);
  }

  glm::vec2 AnyPoint() {
    glm::ivec2 size = lab_->Platform().ScreenSize();
    return {std::uniform_real_distribution<float>(0, static_cast<float>(size.x))(random_),
            std::uniform_real_distribution<float>(0, static_cast<float>(size.y))(random_)};
  }
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  void Frames(int count) {
    lab_->Frames(count);
    frames_ += count;
  }
  void Tap(glm::vec2 at) {
    lab_->Press(at);
    Frames(1 + Pick(8));
    lab_->Release(at);
    Frames(1);
  }
  void Drag(glm::vec2 from, glm::vec2 to, std::size_t steps, bool secondFinger) {
    lab_->Press(from);
    glm::vec2 other = AnyPoint();
    for (std::size_t i = 1; i <= steps; ++i) {
      Frames(1);
      lab_->MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      if (secondFinger && i == steps / 2) Touch(InputEvent::Type::PointerDown, other);
    }
    if (secondFinger) Touch(InputEvent::Type::PointerUp, other);
    lab_->Release(to);
    Frames(1);
  }
  void Touch(InputEvent::Type type, glm::vec2 at) {
    InputEvent event;
    event.type = type;
    event.pointer = kSecondFinger;
    event.position = at;
    lab_->Platform().Push(event);
  }

  bool TapNamed(const std::string& name) {
    for (const auto& button : app::Inspect(lab_->Game()).buttons) {
      if (button.name != name) continue;
      Tap(button.pixels);
      Frames(90);
      return true;
    }
    return false;
  }

  // Back, or the home buttons of the screens, until home shows.
  bool FindTheWayHome() {
    lab_->Platform().SetScreenSize(kSizes[0]);
    Frames(60);
    for (int i = 0; i < kWayHomeTries; ++i) {
      std::string screen = app::Inspect(lab_->Game()).screen;
      if (screen == "Home") return true;
      if (!TapNamed("OnClickHome") && !TapNamed("OnClickResume") && !TapNamed("OnClickClose")) {
        lab_->Back();
        Frames(90);
      }
    }
    return app::Inspect(lab_->Game()).screen == "Home";
  }

  // From home into a set level: the lowest shown on the list, swiping back towards the
  // first set while those shown are still locked.
  bool PlayALevel() {
    if (!TapNamed("OnClickPlay") || !TapNamed("OnClickSetLevels")) return false;
    for (int swipe = 0; swipe < kSwipesBack && !InARun(); ++swipe) {
      if (auto lowest = LowestLevelShown()) {
        Tap(lowest->pixels);
        Frames(150);
      }
      if (InARun()) break;
      glm::vec2 size(lab_->Platform().ScreenSize());
      Drag(size * glm::vec2(0.15f, 0.5f), size * glm::vec2(0.95f, 0.5f), 12, false);
      Frames(60);
    }
    app::Inspection run = app::Inspect(lab_->Game());
    if (run.screen != "Game" || !run.ball) return false;
    glm::vec2 under = *run.ball + glm::vec2(0, 120);
    Drag(under - glm::vec2(60, 0), under + glm::vec2(60, 0), 8, false);
    // Falling from rest onto the line takes about a second; bounced or dead, it ran.
    for (int frame = 0; frame < kRunStartFrames; ++frame) {
      Frames(1);
      app::Inspection now = app::Inspect(lab_->Game());
      if (now.bounces > 0 || now.dead) return true;
    }
    return false;
  }

  bool InARun() { return app::Inspect(lab_->Game()).screen == "Game"; }

  // The level tile with the lowest number among those on the screen.
  std::optional<app::Inspection::Button> LowestLevelShown() {
    std::optional<app::Inspection::Button> lowest;
    int lowestNumber = 0;
    for (const auto& button : app::Inspect(lab_->Game()).buttons) {
      if (button.name.rfind("Level", 0) != 0) continue;
      int number = std::atoi(button.name.c_str() + 5);
      if (number <= 0 || (lowest && number >= lowestNumber)) continue;
      lowest = button;
      lowestNumber = number;
    }
    return lowest;
  }

  const Launcher& launch_;
  std::unique_ptr<LabGame> lab_;
  MonkeyOptions options_;
  std::mt19937_64 random_;
  std::int64_t frames_ = 0;
  int errors_ = 0;
  int absorbed_ = 0;
  std::string firstAbsorbed_;
  int listener_ = 0;
  int launches_ = 0;
};

}  // namespace

bool RunMonkey(const Launcher& launch, const MonkeyOptions& options, std::ostream& out) {
  return Monkey(launch, options).Run(out);
}

}  // namespace lab
