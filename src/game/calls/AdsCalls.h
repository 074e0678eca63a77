#pragma once
// Calls into the advertising manager (AdsMgr).
#include "services/ads/AdEventType.h"
#include "services/ads/IAdvertisement.h"

namespace Prj::Calls::Ads {

// Shows an interstitial or rewarded ad; `resultCallback` (may be empty) hears the result at most once.
// Without an AdsMgr it hears a failure at once, as the manager answers when no service is available.
void ShowAd(Prj::Ads::AdEventType type, Tarvik::Ads::AdResultCallback resultCallback);
// A common interstitial that nobody waits for.
void ShowInterstitial();
// The pacing every interstitial caller applies (job selection, the main screen's buttons): one
// counter for them all, so the first of their actions after launch shows an interstitial, then every
// second one.
void PacedInterstitial();
// A full-screen ad covers the game (the back key is the ad's then).
bool IsFullScreenAdShowing();

}  // namespace Prj::Calls::Ads
