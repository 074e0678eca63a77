// The SDK-backed advertising service against a fake mediation SDK on a headless engine: registration,
// showing and answering once, the banner's life (loading, closed while loading, events), and the reload
// back-off of each placement kind measured on the engine clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/harness/SceneHarness.h"
#include "sdk/event/BannerEvents.h"
#include "sdk/event/EventMgr.h"
#include "sdk/util/CoroutineManager.h"
#include "sdk/util/UtilBehaviours.h"
#include "services/ads/AppLovinMaxAdsService.h"
#include "services/ads/FakeMediationSdk.h"

namespace {

using namespace Tarvik::Ads;
using Tarvik::Event::EventCallback;
using Tarvik::Event::EventMgr;
using Tarvik::Event::HideBannerEvent;
using Tarvik::Event::ShowBannerEvent;
using Tarvik::Util::CoroutineManager;

constexpr int kInter = 0, kReward = 1, kBanner = 2;

// One call of the result callback. The ad pointer is kept because a null and a placement stand for
// different refusals.
struct Answer {
    bool success;
    IAdvertisement* ad;
};

// Drives the service from both ends: tests call it as the game would, then raise the SDK's
// notifications by hand through n(). Results are read from the recorded answers, the banner event
// counters and the SDK's list of calls.
class AppLovinMaxAdsServiceTest : public testing::Test {
protected:
    AppLovinMaxAdsServiceTest() {
        engine::HarnessOptions o;
        o.scene = "AdHostScene";
        o.setup = [](engine::Engine& e) {
            Tarvik::Util::RegisterUtilBehaviours(e.registry());
            e.templates().AddTemplate(
                "Scenes/AdHostScene",
                R"({"children": [{"name": "Host", "behaviours": [{"class": "CoroutineManager"}]}]})");
        };
        h = std::make_unique<engine::SceneHarness>(o);
        // The host's CoroutineManager needs a frame to come up, because its Instance is handed to
        // the service on the next line.
        h->StepFrames(1);
        service = std::make_unique<AppLovinMaxAdsService>(sdk, "secret-key", CoroutineManager::Instance,
                                                          &EventMgr::Instance());
        EventMgr::Instance().RegisterEvent(onShow);
        EventMgr::Instance().RegisterEvent(onHide);
    }
    ~AppLovinMaxAdsServiceTest() override {
        // The event manager is a singleton that outlives the fixture, while these callbacks are
        // members that capture it. Left registered, they would be called after their destruction.
        EventMgr::Instance().UnregisterEvent(onShow);
        EventMgr::Instance().UnregisterEvent(onHide);
    }
    void RegisterAll() {
        service->Initialize();
        service->Register(kInter, AdType::Interstitial, "I");
        service->Register(kReward, AdType::Reward, "R");
        service->Register(kBanner, AdType::Banner, "B");
        // Raised after the registrations, so the first interstitial and rewarded loads are
        // requested while the SDK still reports that it is not initialised.
        sdk->initialized = true;
    }
    AdResultCallback Record() {
        return [this](bool success, IAdvertisement* ad) { answers.push_back({success, ad}); };
    }
    // Seconds from a failed-load notification until the placement asks the SDK again (0.5 s frames).
    double ReloadDelay(const std::string& loadCall, const std::function<void()>& fail) {
        // The count is taken before the failure, so a new request is recognised by growth whatever
        // was asked earlier. A 2 s wait ends in frame 4, as 4 * 0.5 = 2. Without any request in 60
        // frames, or 30 s, the result is -1, which matches no expected delay.
        const size_t before = sdk->Count(loadCall);
        fail();
        for (int frame = 1; frame <= 60; ++frame) {
            h->StepFrames(1, 0.5f);
            if (sdk->Count(loadCall) > before) return frame * 0.5;
        }
        return -1;
    }

