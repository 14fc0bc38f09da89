/*
 * Checks how the game picks, stores and applies its display language, and how fonts and texts
 * follow a change. Apart from the first, the tests run on LanguageTest, which starts each of them
 * on a fresh engine with no language stored. A test then calls DTranslation::SetLanguage, or lets
 * a waking text bring about the choice, and reads the outcome from the preferences, the text
 * components and the fixture's fontLoads, errors and releases. Those three add up from the start
 * of a test, so expected values include what its setup caused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "language_fixture.h"
#include "text/system_language.h"
#include "text/translation.h"

namespace {

// Portuguese, English and French share the Latin font here while Japanese has its own: going from
// English to French needs no load, going to Japanese does.
constexpr const char* kLatinFont = "CenturyGothic SDF";
constexpr const char* kJapaneseFont = "NotoSansCJKjp-Bold SDF";

std::string FontPath(const char* name) { return std::string(kFontResourceFolder) + name; }

}  // namespace

TEST(SystemLanguage, PicksTheDisplayLanguageFromTheDevicesLanguage) {
  struct Case {
    const char* systemLanguage;
    eLanguage expected;
  };
  // The match is exact. "french" in lower case, "Chinese" without a script, a language the game
  // has no texts for and an empty name all end as English.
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

TEST_F(LanguageTest, FreshInstallChoosesFromTheDeviceStoresAndLoadsThatFont) {
  systemLanguage = "Portuguese";
  // Reading the language doesn't choose one; it stays None until the text below wakes.
  EXPECT_EQ(DTranslation::Language(), eLanguage::None);
  FakeUiText& text = Text();  // the first text to wake asks for the font
  EXPECT_EQ(Stored(), eLanguage::pt_PT);
  EXPECT_EQ(fontLoads, std::vector<std::string>{FontPath(kLatinFont)});
  ASSERT_TRUE(text.font.Font());
  EXPECT_EQ(text.font.Font()->name, kLatinFont);
  // The first load releases unused assets too, although there was no earlier font to replace.
  EXPECT_EQ(releases, 1);
}

TEST_F(LanguageTest, EraseChoosesAgainAndNeverStoresNone) {
  systemLanguage = "Korean";
  DTranslation::SetLanguage(eLanguage::de);
  GameSettings::DeleteAll();  // chooses again from the system's language, and stores it
  EXPECT_EQ(DTranslation::Language(), eLanguage::ko);
  EXPECT_EQ(Stored(), eLanguage::ko);
  // 42 is no display language, so the call is refused: one error is logged and the stored Korean
  // stays.
  DTranslation::SetLanguage(static_cast<eLanguage>(42));
  EXPECT_EQ(Stored(), eLanguage::ko);
  EXPECT_EQ(errors, std::vector<std::string>{"Not a display language: 42"});
}

TEST_F(LanguageTest, KeepsTheLanguageByItsNameAndReadsEmptyAsEnglish) {
  EXPECT_EQ(PrefCodec<eLanguage>::ToText(eLanguage::zh_CN), "zh_CN");
  EXPECT_EQ(PrefCodec<eLanguage>::ToText(eLanguage::None), "None");
  struct Case {
    const char* text;
    std::optional<eLanguage> read;
  };
  // Names must match in full and in case. A number isn't read as an enum value, though 10 is the
  // value of zh_TW. "None" does read, as a value of its own, whereas nullopt marks a text that
  // can't be read.
  for (const Case& c : {Case{"pt_PT", eLanguage::pt_PT}, Case{"zh_TW", eLanguage::zh_TW},
                        Case{"None", eLanguage::None}, Case{"ZH_TW", std::nullopt},
                        Case{"10", std::nullopt}, Case{"-1", std::nullopt}}) {
    EXPECT_EQ(PrefCodec<eLanguage>::FromText(c.text), c.read) << c.text;
  }
  // Writes the raw entry, past the typed settings. An entry that is there but empty means English;
  // with no entry at all the language is None.
  engine::Services().Get<engine::Preferences>().Set("language", "");
  EXPECT_EQ(DTranslation::Language(), eLanguage::en);
}

TEST_F(LanguageTest, SameFontSwitchRefreshesTextsWithoutLoading) {
  DTranslation::SetLanguage(eLanguage::en);
  FakeUiText& label = Label("settings_musicBy");
  EXPECT_EQ(label.shown, "MUSIC BY\nVOMBRILL");  // the break survives upper case
  // Drops the reload recorded when the label woke, so that anything found below comes from the
  // switch.
  label.reloads.clear();

  DTranslation::SetLanguage(eLanguage::fr);
  // The single load is the one for English.
  EXPECT_EQ(fontLoads.size(), 1u);
  EXPECT_TRUE(label.reloads.empty());
  EXPECT_EQ(label.shown, "MUSIQUE PAR\nVOMBRILL");

  DTranslation::SetLanguage(eLanguage::fr);  // the same language again only refreshes
  EXPECT_EQ(fontLoads.size(), 1u);
  EXPECT_EQ(releases, 1);
}

TEST_F(LanguageTest, NewFontReachesEveryFollowingTextUnderTheUiRoot) {
  DTranslation::SetLanguage(eLanguage::en);
  FakeUiText& follows = Text();
  FakeUiText& keepsOwn = Text(nullptr, false);
  auto own = std::make_shared<const FontAsset>(FontAsset{"LabelFont", "/fonts/label", ""});
  keepsOwn.font.SetFontAsset(own);
  engine::GameObject& elsewhere = World().CreateObject("GameCamera");
  FakeUiText& outside = Text(&elsewhere);
  engine::GameObject& hidden = UiRoot().CreateChild("Pause");
  // The text wakes before its parent is hidden, so it already follows the font when the switch
  // comes.
  FakeUiText& inactive = Text(&hidden);
  hidden.SetActive(false);
  outside.reloads.clear();

  DTranslation::SetLanguage(eLanguage::ja);
  EXPECT_EQ(fontLoads.back(), FontPath(kJapaneseFont));
  EXPECT_EQ(follows.font.Font()->name, kJapaneseFont);
  EXPECT_EQ(follows.reloads.back(), kJapaneseFont);
  EXPECT_EQ(inactive.font.Font()->name, kJapaneseFont);
  EXPECT_EQ(keepsOwn.font.Font(), own);  // kept, but reloaded
  // The empty name dates from waking, before the text had a font, and "LabelFont" from the switch.
  // SetFontAsset adds no entry by itself.
  EXPECT_EQ(keepsOwn.reloads, (std::vector<std::string>{"", "LabelFont"}));
  EXPECT_TRUE(outside.reloads.empty());  // takes the font when it next wakes
  EXPECT_EQ(outside.font.Font()->name, kLatinFont);
  // One release for each font loaded: the Latin one, then the Japanese one.
  EXPECT_EQ(releases, 2);
}

TEST_F(LanguageTest, MissingFontKeepsTheOldOneButShowsTheNewLanguage) {
  DTranslation::SetLanguage(eLanguage::en);
  FakeUiText& label = Label("common_deaths");
  // The fixture's loader only looks for the name in this map; the bool beside it isn't read.
  missingFonts[kJapaneseFont] = true;

  DTranslation::SetLanguage(eLanguage::ja);
  EXPECT_EQ(errors,
            std::vector<std::string>{std::string("Could not find font asset ") + kJapaneseFont});
  // The choice of language doesn't hang on its font: it is stored and the texts change, while the
  // old font stays in use.
  EXPECT_EQ(Stored(), eLanguage::ja);
  EXPECT_EQ(DTranslation::FontAsset()->name, kLatinFont);
  EXPECT_EQ(label.font.Font()->name, kLatinFont);
  EXPECT_EQ(label.shown, "死亡回数");
}

TEST_F(LanguageTest, WhileNoFontEverLoadedEachReadTriesAgain) {
  missingFonts[kLatinFont] = true;
  FakeUiText& text = Text();
  EXPECT_FALSE(text.font.Font());  // the widget's own fallback font applies
  // The text is still told to reload, with a null asset, which the fixture records as an empty
  // name.
  EXPECT_EQ(text.reloads, std::vector<std::string>{""});
  // This read is itself a second try. The failure isn't remembered, so the loader is asked again
  // and a second error is logged.
  EXPECT_FALSE(DTranslation::FontAsset());
  EXPECT_EQ(errors.size(), 2u);  // one read when the text woke, one here
}

TEST_F(LanguageTest, OnlyTextsUnderTheUiRootAndStillAliveAreRefreshed) {
  DTranslation::SetLanguage(eLanguage::en);
  FakeUiText& inside = Label("game_level");
  engine::GameObject& elsewhere = World().CreateObject("GameCamera");
  FakeUiText& outside = Label("game_level", &elsewhere);
  FakeUiText& gone = Label("game_level");
  // Nothing is read from this label afterwards; the switches below have to get by without it.
  World().Destroy(gone.Object());

  DTranslation::SetLanguage(eLanguage::de);
  // In capitals the German and the English are both LEVEL, so it is the Spanish step that tells a
  // refreshed text from one left alone.
  EXPECT_EQ(inside.shown, "LEVEL");
  EXPECT_EQ(outside.shown, "LEVEL");  // still the English it showed
  DTranslation::SetLanguage(eLanguage::es);
  EXPECT_EQ(inside.shown, "NIVEL");
  EXPECT_EQ(outside.shown, "LEVEL");

  UiRoot().SetActive(false);  // no active UI root: nothing is refreshed
  DTranslation::SetLanguage(eLanguage::it);
  EXPECT_EQ(inside.shown, "NIVEL");
}

TEST_F(LanguageTest, ElementShowsNothingUntilALanguageIsChosenThenFollowsIt) {
  // A label with a font of its own asks for none, so nothing chooses the language yet.
  FakeUiText& label = Label("common_bounces", nullptr, false);
  // The component starts out as "(never set)", so an empty text means that the element did write
  // to it.
  EXPECT_EQ(label.shown, "");
  EXPECT_EQ(Stored(), eLanguage::None);
  DTranslation::SetLanguage(eLanguage::it);
  EXPECT_EQ(label.shown, "RIMBALZI");
}

TEST_F(LanguageTest, ElementWithoutATextLogsOnceAndStaysInert) {
  DTranslation::SetLanguage(eLanguage::en);
  engine::GameObject& object = UiRoot().CreateChild("ScoreTitle");
  TranslationElement& element = object.AddComponent<TranslationElement>();
  element.translationID = "common_new";
  // This refresh and the switch after it both give the element a chance to complain again, yet one
  // error in all is expected.
  element.RefreshElement();
  DTranslation::SetLanguage(eLanguage::fr);
  EXPECT_EQ(element.Text(), nullptr);
  EXPECT_EQ(errors,
            std::vector<std::string>{"ScoreTitle has no text component to show its translation"});
}

TEST_F(LanguageTest, ElementWithAnUnknownKeyShowsTheEmptyText) {
  DTranslation::SetLanguage(eLanguage::en);
  // The table spells this key mode_challangeLevels, so the spelling used here finds no row.
  EXPECT_EQ(Label("mode_challengeLevels").shown, "");
}

TEST_F(LanguageTest, DebugCycleStepsThroughEveryLanguageAndWraps) {
  // With no language chosen there is nothing to step from, and the cycle leaves it at None.
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(Stored(), eLanguage::None);
  DTranslation::SetLanguage(eLanguage::ru);
  // Steps follow the enum's values: Russian is 9 and Traditional Chinese 10, the last, so the next
  // step wraps to English at 0.
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(Stored(), eLanguage::zh_TW);
  DTranslation::DEBUG_CycleLanguages();
  EXPECT_EQ(Stored(), eLanguage::en);
}

TEST_F(LanguageTest, ConveniencesReadTheCurrentLanguage) {
  DTranslation row("list", "easy, medium ,hard", "", "", "", "", "", "", "", "", "", "", "سهل");
  EXPECT_EQ(row.copy(), "");  // no language chosen yet
  DTranslation::SetLanguage(eLanguage::en);
  EXPECT_EQ(std::string(row), "easy, medium ,hard");
  // The text is split at its commas and the spaces around each part are dropped, so " medium "
  // becomes "medium".
  EXPECT_EQ(row.ToArray(), (std::vector<std::string>{"easy", "medium", "hard"}));
  EXPECT_EQ(row.Item(1), "medium");
  // Positions count from 0, so 3 is one past the last part. Outside the list, on either side, the
  // whole text comes back.
  EXPECT_EQ(row.Item(3), "easy, medium ,hard");
  EXPECT_EQ(row.Item(-1), "easy, medium ,hard");

  DTranslation format("f", "{} of {}", "", "", "", "", "", "", "", "", "", "", "");
  // Each {} takes the next value in order.
  EXPECT_EQ(format.Vars({"3", "12"}), "3 of 12");
  EXPECT_EQ(format.Vars({}), "{} of {}");
  EXPECT_EQ(format.ListVars({"3"}), "{} of {}");  // too few values: the text as written
}
