#include "app/templates/ball_templates.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/templates/ball_animator.h"
#include "app/templates/ball_art.h"
#include "app/templates/ball_looks.h"
#include "app/templates/prop_themed_tint.h"
#include "content/sheet_characters.h"
#include "core/data.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/widgets/rect_transform.h"
#include "gameplay/ball/ball.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/svg_image.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

// The ball's pictures stack on a sorting layer of their own, so walls and lines never
// come between its body and its face; the trail stays below, in the world's layer.
constexpr int kBallSortingLayer = 1;
constexpr int kTrailOrder = -1;

// A canvas point as an offset from the ball's centre, in world units (y up).
glm::vec2 FromCentre(glm::vec2 canvasPoint) {
  return glm::vec2(canvasPoint.x - kLookCanvas / 2, kLookCanvas / 2 - canvasPoint.y) /
         kLookUnitsPerWorld;
}

// The body, the look's own parts, then the open and the happy eyes.
std::vector<BallPart> AllParts(const BallLook& look) {
  std::vector<BallPart> parts = look.parts;
  const glm::vec2 eyes{kLookCanvas / 2, look.eyeLine};
  parts.push_back({"Eyes", look.art + "_eyes", Role::g_playerEye, 5, eyes});
  parts.push_back({"Happy", look.art + "_happy", Role::g_playerEye, 5, eyes});
  return parts;
}

// Makes each part below `body` (nested by its path) and hands it to `dress` with the
// part's offset from its parent's pivot.
template <typename Dress>
void BuildParts(engine::GameObject& body, const std::vector<BallPart>& parts, Dress dress) {
  std::map<std::string, std::pair<engine::GameObject*, glm::vec2>> made;
  for (const BallPart& part : parts) {
    engine::GameObject* parent = &body;
    glm::vec2 parentPivot{kLookCanvas / 2};
    std::string name = part.name;
    if (auto slash = part.name.rfind('/'); slash != std::string::npos) {
      auto found = made.find(part.name.substr(0, slash));
      if (found != made.end()) std::tie(parent, parentPivot) = found->second;
      name = part.name.substr(slash + 1);
    }
    engine::GameObject& object = parent->CreateChild(name);
    dress(object, part, FromCentre(part.pivot) - FromCentre(parentPivot));
    if (part.name == "Happy") object.GetTransform().SetLocalScale({1, 0});
    made[part.name] = {&object, part.pivot};
  }
}

glm::vec2 PivotOf(const BallPart& part) {
  return {part.pivot.x / kLookCanvas, 1 - part.pivot.y / kLookCanvas};
}

void Sprite(engine::GameObject& object, const std::string& art, glm::vec2 pivot, Role role,
            int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.SetArt(CharacterArt(art), glm::vec2(kLookCanvas / kLookUnitsPerWorld), pivot);
  sprite.SetSortingLayer(kBallSortingLayer);
  sprite.SetSortingOrder(order);
  object.AddComponent<ThemedTint>(role);
}

engine::Template TrailTemplate(float startWidth, float endWidth, float seconds) {
  return {"Trail", [=](engine::GameObject& root) {
            engine::TrailSettings settings;
            settings.time = seconds;
            settings.startWidth = startWidth;
            settings.endWidth = endWidth;
            auto& trail = root.AddComponent<engine::TrailRenderer>(settings);
            trail.SetSortingOrder(kTrailOrder);
            root.AddComponent<ThemedTint>(Role::g_playerTrail);
          }};
}

void BuildBall(engine::GameObject& root, const BallLook& look, bool inUI) {
  root.SetLayer(engine::PhysicsLayers::ByName("Player"));
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetIsBullet(true);  // never through a thin line, however fast
  root.AddComponent<engine::CircleCollider>().SetRadius(kBallRadius);
  engine::GameObject& picture = root.CreateChild("Body");
  Sprite(picture, look.art + "_body", glm::vec2(0.5f), Role::g_player, kBodyOrder);
  BuildParts(picture, AllParts(look),
             [](engine::GameObject& object, const BallPart& part, glm::vec2 at) {
               object.GetTransform().SetLocalPosition(at);
               if (!part.art.empty())
                 Sprite(object, part.art, PivotOf(part), part.role, part.order);
             });
  AddBallAnimator(root, look, true);
  auto& ball = root.AddComponent<Ball>();
  ball.body = &picture;
  ball.isInUI = inUI;
  // The menu's preview shows a wide ribbon of even width.
  ball.trailRendererTemplate =
      inUI ? TrailTemplate(ball.trailUISize, ball.trailUISize, look.trailSeconds)
           : TrailTemplate(look.trailStart, look.trailEnd, look.trailSeconds);
  if (inUI) {
    body.SetGravityScale(0);
    root.GetComponent<engine::Animator>()->SetUnscaledTime(true);
  }
}

// A canvas picture the size of the whole part canvas, standing so that its pivot is
// the part's pivot.
void CanvasPicture(engine::GameObject& object, const std::string& art, glm::vec2 pivot,
                   glm::vec2 offset, Role role) {
  const float perWorld = kMenuBallSize / (2 * kBallRadius);
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(glm::vec2(kLookCanvas / kLookUnitsPerWorld * perWorld));
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(offset * perWorld);
  if (art.empty()) return;
  auto& image = object.AddComponent<SvgImage>();
  image.SetArt(CharacterCanvasArt(art));
  image.SetRaycastTarget(false);
  object.AddComponent<UIThemedElement>().element = role;
}

// The canvas draws in the order of its tree, so the body's own picture is a part too,
// and the parts are made lowest first.
void BuildMenuBall(engine::GameObject& root, const BallLook& look) {
  auto& rect = root.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(glm::vec2(kMenuBallSize));
  std::vector<BallPart> parts = AllParts(look);
  parts.push_back({"Shape", look.art + "_body", Role::g_player, kBodyOrder});
  std::stable_sort(parts.begin(), parts.end(),
                   [](const BallPart& a, const BallPart& b) { return a.order < b.order; });
  engine::GameObject& picture = root.CreateChild("Body");
  CanvasPicture(picture, "", glm::vec2(0.5f), glm::vec2(0), Role::g_player);
  BuildParts(picture, parts, [](engine::GameObject& object, const BallPart& part, glm::vec2 at) {
    CanvasPicture(object, part.art, PivotOf(part), at, part.role);
  });
  AddBallAnimator(root, look, false);
  root.GetComponent<engine::Animator>()->SetUnscaledTime(true);
  root.AddComponent<BallAnimation>().isInUI = true;
}

}  // namespace

engine::Template BallTemplate(const std::string& name) {
  return {name, [name](engine::GameObject& root) { BuildBall(root, LookFor(name), false); }};
}

engine::Template MenuBallTemplate(const std::string& name) {
  return {name, [name](engine::GameObject& root) { BuildMenuBall(root, LookFor(name)); }};
}

std::vector<std::string> BallTemplateNames() {
  std::vector<std::string> names;
  for (const auto& character : Data::Characters()) names.push_back(character.templateName);
  return names;
}

}  // namespace app
