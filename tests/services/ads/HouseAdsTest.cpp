// The ads manager on the SDK-backed service with the desktop's house adverts, in a headless scene: the
// rewarded advert grants its reward only after the countdown, closing it early grants none, the
// interstitial's close button waits for its countdown, the banner gets room below the scene, injected
// load failures are retried, and the consent prompt gets its chance before the reward is heard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/files/Preferences.h"
#include "engine/harness/SceneHarness.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/HouseAdSdk.h"
#include "services/ads/HouseAdView.h"
#include "services/consent/ATTManager.h"
#include "services/consent/AppTrackingTransparencyManager.h"
#include "services/consent/FakeTrackingPrompt.h"
#include "services/sound/SoundMgr.h"
#include "support/ScopedEnv.h"
#include "support/TestHttpServer.h"

namespace {

using Prj::Manager::AdsMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Tarvik::Ads::IAdvertisement;
using Type = AdsMgr::AdEventType;

constexpr size_t kAdCount = static_cast<size_t>(DEFINE::ACHIVEMENT::ADCNT);
// Paths from the scene's root, by which the harness finds the advert's nodes.
constexpr const char* kAdvert = "HouseAds/HouseAd";
constexpr const char* kClose = "HouseAds/HouseAd/BtnClose";

// Runs the complete chain from ads manager through service to house adverts on the engine clock.
// Tests step time and press buttons as a player would, then compare the answers in the order they
// arrived.
class HouseAdsTest : public testing::Test {
protected:
    // The failures text goes into the environment through a member initialiser, because it must be
    // in place before the body starts the scene.
    explicit HouseAdsTest(const char* failures = "") : fail_("HARNOK_AD_FAIL", failures) {
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "HouseAdsScene";
        o.setup = [](engine::Engine& e) {
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            Prj::Manager::RegisterAdsBehaviours(e.registry());
            // BottomEdge has no behaviour. It is a marker at y = -568 that reveals whether the
            // scene has been moved up for the banner.
            e.templates().AddTemplate("Scenes/HouseAdsScene", R"({"children": [
                {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
                {"name": "Ads", "behaviours": [{"class": "AdsMgr"}]},
                {"name": "BottomEdge", "position": [0, -568]}]})");
        };
        h = std::make_unique<engine::SceneHarness>(o);
        data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
        // Later times build on these 2 s: stepping another 6.8 s, for example, brings the clock to
        // 8.8 s.
        h->StepSeconds(2);  // SDK up, first ads loaded
    }
    ~HouseAdsTest() override {
        data.reset();
        h.reset();
        GLOBAL::ResetForTests();
    }
    void ShowAd(Type type) {
        AdsMgr::Inst->ShowAd(type, [this](bool success, IAdvertisement*) { answers.push_back(success); });
    }

    testsupport::ScopedEnv service_{"HARNOK_AD_SERVICE", "house"};
    testsupport::ScopedEnv fail_;
    std::unique_ptr<engine::SceneHarness> h;
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::vector<bool> answers;
};

TEST_F(HouseAdsTest, RewardedAdvertGrantsTheRewardOnlyAfterItsCountdown) {
    ShowAd(Type::CommonReward);
    ASSERT_TRUE(h->IsActive(kAdvert));
    // The rewarded advert can be closed from the start, at the price of the reward; the
    // interstitial hides its button at first.
    EXPECT_TRUE(h->IsActive(kClose));
    EXPECT_EQ(h->TextOf("HouseAds/HouseAd/Countdown"), "Reward in 5 s");
    EXPECT_FALSE(h->TextOf("HouseAds/HouseAd/Card/Title").empty());
    EXPECT_FALSE(GLOBAL::bBGM);
    // 4.5 s lies short of the 5 s countdown, and the further 0.6 s takes it to 5.1 s. The answer
    // then comes while the advert is still open.
    h->StepSeconds(4.5);
    EXPECT_TRUE(answers.empty());
    h->StepSeconds(0.6);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(h->TextOf("HouseAds/HouseAd/Countdown"), "Reward earned!");
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(1));
    EXPECT_TRUE(h->LogContains("Request App Tracking Transparency (ATT)"));  // the desktop's mock-up consent
    ASSERT_TRUE(h->Press(kClose));
    h->StepFrames(1);
    EXPECT_FALSE(h->IsActive(kAdvert));
    // The reward has already been answered, so closing must not add a second result.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(GLOBAL::bBGM);
}

TEST_F(HouseAdsTest, ClosingTheRewardedAdvertEarlyGrantsNothing) {
    ShowAd(Type::CommonReward);
    // 2 s is well inside the countdown, so closing now gives up the reward.
    h->StepSeconds(2);
    ASSERT_TRUE(h->Press(kClose));
    h->StepFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(h->IsActive(kAdvert));
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(0));
    EXPECT_TRUE(GLOBAL::bBGM);
    // The next ad is loading; until it has loaded a show answers false at once.
    ShowAd(Type::CommonReward);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // A load takes 1 s, so 1.1 s is just enough for the next advert to be ready.
    h->StepSeconds(1.1);
    ShowAd(Type::CommonReward);
    EXPECT_TRUE(h->IsActive(kAdvert));
}

