/*
 * Answers interstitial requests at once with false and relays advert events to stored callbacks.
 * Callbacks are tested first, because calling an empty std::function throws.
 */
#include "services/ads/ads_manager.h"

void AdsManager::CacheInterestitialAd(const BoolCallback& onInterstitialCached) {
  if (onInterstitialCached) onInterstitialCached(false);
}

void AdsManager::ShowInterestitialAd(bool, const BoolCallback& onInterstitialVisibilityChanged,
                                     const Callback&) {
  if (onInterstitialVisibilityChanged) onInterstitialVisibilityChanged(false);
}

// The handlers use the callbacks held in the members, not those passed to the request methods.
// Loaded and failed share one callback, told apart by its flag.
void AdsManager::OnInterstitialLoaded() {
  if (interstitialCached) interstitialCached(true);
}

void AdsManager::OnInterstitialFailedToLoad() {
  if (interstitialCached) interstitialCached(false);
}

void AdsManager::OnInterstitialOpened() {
  if (interstitialOpened) interstitialOpened(true);
}

void AdsManager::OnInterstitialClosed() {
  if (interstitialOpened) interstitialOpened(false);
}

void AdsManager::OnInterstitialClickedCallback() {
  if (interstitialClicked) interstitialClicked();
}
