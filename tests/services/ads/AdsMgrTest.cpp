// The ads manager on the mock-up service: the result reaches the caller once, rewarded successes count
// for the watched-ads achievement and are saved, and the music is silenced around full-screen ads and
// given back as the player had it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/harness/SceneHarness.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/MockUpAdvertisementService.h"
#include "services/sound/SOUND.h"
#include "services/sound/SoundMgr.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Prj::Manager::AdsMgr;
using Prj::Manager::AdsSettings;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
using Quellin::Manager::SoundMgr;
using Tarvik::Ads::AdType;
using Tarvik::Ads::IAdvertisement;
using Type = AdsMgr::AdEventType;

// One index serves both the counter array in memory and the key it is saved under.
constexpr size_t kAdCount = static_cast<size_t>(DEFINE::ACHIVEMENT::ADCNT);

// Runs the ads manager inside a headless scene next to the sound manager, since showing an ad also
// touches the music. Tests reach the manager through its Inst pointer, and may replace the mock-up
// service by calling Initialize again.
class AdsMgrTest : public testing::Test {
protected:
    // Member initialisers run before the constructor body, so the variable is already set when the
    // harness builds the scene, and it stays set until the destructor body has finished.
    testsupport::ScopedEnv mockup_{"HARNOK_AD_SERVICE", "mockup"};
    AdsMgrTest() {
        // This state is static and would carry over from one test to the next, so it is reset on
        // both sides of each test.
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "AdsScene";
        o.setup = [](engine::Engine& e) {
            // The classes have to be registered under their names before the template that refers
            // to them is loaded.
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            Prj::Manager::RegisterAdsBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/AdsScene", R"({"children": [
                {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
                {"name": "Ads", "behaviours": [{"class": "AdsMgr"}]}]})");
        };
        h = std::make_unique<engine::SceneHarness>(o);
        data = std::make_unique<DataMgr>(core::SaveStore::kInMemory);
        // The behaviours need frames to start before a test may use AdsMgr::Inst.
        h->StepFrames(2);
    }
    ~AdsMgrTest() override {
        // Tear down in the reverse order of creation, and by hand, because the global reset must
        // come after both objects are gone. Leaving it to the members would destroy them after the
        // reset.
        data.reset();
        h.reset();
        GLOBAL::ResetForTests();
    }
    AdsMgr& ads() { return *AdsMgr::Inst; }

    std::unique_ptr<engine::SceneHarness> h;
    std::unique_ptr<DataMgr> data;
};

TEST_F(AdsMgrTest, StartRegistersTheThreePlacementsWithTheSettingsUnits) {
    ASSERT_NE(AdsMgr::Inst, nullptr);
    auto* service = ads().service();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetAdType(0), AdType::Interstitial);
    EXPECT_EQ(service->GetAdType(1), AdType::Reward);
    EXPECT_EQ(service->GetAdType(2), AdType::Banner);
    // regex_match has to cover the whole string, so an empty id, a shorter one or one with capital
    // letters fails as well.
    const std::regex unit("[0-9a-f]{16}");
    for (const std::string* id : {&ads().InterstitialAdId, &ads().RewardAdId, &ads().BannerAdId})
        EXPECT_TRUE(std::regex_match(*id, unit)) << *id;
}

TEST_F(AdsMgrTest, RewardedSuccessCountsOnceAndIsSavedInterstitialDoesNot) {
    int calls = 0;
    IAdvertisement* answered = nullptr;
    ads().ShowAd(Type::CommonReward, [&](bool success, IAdvertisement* ad) {
        ++calls;
        EXPECT_TRUE(success);
        answered = ad;
    });
    // The mock-up answers inside ShowAd, so no frame has to pass before the result can be checked.
    EXPECT_EQ(calls, 1);
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->AdType(), AdType::Reward);
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(1));
    // Reads the value back from the store, since a correct counter in memory would not prove that
    // it was saved.
    const auto key = Quellin::Manager::SaveKeys::Indexed(Quellin::Manager::SaveKeys::AchiveData, kAdCount);
    EXPECT_EQ(data->Store().LoadBigInteger(key), T_BigInteger(1));

    // A null callback is allowed here. The counter staying at 1 shows that the ad's type decides
    // what counts, not merely its success.
    ads().ShowAd(Type::CommonInterstitial, nullptr);
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(1));
}

// A service whose ads answer only when the test says so, as a real ad does once it is closed.
class HeldService final : public Tarvik::Ads::IAdvertisementsService {
public:
    void Initialize() override {}
    bool IsAvailable() const override { return available; }
    bool IsAdReady(int) const override { return true; }
    // The embedded mock-up keeps the placements, so type lookups and Find work as usual while Show
    // stays under the test's control.
    void Register(int id, AdType type, const std::string& unit) override {
        ads.Register(id, type, unit);
        ++registered;
    }
    void Show(int id, Tarvik::Ads::AdResultCallback cb) override {
        shows.push_back(id);
        // Nothing is answered here; the answer is stored for the test to trigger. The id and
        // callback are captured by value because they are used after Show has returned. A second
        // Show before that replaces the first stored answer.
        pending = [this, id, cb](bool success) { cb(success, ads.Find(id)); };
    }
    void CloseBanner() override {}
    bool IsBannerShowing() const override { return false; }
    AdType GetAdType(int id) const override { return ads.GetAdType(id); }
    core::Vector2 GetBannerSize() const override { return {}; }
    core::DateTime GetWatchedTime(int id) const override { return ads.GetWatchedTime(id); }

