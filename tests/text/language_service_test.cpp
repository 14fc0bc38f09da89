#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "language_fixture.h"
#include "text/font_switch.h"
#include "text/system_language.h"
#include "text/translation.h"
#include "text/translation_element.h"

namespace {

constexpr const char* kLatinFont = "CenturyGothic SDF";
constexpr const char* kJapaneseFont = "NotoSansCJKjp-Bold SDF";

// A UI text as the widget will be: a font switch, a subscription and a count of reloads.
struct FakeText {
  explicit FakeText(bool underUi = true) : underUi(underUi) {
    subscription = FontSwitch::Follow([this] { return this->underUi; }, [this] { Update(); });
  }
  void Update() {
    font.UpdateFontAsset([this](const std::shared_ptr<const FontAsset>& asset) {
      reloads.push_back(asset ? asset->name : "");
    });
  }
  bool underUi;
  FontSwitch font;
  std::vector<std::string> reloads;
  TextSubscription subscription;
};

// A translated label with the text it shows.
struct FakeLabel {
  FakeLabel(const char* key, bool underUi = true) : underUi(underUi) {
    element.translationID = key;
    element.Awake(
        "Label", [this](std::string text) { shown = std::move(text); },
        [this] { return this->underUi; });
  }
  bool underUi;
  std::string shown = "(never set)";
  TranslationElement element;
};

}  // namespace

TEST(SystemLanguage, PicksTheDisplayLanguageFromTheDevicesLanguage) {
  struct Case {
    const char* systemLanguage;
    eLanguage expected;
  };
  const Case cases[] = {
      {"French", eLanguage::fr},
      {"German", eLanguage::de},
      {"Spanish", eLanguage::es},
      {"Italian", eLanguage::it},
      {"Japanese", eLanguage::ja},
      {"Korean", eLanguage::ko},
      {"Portuguese", eLanguage::pt_PT},
      {"Russian", eLanguage::ru},
      {"ChineseSimplified", eLanguage::zh_CN},
      {"ChineseTraditional", eLanguage::zh_TW},
      {"English", eLanguage::en},
      {"Arabic", eLanguage::en},
      {"Chinese", eLanguage::en},
      {"Dutch", eLanguage::en},
      {"Unknown", eLanguage::en},
      {"", eLanguage::en},
      {"french", eLanguage::en},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayLanguageForSystem(c.systemLanguage), c.expected) << c.systemLanguage;
  }
}

TEST(LanguageService, FreshInstallChoosesFromTheDeviceStoresAndLoadsThatFont) {
  LanguageFixture game;
  game.systemLanguage = "Portuguese";
  EXPECT_EQ(DTranslation::Language(), eLanguage::None);
  FakeText text;  // the first text to wake asks for the font
  text.Update();
  EXPECT_EQ(game.Stored(), eLanguage::pt_PT);
  EXPECT_EQ(DTranslation::Language(), eLanguage::pt_PT);
  ASSERT_EQ(game.fontLoads, std::vector<std::string>{std::string("Fonts/") + kLatinFont});
  ASSERT_TRUE(text.font.Font());
  EXPECT_EQ(text.font.Font()->name, kLatinFont);
  EXPECT_EQ(game.releases, 1);
}

TEST(LanguageService, EraseChoosesAgainAndNeverStoresNone) {
  LanguageFixture game;
  game.systemLanguage = "Korean";
  DTranslation::SetLanguage(eLanguage::de);
  GameSettings::DeleteAll();
  EXPECT_EQ(DTranslation::Language(), eLanguage::None);
  DTranslation::SetLanguage(eLanguage::None);
  EXPECT_EQ(game.Stored(), eLanguage::ko);
  DTranslation::SetLanguage(static_cast<eLanguage>(42));
  EXPECT_EQ(game.Stored(), eLanguage::ko);
  EXPECT_TRUE(game.errors.size() == 1 && game.errors[0] == "Not a display language: 42");
}

TEST(LanguageService, KeepsTheLanguageByItsNameAndReadsEmptyAsEnglish) {
  LanguageFixture game;
  EXPECT_EQ(PrefCodec<eLanguage>::ToText(eLanguage::zh_CN), "zh_CN");
  EXPECT_EQ(PrefCodec<eLanguage>::FromText("pt_PT"), eLanguage::pt_PT);
  EXPECT_EQ(PrefCodec<eLanguage>::FromText("None"), std::nullopt);
  engine::Services().Get<engine::Preferences>().Set("language", "");
  EXPECT_EQ(DTranslation::Language(), eLanguage::en);
}

TEST(LanguageService, SameFontSwitchRefreshesTextsWithoutLoading) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  FakeText text;
  text.Update();
  FakeLabel label("settings_musicBy");
  label.element.OnEnable();
  EXPECT_EQ(label.shown, "MUSIC BY\nVOMBRILL");  // the break survives upper case
  text.reloads.clear();

  DTranslation::SetLanguage(eLanguage::fr);
  EXPECT_EQ(game.fontLoads.size(), 1u);
  EXPECT_TRUE(text.reloads.empty());
  EXPECT_EQ(label.shown, "MUSIQUE PAR\nVOMBRILL");

  DTranslation::SetLanguage(eLanguage::fr);  // the same language again only refreshes
  EXPECT_EQ(game.fontLoads.size(), 1u);
  EXPECT_EQ(game.releases, 1);
}