    std::unique_ptr<engine::SceneHarness> h;
    std::shared_ptr<testsupport::FakeMediationSdk> sdk = std::make_shared<testsupport::FakeMediationSdk>();
    // Declared after the harness and the SDK, so it is destroyed before the objects it works with.
    std::unique_ptr<AppLovinMaxAdsService> service;
    std::vector<Answer> answers;
    int shows = 0, hides = 0;
    EventCallback<ShowBannerEvent> onShow{[this](const ShowBannerEvent&) { ++shows; }};
    EventCallback<HideBannerEvent> onHide{[this](const HideBannerEvent&) { ++hides; }};
    MediationNotifications& n() { return sdk->Notifications(); }
};

TEST_F(AppLovinMaxAdsServiceTest, RegistersOncePerIdNothingForAnEmptyUnitAndLogsAnUnknownType) {
    RegisterAll();
    EXPECT_EQ(sdk->sdkKey, "secret-key");
    // The id is already taken, so this call changes neither the type nor the unit; both are
    // checked below.
    service->Register(kReward, AdType::Interstitial, "other");
    service->Register(7, AdType::Reward, "");
    service->Register(8, AdType::None, "N");
    EXPECT_EQ(service->GetAdType(kReward), AdType::Reward);
    EXPECT_EQ(service->Find(kReward)->AdUnitId(), "R");
    EXPECT_EQ(service->GetAdType(7), AdType::None);
    EXPECT_EQ(service->GetAdType(8), AdType::None);
    EXPECT_TRUE(h->LogContains("There is no type for None!\nadUnit : N"));
    EXPECT_FALSE(h->LogContains("secret-key"));
    // Interstitial and rewarded load at registration; the banner waits for its first show.
    EXPECT_EQ(sdk->Count("load interstitial I"), 1u);
    EXPECT_EQ(sdk->Count("load rewarded R"), 1u);
    EXPECT_EQ(sdk->Count("create banner B"), 0u);
}

TEST_F(AppLovinMaxAdsServiceTest, ShowAnswersFalseBeforeInitNotReadyOrUnknownAndDropsWhileRunning) {
    RegisterAll();
    sdk->initialized = false;
    // The three refusals differ in the ad they pass: null before initialisation, null for an
    // unknown id, and the placement itself when it exists but has nothing loaded.
    service->Show(kReward, Record());
    sdk->initialized = true;
    service->Show(99, Record());
    service->Show(kReward, Record());  // registered but not loaded
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].ad, nullptr);
    EXPECT_EQ(answers[1].ad, nullptr);
    EXPECT_FALSE(answers[2].success);
    EXPECT_EQ(answers[2].ad, service->Find(kReward));
    sdk->ready.insert("R");
    service->Show(kReward, Record());
    // Dropping differs from refusing: this callback is never called, so a caller must not wait for
    // it.
    service->Show(kReward, Record());  // still running: dropped without an answer
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_TRUE(h->LogContains("Show() / Not Show Ads, Ads is already running."));
    EXPECT_EQ(sdk->Count("show rewarded R"), 1u);
}

TEST_F(AppLovinMaxAdsServiceTest, RewardBeforeHiddenAnswersTrueOnceClosedEarlyAnswersFalseOnce) {
    RegisterAll();
    sdk->ready.insert("R");
    service->Show(kReward, Record());
    // The reward arrives before the ad is hidden, and the two together must yield a single answer.
    n().RewardedReceivedReward.Raise("R", "coins", 5);
    n().RewardedHidden.Raise("R");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_EQ(sdk->Count("load rewarded R"), 3u);  // registration, after the reward, after hiding
    EXPECT_FALSE(service->Find(kReward)->IsRunning());

    service->Show(kReward, Record());
    // Notifications reach the service for all units, so one that names another unit must leave the
    // running ad alone.
    n().RewardedHidden.Raise("other unit");
    EXPECT_EQ(answers.size(), 1u);
    // Hidden without a reward means closed early, hence false. The repeated notification finds
    // nothing left to answer.
    n().RewardedHidden.Raise("R");
    n().RewardedHidden.Raise("R");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].success);

    service->Show(kReward, Record());
    // A display failure also ends the run; otherwise the caller would never hear back and later
    // shows would be dropped as already running.
    n().RewardedFailedToDisplay.Raise("R", -23);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[2].success);
}

TEST_F(AppLovinMaxAdsServiceTest, InterstitialAnswersTrueWhenHiddenFalseWhenItCannotDisplay) {
    RegisterAll();
    sdk->ready.insert("I");
    service->Show(kInter, Record());
    EXPECT_TRUE(service->IsBannerShowing());  // any running placement counts
    n().InterstitialHidden.Raise("I");
    service->Show(kInter, Record());
    n().InterstitialFailedToDisplay.Raise("I", 1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].success);
    EXPECT_FALSE(answers[1].success);
    // One load at registration, one after hiding and one after the failed display, so the next ad
    // is requested whichever way a show ends.
    EXPECT_EQ(sdk->Count("load interstitial I"), 3u);
}

