// The desktop's house advert as the player sees it, drawn off-screen: the offline reward's double
// button opens the full-screen advert over the scene (countdown, close button) with the banner strip
// below, and the doubled reward is paid once the countdown has run and the advert is closed.
#include <gtest/gtest.h>

#include "game/popup/PopupLogin.h"
#include "game/popup/PopupSceneFixture.h"  // tests/game/popup
#include "game/ui/scene/BackKeyMgr.h"
#include "support/ScopedEnv.h"

namespace popup_test {
namespace {

struct HouseAdverts {
    testsupport::ScopedEnv service{"HARNOK_AD_SERVICE", "house"};
};

// The environment first: the scene's ads manager reads it when it starts.
class HouseAdvertLook : public HouseAdverts, public PopupLookScene {
protected:
    HouseAdvertLook() {
        h->StepSeconds(2);  // the SDK up, the banner and the first ads loaded
        GLOBAL::fEnergy = T_BigInteger(1000);
        GLOBAL::fMoney = T_BigInteger(50);
        GLOBAL::biRewardEnergy = T_BigInteger(1234567);
        GLOBAL::biRewardMoney = T_BigInteger(4200);
        Open(POPUP::POPUP_REWARD);
    }
};

TEST_F(HouseAdvertLook, TheDoubledOfflineRewardIsPaidAfterTheAdvertsCountdown) {
    Shoot("house_banner_under_reward_popup");
    // The banner strip is white at the bottom, the scene above it is not.
    const engine::Rgba8 strip = At(0, -560);
    EXPECT_GT(strip.r, 240);
    EXPECT_GT(strip.b, 240);
    ASSERT_TRUE(Press(POPUP::POPUP_REWARD, "BtnDouble"));
    h->StepFrames(1);
    ASSERT_TRUE(h->IsActive("HouseAds/HouseAd"));
    Shoot("house_advert_countdown");
    const engine::Rgba8 dim = At(0, 480);  // dark over the scene
    EXPECT_LT(dim.r, 60);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(1000));
    h->StepSeconds(5.1);
    Shoot("house_advert_reward_earned");
    ASSERT_TRUE(h->Press("HouseAds/HouseAd/BtnClose"));
    h->StepSeconds(0.5);
    EXPECT_FALSE(h->IsActive("HouseAds/HouseAd"));
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(1000 + 2 * 1234567));
    Shoot("house_advert_closed");
}

TEST_F(HouseAdvertLook, TheBackKeyOpensNothingUnderAnAdvert) {
    GLOBAL::CurrentSceneIdx = static_cast<int32_t>(DEFINE::SCENE::GAME);
    h->Find("Sound")->AddBehaviour<Prj::Manager::BackKeyMgr>();
    popups().HidePopupNow();  // the skill recharge's advert: no popup behind it
    h->StepFrames(1);
    Prj::Manager::AdsMgr::Inst->ShowAd(Prj::Ads::AdEventType::CommonReward, nullptr);
    h->StepFrames(1);
    ASSERT_TRUE(h->IsActive("HouseAds/HouseAd"));
    h->PressBack();
    h->StepFrames(2);
    EXPECT_FALSE(IsShown(POPUP::POPUP_QUIT));
    h->StepSeconds(5.1);
    ASSERT_TRUE(h->Press("HouseAds/HouseAd/BtnClose"));
    h->StepSeconds(0.5);
    h->PressBack();
    h->StepSeconds(0.3);
    EXPECT_TRUE(h->LogContains("Popup_Quit") ||
                IsShown(POPUP::POPUP_QUIT));  // asked for once the advert is gone
}

}  // namespace
}  // namespace popup_test