TEST_F(HouseAdsTest, InterstitialCanBeClosedOnlyOnceItsCountdownEnds) {
    ShowAd(Type::CommonInterstitial);
    ASSERT_TRUE(h->IsActive(kAdvert));
    EXPECT_FALSE(h->IsActive(kClose));
    // The two steps bracket a 3 s countdown: the button is still hidden at 2.9 s and can be
    // pressed at 3.1 s.
    h->StepSeconds(2.9);
    EXPECT_FALSE(h->IsActive(kClose));
    h->StepSeconds(0.2);
    ASSERT_TRUE(h->Press(kClose));
    h->StepFrames(1);
    // Unlike the rewarded advert, an interstitial answers true once it is closed, as there is no
    // reward to miss.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(h->IsActive(kAdvert));
}

TEST_F(HouseAdsTest, TheBannerShowsOnceTheSdkIsUpAndTheSceneIsFittedAboveIt) {
    ASSERT_TRUE(h->IsActive("HouseAds/HouseBanner"));
    const engine::Node* banner = h->Find("HouseAds/HouseBanner");
    // A node's position is its centre, so half the height is added to get the upper edge.
    const float bannerTop = banner->position().y + banner->size.y / 2;
    EXPECT_FLOAT_EQ(banner->size.y, AdsMgr::Inst->service()->GetBannerSize().y);
    // The small tolerance absorbs float rounding in the fitted position.
    EXPECT_GE(h->Find("BottomEdge")->position().y, bannerTop - 0.01f);
    AdsMgr::Inst->CloseBanner();
    h->StepFrames(1);
    EXPECT_FALSE(h->IsActive("HouseAds/HouseBanner"));
    // Closing the banner has to give the room back completely, with the marker at its starting
    // height.
    EXPECT_FLOAT_EQ(h->Find("BottomEdge")->position().y, -568);
}

class HouseAdsFailingTest : public HouseAdsTest {
protected:
    // Passed to the base class because the failures must be set before its constructor starts the
    // scene.
    HouseAdsFailingTest() : HouseAdsTest("rewarded:2") {}
};

TEST_F(HouseAdsFailingTest, InjectedLoadFailuresAreRetriedAfterTwoThenFourSeconds) {
    // Load 1 fails at 1 s, a 2 s wait, load 2 fails at 4 s, a 4 s wait, load 3 is ready at 9 s.
    ShowAd(Type::CommonReward);
    // At 2 s the first load has already failed, so the show is refused at once.
    EXPECT_EQ(answers, std::vector<bool>{false});
    h->StepSeconds(6.8);  // 8.8 s after start
    ShowAd(Type::CommonReward);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // Brings the clock to 9.1 s, just past the third load. Together with the refusal at 8.8 s this
    // pins the second wait to 4 s; a constant 2 s wait would have had the ad ready at 7 s.
    h->StepSeconds(0.3);
    ShowAd(Type::CommonReward);
    EXPECT_TRUE(h->IsActive(kAdvert));
}

// The consent prompt after every third rewarded ad, with the real manager on a fake prompt.
TEST_F(HouseAdsTest, WithConsentEnabledTheThirdRewardIsHeardOnlyAfterThePromptIsAnswered) {
    testsupport::TestHttpServer server;
    server.server().Post(Tarvik::ATT::AppTrackingTransparencyServerRequest::kPath,
                         [](const httplib::Request&, httplib::Response& res) {
                             // The local server's reply switches the prompt on, so the real
                             // manager takes its configuration over HTTP as usual.
                             res.set_content(R"({"return_code":"0","return_data":{"ATT_ENABLE":1}})",
                                             "application/json");
                         });
    server.Start();
    auto prompt = std::make_shared<testsupport::FakeTrackingPrompt>();
    engine::Preferences prefs(h->dataDir() / "consent_prefs.json");
    auto manager = std::make_unique<Tarvik::ATT::AppTrackingTransparencyManager>(
        prompt, prefs, std::make_unique<Tarvik::ATT::AppTrackingTransparencyServerRequest>(server.Host()));
    // The manager is moved into ATTManager below, but the test still has to tick it, so a plain
    // pointer is kept.
    auto* real = manager.get();
    bool configured = false;
    real->Initialize([&] { configured = true; });
    // The reply arrives in the background and is handed over by Tick, so the manager is ticked
    // until its callback has run. Installing it earlier would let the ads run before it is
    // configured.
    ASSERT_TRUE(testsupport::PollUntil([&] { return configured; }, [&] { real->Tick(); }));
    Prj::Manager::ATTManager::Install(std::move(manager));

    for (int ad = 1; ad <= 3; ++ad) {
        ShowAd(Type::CommonReward);
        // 5.1 s passes the countdown, so each of the three ads earns its reward before it is
        // closed.
        h->StepSeconds(5.1);
        ASSERT_TRUE(h->Press(kClose));
        h->StepSeconds(1.2);  // the next ad loads
    }
    // The third ad is finished and closed, yet its answer is held back while the prompt is open.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(prompt->IsShowing());
    prompt->Answer(Tarvik::ATT::TrackingStatus::AUTHORIZED);
    // The player's choice is passed on during a tick, which then releases the third answer.
    real->Tick();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(3));
    // Removes the manager before the server and preferences it was built with go out of scope, and
    // keeps it from affecting later tests.
    Prj::Manager::ATTManager::Install(nullptr);
}

}  // namespace