TEST_F(AppLovinMaxAdsServiceTest, BannerLoadsOnFirstShowShowsWhenLoadedAndComesBackWithoutALoad) {
    RegisterAll();
    service->Show(kBanner, Record());
    service->Show(kBanner, Record());  // loading: nothing
    // The second Show came while the first load was under way and must not create another banner.
    EXPECT_EQ(sdk->Count("create banner B"), 1u);
    EXPECT_EQ(sdk->Count("colour banner B"), 1u);
    n().BannerLoaded.Raise("B");
    EXPECT_EQ(sdk->Count("show banner B"), 1u);
    EXPECT_EQ(shows, 1);
    service->Show(kBanner, Record());  // running: nothing
    service->CloseBanner();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(service->IsBannerShowing());
    // The banner is already loaded, so this goes straight to showing it: the create count stays at
    // 1 while the show count rises to 2.
    service->Show(kBanner, Record());
    EXPECT_EQ(sdk->Count("create banner B"), 1u);
    EXPECT_EQ(sdk->Count("show banner B"), 2u);
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(answers.empty());  // the banner never answers
}

TEST_F(AppLovinMaxAdsServiceTest, BannerClosedDuringItsFirstLoadIsHiddenWhenTheLoadArrives) {
    RegisterAll();
    service->Show(kBanner, nullptr);
    // The hide event goes out at once, although nothing is visible yet.
    service->CloseBanner();
    EXPECT_EQ(hides, 1);
    n().BannerLoaded.Raise("B");
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(sdk->Count("show banner B"), 0u);
    // One hide comes from closing and one from the late load. The wish to close outlives the load,
    // which is still kept, so the banner counts as ready.
    EXPECT_EQ(sdk->Count("hide banner B"), 2u);
    EXPECT_TRUE(service->IsAdReady(kBanner));
}

TEST_F(AppLovinMaxAdsServiceTest, ReloadBackOffFollowsEachKindsTableAndASuccessStartsItAgain) {
    RegisterAll();
    // A banner requests nothing until its first show, so it has to be shown before its load can
    // fail.
    service->Show(kBanner, nullptr);
    struct Kind {
        const char* loadCall;
        std::function<void()> fail, succeed;
        std::vector<double> delays;
    };
    // Delays are in seconds, and each failure in a row adds 2. The rewarded kind stops growing at
    // 10, while the other two reach 14 at the seventh failure.
    const std::vector<Kind> kinds = {
        {"load rewarded R",
         [&] { n().RewardedLoadFailed.Raise("R", -1); },
         [&] { n().RewardedLoaded.Raise("R"); },
         {2, 4, 6, 8, 10, 10, 10}},
        {"load interstitial I",
         [&] { n().InterstitialLoadFailed.Raise("I", -1); },
         [&] { n().InterstitialLoaded.Raise("I"); },
         {2, 4, 6, 8, 10, 12, 14}},
        {"create banner B",
         [&] { n().BannerLoadFailed.Raise("B", -1); },
         [&] { n().BannerLoaded.Raise("B"); },
         {2, 4, 6, 8, 10, 12, 14}},
    };
    for (const Kind& k : kinds) {
        // Each measurement ends with a fresh request, and the next round fails that one, so the
        // failures count as consecutive.
        for (size_t i = 0; i < k.delays.size(); ++i)
            EXPECT_EQ(ReloadDelay(k.loadCall, k.fail), k.delays[i]) << k.loadCall << " failure " << i + 1;
        // A success resets the count, so the following failure waits 2 s again and not the longest
        // delay.
        k.succeed();
        EXPECT_EQ(ReloadDelay(k.loadCall, k.fail), 2) << k.loadCall << " after a success";
        // Settles the request left open by the last measurement before the next kind is tried.
        k.succeed();
    }
    // Another unit's failure drives nothing here.
    const size_t loads = sdk->Count("load rewarded R");
    n().RewardedLoadFailed.Raise("other", -1);
    // 30 s is longer than the longest wait in the tables, so a reload caused by the other unit
    // would have shown up by now.
    h->StepSeconds(30);
    EXPECT_EQ(sdk->Count("load rewarded R"), loads);
}

TEST_F(AppLovinMaxAdsServiceTest, BannerSizeFollowsTheDeviceAndWatchedTimeIsWhenTheShowBegan) {
    RegisterAll();
    // The size is asked for again after the device flag changes, so it must not be fixed at
    // registration.
    EXPECT_EQ(service->GetBannerSize(), (core::Vector2{320, 100}));
    sdk->tablet = true;
    EXPECT_EQ(service->GetBannerSize(), (core::Vector2{320, 180}));
    const core::DateTime registered = service->GetWatchedTime(kReward);
    // The clock moves on between registration and show, so a time left over from registration
    // would fail the comparison.
    h->StepSeconds(90);
    sdk->ready.insert("R");
    service->Show(kReward, nullptr);
    EXPECT_GT(service->GetWatchedTime(kReward), registered);
}

}  // namespace
