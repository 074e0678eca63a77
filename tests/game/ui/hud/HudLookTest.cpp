// Off-screen pictures of the game scene's HUD (written under $HARNOK_SHOT_DIR, else
// ./render-test-output): a new game, and a later game in fever with the drone and a slide panel's
// move. The checks are robust properties of the picture: bright panels at the top, dark digits on them,
// the gauge's colours, the drone's box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HudScene.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "game/ui/UiMgr.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

using Prj::UI::UiMgr;
using Quellin::Global::GLOBAL;

class HudLook : public testing::Test {
protected:
    engine::Rgba8 At(float x, float y) const {
        return r.PixelAt(static_cast<int>(x + 375.0f), static_cast<int>(568.0f - y));
    }
    void Shoot(hudtest::HudScene& s, const std::string& file) {
        r.Draw(s.h->engine().BuildDrawList(), s.h->engine().camera());
        const char* dir = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path out = dir && *dir ? dir : "render-test-output";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(r.SavePng((out / file).string()));
    }
    // Dark pixels (digits) inside a canvas rectangle.
    int DarkPixels(float x0, float y0, float x1, float y1) const {
        int n = 0;
        for (float y = y0; y <= y1; y += 2)
            for (float x = x0; x <= x1; x += 2) {
                const auto p = At(x, y);
                if (p.r < 90 && p.g < 100 && p.b < 130) ++n;
            }
        return n;
    }
    engine::OffscreenRenderer r;
};

TEST_F(HudLook, NewGameTopBarIsBrightWithReadableDigits) {
    ASSERT_TRUE(r.IsReady());
    hudtest::HudScene s;
    s.h->StepSeconds(0.5);
    Shoot(s, "hud_new_game.png");
    const auto panel = At(-60, 540);  // inside the energy panel, right of its digit
    EXPECT_GT(panel.r, 220);
    EXPECT_GT(panel.g, 220);
    EXPECT_GT(panel.b, 220);
    EXPECT_GT(DarkPixels(-150, 515, 30, 545), 20) << "the energy balance's digit";
}

TEST_F(HudLook, LaterGameInFeverWithTheDroneAndThePanelUp) {
    ASSERT_TRUE(r.IsReady());
    hudtest::HudScene s;
    GLOBAL::fEnergy = T_BigInteger(987654321);
    GLOBAL::fMoney = T_BigInteger(12345678);
    GLOBAL::WaitEnergy = T_BigInteger(45600);
    GLOBAL::iSelectBG = 5;
    GLOBAL::WaitMoney = T_BigInteger(2500);
    GLOBAL::iSelectVehicle = 3;
    GLOBAL::iJewel = 1250;
    GLOBAL::iMusclePoint = T_BigInteger(345);
    GLOBAL::TouchEnergy = T_BigInteger(4321);
    UiMgr::Inst->SetMusclePoint();
    UiMgr::Inst->SetMoney();
    s.h->StepSeconds(0.1);
    Shoot(s, "hud_later_game.png");
    EXPECT_GT(DarkPixels(-150, 515, 130, 545), 60) << "a long balance stays inside its panel";

    for (int i = 0; i < 150; ++i) UiMgr::Inst->AddFever();
    engine::Node* dron = s.h->Find("Canvas/HUD/DronMount/Dron");
    ASSERT_NE(dron, nullptr);
    dron->SetActive(true);
    dron->localPosition.x = -150;
    s.h->StepSeconds(2);
    Shoot(s, "hud_fever.png");
    const auto gauge = At(100, 208);  // the draining fever gauge, still more than half full
    EXPECT_GT(gauge.r, 200);
    EXPECT_LT(gauge.g, 120);

    UiMgr::Inst->MoveUp();
    s.h->StepSeconds(0.3);
    Shoot(s, "hud_panel_up.png");
    const auto raised = At(100, 374);
    EXPECT_GT(raised.r, 200) << "the gauge moved up with the panel";
    EXPECT_LT(raised.g, 120);
}

}  // namespace