    bool available = true;
    int registered = 0;
    std::vector<int> shows;
    std::function<void(bool)> pending;
    Tarvik::Ads::MockUpAdvertisementService ads;
};

TEST_F(AdsMgrTest, MusicIsSilencedWhileTheAdShowsAndComesBackAsThePlayerHadIt) {
    for (bool playerChoice : {true, false}) {
        SCOPED_TRACE(playerChoice ? "music on" : "music off");
        auto held = std::make_unique<HeldService>();
        // Ownership moves into the manager on the next line, so a plain pointer is kept to steer
        // the service afterwards.
        HeldService* service = held.get();
        ads().Initialize(std::move(held));
        // The track is started with music on in both passes, and the player's choice is applied
        // afterwards. The "music off" pass therefore has a track that could wrongly become audible
        // again.
        SoundMgr::Inst->SetBGM_ON(true);
        SoundMgr::Inst->PlayBGM(Quellin::Global::SOUND::BGM_GAME, true);
        SoundMgr::Inst->SetBGM_ON(playerChoice);

        // The music has to come back after a failed ad too. With the player's choice off, it must
        // stay at volume 0, so a manager that simply switched music on afterwards would fail.
        for (bool success : {true, false}) {
            ads().ShowAd(Type::CommonReward, nullptr);
            EXPECT_FALSE(GLOBAL::bBGM);
            EXPECT_FLOAT_EQ(h->audio().MusicVolume(), 0.0f);
            // An assertion that stops the test, because calling an empty std::function on the next
            // line would throw.
            ASSERT_TRUE(service->pending);
            service->pending(success);
            EXPECT_EQ(GLOBAL::bBGM, playerChoice);
            EXPECT_FLOAT_EQ(h->audio().MusicVolume(), playerChoice ? 1.0f : 0.0f);
        }
    }
}

TEST_F(AdsMgrTest, BannerIsAskedForOnceTheServiceBecomesAvailable) {
    auto held = std::make_unique<HeldService>();
    HeldService* service = held.get();
    // Set before Initialize, so the manager never sees this service as available too early.
    service->available = false;
    ads().Initialize(std::move(held));
    // Registration does not wait for availability; the request for the banner does.
    EXPECT_EQ(service->registered, 3);
    h->StepFrames(30);
    EXPECT_TRUE(service->shows.empty());
    service->available = true;
    // One frame is enough, so the manager must be checking availability every frame. The five
    // frames that follow prove it asks once and then stops.
    h->StepFrames(1);
    EXPECT_EQ(service->shows, std::vector<int>{static_cast<int>(Type::CommonBanner)});
    h->StepFrames(5);
    EXPECT_EQ(service->shows.size(), 1u);
}

TEST_F(AdsMgrTest, WithoutAServiceTheCallerHearsFailureAtOnceAndTheMusicIsLeftAlone) {
    AdsMgr bare;  // never started: no service
    SoundMgr::Inst->SetBGM_ON(true);
    int calls = 0;
    // The checks sit inside the callback to catch the music state at the moment of the answer.
    // Looking after ShowAd returns could miss a mute that had already been undone.
    bare.ShowAd(Type::CommonReward, [&](bool success, IAdvertisement* ad) {
        ++calls;
        EXPECT_FALSE(success);
        EXPECT_EQ(ad, nullptr);
        EXPECT_TRUE(GLOBAL::bBGM);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GLOBAL::AchiveData[kAdCount], T_BigInteger(0));
}

TEST(AdsSettings, MissingFileIsLoggedAndLeavesEveryValueEmpty) {
    core::LogCapture log;
    const AdsSettings s = AdsSettings::LoadFrom("/nonexistent/settings.json");
    EXPECT_TRUE(s.RewardAdId.empty() && s.InterstitialAdId.empty() && s.BannerAdId.empty() &&
                s.SdkKey.empty());
    EXPECT_TRUE(log.Contains("ad settings: cannot read"));
}

TEST(AdsSettings, EnvironmentOverridesTheFile) {
    const testsupport::TempDir tmp("ads-settings");
    const auto file = tmp / "settings.json";
    std::ofstream(file) << R"({"ads": {"rewardAdId": "00000000000000aa", "bannerAdId": "00000000000000bb"}})";
    // The file gives a different value for the same setting, so the f's can only come from the
    // environment. The banner id, with no variable set here, still comes from the file, which
    // shows that overriding works value by value.
    setenv("HARNOK_AD_REWARD_ID", "ffffffffffffffff", 1);
    const AdsSettings s = AdsSettings::LoadFrom(file);
    // Removed as soon as the settings are loaded, so that the variable does not leak into later
    // tests in the same process.
    unsetenv("HARNOK_AD_REWARD_ID");
    EXPECT_EQ(s.RewardAdId, "ffffffffffffffff");
    EXPECT_EQ(s.BannerAdId, "00000000000000bb");
}

}  // namespace
