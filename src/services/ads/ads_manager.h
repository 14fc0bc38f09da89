// The facade of an advertising network for a banner and full-screen interstitials.
// No network is connected: nothing is ever loaded or shown, every question is
// answered with false and every callback at once with false. The adverts that the
// game does show between runs come from the publisher's library instead.
#pragma once

#include <functional>

#include "core/scene_singleton.h"

class AdsManager : public SceneSingleton<AdsManager> {
 public:
  using BoolCallback = std::function<void(bool)>;
  using Callback = std::function<void()>;

  bool autoCacheInterstitial = false;  // loading does nothing, so this changes nothing
  BoolCallback interstitialCached;
  BoolCallback interstitialOpened;
  Callback bannerClicked;
  Callback interstitialClicked;

  static void Init() {}
  static bool IsAdmobInited() { return false; }
  static bool IsAdmobInterstitialCached() { return false; }
  static void ShowBanner(bool) {}
  static void RefreshBanner() {}
  static void CacheInterestitialAd(const BoolCallback& onInterstitialCached);
  // Reports the advert as closed at once; never reports a click.
  static void ShowInterestitialAd(bool autoCacheAfter,
                                  const BoolCallback& onInterstitialVisibilityChanged,
                                  const Callback& onInterstitialClicked);

 private:
  static void CreateBanner(const Callback&) {}
  // What the network would call; nothing does.
  void OnInterstitialLoaded();
  void OnInterstitialFailedToLoad();
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void OnInterstitialClickedCallback();
};
