/*
 * Plays a text script against the game, one step a line, and writes results and errors as JSON
 * lines. Drive cuts each line into words and hands them to a Driver, which turns them into
 * presses, waits, pictures or reports through LabGame. A step can fail by returning a text or by
 * throwing std::invalid_argument for a bad value or a wrong count. Drive turns both into the same
 * kind of error line and stops there, so later steps do not run on a game in an unexpected state.
 */
#include "tools/lab/drive.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/inspection.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/scene/service_store.h"
#include "tools/lab/arena_player.h"
#include "tools/lab/ledger.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {

using engine::Json;

// The time a tap holds the finger down: long enough for any button to see it.
constexpr double kTapSeconds = 0.1;

// Splits on white space and knows no quotes, so a button name or a file path in a script has to be
// a single word.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be a number. For "2s" std::stod reads the 2 and uses one character of two,
// so the word is refused; for "abc" std::stod throws the same exception itself.
double Number(const std::string& word) {
  std::size_t used = 0;
  double value = std::stod(word, &used);
  if (used != word.size()) throw std::invalid_argument(word);
  return value;
}

Json StateJson(const app::Inspection& state) {
  std::vector<Json> buttons, texts;
  for (const auto& button : state.buttons) {
    buttons.push_back(Json::MakeObject({{"name", Json::MakeString(button.name)},
                                        {"x", Json::MakeNumber(button.pixels.x)},
                                        {"y", Json::MakeNumber(button.pixels.y)}}));
  }
  for (const auto& text : state.texts) texts.push_back(Json::MakeString(text));
  std::vector<std::pair<std::string, Json>> members = {
      {"screen", Json::MakeString(state.screen)},
      {"mode", Json::MakeString(state.mode)},
      {"level", Json::MakeString(state.level)},
      {"paused", Json::MakeBool(state.paused)},
      {"dead", Json::MakeBool(state.dead)},
      {"won", Json::MakeBool(state.won)},
      {"distance", Json::MakeNumber(state.distance)},
      {"bounces", Json::MakeNumber(state.bounces)},
      {"buttons", Json::MakeArray(std::move(buttons))},
      {"texts", Json::MakeArray(std::move(texts))},
  };
  if (state.ball) {
    // Puts the ball between "won" and "distance", so the 6 has to follow when members are added or
    // removed before it. With no ball the member is left out altogether.
    members.insert(members.begin() + 6,
                   {"ball", Json::MakeArray({Json::MakeNumber(state.ball->x),
                                             Json::MakeNumber(state.ball->y)})});
  }
  return Json::MakeObject(std::move(members));
}

class Driver {
 public:
  Driver(LabGame& lab, std::ostream& out) : lab_(lab), out_(out) {}

