// Off-screen pictures of the five slide panels (written under $HARNOK_SHOT_DIR, else
// ./render-test-output), in a game with something to buy on each. The checks are robust properties of
// the picture: a bright panel and cards, a green buy button where the purchase is possible and the grey
// disabled look where it is not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SlideScene.h"
#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "engine/input/ScrollControl.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

class SlideLook : public testing::Test {
protected:
    engine::Rgba8 At(float x, float y) const {
        return r.PixelAt(static_cast<int>(x + 375.0f), static_cast<int>(568.0f - y));
    }
    void Shoot(const std::string& file) {
        r.Draw(s.h->engine().BuildDrawList(), s.h->engine().camera());
        const char* dir = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path out = dir && *dir ? dir : "render-test-output";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(r.SavePng((out / file).string()));
    }
    void Open(const char* button) {
        ASSERT_TRUE(s.h->Press(std::string("BottomBar/") + button));
        s.h->StepSeconds(0.3);
    }
    static bool Green(engine::Rgba8 p) { return p.g > 140 && p.g > p.r + 40 && p.g > p.b + 40; }
    static bool Grey(engine::Rgba8 p) {
        return p.r > 190 && p.g > 185 && p.b > 175 && std::abs(p.r - p.b) < 30;
    }

    slidetest::SlideScene s;
    engine::OffscreenRenderer r;
};

// The first row's button centre and a point on its card, in canvas units, with the panel up.
constexpr float kButtonX = 236 + 60, kFirstRowY = -70 - 68 - 55, kSecondRowY = kFirstRowY - 118;

TEST_F(SlideLook, EveryPanelIsBrightWithAClearBuyOrDisabledLook) {
    ASSERT_TRUE(r.IsReady());
    s.Boot([] {
        GLOBAL::fEnergy = 100;  // the mental level and one muscle level, not a second mental one
        GLOBAL::fMoney = 2000;  // the first skill level and the first home
        GLOBAL::iJewel = 120;
        GLOBAL::iMusclePoint = 12;
        GLOBAL::MentalStat.iLevel = 2;
        Prj::Data::LevelStep::ReplayMental(GLOBAL::MentalStat);
        GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
        GLOBAL::skills[0].iLevel = 1;
    });
    GLOBAL::WaitEnergy = 90;
    GLOBAL::MuscleStat[1].fLevelUpCost = 500;  // the second row too dear
    s.Refresh();

    Open("BtnMental");
    Shoot("slide_mental.png");
    for (float x : {110.0f, 345.0f}) {
        const auto card = At(x, kFirstRowY - 40);
        EXPECT_GT(card.r, 235) << "a bright card at " << x;
        EXPECT_GT(card.g, 230) << "a bright card at " << x;
    }
    EXPECT_TRUE(Green(At(kButtonX, kFirstRowY))) << "the mental level is affordable";

    Open("BtnMuscle");
    Shoot("slide_muscle.png");
    EXPECT_TRUE(Green(At(kButtonX, kFirstRowY)));
    EXPECT_TRUE(Grey(At(kButtonX, kSecondRowY))) << "the dear row shows its disabled look";

    Open("BtnJob");
    Shoot("slide_job.png");
    EXPECT_TRUE(Green(At(kButtonX - 40, kFirstRowY))) << "job 0 needs 10 points";
    EXPECT_TRUE(Grey(At(kButtonX, kSecondRowY)));

    Open("BtnHome");
    Shoot("slide_home.png");
    EXPECT_TRUE(Green(At(kButtonX, kSecondRowY))) << "home 1 costs 1500";
    ASSERT_TRUE(s.h->Press(slidetest::kSlides + "HomeSld/TabVehicle"));
    Shoot("slide_vehicle.png");
    EXPECT_TRUE(Grey(At(kButtonX, kFirstRowY))) << "vehicle 0 costs 3000";

    Open("BtnShop");
    Shoot("slide_shop.png");
    EXPECT_TRUE(Green(At(kButtonX, kFirstRowY)));
    EXPECT_TRUE(Grey(At(kButtonX, kSecondRowY))) << "no money income yet";
}

}  // namespace

namespace {

TEST_F(SlideLook, LongJobNamesStayClearOfTheButton) {
    ASSERT_TRUE(r.IsReady());
    s.Boot([] { GLOBAL::sLocale = "Russian"; });
    // The longest names are near the end of the list.
    auto* mgr = Prj::UI::SlideMgr::Inst;
    Open("BtnJob");
    engine::Node* view = s.Find(slidetest::kSlides + "JobSld/Scroll");
    ASSERT_NE(view, nullptr);
    engine::SetScrollPosition(*view, 0);
    s.h->StepFrames(1);
    Shoot("slide_job_russian.png");
    ASSERT_NE(mgr, nullptr);
    // The strip between the names and the buttons stays card-coloured on the visible rows.
    int inked = 0;
    for (float y = -130; y > -430; y -= 2) {
        const auto p = At(128, y);
        if (p.r < 150) ++inked;
    }
    EXPECT_EQ(inked, 0);
}

}  // namespace
