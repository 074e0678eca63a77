// The achievement popup drawn off-screen over a bright scene, for a look (render-test-output/ or
// $HARNOK_SHOT_DIR): a claimable row's green claim button, a grey not-yet button, gold stars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/popup/PopupSceneFixture.h"
#include "platform/render/OffscreenRenderer.h"

namespace popup_test {
namespace {

using ACH = DEFINE::ACHIVEMENT;

class AchievementPopupLook : public PopupLookScene {
protected:
    // Centre height of the i-th row of a tab on screen.
    static float RowY(int i) { return 117.0f - 128.0f * static_cast<float>(i); }
    static void Set(ACH a, T_BigInteger counter, int level) {
        GLOBAL::AchiveData[static_cast<size_t>(a)] = counter;
        GLOBAL::AchiveLv[static_cast<size_t>(a)] = level;
    }
};

TEST_F(AchievementPopupLook, ClaimableRowsAreGreenOthersGreyAndStarsGold) {
    Set(ACH::MENTALLV, 3, 0);     // row 0: not yet
    Set(ACH::JOBLV, 8, 2);        // row 1: claimable, two stars
    Set(ACH::HOMECNT, 20, 5);     // row 2: complete
    Set(ACH::VEHICLESCNT, 2, 1);  // row 3: not yet, one star
    Open(POPUP::POPUP_ACHIVEMENT);
    Shoot("popup_achievement");
    const engine::Rgba8 claim = At(200, RowY(1) + 20);
    EXPECT_GT(int{claim.g}, int{claim.r} + 40) << "green claim button";
    const engine::Rgba8 notYet = At(200, RowY(0) + 20);
    EXPECT_LT(std::abs(int{notYet.r} - int{notYet.b}), 40) << "grey not-yet button";
    EXPECT_LT(int{notYet.r}, 235);
    const engine::Rgba8 star = At(-164, RowY(1) - 38);
    EXPECT_GT(int{star.r}, int{star.b} + 80) << "a gold star";
    const engine::Rgba8 done = At(200, RowY(2));  // the gold mark instead of a button
    EXPECT_GT(int{done.r}, int{done.b} + 80) << "a complete row shows the gold mark";

    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab1"));
    Shoot("popup_achievement_body");
}

}  // namespace
}  // namespace popup_test