  // Runs one step; returns an error text, or empty when it went well.
  std::string Run(const std::vector<std::string>& words) {
    // There must be at least one word; Drive skips lines that have none.
    const std::string& step = words[0];
    // The count leaves out the step's own name: a drag needs 5 values, so 6 words. It throws
    // instead of returning, which ends the step before any of its input reaches the game.
    auto need = [&](std::size_t count) {
      if (words.size() != count + 1) {
        throw std::invalid_argument(step + " takes " + std::to_string(count) + " values");
      }
    };
    if (step == "wait") {
      need(1);
      lab_.Seconds(Number(words[1]));
    } else if (step == "tap" || step == "hold") {
      need(step == "tap" ? 1 : 2);
      return Press(words[1], step == "tap" ? kTapSeconds : Number(words[2]));
    } else if (step == "drag") {
      need(5);
      Drag({Number(words[1]), Number(words[2])}, {Number(words[3]), Number(words[4])},
           Number(words[5]));
    } else if (step == "back") {
      need(0);
      lab_.Back();
      // Runs a frame so that the game can act on the press before the next step.
      lab_.Frames(1);
    } else if (step == "away") {
      need(1);
      lab_.Away(Number(words[1]));
    } else if (step == "shot") {
      need(1);
      return Shot(words[1]);
    } else if (step == "state") {
      need(0);
      out_ << StateJson(app::Inspect(lab_.Game())).Dump() << "\n";
    } else if (step == "ledger") {
      // "ledger" prints it once; "ledger every-frame" after each frame that saved
      // something, from now on.
      if (words.size() == 2 && words[1] == "every-frame") {
        lab_.WatchFrames([this, saves = std::int64_t(-1)]() mutable {
          auto& prefs = engine::Services().Get<engine::Preferences>();
          if (prefs.Saves() == saves) return;
          saves = prefs.Saves();
          out_ << Ledger().Dump() << std::endl;
        });
      } else {
        need(0);
        out_ << Ledger().Dump() << "\n";
      }
    } else if (step == "autoplay") {
      need(1);
      // Asked when the step runs, so one script can play a level and then an arena, each with its
      // own player.
      if (ArenaPlayer::InArena()) return AutoplayArena(Number(words[1]));
      SimulatedPlayer player(lab_);
      SimulatedPlayer::Outcome outcome = player.Play(Number(words[1]));
      out_ << Json::MakeObject({{"autoplay", Json::MakeString(OutcomeName(outcome))},
                                {"lines", Json::MakeNumber(player.Lines())}})
                  .Dump()
           << "\n";
    } else {
      return "unknown step \"" + step + "\"";
    }
    return {};
  }

 private:
  // The arenas have a player of their own; the line says how far the run got.
  std::string AutoplayArena(double seconds) {
    ArenaPlayer player(lab_);
    SimulatedPlayer::Outcome outcome = player.Play(seconds);
    out_ << Json::MakeObject({{"autoplay", Json::MakeString(OutcomeName(outcome))},
                              {"lines", Json::MakeNumber(player.Lines())},
                              {"score", Json::MakeNumber(player.Score())}})
                .Dump()
         << "\n";
    return {};
  }

  // Looks the button up on the screen as it is now and takes the first with exactly this name. The
  // finger goes up at the pixel where it went down, even if the button has moved meanwhile, and
  // one more frame lets the game see the release.
  std::string Press(const std::string& name, double seconds) {
    for (const auto& button : app::Inspect(lab_.Game()).buttons) {
      if (button.name != name) continue;
      lab_.Press(button.pixels);
      lab_.Seconds(seconds);
      lab_.Release(button.pixels);
      lab_.Frames(1);
      return {};
    }
    return "no visible button named " + name;
  }

  void Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.33 seconds gives 19.8 +
    // 0.5, cut to 20 frames.
    lab_.Drag(from, to, static_cast<int>(seconds * 60 + 0.5));
  }

  std::string Shot(const std::string& path) {
    auto* graphics = lab_.Game().Graphics();
    if (!graphics) return "this run draws nothing, so it has no pictures";
    // The picture is asked for first, and the frame run after it is the one saved; without that
    // frame the next step would change what the picture shows.
    graphics->SaveNextFrame(path);
    lab_.Frames(1);
    return {};
  }

  LabGame& lab_;
  std::ostream& out_;
};

}  // namespace

bool Drive(LabGame& lab, std::istream& script, std::ostream& out) {
  Driver driver(lab, out);
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counts blank and comment lines too, so the number in an error matches the script's own
    // lines.
    ++number;
    // Drops everything from the first '#', so no value can contain one. Without a '#', find gives
    // npos and the whole line is kept.
    auto words = Words(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    std::string error;
    try {
      error = driver.Run(words);
    } catch (const std::invalid_argument& bad) {
      error = std::string("bad value: ") + bad.what();
    }
    if (!error.empty()) {
      out << Json::MakeObject({{"line", Json::MakeNumber(number)},
                               {"step", Json::MakeString(line)},
                               {"error", Json::MakeString(error)}})
                 .Dump()
          << "\n";
      return false;
    }
  }
  // A script with no steps at all also ends here and counts as a success.
  return true;
}

}  // namespace lab
