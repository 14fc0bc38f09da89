/*
 * Animates the finish line on game time: idle glows that never stop, a burst on a second set of
 * glows once the line is touched, and a scrolling checker band. Idle and burst have a timer each,
 * because here both run at once. RefreshTheme stores the colour that both use.
 */
#include "gameplay/props/finishline.h"

#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "gameplay/props/glow_cycle.h"

namespace {

constexpr float kIdleWidth = 3;
constexpr float kParticleAlpha = 0.25f;
// At this rate the pattern moves by one full texture width in four seconds.
constexpr float kCheckerScroll = 0.25f;  // texture widths a second, on each axis

// The alpha of `color` is ignored in favour of the look's own, and only the width is scaled.
void SetGlow(engine::SpriteRenderer& glow, glm::vec4 color, glow_cycle::Glow look) {
  glow.SetColor(glm::vec4(glm::vec3(color), look.alpha));
  engine::Transform& t = glow.GetTransform();
  t.SetLocalScale(glm::vec2(look.widthScale, t.LocalScale().y));
}

}  // namespace

bool Finishline::GetGraphic() { return true; }

void Finishline::RefreshTheme() {
  glm::vec4 c = DTheme::Current().GetColorForTheme(element);
  if (auto* band = checkers.Get()) {
    // Colours the shared material, so whatever else uses that material changes too.
    if (auto& material = band->SharedMaterial()) material->SetMainColor(c);
  }
  for (auto* list : {&glows, &touchGlows}) {
    for (auto& glow : *list) {
      if (glow) glow->SetColor(c);
    }
  }
  tempColor_ = glm::vec4(glm::vec3(c), kParticleAlpha);
  for (auto& system : particles) {
    if (system) system->SetStartColor(tempColor_);
  }
}

void Finishline::Reset() { touched_ = false; }

void Finishline::Touched() {
  // Later touches are ignored until Reset, so the burst is not started again.
  if (touched_) return;
  touched_ = true;
  timer_ = 0;
  // The theme colour with zero alpha hides the touch glows until the burst sets their look.
  glm::vec4 clear(glm::vec3(DTheme::Current().GetColorForTheme(element)), 0);
  for (auto& glow : touchGlows) {
    if (glow) glow->SetColor(clear);
  }
}

void Finishline::LateUpdate() {
  float dt = Timers::GameDT();
  glowTimer_ = glow_cycle::Advance(glowTimer_, dt);
  int n = static_cast<int>(glows.size());
  for (int i = 0; i < n; ++i) {
    if (auto* glow = glows[static_cast<std::size_t>(i)].Get()) {
      SetGlow(*glow, tempColor_, glow_cycle::Idle(glowTimer_, i, n, kIdleWidth));
    }
  }
  if (touched_) {
    timer_ += glow_cycle::kBurstRate * dt;
    for (std::size_t i = 0; i < touchGlows.size(); ++i) {
      if (auto* glow = touchGlows[i].Get()) {
        // The last argument is 1 here, where the checkpoint's burst passes 0.
        SetGlow(*glow, tempColor_, glow_cycle::Burst(timer_, static_cast<int>(i), 1));
      }
    }
  }
  // Opposite signs on the two axes make the pattern slide diagonally; with no game time passing,
  // it stands still.
  checkersOffset_.x -= kCheckerScroll * dt;
  checkersOffset_.y += kCheckerScroll * dt;
  // The offset goes to this band's own copy; the theme colour stays on the shared one.
  if (auto* band = checkers.Get())
    band->OwnMaterial().SetTextureOffset("_MainTex1", checkersOffset_);
}
