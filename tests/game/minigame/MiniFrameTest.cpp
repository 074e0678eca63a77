// The frame around the games in the game scene: the choice's rest countdown, the result's doubling
// and collecting.
#include <gtest/gtest.h>

#include "core/time/WallClock.h"
#include "game/minigame/MiniGameFixture.h"
#include "game/popup/PopupMiniResult.h"

namespace minigame_test {
namespace {

using Prj::Popup::PopupMiniResult;

// Checks the rest countdown and the reward popup without playing a game: the helpers write the
// GLOBAL values these popups work from and then open them. A rest is a cleared bPlayMini flag plus
// an end time, and the flag is set again once the choice finds the time is up. On the reward side,
// doubling changes miniJewel; collecting adds it to iJewel and begins the rest of the game in
// iSelectMiniType.
class MiniFrame : public MiniGameFlow {
protected:
    static void Rest(int type, int64_t ms) {
        GLOBAL::bPlayMini[static_cast<size_t>(type)] = false;
        // The end is an absolute wall-clock time, so the 0.5 seconds spent opening the popup count
        // against it.
        GLOBAL::tMiniTime[static_cast<size_t>(type)] = core::WallClock::CurrentNow().AddMilliseconds(ms);
    }
    void OpenChoice() {
        ASSERT_TRUE(TapOn("BtnMiniGame"));
        h->StepSeconds(0.5);
        ASSERT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    }
    engine::Node* RowPart(int type, std::string_view part) const {
        // Searched from the row, because the rows have parts of the same names.
        return Deep("Row" + std::to_string(type))->FindDeep(part);
    }
    PopupMiniResult* OpenResult(int jewels) {
        GLOBAL::iSelectMiniType = 2;
        GLOBAL::miniScore = 42;
        GLOBAL::miniJewel = jewels;
        // The values above must be in place first, as the popup shows them once open.
        Popups()->ShowPopup(POPUP::POPUP_MINI_REWARD);
        h->StepSeconds(0.5);
        return h->engine().SceneRoot().GetBehaviourInChildren<PopupMiniResult>();
    }
};

TEST_F(MiniFrame, ARowOpenedTenSecondsBeforeItsRestEndsCountsDownAndShowsPlayAtZero) {
    Rest(1, 10'000);
    Rest(2, 500);  // half a second left counts as over
    OpenChoice();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(RowPart(2, "BtnPlay")->activeInHierarchy());
    EXPECT_TRUE(GLOBAL::bPlayMini[2]);
    EXPECT_FALSE(RowPart(1, "BtnPlay")->activeInHierarchy());
    EXPECT_TRUE(RowPart(1, "Rest")->activeInHierarchy());
    // 10 seconds less the 0.5 spent opening leaves at most 9.5, shown as 9; five seconds later 4.5
    // shows as 4.
    EXPECT_EQ(RowPart(1, "tLeftTime")->text->value, "00:00:09");  // whole seconds, the fraction dropped
    h->StepSeconds(5);
    EXPECT_EQ(RowPart(1, "tLeftTime")->text->value, "00:00:04");
    EXPECT_FALSE(RowPart(1, "BtnPlay")->activeInHierarchy());
    h->StepSeconds(5);
    EXPECT_TRUE(RowPart(1, "BtnPlay")->activeInHierarchy());
    EXPECT_FALSE(RowPart(1, "Rest")->activeInHierarchy());
    EXPECT_TRUE(GLOBAL::bPlayMini[1]);
    EXPECT_TRUE(RowPart(0, "BtnPlay")->activeInHierarchy());
}

TEST_F(MiniFrame, TheAdvertDoublesOnceHoweverOftenItAnswersAndCollectingPaysTheDoubledJewels) {
    PopupMiniResult* result = OpenResult(50);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(h->TextOf("Canvas/Popups/PopupParent/Popup_Mini_Reward/tScore"), "42");
    EXPECT_EQ(h->TextOf("Canvas/Popups/PopupParent/Popup_Mini_Reward/JewelRow/tJewel"), "50");
    result->GetReward();
    result->GetReward();  // a second report
    // One doubling, 50 x 2 = 100; a second one would make it 200.
    EXPECT_EQ(GLOBAL::miniJewel, 100);
    EXPECT_EQ(h->TextOf("Canvas/Popups/PopupParent/Popup_Mini_Reward/JewelRow/tJewel"), "100");
    EXPECT_TRUE(GLOBAL::bPlayMini[2]);  // no rest before collecting
    const int before = GLOBAL::iJewel;
    ASSERT_TRUE(TapOn("BtnCollect"));
    EXPECT_EQ(GLOBAL::iJewel, before + 100);
    EXPECT_FALSE(GLOBAL::bPlayMini[2]);
    EXPECT_EQ(GLOBAL::lMiniLeftTime[2], 3600);
}

TEST_F(MiniFrame, TheAdvertButtonDoesNothingWhileTheGateIsClosed) {
    PopupMiniResult* result = OpenResult(10);
    ASSERT_NE(result, nullptr);
    // Closed only after the popup is up, and the handler is called directly, so it is bTouch that
    // keeps the 10 from becoming 20.
    GLOBAL::bTouch = false;
    result->TouchRewardAd();
    h->StepSeconds(0.2);
    EXPECT_EQ(GLOBAL::miniJewel, 10);
    EXPECT_TRUE(result->bGet);
}

}  // namespace
}  // namespace minigame_test
