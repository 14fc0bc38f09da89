#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(SystemLanguage, MapsTheDeviceLanguageToADisplayLanguage) {
  struct Case {
    const char* locale;
    eLanguage expected;
  };
  const Case cases[] = {
      {"pt_BR.UTF-8", eLanguage::pt_PT},
      {"pt_PT", eLanguage::pt_PT},
      {"pt", eLanguage::pt_PT},
      {"fr_CA.UTF-8", eLanguage::fr},
      {"de-AT", eLanguage::de},
      {"es_MX", eLanguage::es},
      {"it_IT", eLanguage::it},
      {"ja_JP.UTF-8", eLanguage::ja},
      {"ko_KR", eLanguage::ko},
      {"ru_RU.KOI8-R", eLanguage::ru},
      {"zh_CN.UTF-8", eLanguage::zh_CN},
      {"zh-Hans-HK", eLanguage::zh_CN},
      {"zh_SG", eLanguage::zh_CN},
      {"zh_TW", eLanguage::zh_TW},
      {"zh_HK.UTF-8", eLanguage::zh_TW},
      {"zh-Hant", eLanguage::zh_TW},
      {"zh", eLanguage::en},
      {"en_GB", eLanguage::en},
      {"ar_EG", eLanguage::en},
      {"nl_NL", eLanguage::en},
      {"C", eLanguage::en},
      {"", eLanguage::en},
      {"fr:en", eLanguage::fr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayLanguageForSystem(c.locale), c.expected) << c.locale;
  }
}

TEST(LanguageService, FreshInstallChoosesFromTheDeviceStoresAndLoadsThatFont) {
  LanguageFixture game;
  game.systemLocale = "pt_BR.UTF-8";
  EXPECT_EQ(DTranslation::Language(), eLanguage::None);
  FakeText text;  // the first text to wake asks for the font
  text.Update();
  EXPECT_EQ(game.storedLanguage, "pt_PT");
  EXPECT_EQ(DTranslation::Language(), eLanguage::pt_PT);
  ASSERT_EQ(game.fontLoads, std::vector<std::string>{std::string("Fonts/") + kLatinFont});
  ASSERT_TRUE(text.font.Font());
  EXPECT_EQ(text.font.Font()->name, kLatinFont);
  EXPECT_EQ(game.releases, 1);
}

TEST(LanguageService, EraseChoosesAgainAndNeverStoresNone) {
  LanguageFixture game;
  game.systemLocale = "ko_KR";
  DTranslation::SetLanguage(eLanguage::de);
  game.storedLanguage.reset();  // the preference store was erased
  DTranslation::SetLanguage(eLanguage::None);
  EXPECT_EQ(game.storedLanguage, "ko");
  DTranslation::SetLanguage(static_cast<eLanguage>(42));
  EXPECT_EQ(game.storedLanguage, "ko");
  EXPECT_TRUE(game.errors.size() == 1 && game.errors[0] == "Not a display language: 42");
}

TEST(LanguageService, ReadsTheStoredLanguageByName) {
  LanguageFixture game;
  game.storedLanguage = "zh_TW";
  EXPECT_EQ(DTranslation::Language(), eLanguage::zh_TW);
  game.storedLanguage = "";  // an empty stored value reads as the first language
  EXPECT_EQ(DTranslation::Language(), eLanguage::en);
  game.storedLanguage = "pt";
  EXPECT_EQ(DTranslation::Language(), eLanguage::None);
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
  auto own = std::make_shared<const FontAsset>(FontAsset{"LabelFont", "/fonts/label", 0});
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
  EXPECT_EQ(game.storedLanguage, "ja");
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
  EXPECT_FALSE(game.storedLanguage);
  DTranslation::SetLanguage(eLanguage::ru);
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(game.storedLanguage, "zh_TW");
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(game.storedLanguage, "en");
}
