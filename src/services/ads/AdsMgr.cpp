/*
 * Builds one advertising service from the settings, registers three placements with it and starts
 * a routine that shows the banner. ShowAd passes requests to that service, and answers come back
 * through OnWatchedAd, which restores the music, counts a rewarded view and calls the caller's
 * callback. The two share musicBeforeAd_: a full-screen request fills it and the answer empties
 * it, so a set value means an answer is still awaited.
 */
#include "services/ads/AdsMgr.h"

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Ref.h"
#include "engine/template/BehaviourRegistry.h"
#include "sdk/event/EventMgr.h"
#include "sdk/util/CoroutineManager.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/AppLovinMaxAdsService.h"
#include "services/ads/BannerLayout.h"
#include "services/ads/HouseAdSdk.h"
#include "services/ads/MockUpAdvertisementService.h"
#include "services/consent/ATTManager.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Manager {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::SoundMgr;
using Tarvik::Ads::AdResultCallback;
using Tarvik::Ads::AdType;
using Tarvik::Ads::IAdvertisement;

namespace {

int Id(AdsMgr::AdEventType type) {
    return static_cast<int>(type);
}

}  // namespace

void AdsMgr::Start() {
    Initialize();
}

void AdsMgr::Initialize() {
    const AdsSettings settings = AdsSettings::Load();
    // The mock-up service takes no routine host, event bus or SDK, so it returns before any of
    // those are set up.
    if (settings.Service == "mockup") {
        Initialize(std::make_unique<Tarvik::Ads::MockUpAdvertisementService>());
        return;
    }
    // An unknown name is only logged; the run goes on with the house adverts.
    if (settings.Service != "house") core::Log::Error("ad settings: unknown service; the house adverts run");
    // The placements wait on the routine host; a run without one gets it on this node.
    if (!Tarvik::Util::CoroutineManager::Instance) node()->AddBehaviour<Tarvik::Util::CoroutineManager>();
    // Initialising again finds the existing layout and does not add a second one.
    if (!node()->GetBehaviour<Tarvik::Ads::BannerLayout>()) {
        auto* layout = node()->AddBehaviour<Tarvik::Ads::BannerLayout>();
        // The layout can ask for the height when the manager or its service is gone; the lambda
        // checks both and then answers 0.
        engine::Ref<AdsMgr> self(this);
        layout->bannerHeight = [self] {
            AdsMgr* mgr = self.Get();
            return mgr && mgr->service() ? mgr->service()->GetBannerSize().y : 0.0f;
        };
    }
    Initialize(std::make_unique<Tarvik::Ads::AppLovinMaxAdsService>(
        std::make_shared<Tarvik::Ads::HouseAdSdk>(settings.HouseAdFailures), settings.SdkKey,
        Tarvik::Util::CoroutineManager::Instance, &Tarvik::Event::EventMgr::Instance()));
}

void AdsMgr::Initialize(std::unique_ptr<Tarvik::Ads::IAdvertisementsService> advertisementsService) {
    // The ids are read here, not passed in, so a caller that supplies its own service gets the
    // same placements.
    const AdsSettings settings = AdsSettings::Load();
    InterstitialAdId = settings.InterstitialAdId;
    RewardAdId = settings.RewardAdId;
    BannerAdId = settings.BannerAdId;

    _advertisementsService = std::move(advertisementsService);
    musicBeforeAd_.reset();
    // The service is initialised before any placement is registered, so the SDK-backed one has its
    // key set before placements start using the SDK.
    _advertisementsService->Initialize();
    _advertisementsService->Register(Id(AdEventType::CommonInterstitial), AdType::Interstitial,
                                     InterstitialAdId);
    _advertisementsService->Register(Id(AdEventType::CommonReward), AdType::Reward, RewardAdId);
    _advertisementsService->Register(Id(AdEventType::CommonBanner), AdType::Banner, BannerAdId);
    // Stopping the earlier waiter first keeps a repeated initialisation from leaving two routines
    // that both show the banner.
    StopCoroutine("ShowBannerWhenAvailable");
    StartCoroutine("ShowBannerWhenAvailable", ShowBannerWhenAvailable());
}

