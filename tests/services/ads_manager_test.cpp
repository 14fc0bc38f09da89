/*
 * Pins down an ad manager that has no ads to give: its queries answer false, and a request to load
 * or show one calls its result callback once with false before it returns.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AdsManager, AnswersNothingAvailableAndCallsBackOnceWithFalse) {
  AdsManager::Init();
  AdsManager::ShowBanner(true);
  AdsManager::RefreshBanner();
  EXPECT_FALSE(AdsManager::IsAdmobInited());
  EXPECT_FALSE(AdsManager::IsAdmobInterstitialCached());

  std::vector<bool> cached;
  std::vector<bool> visible;
  int clicks = 0;
  AdsManager::CacheInterestitialAd([&](bool loaded) { cached.push_back(loaded); });
  AdsManager::ShowInterestitialAd(
      true, [&](bool shown) { visible.push_back(shown); }, [&] { ++clicks; });
  EXPECT_EQ(cached, std::vector<bool>{false});
  EXPECT_EQ(visible, std::vector<bool>{false});
  EXPECT_EQ(clicks, 0);

  // Null callbacks must be accepted, for callers that need no answer.
  AdsManager::CacheInterestitialAd(nullptr);
  AdsManager::ShowInterestitialAd(false, nullptr, nullptr);
}

}  // namespace
