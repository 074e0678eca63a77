// The recharge skill through the desktop's house advert in the game scene: the other skills' cool-downs
// end only once the advert's countdown has run, and the closed advert leaves the game playable.
#include <gtest/gtest.h>

#include "game/skill/SkillScene.h"  // tests/game/skill
#include "support/ScopedEnv.h"

namespace skilltest {
namespace {

TEST(RechargeHouseAdvert, TheCoolDownsEndWhenTheAdvertAnswers) {
    testsupport::ScopedEnv house("HARNOK_AD_SERVICE", "house");
    SkillScene s;
    s.Boot([] {
        GLOBAL::MentalStat.iLevel = 30;
        for (auto& sk : GLOBAL::skills) sk.iLevel = 1;
    });
    s.h->StepSeconds(2);  // the SDK up, the first adverts loaded
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    ASSERT_TRUE(SkillScene::Stat(SKILL::STEROID).bActive);
    s.h->StepSeconds(10);
    ASSERT_TRUE(s.Press(SKILL::RECHARGE));
    s.h->StepFrames(2);
    ASSERT_TRUE(s.h->IsActive("HouseAds/HouseAd")) << "the advert covers the game";
    EXPECT_TRUE(SkillScene::Stat(SKILL::STEROID).bActive) << "nothing ends before the advert answers";
    s.h->StepSeconds(5.1);
    EXPECT_FALSE(SkillScene::Stat(SKILL::STEROID).bActive) << "the reward came with the countdown's end";
    ASSERT_TRUE(s.h->Press("HouseAds/HouseAd/BtnClose"));
    s.h->StepFrames(2);
    EXPECT_FALSE(s.h->IsActive("HouseAds/HouseAd"));
    EXPECT_TRUE(s.TimeShown(SKILL::RECHARGE)) << "the recharge cools down";
    EXPECT_TRUE(s.Press(SKILL::STEROID)) << "the game takes presses again";
}

}  // namespace
}  // namespace skilltest
