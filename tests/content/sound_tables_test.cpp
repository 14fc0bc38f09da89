/*
 * Covers the sound table and the sound sets that pick from it. A set names a first and a last row
 * of the sound table; PlayRandomSound() draws an index in that range, avoids repeating its
 * previous one and sends the clip and volume to the installed output. The fixture records that
 * output, so the tests can compare what was played with the set's own lastPulled and tempRand.
 * Reseeding the shared generator makes single draws predictable.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "content/sheet_audio.h"
#include "content/sheet_audio_set.h"
#include "core/data.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

using namespace DataTypes;

namespace {

// One call of the sound output, stored in the order of the calls.
struct Played {
  int clip;
  float volume;
};

// A fresh launch whose sound output is recorded.
class SoundSets : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the new service store and the list are ready when
  // the output is installed.
  SoundSets() {
    DAudioSet::SetSoundOutput([this](int clip, float volume) { played.push_back({clip, volume}); });
  }

  // A seed whose first draw over the set's range gives `position`.
  static int SeedDrawing(const DAudioSet& set, int position) {
    // Has no upper limit, so position must lie inside the set's range or the search never ends.
    // The search uses up draws, so the caller has to seed again with the result. The draw must
    // match the one in PlayRandomSound().
    for (int seed = 0;; ++seed) {
      engine::Random::SetSeed(seed);
      if (engine::Random::Range(set.firstInSet->index, set.lastInSet->index + 1) == position)
        return seed;
    }
  }

  engine::ScopedServiceStore services;
  std::vector<Played> played;
};

}  // namespace

TEST(Audio, EveryRowPlaysTheClipAtItsOwnPosition) {
  engine::ScopedServiceStore services;
  SheetAudio& audio = Data::Audio();
  ASSERT_EQ(audio.Length(), 185);
  for (int i = 0; i < audio.Length(); ++i) EXPECT_EQ(audio.Item(i).index, i);
  // The number in a name is not a position: Bounce29 is at 32 and is followed directly by
  // Bounce65.
  EXPECT_EQ(&audio.Bounce29(), &audio.Item(32));
  EXPECT_EQ(&audio.Bounce65(), &audio.Item(33));
  EXPECT_EQ(&audio.Bounce107(), &audio.Item(66));
  EXPECT_EQ(audio.Item("Bounce30"), nullptr);
  EXPECT_EQ(audio.Item(4).soundName, "A01");
  EXPECT_EQ(audio.Item(108).soundName, "Pulse Carrier Bounce - Part_9");
  EXPECT_EQ(audio.Bouncy1().soundName, "Cliquer Pluck Bounce - Part_10");
  EXPECT_EQ(audio.Smashy35().soundName, "Unstable Saw Pluck Bounce - Part_16");
  EXPECT_EQ(audio.OutOfBounces().soundName, "outOfBounces");
}

TEST(Audio, QuieterRowsHaveTheirOwnVolumes) {
  engine::ScopedServiceStore services;
  // Floats can serve as keys here because equal volumes compare exactly equal. Comparing the whole
  // map also catches a volume that is not on the list; 6 + 7 + 18 + 4 = 35 rows are quieter, which
  // leaves 150 at full volume.
  std::map<float, int> rowsAtVolume;
  for (const Audio& row : Data::Audio()) ++rowsAtVolume[row.volume];
  EXPECT_EQ(rowsAtVolume,
            (std::map<float, int>{{0.5f, 6}, {0.6f, 7}, {0.7f, 18}, {0.8f, 4}, {1.0f, 185 - 35}}));
  EXPECT_EQ(Data::Audio().Bounce94().volume, 0.7f);
  EXPECT_EQ(Data::Audio().Bounce100().volume, 0.7f);
  EXPECT_EQ(Data::Audio().Bounce107().volume, 1.0f);
  EXPECT_EQ(Data::Audio().Smashy3().volume, 0.8f);
}

TEST(Audio, SoundSetsHoldRowsOfTheSoundTableItself) {
  engine::ScopedServiceStore services;
  SheetAudioSet& sets = Data::AudioSet();
  ASSERT_EQ(sets.Length(), 15);
  for (const AudioSet& set : sets) {
    // The pointer distance has to fall between 0 and 184, which holds for rows of the table itself
    // but not for copies.
    EXPECT_GE(set.firstInSet - &Data::Audio().Item(0), 0) << set.id;
    EXPECT_LT(set.lastInSet - &Data::Audio().Item(0), 185) << set.id;
    EXPECT_LE(set.firstInSet->index, set.lastInSet->index) << set.id;
  }
  EXPECT_EQ(sets.Bounce_Normal().firstInSet, &Data::Audio().Bounce1());
  EXPECT_EQ(sets.Bounce_Normal().lastInSet->index, 108);
  EXPECT_EQ(sets.Item("Bounce_Normal"), &sets.Item(5));
  EXPECT_EQ(sets.Item("bounce_normal"), nullptr);
}

TEST_F(SoundSets, ASingleRowSetAlwaysPlaysItsRowWithoutDrawing) {
  AudioSet& death = Data::AudioSet().Death();
  engine::Random::SetSeed(7);
  // Notes the first number after seed 7. If the same number still comes up after two plays from
  // the same seed, the plays took nothing from the generator.
  int expectedNext = engine::Random::Range(0, 1000);
  engine::Random::SetSeed(7);
  death.PlayRandomSound();
  death.PlayRandomSound();
  EXPECT_EQ(engine::Random::Range(0, 1000), expectedNext);
  EXPECT_EQ(death.lastPulled, 0);
  EXPECT_EQ(death.tempRand, 179);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, 179);
  EXPECT_EQ(played[0].volume, 1.0f);
}

TEST_F(SoundSets, AMultiRowSetNeverPlaysTheSameRowTwiceInARow) {
  AudioSet& normal = Data::AudioSet().Bounce_Normal();
  struct Case {
    int previous, drawn, plays;
  };
  // The set spans 4 to 108. Drawing 50 after 50 moves on to 51, drawing 108 after 108 wraps round
  // to 4, and drawing 60 after 50 stands.
  for (Case c : {Case{50, 50, 51}, Case{108, 108, 4}, Case{50, 60, 60}}) {
    engine::Random::SetSeed(SeedDrawing(normal, c.drawn));
    // Sets the memory by hand, so the case does not depend on earlier plays.
    normal.lastPulled = c.previous;
    normal.PlayRandomSound();
    EXPECT_EQ(normal.tempRand, c.plays) << c.previous << " then " << c.drawn;
    EXPECT_EQ(normal.lastPulled, c.plays);
    EXPECT_EQ(played.back().clip, c.plays);
  }
  // No row has index -1, so the first comparison passes. With 105 rows, about three of 300 plain
  // draws would repeat, so the rule gets exercised.
  int last = -1;
  for (int i = 0; i < 300; ++i) {
    normal.PlayRandomSound();
    EXPECT_NE(normal.tempRand, last);
    last = normal.tempRand;
  }
}

TEST_F(SoundSets, TheFirstPlayTakesThePlainDrawAndSharedRangesKeepTheirOwnMemory) {
  AudioSet& bouncy = Data::AudioSet().Bounce_Bouncy();
  engine::Random::SetSeed(SeedDrawing(bouncy, 120));
  bouncy.PlayRandomSound();
  // The memory starts at 0, which the draw of 120 does not match, so nothing is shifted.
  EXPECT_EQ(bouncy.tempRand, 120);
  Data::AudioSet().Bounce_Smashy().PlayRandomSound();
  EXPECT_NE(Data::AudioSet().Bounce_Smashy().lastPulled, 0);
  // The memory belongs to the set, not to the rows, so playing one set leaves the other at its
  // starting value.
  EXPECT_EQ(Data::AudioSet().Bounce_Smashy_Broken().lastPulled, 0);
}

TEST_F(SoundSets, PlayAtTheirRowsVolume) {
  Data::AudioSet().UI_Unlock().PlayRandomSound();
  Data::AudioSet().UI_CrownAnim().PlayRandomSound();
  Data::AudioSet().Pickup().PlayRandomSound();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, 3);
  // Two different sets may play the same clip in a row, since each one looks only at its own last
  // pull.
  EXPECT_EQ(played[1].clip, 3);
  EXPECT_EQ(played[2].clip, 180);
  EXPECT_EQ(played[2].volume, 0.5f);
}
