/*
 * Starts a new game for each device culture and checks which display language it has after five
 * frames.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "support/headless_game.h"
#include "text/translation.h"

namespace {

TEST(FirstLaunch, TheDisplayLanguageComesFromTheDevicesCulture) {
  struct Case {
    const char* culture;
    DTranslation::eLanguage language;
  };
  // Covers a culture whose region differs from the language offered, and one that ends in English.
  const Case cases[] = {{"ja_JP", DTranslation::eLanguage::ja},
                        {"pt_BR", DTranslation::eLanguage::pt_PT},
                        {"nl_NL", DTranslation::eLanguage::en}};
  for (const Case& c : cases) {
    // A new folder for each case, so a language saved by one start cannot decide the next.
    test_support::TempFolder folder("first-language");
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    platform->SetSystemLanguage(c.culture);
    app::Game::Setup setup;
    setup.options.dataDir = folder.Path().string();
    setup.platform = std::move(platform);
    std::string error;
    auto game = app::Game::Start(std::move(setup), error);
    ASSERT_TRUE(game) << error;
    for (int i = 0; i < 5; ++i) game->Step();
    EXPECT_EQ(DTranslation::Language(), c.language) << c.culture;
  }
}

}  // namespace
