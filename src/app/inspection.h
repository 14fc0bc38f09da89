// What a player could see of the game right now, for the lab's `state` step and
// the journey tests: the screen and mode, the run's figures, and the visible
// buttons and texts.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace app {

class Game;

struct Inspection {
  struct Button {
    std::string name;  // the handler it calls, such as "OnClickPlay"
    glm::vec2 pixels;  // its centre on the screen, from the top left
  };
  std::string screen = "None";
  std::string mode = "None";
  std::string level;
  bool paused = false;
  bool dead = false;
  bool won = false;
  std::optional<glm::vec2> ball;  // on the screen, in pixels
  double distance = 0;
  int bounces = 0;
  std::vector<Button> buttons;
  std::vector<std::string> texts;
};

Inspection Inspect(Game& game);

}  // namespace app
