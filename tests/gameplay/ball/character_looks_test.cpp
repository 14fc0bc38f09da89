// The thirteen characters as the player meets them: each has a picture of its own that
// can be read, each is told apart from every other by its outline at playing size,
// each blinks and shows its win pose, and all share the one collider.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/templates/ball_looks.h"
#include "app/templates/ball_templates.h"
#include "content/sheet_characters.h"
#include "core/game_files.h"
#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/play_fixture.h"

namespace {

// The ball is 0.5 of a 20-unit-high view: on a 750-pixel screen its part canvas of two
// world units is 75 pixels across.
constexpr int kPlayingPixels = 75;
// Two outlines must differ in at least this share of the pixels either one covers.
constexpr float kMinOutlineDifference = 0.08f;

std::vector<std::string> TemplateNames() {
  DataTypes::SheetCharacters sheet;
  sheet.Init();
  std::vector<std::string> names;
  for (const auto& row : sheet) names.push_back(row.templateName);
  return names;
}

std::optional<engine::Image> Picture(const std::string& art, int pixels) {
  auto bytes = engine::ReadFileBytes(GameFiles::AssetsDir() + "/art/characters/" + art + ".svg");
  if (!bytes) return std::nullopt;
  std::string error;
  return engine::RasteriseSvg(*bytes, glm::ivec2(pixels), error);
}

// What the character covers: its body and every part of its picture but the face.
std::vector<bool> Outline(const app::BallLook& look) {
  std::vector<bool> covered(kPlayingPixels * kPlayingPixels, false);
  std::vector<std::string> arts = {look.art + "_body"};
  for (const app::BallPart& part : look.parts) {
    if (!part.art.empty() && part.role != DTheme::ThemeElement::g_playerEye) {
      arts.push_back(part.art);
    }
  }
  for (const std::string& art : arts) {
    auto image = Picture(art, kPlayingPixels);
    if (!image) continue;
    for (size_t i = 0; i < covered.size(); ++i) {
      if (image->rgba[i * 4 + 3] > 127) covered[i] = true;
    }
  }
  return covered;
}

TEST(CharacterLooks, EveryCharacterHasItsOwnLookAndEveryPictureOfItReads) {
  std::set<std::string> arts;
  for (const std::string& name : TemplateNames()) {
    const app::BallLook& look = app::LookFor(name);
    EXPECT_EQ(look.templateName, name) << "no look of its own";
    EXPECT_TRUE(arts.insert(look.art).second) << name << " shares its pictures";
    std::vector<std::string> files = {look.art + "_body", look.art + "_eyes", look.art + "_happy"};
    for (const app::BallPart& part : look.parts) {
      if (!part.art.empty()) files.push_back(part.art);
    }
    for (const std::string& file : files) {
      auto image = Picture(file, kPlayingPixels);
      ASSERT_TRUE(image) << file << " can't be read";
      bool drawn = false;
      for (size_t i = 3; i < image->rgba.size(); i += 4) drawn = drawn || image->rgba[i] > 0;
      EXPECT_TRUE(drawn) << file << " draws nothing";
    }
  }
}

TEST(CharacterLooks, AreToldApartByTheirOutlinesAtPlayingSize) {
  std::vector<std::string> names = TemplateNames();
  std::vector<std::vector<bool>> outlines;
  for (const std::string& name : names) outlines.push_back(Outline(app::LookFor(name)));
  for (size_t a = 0; a < names.size(); ++a) {
    for (size_t b = a + 1; b < names.size(); ++b) {
      int either = 0, differ = 0;
      for (size_t i = 0; i < outlines[a].size(); ++i) {
        either += outlines[a][i] || outlines[b][i];
        differ += outlines[a][i] != outlines[b][i];
      }
      EXPECT_GE(static_cast<float>(differ) / static_cast<float>(either), kMinOutlineDifference)
          << names[a] << " and " << names[b] << " look alike at playing size";
    }
  }
}

struct CharacterBall : play_test::PlayFixture, ::testing::WithParamInterface<std::string> {
  Ball& ball = *world.Instantiate(app::BallTemplate(GetParam())).GetComponent<Ball>();
  engine::Animator& animator = *ball.Object().GetComponent<engine::Animator>();
  float Height(const char* part) {
    return ball.Object().Find(std::string("Body/") + part)->GetTransform().LocalScale().y;
  }
};

TEST_P(CharacterBall, BlinksShutAndOpenAndWinsWithHappyEyesOnTheCommonCollider) {
  EXPECT_FLOAT_EQ(ball.BallCollider()->Radius(), app::kBallRadius);
  Frames(2);
  EXPECT_FLOAT_EQ(Height("Eyes"), 1);
  EXPECT_FLOAT_EQ(Height("Happy"), 0);
  animator.SetTrigger(engine::Animator::StringToHash("Blink"));
  Frames(5);
  EXPECT_LT(Height("Eyes"), 0.5f) << "half way through the blink";
  Frames(20);
  EXPECT_FLOAT_EQ(Height("Eyes"), 1);
  ball.PlayWinAnim();
  Frames(10);
  EXPECT_EQ(animator.CurrentState(), "Win");
  EXPECT_FLOAT_EQ(Height("Eyes"), 0);
  EXPECT_FLOAT_EQ(Height("Happy"), 1);
  ball.Reset();
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(Height("Eyes"), 1);
  EXPECT_FLOAT_EQ(Height("Happy"), 0);
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, CharacterBall, ::testing::ValuesIn(TemplateNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
