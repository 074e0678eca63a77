// The keys of the game scene while the desktop's full-screen house advert covers it: the advert takes
// the mouse, and the keys leave the game under it alone as well; once it is closed they work again.
#include <gtest/gtest.h>

#include "engine/input/InputEvents.h"
#include "game/skill/SkillScene.h"  // tests/game/skill
#include "game/ui/slide/SlideMgr.h"
#include "support/ScopedEnv.h"

namespace {

using engine::Key;
using skilltest::GLOBAL;
using skilltest::SKILL;
using skilltest::SkillScene;

TEST(HotkeysUnderAdvert, NoKeyTrainsOpensAPanelOrMutesUnderTheAdvert) {
    testsupport::ScopedEnv house("HARNOK_AD_SERVICE", "house");
    SkillScene s;
    s.Boot([] {
        GLOBAL::MentalStat.iLevel = 30;
        for (auto& sk : GLOBAL::skills) sk.iLevel = 1;
    });
    s.h->StepSeconds(2);  // the SDK up, the first adverts loaded
    ASSERT_TRUE(s.Press(SKILL::RECHARGE));
    s.h->StepFrames(2);
    ASSERT_TRUE(s.h->IsActive("HouseAds/HouseAd")) << "the advert covers the game";
    auto* slides = s.h->engine().SceneRoot().GetBehaviourInChildren<Prj::UI::SlideMgr>();
    ASSERT_NE(slides, nullptr);
    const auto energy = GLOBAL::fEnergy;

    for (Key k : {Key::Space, Key::Digit1, Key::Digit5, Key::M}) s.h->PressKey(k);
    s.h->StepSeconds(1);
    EXPECT_EQ(GLOBAL::fEnergy, energy) << "no training tap";
    EXPECT_FALSE(GLOBAL::bSlideShow) << "no panel";
    EXPECT_TRUE(GLOBAL::bSFX) << "no mute";

    s.h->StepSeconds(4.5);  // the countdown ends: the reward is paid, the advert stays until closed
    ASSERT_TRUE(s.h->IsActive("HouseAds/HouseAd"));
    for (Key k : {Key::Space, Key::Digit1, Key::M}) s.h->PressKey(k);
    s.h->StepSeconds(1);
    EXPECT_EQ(GLOBAL::fEnergy, energy) << "no training tap after the reward";
    EXPECT_FALSE(GLOBAL::bSlideShow) << "no panel after the reward";
    EXPECT_TRUE(GLOBAL::bSFX) << "no mute after the reward";
    ASSERT_TRUE(s.h->Press("HouseAds/HouseAd/BtnClose"));
    s.h->StepFrames(2);
    EXPECT_TRUE(GLOBAL::bBGM) << "the music is back";
    s.h->PressKey(Key::Digit1);
    s.h->StepSeconds(1);
    EXPECT_TRUE(GLOBAL::bSlideShow) << "the keys work again";
}

}  // namespace
