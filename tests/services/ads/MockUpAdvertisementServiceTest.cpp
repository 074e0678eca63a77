// The mock-up advertising service: registration by id and type, and its answers to every show.
#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "services/ads/MockUpAdvertisementService.h"

namespace {

using Tarvik::Ads::AdType;
using Tarvik::Ads::IAdvertisement;
using Tarvik::Ads::MockUpAdvertisementService;

// Registers placements on the mock service and checks its answers through a recording callback.
// Answer counts the calls and keeps the last success flag and placement pointer; the tests read
// them straight after Show returns, so an answer delivered later would fail. The callback captures
// the Answer itself, which must therefore outlive any show it is passed to. The last two tests
// look only at registration: what Find, GetAdType and the log say afterwards.
struct Answer {
    int calls = 0;
    bool success = false;
    IAdvertisement* ad = nullptr;
    Tarvik::Ads::AdResultCallback Callback() {
        return [this](bool s, IAdvertisement* a) {
            ++calls;
            success = s;
            ad = a;
        };
    }
};

TEST(MockUpAdvertisementService, EveryRegisteredShowAnswersSuccessAtOnceWithItsPlacement) {
    MockUpAdvertisementService service;
    service.Register(0, AdType::Interstitial, "i");
    service.Register(1, AdType::Reward, "r");
    service.Register(2, AdType::Banner, "b");
    // The second 1 shows a placement that has already answered once. Answer is new in each round,
    // so the count of 1 is per show.
    for (int id : {0, 1, 2, 1}) {
        Answer answer;
        service.Show(id, answer.Callback());
        ASSERT_EQ(answer.calls, 1) << id;
        EXPECT_TRUE(answer.success);
        ASSERT_NE(answer.ad, nullptr);
        EXPECT_EQ(answer.ad->AdEventId(), id);
        EXPECT_FALSE(answer.ad->IsRunning());
    }
    EXPECT_EQ(service.GetAdType(1), AdType::Reward);
    EXPECT_EQ(service.GetAdType(2), AdType::Banner);
}

TEST(MockUpAdvertisementService, UnregisteredIdAnswersFailureWithoutPlacement) {
    MockUpAdvertisementService service;
    Answer answer;
    service.Show(7, answer.Callback());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.ad, nullptr);
    EXPECT_EQ(service.GetAdType(7), AdType::None);
}

TEST(MockUpAdvertisementService, SecondRegistrationOfAnIdKeepsTheFirstPlacement) {
    MockUpAdvertisementService service;
    service.Register(1, AdType::Reward, "first");
    service.Register(1, AdType::Banner, "second");
    ASSERT_NE(service.Find(1), nullptr);
    // Unit id and type are both checked, so a second registration that replaced just one of them
    // would still fail.
    EXPECT_EQ(service.Find(1)->AdUnitId(), "first");
    EXPECT_EQ(service.GetAdType(1), AdType::Reward);
}

TEST(MockUpAdvertisementService, TypeNoneIsLoggedAndRegistersNothing) {
    core::LogCapture log;
    MockUpAdvertisementService service;
    service.Register(3, AdType::None, "unit-x");
    EXPECT_EQ(service.Find(3), nullptr);
    EXPECT_TRUE(log.Contains("There is no type for None!\nadUnit : unit-x"));
}

}  // namespace
