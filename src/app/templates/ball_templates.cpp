#include "app/templates/ball_templates.h"

#include "app/templates/prop_art.h"
#include "app/templates/prop_themed_tint.h"
#include "content/sheet_characters.h"
#include "core/data.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/ball.h"

namespace app {

namespace {

using Role = DTheme::ThemeElement;

constexpr float kEyeHeight = 0.26f;   // world units, open
constexpr float kEyeApart = 0.17f;    // from the middle, each way
constexpr float kEyeForward = 0.12f;  // toward the way the ball faces
constexpr float kSmileWidth = 0.3f;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShutScale = 0.1f;
constexpr float kWinSeconds = 0.5f;
constexpr float kTrailSeconds = 0.25f;
constexpr float kTrailWidth = 0.9f;  // a little narrower than the ball

engine::GameObject& Sprite(engine::GameObject& parent, const char* name, const char* art,
                           glm::vec2 size, Role role, int order) {
  engine::GameObject& object = parent.CreateChild(name);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.SetArt(PropArt(art), size);
  sprite.SetSortingOrder(order);
  object.AddComponent<ThemedTint>(role);
  return object;
}

engine::AnimationTrack Track(const char* path, engine::AnimatedProperty property,
                             std::vector<engine::Keyframe> keys) {
  return {path, property, engine::AnimationCurve(std::move(keys))};
}

// Idle holds the eyes open; a blink shuts both and opens them again; the win pose
// squashes and stretches the body for as long as "Win" holds.
void AddFaceAnimator(engine::GameObject& ball) {
  auto& animator = ball.AddComponent<engine::Animator>();
  using P = engine::AnimatedProperty;
  std::vector<engine::AnimationTrack> open, shut;
  for (const char* eye : {"Body/Face/EyeLeft", "Body/Face/EyeRight"}) {
    open.push_back(Track(eye, P::ScaleY, {{0, 1}, {1, 1}}));
    shut.push_back(
        Track(eye, P::ScaleY, {{0, 1}, {kBlinkSeconds / 2, kShutScale}, {kBlinkSeconds, 1}}));
  }
  animator.AddState({"Idle", 1, true, open, {}});
  animator.AddState({"Blink", kBlinkSeconds, false, shut, {}});
  animator.AddState(
      {"Win",
       kWinSeconds,
       true,
       {Track("Body", P::ScaleX, {{0, 1}, {kWinSeconds / 2, 1.2f}, {kWinSeconds, 1}}),
        Track("Body", P::ScaleY, {{0, 1}, {kWinSeconds / 2, 0.85f}, {kWinSeconds, 1}})},
       {}});
  int blink = engine::Animator::StringToHash("Blink");
  int win = engine::Animator::StringToHash("Win");
  animator.AddTransition({"", "Win", {{win, false, true}}});
  animator.AddTransition({"Win", "Idle", {{win, false, false}}});
  animator.AddTransition({"Idle", "Blink", {{blink, true, true}}});
  animator.AddTransition({"Blink", "Idle", {}});
  animator.SetDefaultState("Idle");
}

engine::Template TrailTemplate(float startWidth, float endWidth) {
  return {"Trail", [=](engine::GameObject& root) {
            engine::TrailSettings settings;
            settings.time = kTrailSeconds;
            settings.startWidth = startWidth;
            settings.endWidth = endWidth;
            auto& trail = root.AddComponent<engine::TrailRenderer>(settings);
            trail.SetSortingOrder(-1);
            root.AddComponent<ThemedTint>(Role::g_playerTrail);
          }};
}

void BuildBall(engine::GameObject& root, bool inUI) {
  root.SetLayer(engine::PhysicsLayers::ByName("Player"));
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetIsBullet(true);  // never through a thin line, however fast
  root.AddComponent<engine::CircleCollider>().SetRadius(kBallRadius);
  engine::GameObject& look =
      Sprite(root, "Body", "ball_body", glm::vec2(2 * kBallRadius), Role::g_player, 0);
  engine::GameObject& face = look.CreateChild("Face");
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject& eye =
        Sprite(face, side < 0 ? "EyeLeft" : "EyeRight", "ball_eye",
               glm::vec2(kEyeHeight * 0.6f, kEyeHeight), Role::g_playerEye, 1);
    eye.GetTransform().SetLocalPosition(glm::vec2(side * kEyeApart, kEyeForward));
  }
  engine::GameObject& smile = Sprite(face, "Smile", "ball_smile",
                                     glm::vec2(kSmileWidth, kSmileWidth / 2), Role::g_playerEye, 1);
  smile.GetTransform().SetLocalPosition(glm::vec2(0, -kEyeForward));
  AddFaceAnimator(root);
  auto& ball = root.AddComponent<Ball>();
  ball.body = &look;
  ball.isInUI = inUI;
  // The menu's preview shows a wide ribbon of even width.
  ball.trailRendererTemplate =
      inUI ? TrailTemplate(ball.trailUISize, ball.trailUISize) : TrailTemplate(kTrailWidth, 0);
  if (inUI) {
    body.SetGravityScale(0);
    root.GetComponent<engine::Animator>()->SetUnscaledTime(true);
  }
}

}  // namespace

engine::Template BallTemplate(const std::string& name) {
  return {name, [](engine::GameObject& root) { BuildBall(root, false); }};
}

engine::Template MenuBallTemplate(const std::string& name) {
  return {name, [](engine::GameObject& root) { BuildBall(root, true); }};
}

std::vector<std::string> BallTemplateNames() {
  std::vector<std::string> names;
  for (const auto& character : Data::Characters()) names.push_back(character.templateName);
  return names;
}

}  // namespace app
