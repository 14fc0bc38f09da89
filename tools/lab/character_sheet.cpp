/*
 * Builds picture sheets by placing balls in the running game and saving a frame, and plays a drive
 * script through for the characters in turn. CharacterSheet hides the canvases, then for each
 * chosen theme has PlaceBalls fill a grid, lets it settle, starts the blinks, saves a frame and
 * destroys the grid. It finds the blinking balls again by index, so kRows and the list from
 * PlaceBalls must keep the same order.
 */
#include "tools/lab/character_sheet.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "content/d_theme.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/assets.h"
#include "core/data.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "gameplay/ball/ball.h"
#include "tools/lab/drive.h"
#include "tools/lab/theme_list.h"

namespace lab {
namespace {

constexpr float kColumn = 2.6f;           // world units between characters
constexpr float kLargeScale = 2;          // the top row, to see the drawing
constexpr glm::vec2 kTravel{3.5f, 6.5f};  // world units a second, for the trails
constexpr double kSettleSeconds = 0.6;
constexpr int kHalfBlinkFrames = 5;
// In a script for each character, the steps above this line run once, first.
const std::string kOnceMark = "---\n";

enum class Pose { Large, Playing, Blink, Win, Moving };
struct Row {
  Pose pose;
  float y;  // world units from the view's middle
};
// The blink row must stay third, because CharacterSheet picks its balls by index. The moving row
// starts low: at 6.5 units a second it climbs 3.9 while settling for 0.6 seconds, from -9.8 to
// about -5.9.
constexpr Row kRows[] = {{Pose::Large, 6.4f},
                         {Pose::Playing, 2.6f},
                         {Pose::Blink, 0.2f},
                         {Pose::Win, -2.4f},
                         {Pose::Moving, -9.8f}};

std::vector<Ball*> PlaceBalls(engine::World& world, engine::GameObject& holder, glm::vec2 middle) {
  std::vector<Ball*> balls;
  const auto count = static_cast<float>(Data::Characters().Length());
  for (const Row& row : kRows) {
    // Centres the row on the view: five characters span four gaps, so the first stands 2.6 * 4 / 2
    // = 5.2 units left of the middle.
    float x = middle.x - kColumn * (count - 1) / 2;
    for (const DCharacter& character : Data::Characters()) {
      engine::GameObject& made =
          world.Instantiate(*Assets::Instance().GetBallTemplate(character), &holder);
      made.GetTransform().SetPosition(glm::vec3(x, middle.y + row.y, 0));
      made.GetTransform().SetLocalRotation(0);  // upright, as the menus show it
      if (row.pose == Pose::Large) made.GetTransform().SetLocalScale(glm::vec2(kLargeScale));
      auto* body = made.GetComponent<engine::Rigidbody2D>();
      body->SetGravityScale(0);
      if (row.pose == Pose::Moving) {
        // Starts 1.05 units left of its column, since settling carries it 2.1 to the right.
        made.GetTransform().SetPosition(glm::vec3(x - kTravel.x * 0.3f, middle.y + row.y, 0));
        body->SetVelocity(kTravel);
      }
      auto* ball = made.GetComponent<Ball>();
      if (row.pose == Pose::Win) ball->PlayWinAnim();
      balls.push_back(ball);
      x += kColumn;
    }
  }
  return balls;
}

}  // namespace

// Switches off the objects that carry the canvases and does not bring them back, so they stay
// hidden after the sheets are done.
void HideCanvases(engine::World& world) {
  for (const auto& root : world.Roots()) {
    for (auto* canvas : root->GetComponentsInChildren<engine::ui::Canvas>()) {
      canvas->Object().SetActive(false);
    }
  }
}

bool CharacterSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                    std::ostream& out) {
  lab.Seconds(1);  // into the main scene
  engine::GraphicsSystem* graphics = lab.Game().Graphics();
  engine::Camera* camera = engine::Camera::Main();
  if (!graphics || !camera || !Assets::IsInstantiated()) return false;
  engine::World& world = lab.Engine().GetWorld();
  HideCanvases(world);
  std::vector<const DTheme*> chosen;
  if (!ChosenThemes(themes, chosen)) return false;
  if (chosen.empty()) {
    for (const DTheme& theme : Data::Themes()) chosen.push_back(&theme);
  }
  for (const DTheme* theme : chosen) {
    DTheme::SetCurrent(*theme);
    DTheme::RefreshThemeItems();
    engine::GameObject& holder = world.CreateObject("CharacterSheet");
    const glm::vec2 middle(camera->GetTransform().Position());
    std::vector<Ball*> balls = PlaceBalls(world, holder, middle);
    lab.Seconds(kSettleSeconds);
    const auto count = static_cast<size_t>(Data::Characters().Length());
    // With five characters this is balls 10 to 14, the third row. The blink starts after the
    // settling, so that the picture comes a few frames into it.
    for (size_t i = 2 * count; i < 3 * count; ++i) {
      balls[i]->Object().GetComponent<engine::Animator>()->Play("Blink");
    }
    lab.Frames(kHalfBlinkFrames);
    const std::string path = prefix + "_" + theme->id + ".png";
    graphics->SaveNextFrame(path);
    lab.Frames(1);
    out << engine::Json::MakeObject({{"sheet", engine::Json::MakeString(path)}}).Dump() << "\n";
    world.Destroy(holder);
    lab.Frames(1);
  }
  return true;
}

bool DriveEachCharacter(LabGame& lab, const std::string& script, std::ostream& out) {
  std::ifstream file(script);
  if (!file) return false;
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  lab.Seconds(1);  // into the main scene
  // Without the mark the whole script runs for each character. With it, line numbers in later
  // error output count from just after the mark, as Drive gets the rest as a script of its own.
  if (auto split = text.find(kOnceMark); split != std::string::npos) {
    std::istringstream once(text.substr(0, split));
    if (!Drive(lab, once, out)) return false;
    text.erase(0, split + kOnceMark.size());
  }
  for (const DCharacter& character : Data::Characters()) {
    DCharacter::SetCurrent(character);
    std::string steps = text;
    // Turns "shot {id}.png" into "shot Fox.png" for an id of Fox. The search starts over after
    // each replacement, so an id must not contain "{id}" itself.
    for (size_t at; (at = steps.find("{id}")) != std::string::npos;) {
      steps.replace(at, 4, character.id);
    }
    std::istringstream in(steps);
    if (!Drive(lab, in, out)) return false;
  }
  return true;
}

}  // namespace lab
