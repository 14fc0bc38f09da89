/*
 * Runs a gate that has two states, idle and touched. Touched and Reset switch the collider, the
 * gate sprite and the particles, while LateUpdate picks the glow animation from the same flag and
 * moves it on by game time. Both animations share one timer and the colour that RefreshTheme
 * stores.
 */
#include "gameplay/props/check_point.h"

#include "core/timers.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "gameplay/props/glow_cycle.h"

namespace {

constexpr float kIdleWidth = 2;  // the idle glows widen to twice the gate
constexpr float kParticleAlpha = 0.25f;

// Takes only red, green and blue from `color`; the alpha comes from `look`. The scale changes in
// width alone, so the height set in the editor stays.
void SetGlow(engine::SpriteRenderer& glow, glm::vec4 color, glow_cycle::Glow look) {
  glow.SetColor(glm::vec4(glm::vec3(color), look.alpha));
  engine::Transform& t = glow.GetTransform();
  t.SetLocalScale(glm::vec2(look.widthScale, t.LocalScale().y));
}

}  // namespace

bool CheckPoint::GetGraphic() {
  boxCollider_ = Object().GetComponent<engine::BoxCollider>();
  return true;
}

void CheckPoint::RefreshTheme() {
  glm::vec4 c = DTheme::Current().GetColorForTheme(element);
  if (auto* gate = line.Get()) gate->SetColor(c);
  for (auto& glow : glows) {
    if (glow) glow->SetColor(c);
  }
  // The glow animations read this stored colour each frame, so a theme change reaches them through
  // here.
  tempColor_ = glm::vec4(glm::vec3(c), kParticleAlpha);
  for (auto& system : particles) {
    if (system) system->SetStartColor(tempColor_);
  }
}

void CheckPoint::Reset() {
  // The index is lost as well, so whoever reuses the gate must set it after Reset, not before.
  checkpointIndex_ = -1;
  touched_ = false;
  if (auto* box = boxCollider_.Get()) box->SetEnabled(true);
  if (auto* gate = line.Get()) gate->SetEnabled(true);
  for (auto& system : particles) {
    if (system) system->Object().SetActive(true);
  }
}

void CheckPoint::Touched() {
  // A second touch must not restart the burst.
  if (touched_) return;
  touched_ = true;
  if (auto* box = boxCollider_.Get()) box->SetEnabled(false);
  if (auto* gate = line.Get()) gate->SetEnabled(false);
  // The timer held the idle phase until now; from here it measures the burst, which has to start
  // at 0.
  timer_ = 0;
  for (auto& system : particles) {
    if (system) system->Object().SetActive(false);
  }
}

void CheckPoint::LateUpdate() {
  float dt = Timers::GameDT();
  touched_ ? Burst(dt) : Idle(dt);
}

void CheckPoint::Idle(float dt) {
  timer_ = glow_cycle::Advance(timer_, dt);
  int n = static_cast<int>(glows.size());
  for (int i = 0; i < n; ++i) {
    // An empty handle is skipped but still counts in `i` and `n`, so the other glows keep their
    // places in the stagger.
    if (auto* glow = glows[static_cast<std::size_t>(i)].Get()) {
      SetGlow(*glow, tempColor_, glow_cycle::Idle(timer_, i, n, kIdleWidth));
    }
  }
}

void CheckPoint::Burst(float dt) {
  timer_ += glow_cycle::kBurstRate * dt;
  for (std::size_t i = 0; i < glows.size(); ++i) {
    if (auto* glow = glows[i].Get()) {
      SetGlow(*glow, tempColor_, glow_cycle::Burst(timer_, static_cast<int>(i), 0));
    }
  }
}
