// The fonts of the running game: after a change of language the face of the language
// before is closed once no label shows it, and the current one stays open, whether the
// language is set at once or chosen on the language screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/text/font.h"
#include "engine/scene/world.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "text/translation.h"
#include "text/ui_root.h"
#include "ui/widgets/ui_text.h"

namespace {

constexpr double kScreenSeconds = 1.6;

// A label of the menus that follows the language's font.
UIText* FollowingLabel(app::Game& game) {
  for (UIText* text : game.GetEngine().GetWorld().FindAll<UIText>()) {
    if (text->AutoFindFont() && text->ShownFont() && IsUnderUiRoot(text->Object())) return text;
  }
  return nullptr;
}

TEST(FontRelease, ThePreviousLanguagesFontIsLetGoAndTheCurrentOneStays) {
  test_support::TempFolder folder("font-release");
  auto game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player(*game);
  player.Wait(1.5);
  UIText* label = FollowingLabel(*game);
  ASSERT_NE(label, nullptr);

  DTranslation::SetLanguage(eLanguage::ru);
  std::weak_ptr<engine::Font> russian = label->ShownFont();
  ASSERT_FALSE(russian.expired());
  DTranslation::SetLanguage(eLanguage::ja);
  EXPECT_TRUE(russian.expired()) << "no label shows the Cyrillic face any more";
  std::weak_ptr<engine::Font> japanese = label->ShownFont();
  ASSERT_FALSE(japanese.expired());
  EXPECT_EQ(japanese.lock()->Language(), "ja");

  // The language screen shows every language in its own font while it is open; they
  // all go when it closes, but the one chosen.
  ASSERT_TRUE(player.Tap("OnClickSettings", kScreenSeconds));
  ASSERT_TRUE(player.Tap("OnClickLanguages", kScreenSeconds));
  ASSERT_TRUE(player.Tap("Language_ko", kScreenSeconds));
  ASSERT_EQ(player.Screen(), "Settings");
  EXPECT_TRUE(japanese.expired());
  ASSERT_NE(label->ShownFont(), nullptr);
  EXPECT_EQ(label->ShownFont()->Language(), "ko");
}

}  // namespace