// Checks once per frame, and reads the service pointer afresh each time, so it copes with a
// service that is set later.
engine::Routine AdsMgr::ShowBannerWhenAvailable() {
    while (!_advertisementsService || !_advertisementsService->IsAvailable()) co_await engine::NextFrame();
    _advertisementsService->Show(Id(AdEventType::CommonBanner), nullptr);
}

void AdsMgr::ShowAd(AdEventType adEventType, AdResultCallback resultCallback) {
    // Refused before the music is touched, so nothing has to be restored on this path.
    if (!_advertisementsService || !_advertisementsService->IsAvailable()) {
        if (resultCallback) resultCallback(false, nullptr);
        return;
    }
    // An unregistered placement has type None in the SDK-backed service and so also silences the
    // music; its failure answer then goes through OnWatchedAd, which restores it.
    if (_advertisementsService->GetAdType(Id(adEventType)) != AdType::Banner) {
        // Silenced for the ad; the player's own switch comes back with the result.
        if (!musicBeforeAd_) musicBeforeAd_ = GLOBAL::bBGM;
        if (SoundMgr::Inst) SoundMgr::Inst->SetBGM_ON(false);
    }
    engine::Ref<AdsMgr> self(this);
    _advertisementsService->Show(Id(adEventType),
                                 [self, cb = std::move(resultCallback)](bool success, IAdvertisement* ad) {
                                     // The answer can arrive after the manager is gone; the caller
                                     // is then answered directly, without the music and reward
                                     // steps.
                                     if (AdsMgr* mgr = self.Get())
                                         mgr->OnWatchedAd(success, ad, cb);
                                     else if (cb)
                                         cb(success, ad);
                                 });
}

void AdsMgr::OnWatchedAd(bool success, IAdvertisement* advertisement, const AdResultCallback& callback) {
    // A null advertisement, as sent with a failed show, counts as full-screen here so that the
    // music still comes back.
    if (!advertisement || advertisement->AdType() != AdType::Banner) {
        // With no saved value the music is switched on.
        const bool musicOn = musicBeforeAd_.value_or(true);
        musicBeforeAd_.reset();
        if (SoundMgr::Inst) SoundMgr::Inst->SetBGM_ON(musicOn);
    }
    if (advertisement && advertisement->AdType() == AdType::Reward && success) {
        constexpr int kAdCount = static_cast<int>(DEFINE::ACHIVEMENT::ADCNT);
        // Only a rewarded ad that succeeded is counted, and the count is saved before the caller
        // hears of it.
        GLOBAL::AchiveData[kAdCount] = GLOBAL::AchiveData[kAdCount] + T_BigInteger(1);
        if (Quellin::Manager::DataMgr::Inst) Quellin::Manager::DataMgr::Inst->SaveAchive(kAdCount);
        // The consent prompt gets its chance first; the caller then hears of the reward.
        auto* consent = ATTManager::Instance();
        if (consent && consent->CountUpToRequest()) {
            // The callback is copied into the request, since the reference it came by may not
            // outlive this call. The return keeps the caller from being answered twice.
            consent->Request([callback, advertisement] {
                if (callback) callback(true, advertisement);
            });
            return;
        }
    }
    if (callback) callback(success, advertisement);
}

bool AdsMgr::IsAdReady(int adEventId) const {
    return _advertisementsService && _advertisementsService->IsAvailable() &&
           _advertisementsService->IsAdReady(adEventId);
}

void AdsMgr::CloseBanner() {
    if (_advertisementsService && _advertisementsService->IsBannerShowing())
        _advertisementsService->CloseBanner();
}

void RegisterAdsBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<AdsMgr>("AdsMgr");
}

}  // namespace Prj::Manager
