// The checkpoint's and the finish line's glows: the idle cycle, the burst when the
// ball reaches them, what a reset brings back, and that they wait while the game is
// paused while coins keep spinning.
#include <gtest/gtest.h>

#include "app/templates/prop_templates.h"
#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/finishline.h"

namespace {

struct GlowFixture : play_test::PlayFixture {
  CheckPoint& MakeCheckpoint(int glowCount) {
    engine::Template blueprint{
        "gate", [glowCount](engine::GameObject& root) {
          root.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
          auto& gate = root.AddComponent<CheckPoint>();
          gate.element = DTheme::ThemeElement::g_finish;
          gate.line = &root.CreateChild("Gate").AddComponent<engine::SpriteRenderer>();
          for (int i = 0; i < glowCount; ++i) {
            gate.glows.push_back(&root.CreateChild("Glow").AddComponent<engine::SpriteRenderer>());
          }
          gate.particles.push_back(
              &root.CreateChild("Sparks").AddComponent<engine::ParticleSystem>());
        }};
    return *world.Instantiate(blueprint).GetComponent<CheckPoint>();
  }
  static float Alpha(const engine::Handle<engine::SpriteRenderer>& glow) {
    return glow->GetColor().a;
  }
  static float Width(const engine::Handle<engine::SpriteRenderer>& glow) {
    return glow->GetTransform().LocalScale().x;
  }
};

TEST_F(GlowFixture, IdleGlowsAreStaggeredEvenlyOverOneSecond) {
  CheckPoint& gate = MakeCheckpoint(4);
  Frames(1);  // the first frame's delta moves the cycle on by 1/60 s
  float t = 1.0f / 60;
  for (int i = 0; i < 4; ++i) {
    float phase = t + i * 0.25f;
    SCOPED_TRACE(i);
    EXPECT_NEAR(Alpha(gate.glows[i]), (1 - phase) * 0.25f, 1e-4f);
    EXPECT_NEAR(Width(gate.glows[i]), 2 * phase, 1e-4f);
  }
  glm::vec3 theme = DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_finish);
  EXPECT_EQ(glm::vec3(gate.glows[0]->GetColor()), theme);
}

TEST_F(GlowFixture, TouchBurstsOnceAndResetBringsTheGateBack) {
  CheckPoint& gate = MakeCheckpoint(3);
  Frames(1);
  gate.Touched();
  EXPECT_FALSE(gate.line->Enabled());
  EXPECT_FALSE(gate.Object().GetComponent<engine::BoxCollider>()->Enabled());
  EXPECT_FALSE(gate.particles[0]->Object().ActiveSelf());
  Frames(6);       // a tenth of a second: burst time 0.3
  gate.Touched();  // a second touch must not start the burst over
  Frames(6);       // burst time 0.6
  EXPECT_NEAR(Width(gate.glows[0]), 2.5f * 0.6f, 1e-3f);
  EXPECT_NEAR(Width(gate.glows[1]), 2.5f * 0.1f, 1e-3f);  // a sixth of a second behind
  EXPECT_NEAR(Width(gate.glows[2]), 0, 1e-3f);
  Frames(60);
  for (auto& glow : gate.glows) EXPECT_NEAR(Alpha(glow), 0, 1e-5f);  // all spent, and gone

  gate.Reset();
  EXPECT_EQ(gate.checkpointIndex(), -1);
  EXPECT_TRUE(gate.line->Enabled());
  EXPECT_TRUE(gate.Object().GetComponent<engine::BoxCollider>()->Enabled());
  EXPECT_TRUE(gate.particles[0]->Object().ActiveSelf());
  Frames(1);
  EXPECT_GT(Alpha(gate.glows[0]), 0);  // idle again
}

TEST_F(GlowFixture, PauseHoldsTheGlowsButNotTheCoins) {
  CheckPoint& gate = MakeCheckpoint(2);
  engine::GameObject& coin = world.Instantiate(app::CoinPickupTemplate());
  engine::Transform& face = coin.Find("Coin")->GetTransform();
  Frames(5);
  Timers::SetGameTimeScale(0);
  Frames(1);
  float glowWidth = Width(gate.glows[0]);
  std::vector<float> spins;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    spins.push_back(face.LocalScale().x);
  }
  EXPECT_FLOAT_EQ(Width(gate.glows[0]), glowWidth);
  EXPECT_NE(spins.front(), spins.back());
}

TEST_F(GlowFixture, FinishLineScrollsItsOwnBandAndBurstsOnTouch) {
  engine::GameObject& finish = world.Instantiate(app::FinishLineTemplate());
  auto& line = *finish.GetComponent<Finishline>();
  Frames(60);  // a second: 0.25 of the texture each way
  glm::vec2 offset = line.checkers->SharedMaterial()->GetTextureOffset("_MainTex1");
  EXPECT_NEAR(offset.x, -0.25f, 1e-3f);
  EXPECT_NEAR(offset.y, 0.25f, 1e-3f);
  line.Touched();
  EXPECT_EQ(line.touchGlows[0]->GetColor().a, 0);
  Frames(2);
  EXPECT_GT(line.touchGlows[0]->GetColor().a, 0.5f);
  EXPECT_GT(line.touchGlows[0]->GetTransform().LocalScale().x, 1.0f);
  EXPECT_TRUE(line.IsTouched());
  line.Reset();
  EXPECT_FALSE(line.IsTouched());
}

}  // namespace
