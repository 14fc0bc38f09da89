/*
 * Checks when the layout cache may answer from memory and which entry it drops when full. The
 * tests repeat or vary a request and read the hit and miss counters, with the atlas version as a
 * second sign that no new glyph was drawn.
 */
#include "engine/graphics/text/text_layout_cache.h"

#include <gtest/gtest.h>

#include "engine/graphics/text/font.h"
#include "test_fonts.h"

TEST(TextLayoutCache, ServesAnUnchangedTextWithoutLayingItOutAgain) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::TextLayoutCache cache;
  engine::TextRequest request{.text = "Remind me later",
                              .font = latin,
                              .box = {220, 80},
                              .shrinkToFit = engine::SizeRange{12, 40}};
  const auto first = cache.LayOut(request);
  const std::uint64_t version = cache.Atlas().Version();
  const auto second = cache.LayOut(request);
  EXPECT_EQ(first, second);
  EXPECT_EQ(cache.Hits(), 1u);
  EXPECT_EQ(cache.Misses(), 1u);
  EXPECT_EQ(cache.Atlas().Version(), version);

  // Any change to what is drawn is a new layout.
  struct Change {
    const char* what;
    // The lambdas below capture nothing, so they convert to plain function pointers.
    void (*apply)(engine::TextRequest&);
  };
  const Change changes[] = {
      {"text", [](engine::TextRequest& r) { r.text = "Remind me now"; }},
      {"box", [](engine::TextRequest& r) { r.box.x = 100; }},
      {"density", [](engine::TextRequest& r) { r.pixelsPerUnit = 2; }},
      {"colour", [](engine::TextRequest& r) { r.colour.a = 0.5f; }},
      {"range", [](engine::TextRequest& r) { r.shrinkToFit->max = 30; }},
  };
  for (const Change& change : changes) {
    // Starts from a fresh copy each time, so the request differs from the first in one field alone
    // and a failure names the field that the cache overlooked.
    engine::TextRequest changed = request;
    change.apply(changed);
    EXPECT_NE(cache.LayOut(changed), first) << change.what;
  }
  // One miss for the first request and one for each of the five changes, 6 in all.
  EXPECT_EQ(cache.Misses(), 1u + std::size(changes));
}

TEST(TextLayoutCache, ForgetsTheLeastRecentlyUsedWhenFull) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  // Room for two layouts, so the third distinct text must push one out.
  engine::TextLayoutCache cache(2);
  auto layOut = [&](const char* text) {
    return cache.LayOut({.text = text, .font = latin, .size = 20});
  };
  const auto yes = layOut("Yes");
  layOut("No");
  layOut("Yes");  // now the most recent
  layOut("Or");   // pushes out "No"
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(layOut("Yes"), yes);
  // Read after "Yes" was served, so that the one further miss can only come from "No".
  const std::size_t misses = cache.Misses();
  layOut("No");
  EXPECT_EQ(cache.Misses(), misses + 1);
}
