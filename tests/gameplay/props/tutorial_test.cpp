// The first-line hint: how much of its line is shown as the finger draws, that the
// line lies where the finger draws it, and that a long frame carries its overshoot
// into the next phase.
#include <gtest/gtest.h>

#include "app/templates/prop_templates.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/props/tutorial.h"

namespace {

struct TutorialFixture : play_test::PlayFixture {
  Tutorial& hint = *world.Instantiate(app::TutorialTemplate()).GetComponent<Tutorial>();
};

TEST_F(TutorialFixture, LineIsRevealedInTwentiethsAsTheFingerDraws) {
  const std::pair<float, float> cases[] = {{0, 1}, {0.3f, 0.7f}, {0.5f, 0.5f}, {1, 0}};
  for (auto [drawn, offset] : cases) {
    hint.SetTexOffset(drawn);
    EXPECT_NEAR(hint.TexOffset().x, offset, 1e-5f) << drawn;
    auto* material = hint.line->GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
    EXPECT_NEAR(material->GetTextureOffset("_MainTex1").x, offset, 1e-5f);
    EXPECT_NEAR(material->GetFloat("_MaskOffset"), 1 - offset, 1e-5f);
  }
}

TEST_F(TutorialFixture, TheLineRunsFromWhereTheFingerStartsDrawingToWhereItStops) {
  const glm::vec2 a{-0.5f, -2.2f}, b{4, -4};
  app::PlaceTutorial(hint.Object(), {2.5f, -1.5f}, a, b);
  const engine::Transform& line = hint.line->GetTransform();
  const engine::Mesh& mesh = *hint.line->GetComponent<engine::MeshFilter>()->SharedMesh();
  // The line is revealed along its uv's x: the end at 0 shows first, so it is A.
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    glm::vec2 end = mesh.Uvs()[i].x == 0 ? a : b;
    glm::vec2 at = line.TransformPoint(glm::vec2(mesh.Vertices()[i]));
    EXPECT_LT(glm::length(at - end), 0.2f) << i << ": (" << at.x << ", " << at.y << ")";
  }
  EXPECT_EQ(glm::vec2(hint.pointA->GetTransform().Position()), a);
  EXPECT_EQ(glm::vec2(hint.pointB->GetTransform().Position()), b);
}

TEST_F(TutorialFixture, LongFrameCarriesItsOverflowIntoTheNextPhase) {
  constexpr float kWait = 0.33f;  // the curve set's delay
  EXPECT_EQ(hint.Phase(), 0);
  Frames(1, 0.15);  // the engine's first frame counts as 1/60 s
  Frames(3, 0.15);  // long frames, each just inside the clocks' clamp
  EXPECT_EQ(hint.Phase(), 1);
  EXPECT_NEAR(hint.Timer(), (1.0f / 60 + 3 * 0.15f) / kWait - 1, 1e-4f);
}

}  // namespace
