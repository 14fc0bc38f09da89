/*
 * PlayAnim first makes sure the current character's ball hangs in the logo, then restarts the clip
 * and kicks the backdrop. While the clip plays, LateUpdate copies the alpha the clip has set into
 * the trail's fill. Awake has to run before Replay, since it finds the clip player that both
 * Replay and LateUpdate use.
 */
#include "ui/screens/logo_anim.h"

#include <optional>
#include <string_view>

#include "content/d_character.h"
#include "core/assets.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "gameplay/ball/ball.h"
#include "ui/screens/menu_backdrop.h"

namespace {

constexpr float kUnturnedOffset = 90;  // degrees: a ball drawn facing up needs no turn

// Reads how the character's game ball turns, by building it where nothing wakes.
std::optional<float> BallTurnFor(engine::World& world, const engine::Template* ballTemplate) {
  if (!ballTemplate) return std::nullopt;
  engine::GameObject& holder = world.CreateObject("BallProbe");
  // Must come before the ball is made: the ball is then born under an inactive parent.
  holder.SetActive(false);
  engine::GameObject& ball = world.Instantiate(*ballTemplate, &holder);
  std::optional<float> turn;
  if (const Ball* found = ball.GetComponent<Ball>(); found && found->rotateWithVelocity) {
    // An offset of 90 gives 0 and an offset of 0 gives -90. A ball that does not rotate with its
    // velocity gives no value, and the caller leaves its rotation at 0.
    turn = found->velocityRotateOffset - kUnturnedOffset;
  }
  world.Destroy(holder);
  return turn;
}

}  // namespace

void MainMenuLogoAnim::Awake() {
  anim_ = Object().GetComponent<engine::ClipPlayer>();
  if (engine::ui::RectTransform* holder = ballTransform.Get()) {
    if (auto* image = holder->Object().GetComponent<engine::ui::Image>()) image->SetEnabled(false);
  }
}

void MainMenuLogoAnim::PlayAnim() {
  ShowCurrentBall();
  Replay();
}

void MainMenuLogoAnim::ShowCurrentBall() {
  const DCharacter& character = DCharacter::Current();
  Assets& assets = Assets::Instance();
  const engine::Template* uiBall = assets.GetUIBall(character);
  if (!uiBall) return;
  if (engine::GameObject* shown = avatarBall_.Get()) {
    // A prefix test, so an instance name that carries a suffix after the template's name still
    // counts as the same ball.
    if (std::string_view(shown->Name()).starts_with(uiBall->name)) return;
    shown->SetActive(false);
    GetWorld().Destroy(*shown);
  }
  engine::ui::RectTransform* holder = ballTransform.Get();
  if (!holder) {
    engine::LogError("The logo has no holder for its ball");
    return;
  }
  engine::GameObject& made = GetWorld().Instantiate(*uiBall, &holder->Object());
  engine::Transform& transform = made.GetTransform();
  transform.SetLocalPosition(glm::vec3(0));
  transform.SetLocalRotation(0);
  transform.SetLocalScale(glm::vec2(kBallScale));
  if (std::optional<float> turn = BallTurnFor(GetWorld(), assets.GetBallTemplate(character))) {
    transform.SetLocalRotation(*turn);
  }
  avatarBall_ = made.GetHandle();
}

void MainMenuLogoAnim::Replay() {
  if (engine::ClipPlayer* player = anim_.Get()) player->Play(kIntroClip);
  BackgroundGrid::Instance().SpeedIn();
}

void MainMenuLogoAnim::LateUpdate() {
  engine::ClipPlayer* player = anim_.Get();
  if (!player || !player->IsPlaying()) return;
  // The applied share starts at -1 against a target of 0, so the first pass during playback writes
  // the fill even if the clip has not moved the alpha yet.
  if (actualTrailAlpha == targetTrailAlpha) return;
  actualTrailAlpha = targetTrailAlpha;
  // The trail's mask hides what lies beyond this share of its length.
  if (engine::ui::Image* image = trail.Get()) image->SetFillAmount(actualTrailAlpha);
}
