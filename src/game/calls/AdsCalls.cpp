/*
 * Forwards ad requests to AdsMgr::Inst and keeps the interstitial pacing in GLOBAL, so callers
 * share one count.
 */
#include "game/calls/AdsCalls.h"

#include "core/state/GLOBAL.h"
#include "services/ads/AdsMgr.h"

namespace Prj::Calls::Ads {

using Prj::Manager::AdsMgr;

void ShowAd(Prj::Ads::AdEventType type, Tarvik::Ads::AdResultCallback resultCallback) {
    if (AdsMgr::Inst)
        AdsMgr::Inst->ShowAd(type, std::move(resultCallback));
    else if (resultCallback)
        resultCallback(false, nullptr);
}

void ShowInterstitial() {
    ShowAd(Prj::Ads::AdEventType::CommonInterstitial, {});
}

void PacedInterstitial() {
    using Quellin::Global::GLOBAL;
    // The count is tested before it is raised: 0 shows an ad, 1 does not, 2 does. The flag is set
    // before the request goes out.
    if (GLOBAL::InterstitialCnt % 2 == 0) {
        GLOBAL::bShowInterstitial = true;
        ShowInterstitial();
    }
    ++GLOBAL::InterstitialCnt;
}

bool IsFullScreenAdShowing() {
    return AdsMgr::Inst && AdsMgr::Inst->IsFullScreenAdShowing();
}

}  // namespace Prj::Calls::Ads
