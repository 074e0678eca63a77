// The new-job, new-skill and skin popups drawn off-screen over a bright scene, for a look
// (render-test-output/ or $HARNOK_SHOT_DIR). The checks read pixels only each popup's own content draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/popup/PopupSceneFixture.h"
#include "platform/render/OffscreenRenderer.h"

namespace popup_test {
namespace {

class UnlockPopupsLook : public PopupLookScene {
protected:
    // Pixels along a row of the canvas, from x0 to x1, that `match`.
    template <class Match>
    int CountOnRow(float y, float x0, float x1, Match match) const {
        int n = 0;
        for (float x = x0; x < x1; x += 1) n += match(At(x, y)) ? 1 : 0;
        return n;
    }
    static bool IsCream(engine::Rgba8 p) { return p.r > 240 && p.g > 225 && p.b > 190; }
};

TEST_F(UnlockPopupsLook, JobPopupShowsThePictureNameAndSharePanel) {
    GLOBAL::MyJob = 8;
    Open(POPUP::POPUP_NEWJOB);
    Shoot("popup_jobunlock");
    // The job picture covers its frame; the bold orange name is written across the body.
    EXPECT_FALSE(IsCream(At(0, 142 - 60)));
    EXPECT_FALSE(IsCream(At(-150, 142 + 100)));
    auto orange = [](engine::Rgba8 p) { return p.r > 200 && p.g < 140 && p.b < 80; };
    EXPECT_GT(CountOnRow(-62, -290, 290, orange), 40);
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnShare"));
    h->StepFrames(1);
    Shoot("popup_jobunlock_share");
    const engine::Rgba8 facebook = At(-125, -250);
    EXPECT_GT(int{facebook.b}, int{facebook.r} + 40) << "the blue share button";
}

// The longest job name of each language stays inside the panel: nothing orange beside the body.
TEST_F(UnlockPopupsLook, LongestJobNamesStayInsideThePanel) {
    auto orange = [](engine::Rgba8 p) { return p.r > 200 && p.g < 140 && p.b < 80; };
    for (const char* locale : {"English", "German", "Russian", "Japanese", "Korean"}) {
        SCOPED_TRACE(locale);
        GLOBAL::sLocale = locale;
        GLOBAL::MyJob = 19;
        Open(POPUP::POPUP_NEWJOB);
        Shoot(std::string("popup_jobunlock_") + locale);
        int inside = 0;
        for (float y = -110; y <= -14; y += 8) inside += CountOnRow(y, -290, 290, orange);
        EXPECT_GT(inside, 40);
        // The panel's own orange outline runs at x = +-327; the body ends at +-302.
        for (float y = -110; y <= -14; y += 8) {
            EXPECT_EQ(CountOnRow(y, -322, -302, orange), 0) << y;
            EXPECT_EQ(CountOnRow(y, 302, 322, orange), 0) << y;
        }
        popups().HidePopupNow();
        h->StepFrames(1);
    }
}

TEST_F(UnlockPopupsLook, SkillPopupShowsTheUnlockedSkillsIcon) {
    Open(POPUP::POPUP_SKILLUNLOCK);
    Shoot("popup_skillunlock_protein");
    const engine::Rgba8 protein = At(-55, 28);  // the green ring round the protein icon
    EXPECT_GT(int{protein.g}, int{protein.r} + 40);
    popups().HidePopupNow();
    h->StepFrames(1);
    GLOBAL::skills[static_cast<size_t>(DEFINE::SKILL::STEROID)].iLevel = 1;
    Open(POPUP::POPUP_SKILLUNLOCK);
    Shoot("popup_skillunlock_steroid");
    const engine::Rgba8 steroid = At(-55, 28);  // the red ring round the steroid icon
    EXPECT_GT(int{steroid.r}, int{steroid.g} + 40);
}

TEST_F(UnlockPopupsLook, SkinPopupShowsTheTintedPreviewTabsAndMarkedSwatches) {
    GLOBAL::iSkinColorIdx = 2;
    GLOBAL::iHairColorIdx = 2;
    Open(POPUP::POPUP_SKIN);
    Shoot("popup_skin");
    const engine::Rgba8 swatch = At(0 - 30, -150);  // the third skin colour, left of its mark's check
    EXPECT_NEAR(swatch.r, 174, 12);
    EXPECT_NEAR(swatch.g, 126, 12);
    const engine::Rgba8 cheek = At(-60, 158 + 8 - 10);  // the preview's face, tinted with that colour
    EXPECT_LT(int{cheek.b}, 150);
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "TabHair"));
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "PaletteHair/Hair1"));
    h->StepFrames(1);
    Shoot("popup_skin_hair");
    const engine::Rgba8 blond = At(-108 - 25, -150);  // the second hair colour
    EXPECT_GT(int{blond.r}, 230);
    EXPECT_GT(int{blond.g}, 190);
    EXPECT_LT(int{blond.b}, 60);
}

}  // namespace
}  // namespace popup_test
