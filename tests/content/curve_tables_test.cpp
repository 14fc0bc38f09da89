/*
 * Checks the path from curve text to engine curves and back. SetData splits a row's text at '#'
 * into one piece per label, and Decode reads each piece as a key count, four numbers per key
 * (time, value, two tangents) and an optional pair of wrap modes. Encode is the way back.
 * Malformed text has to end in a logged error and a usable fallback curve, which the last tests
 * try with chosen cases and then with randomly damaged rows.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "content/d_animation_curve.h"
#include "content/sheet_curves.h"
#include "core/data.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

using namespace DataTypes;

namespace {

// Collects error lines while it lives.
class ErrorLog {
 public:
  // The listener captures this, so the object has to stay where it was built. Members are
  // initialised in declaration order, so lines exists before the listener is registered.
  ErrorLog()
      : id_(engine::AddLogListener([this](engine::LogLevel level, std::string_view text) {
          // The text arrives as a view, so it is copied into a string that can outlast the call.
          if (level == engine::LogLevel::Error) lines.emplace_back(text);
        })) {}
  ~ErrorLog() { engine::RemoveLogListener(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

// The number of labels decides how many curves SetData leaves in the set, whatever the text holds.
DAnimationCurve SetWithLabels(std::vector<std::string> labels) {
  DAnimationCurve set;
  set.id = "Test";
  set.labels = std::move(labels);
  return set;
}

}  // namespace

TEST(Curves, EveryRowEncodesBackToItsOwnText) {
  engine::ScopedServiceStore services;
  // Listening starts before the curve table is first fetched, so an error logged while its rows
  // are decoded would be caught too.
  ErrorLog errors;
  SheetCurves& curves = Data::Curves();
  ASSERT_EQ(curves.Length(), 10);
#define QUIBBLY_CHECK_CURVE_TEXT(getter, labels, in, out, delay, text) \
  EXPECT_EQ(curves.getter().data(), text) << #getter;
  QUIBBLY_CURVE_ROWS(QUIBBLY_CHECK_CURVE_TEXT)
#undef QUIBBLY_CHECK_CURVE_TEXT
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(curves.Tutorial().curves.size(), 3u);
  EXPECT_EQ(curves.Tutorial().curves[2].Keys().size(), 3u);
  EXPECT_EQ(curves.Tutorial().delay, 0.33f);
  EXPECT_EQ(curves.CoinSpin().curves[0].PostWrapMode(), engine::WrapMode::Loop);
  EXPECT_EQ(curves.Item("ButtonTween"), &curves.ButtonTween());
  EXPECT_EQ(curves.Item("buttonTween"), nullptr);
}

TEST(Curves, DecodeKeysAndOptionalWrapModes) {
  struct Case {
    const char* text;
    size_t keys;
    engine::WrapMode pre, post;
  };
  // Empty text and a bare zero are valid ways to say "no keys". Wrap modes may follow even when
  // there are no keys, and numbers after the second mode are ignored: in "4,2,99" the 4 gives
  // PingPong, the 2 gives Loop and the 99 is dropped without an error.
  const Case cases[] = {
      {"", 0, engine::WrapMode::Default, engine::WrapMode::Default},
      {"0", 0, engine::WrapMode::Default, engine::WrapMode::Default},
      {"0,8,8", 0, engine::WrapMode::ClampForever, engine::WrapMode::ClampForever},
      {"2,0,0,2,2,1,1,0,0", 2, engine::WrapMode::Default, engine::WrapMode::Default},
      {"2,0,0,2,2,1,1,0,0,4,2,99", 2, engine::WrapMode::PingPong, engine::WrapMode::Loop},
  };
  ErrorLog errors;
  for (const Case& c : cases) {
    engine::AnimationCurve curve = DAnimationCurve::Decode(c.text);
    EXPECT_EQ(curve.Keys().size(), c.keys) << c.text;
    EXPECT_EQ(curve.PreWrapMode(), c.pre) << c.text;
    EXPECT_EQ(curve.PostWrapMode(), c.post) << c.text;
  }
  EXPECT_TRUE(errors.lines.empty());
  engine::AnimationCurve two = DAnimationCurve::Decode("2,0,0,2,2,1,1,0,0,8,8");
  ASSERT_EQ(two.Keys().size(), 2u);
  EXPECT_EQ(two.Keys()[0].inTangent, 2.0f);
  EXPECT_EQ(two.Keys()[1].time, 1.0f);
  EXPECT_EQ(two.Keys()[1].value, 1.0f);
  // Time 0.5 lies between the keys at 0 and 1, where wrap modes have no say, so both forms must
  // agree.
  EXPECT_EQ(two.Evaluate(0.5f), DAnimationCurve::Decode("2,0,0,2,2,1,1,0,0").Evaluate(0.5f));
}

TEST(Curves, TextWithFewerOrMorePiecesThanLabelsFitsTheLabels) {
  DAnimationCurve three = SetWithLabels({"A", "B", "C"});
  // Two pieces for three labels: the third curve exists but has no keys, so code that indexes by
  // label stays within the vector.
  three.SetData("2,0,0,2,2,1,1,0,0,8,8#1,0,1,0,0");
  ASSERT_EQ(three.curves.size(), 3u);
  EXPECT_EQ(three.curves[1].Keys().size(), 1u);
  EXPECT_TRUE(three.curves[2].Keys().empty());
  DAnimationCurve one = SetWithLabels({"A"});
  // Three pieces for one label: the first is kept, recognisable by its value of 1, and the others
  // are dropped.
  one.SetData("1,0,1,0,0#1,0,2,0,0#1,0,3,0,0");
  ASSERT_EQ(one.curves.size(), 1u);
  EXPECT_EQ(one.curves[0].Keys()[0].value, 1.0f);
}

TEST(Curves, GetCurveFindsTheExactLabelOrLogsAndGivesNone) {
  engine::ScopedServiceStore services;
  ErrorLog errors;
  const DAnimationCurve& pulsing = Data::Curves().PulsingButton();
  EXPECT_EQ(pulsing.GetCurve("Scale"), &pulsing.curves[0]);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(pulsing.GetCurve("scale"), nullptr);
  EXPECT_EQ(errors.lines,
            (std::vector<std::string>{"Curve scale could not be found inside PulsingButton"}));
}

// A device whose language writes decimals with a comma reads and writes the same.
TEST(Curves, NumbersAreReadTheSameUnderACommaDecimalLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale object takes ownership of the new facet and deletes it. As the combined locale has
  // no name, std::locale::global leaves the C library's locale alone; it is C++ streams and facets
  // that see the comma.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  engine::AnimationCurve curve = DAnimationCurve::Decode("2,0,0,2.387419,2.387419,1,1,0,0,4,4");
  std::string text = DAnimationCurve::Encode(curve);
  // Restored before the checks, so that failure messages and later tests do not run under the
  // comma locale.
  std::locale::global(previous);
  EXPECT_EQ(curve.Keys()[0].inTangent, 2.387419f);
  EXPECT_EQ(text, "2,0,0,2.387419,2.387419,1,1,0,0,4,4");
}

TEST(Curves, TextThatIsNotWellFormedIsLoggedAndFallsBack) {
  struct Case {
    const char* text;
    size_t keys;  // what is kept
  };
  // A fault in the key part drops all keys: "2,0,0,2,2" holds one whole key but promises two, so
  // none is kept. A fault in the wrap modes keeps the keys and drops both modes: in "8,x" the
  // valid 8 is not applied either.
  const Case cases[] = {
      {"x", 0},
      {"2,0,0,2,2", 0},           // fewer numbers than the key count needs
      {"-1", 0},                  // negative key count
      {"99999999999,0", 0},       // a count beyond any text
      {"2147483647,1,2,3,4", 0},  // a huge count must not be allocated
      {"1,nan,0,0,0", 0},         // a number that is no number
      {"1,0,0,0,1e999", 0},       // out of range
      {"1, 0,0,0,0", 0},          // blanks are not part of the form
      {"1,0,0,0,0,8", 1},         // a pre-wrap mode without a post-wrap mode
      {"1,0,0,0,0,3,3", 1},       // no such wrap mode
      {"1,0,0,0,0,8,x", 1},
  };
  for (const Case& c : cases) {
    // A new log for each case, so that the count of exactly one error is not a running total.
    ErrorLog errors;
    engine::AnimationCurve curve = DAnimationCurve::Decode(c.text, "Test Label");
    EXPECT_EQ(curve.Keys().size(), c.keys) << c.text;
    EXPECT_EQ(curve.PreWrapMode(), engine::WrapMode::Default) << c.text;
    ASSERT_EQ(errors.lines.size(), 1u) << c.text;
    EXPECT_NE(errors.lines[0].find("Test Label"), std::string::npos);
  }
}

// Curve text is outside bytes as far as the decoder knows: no text may break it.
// The texts are the table's own, bent at random places.
TEST(Curves, BentTextNeverBreaksTheDecoder) {
  engine::ScopedServiceStore services;
  const std::vector<std::string> seeds = {
#define QUIBBLY_CURVE_TEXT(getter, labels, in, out, delay, text) text,
      QUIBBLY_CURVE_ROWS(QUIBBLY_CURVE_TEXT)
#undef QUIBBLY_CURVE_TEXT
  };
  // The letters n, i and f allow "inf" to form, and the last two characters are a control byte and
  // a byte that is negative where char is signed.
  const std::string alphabet = "0123456789,#.-e+ nif\x01\xff";
  // Range excludes its upper bound, so the result is a valid index as long as count is above zero.
  auto pick = [](size_t count) {
    return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
  };
  // A fixed seed makes a failing round repeatable.
  engine::Random::SetSeed(1);
  int withKeys = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = seeds[pick(seeds.size())];
    // One to three bends. An erase can empty the text, and then there is no position left to pick,
    // so the loop stops early.
    for (int bend = engine::Random::Range(1, 4); bend > 0 && !text.empty(); --bend) {
      size_t at = pick(text.size());
      switch (engine::Random::Range(0, 3)) {
        case 0:
          text[at] = alphabet[pick(alphabet.size())];
          break;
        case 1:
          // Removes one to six characters; std::string::erase cuts the count short at the end of
          // the text.
          text.erase(at, pick(6) + 1);
          break;
        default:
          text.insert(at, 1, alphabet[pick(alphabet.size())]);
          break;
      }
    }
    DAnimationCurve set = SetWithLabels({"A", "B", "C"});
    set.SetData(text);
    ASSERT_EQ(set.curves.size(), 3u);
    for (const engine::AnimationCurve& curve : set.curves) {
      if (!curve.Keys().empty()) ++withKeys;
      engine::AnimationCurve again = DAnimationCurve::Decode(DAnimationCurve::Encode(curve));
      EXPECT_EQ(again.Keys().size(), curve.Keys().size()) << text;
      // The results are not looked at: evaluating before, among and after typical key times just
      // has to return.
      for (float time : {-1.5f, 0.0f, 0.5f, 2.5f}) curve.Evaluate(time);
    }
  }
  // Counts curves, up to 3 for each of 3000 texts. Without this floor the test would also pass if
  // the decoder rejected everything.
  EXPECT_GT(withKeys, 1000);  // most bent texts still hold some good curves
}