TEST(LanguageService, NewFontReachesEveryFollowingTextUnderTheUiRoot) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  FakeText follows, keepsOwn, outside(false);
  keepsOwn.font.autoFindFont = false;
  auto own = std::make_shared<const FontAsset>(FontAsset{"LabelFont", "/fonts/label", ""});
  keepsOwn.font.SetFontAsset(own);
  for (FakeText* text : {&follows, &keepsOwn, &outside}) text->Update();
  outside.reloads.clear();

  DTranslation::SetLanguage(eLanguage::ja);
  EXPECT_EQ(game.fontLoads.back(), std::string("Fonts/") + kJapaneseFont);
  EXPECT_EQ(follows.font.Font()->name, kJapaneseFont);
  EXPECT_EQ(follows.reloads.back(), kJapaneseFont);
  EXPECT_EQ(keepsOwn.font.Font(), own);  // kept, but reloaded
  EXPECT_EQ(keepsOwn.reloads, (std::vector<std::string>{"LabelFont", "LabelFont"}));
  EXPECT_TRUE(outside.reloads.empty());  // takes the font when it next wakes
  EXPECT_EQ(outside.font.Font()->name, kLatinFont);
  EXPECT_EQ(game.releases, 2);
}

TEST(LanguageService, MissingFontKeepsTheOldOneButShowsTheNewLanguage) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  FakeLabel label("common_deaths");
  label.element.OnEnable();
  game.missingFonts[kJapaneseFont] = true;

  DTranslation::SetLanguage(eLanguage::ja);
  EXPECT_EQ(game.errors,
            std::vector<std::string>{std::string("Could not find font asset ") + kJapaneseFont});
  EXPECT_EQ(game.Stored(), eLanguage::ja);
  EXPECT_EQ(DTranslation::FontAsset()->name, kLatinFont);
  EXPECT_EQ(label.shown, "死亡回数");
}

TEST(LanguageService, WhileNoFontEverLoadedEachReadTriesAgain) {
  LanguageFixture game;
  game.missingFonts[kLatinFont] = true;
  FakeText text;
  text.Update();
  EXPECT_FALSE(text.font.Font());  // the widget's own fallback font applies
  EXPECT_FALSE(DTranslation::FontAsset());
  EXPECT_EQ(game.errors.size(), 2u);  // one read in the update, one here
  EXPECT_EQ(text.reloads, std::vector<std::string>{""});
}

TEST(LanguageService, OnlyTextsUnderTheUiRootAndStillAliveAreRefreshed) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  FakeLabel inside("game_level"), outside("game_level", false);
  auto gone = std::make_unique<FakeLabel>("game_level");
  inside.element.OnEnable();
  outside.element.OnEnable();
  gone.reset();

  DTranslation::SetLanguage(eLanguage::de);
  EXPECT_EQ(inside.shown, "LEVEL");
  EXPECT_EQ(outside.shown, "LEVEL");  // still the English it showed
  DTranslation::SetLanguage(eLanguage::es);
  EXPECT_EQ(inside.shown, "NIVEL");
  EXPECT_EQ(outside.shown, "LEVEL");
}

TEST(TranslationElement, ShowsNothingUntilALanguageIsChosenThenFollowsIt) {
  LanguageFixture game;
  FakeLabel label("common_bounces");
  label.element.OnEnable();
  EXPECT_EQ(label.shown, "");
  DTranslation::SetLanguage(eLanguage::it);
  EXPECT_EQ(label.shown, "RIMBALZI");
}

TEST(TranslationElement, WithoutATextItLogsOnceAndStaysInert) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  TranslationElement element;
  element.translationID = "common_new";
  element.Awake("ScoreTitle", nullptr, [] { return true; });
  element.OnEnable();
  DTranslation::SetLanguage(eLanguage::fr);
  EXPECT_FALSE(element.HasText());
  EXPECT_EQ(game.errors,
            std::vector<std::string>{"ScoreTitle has no text component to show its translation"});
}

TEST(TranslationElement, AnUnknownKeyShowsTheEmptyText) {
  LanguageFixture game;
  DTranslation::SetLanguage(eLanguage::en);
  FakeLabel label("mode_challengeLevels");
  label.element.OnEnable();
  EXPECT_EQ(label.shown, "");
}

TEST(LanguageService, DebugCycleStepsThroughEveryLanguageAndWraps) {
  LanguageFixture game;
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(game.Stored(), eLanguage::None);
  DTranslation::SetLanguage(eLanguage::ru);
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(game.Stored(), eLanguage::zh_TW);
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(game.Stored(), eLanguage::en);
}
