// The drone advert's offer and reward, and the special offer: the reward opens once however often the
// advert reports back, is energy without money income, pays once, and the offer opens the shop; the
// offer shows once a run, five minutes in, when nothing else is on screen.
#include <gtest/gtest.h>

#include "game/GameBehaviours.h"
#include "game/popup/PopupAd.h"
#include "game/popup/PopupAdReward.h"
#include "game/popup/PopupSceneFixture.h"  // tests/game/popup
#include "game/popup/SaleMoment.h"
#include "game/ui/utils/Utils.h"
#include "support/TempDir.h"

namespace popup_test {
namespace {

using Prj::Popup::PopupAd;
using Prj::Popup::PopupAdReward;
using Quellin::util::Utils;

// Offers and rewards are looked up by popup id, and nodes already marked for destruction count as
// gone even though they are still in the tree.
class AdPopups : public PopupScene {
protected:
    // The seed source is global, so the fixed seeds set by a test are removed here to keep them
    // out of the tests that follow.
    ~AdPopups() override { Utils::SetSeedSource({}); }
    template <class T>
    T* Behaviour(POPUP id) const {
        engine::Node* n = h->Find(Path(id));
        return n && !n->IsDestroyPending() ? n->GetBehaviour<T>() : nullptr;
    }
    size_t Count(POPUP id) const {
        size_t n = 0;
        // Looks through all children of the popup parent and not just the first match, because a
        // doubled reward would be a second node of the same name.
        for (const auto& c : h->Find("Popups/PopupParent")->children())
            n += c->name == DEFINE::POPUP_NAME[static_cast<size_t>(id)] && !c->IsDestroyPending();
        return n;
    }
};

TEST_F(AdPopups, TheAdvertReportingTwiceOpensTheRewardOnce) {
    Open(POPUP::POPUP_AD);
    PopupAd* ad = Behaviour<PopupAd>(POPUP::POPUP_AD);
    ASSERT_NE(ad, nullptr);
    // Both reports arrive with no frame between them, the case where the popup has had no chance
    // to go away yet.
    ad->GetReward();
    ad->GetReward();
    h->StepSeconds(0.3);
    EXPECT_FALSE(IsShown(POPUP::POPUP_AD));
    EXPECT_EQ(Count(POPUP::POPUP_AD_REWARD), 1u);
    // Closing the first reward would let a queued second one come up, so the count has to be 0
    // afterwards as well.
    ASSERT_TRUE(Press(POPUP::POPUP_AD_REWARD, "BtnOk"));
    h->StepSeconds(0.5);
    EXPECT_EQ(Count(POPUP::POPUP_AD_REWARD), 0u) << "no second reward waits behind the first";
}

TEST_F(AdPopups, WatchAsksForARewardedAdvertAndItsAnswerOpensTheReward) {
    Open(POPUP::POPUP_AD);
    ASSERT_TRUE(Press(POPUP::POPUP_AD, "BtnAd"));
    // The reward opens on this answer too, so the player is paid even when the advert could not be
    // shown.
    h->StepSeconds(0.5);  // no advert service in this scene: the failure answers at once
    EXPECT_TRUE(h->LogContains("TouchReward 2"));
    EXPECT_FALSE(IsShown(POPUP::POPUP_AD));
    EXPECT_TRUE(IsShown(POPUP::POPUP_AD_REWARD));
}

TEST_F(AdPopups, WithoutMoneyIncomeEveryDrawIsEnergyAndWithItHalfAreMoney) {
    GLOBAL::WaitEnergy = T_BigInteger(7);
    for (int income : {0, 5}) {
        GLOBAL::WaitMoney = T_BigInteger(income);
        int money = 0;
        // Forty fixed seeds make the draws repeatable, and each one opens a fresh popup because
        // the choice is made anew for each reward.
        for (uint32_t seed = 0; seed < 40; ++seed) {
            Utils::SetSeedSource([seed] { return seed; });
            Open(POPUP::POPUP_AD_REWARD);
            auto* reward = Behaviour<PopupAdReward>(POPUP::POPUP_AD_REWARD);
            ASSERT_NE(reward, nullptr);
            const bool energy = reward->idx == 1;
            money += !energy;
            // The reward is 300 times the waiting income: 7 gives 2100 energy and 5 gives 1500
            // money. With no money income a money draw would be worth 0, which is why it must not
            // occur.
            EXPECT_EQ(reward->tempReward, T_BigInteger(energy ? 7 * 300 : income * 300));
            EXPECT_EQ(h->IsActive(Path(POPUP::POPUP_AD_REWARD) + "/EnergyReward"), energy);
            EXPECT_EQ(h->IsActive(Path(POPUP::POPUP_AD_REWARD) + "/MoneyReward"), !energy);
            popups().HidePopupNow();
            h->StepFrames(1);
        }
        if (income == 0) {
            EXPECT_EQ(money, 0);
        } else {
            // The bounds sit loosely around half of the 40 draws, so they catch a one-sided choice
            // without depending on the exact sequence.
            EXPECT_GT(money, 5);
            EXPECT_LT(money, 35);
        }
    }
}

TEST_F(AdPopups, CollectingPaysOnceEvenWhenTappedTwice) {
    GLOBAL::WaitEnergy = T_BigInteger(10);
    // No money income forces the energy reward, so the amount is known without fixing a seed: 10 ×
    // 300 = 3000, added to the 1 already held.
    GLOBAL::WaitMoney = T_BigInteger(0);
    GLOBAL::fEnergy = T_BigInteger(1);
    Open(POPUP::POPUP_AD_REWARD);
    auto* reward = Behaviour<PopupAdReward>(POPUP::POPUP_AD_REWARD);
    EXPECT_EQ(h->Find(Path(POPUP::POPUP_AD_REWARD) + "/EnergyReward/tEnergy")->text->value,
              Utils::formatNumberBI(T_BigInteger(3000)));
    // Both taps land before the next frame, so the second reaches the same popup and must add
    // nothing.
    reward->TouchClose();
    reward->TouchClose();
    h->StepFrames(1);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(3001));
    EXPECT_FALSE(IsShown(POPUP::POPUP_AD_REWARD));
}

TEST_F(AdPopups, TheOfferClosesWithAJewelSoundAndItsButtonLeavesForTheShop) {
    Open(POPUP::POPUP_SALE);
    ASSERT_TRUE(Press(POPUP::POPUP_SALE, "BtnBuy"));
    EXPECT_TRUE(h->LogContains("GoShop"));
    EXPECT_FALSE(IsShown(POPUP::POPUP_SALE));
    EXPECT_FALSE(GLOBAL::bPopupShow);
    // Checked with an assertion because back() on an empty list is undefined.
    ASSERT_FALSE(Effects().empty());
    EXPECT_EQ(Effects().back(), SOUND::SFX_JEWEL);
}

// The game scene for a new or a returning player (over a save written by a first run).
std::unique_ptr<engine::SceneHarness> GameSceneFor(bool returning, std::unique_ptr<DataMgr>& data,
                                                   const testsupport::TempDir& dir) {
    GLOBAL::ResetForTests();
    const std::string save = (dir.path() / "save.db").string();
    // The first manager writes a save and is gone at the end of the block. Clearing the globals
    // after that makes the second manager's load the sole source of the returning player's state.
    if (returning) {
        DataMgr first(save);
        first.LoadData(false);
        first.SaveData();
        GLOBAL::ResetForTests();
    }
    // The manager is handed to the caller because it has to outlive this function. The tests
    // destroy the harness first, then the manager, and reset the globals last.
    data = std::make_unique<DataMgr>(save);
    data->LoadData(false);
    GLOBAL::bTutoCompleted = true;
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    return std::make_unique<engine::SceneHarness>(o);
}

TEST(SaleMoment, ANewPlayerIsOfferedNothing) {
    // Whether the offer has been shown is remembered outside the scene, so each test clears it
    // before starting.
    Prj::Popup::SaleMoment::ResetForTests();
    testsupport::TempDir dir{"sale-new"};
    std::unique_ptr<DataMgr> data;
    auto h = GameSceneFor(false, data, dir);
    // 400 seconds is well past the five-minute mark, so time alone cannot explain the missing
    // offer.
    h->StepSeconds(400, 0.5f);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Sale"));
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}

TEST(SaleMoment, ShowsOnceFiveMinutesIntoAReturningRunWhenNothingElseIsOnScreen) {
    Prj::Popup::SaleMoment::ResetForTests();
    testsupport::TempDir dir{"sale-returning"};
    std::unique_ptr<DataMgr> data;
    auto h = GameSceneFor(true, data, dir);
    ASSERT_FALSE(GLOBAL::bFirst);
    h->StepSeconds(2);
    Prj::Popup::PopupMgr::Inst->HidePopupNow();  // the offline reward or calendar of the return
    Prj::Popup::PopupMgr::Inst->HidePopupNow();
    // With the 2 seconds above this makes 290, still short of 300.
    h->StepSeconds(288, 0.5f);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Sale"));
    GLOBAL::bSlideShow = true;  // a panel is open: it waits
    // Now at 305 seconds the time has come, but the open panel holds the offer back. It is
    // postponed and not lost: half a second after the panel closes it appears.
    h->StepSeconds(15, 0.5f);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Sale"));
    GLOBAL::bSlideShow = false;
    h->StepSeconds(0.5);
    EXPECT_TRUE(h->IsActive("Canvas/Popups/PopupParent/Popup_Sale"));
    Prj::Popup::PopupMgr::Inst->HidePopupNow();
    h->StepSeconds(400, 0.5f);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Sale")) << "once a run";
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
    Prj::Popup::SaleMoment::ResetForTests();
}

}  // namespace
}  // namespace popup_test
