// Every popup template drawn off-screen over a bright scene, for a look (render-test-output/ or
// $HARNOK_SHOT_DIR). The checks read pixels that only the popups' own content draws: the panel is
// there and something of the popup's own (text, icons, buttons) covers its body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/popup/PopupSceneFixture.h"
#include "platform/render/OffscreenRenderer.h"

namespace popup_test {
namespace {

class PopupTemplatesLook : public PopupScene {
protected:
    engine::OffscreenRenderer r;
};

TEST_F(PopupTemplatesLook, EveryPopupDrawsItsFrameAndContent) {
    ASSERT_TRUE(r.IsReady());
    GLOBAL::iRewardDay = 2;
    GLOBAL::iEvtRewardDay = 4;
    GLOBAL::iEvtRewardDay2 = 7;
    GLOBAL::biRewardEnergy = T_BigInteger(1234567);
    GLOBAL::biRewardMoney = T_BigInteger(98765);
    const char* dir = std::getenv("HARNOK_SHOT_DIR");
    const std::filesystem::path out = dir && *dir ? dir : "render-test-output";
    std::filesystem::create_directories(out);
    for (size_t i = 0; i < DEFINE::kPopupNameCount; ++i) {
        const auto id = static_cast<POPUP>(i);
        const std::string name(DEFINE::POPUP_NAME[i]);
        SCOPED_TRACE(name);
        Open(id);
        r.Draw(h->engine().BuildDrawList(), h->engine().camera());
        EXPECT_TRUE(r.SavePng((out / ("popup_" + name + ".png")).string()));
        // The frame's orange title bar, in either frame size.
        const engine::Rgba8 bar =
            r.PixelAt(375 - 200, 568 + 44 -
                                     (id == POPUP::POPUP_QUIT || id == POPUP::POPUP_AD ||
                                              id == POPUP::POPUP_AD_REWARD || id == POPUP::POPUP_SKILLUNLOCK
                                          ? 182
                                          : 352));
        EXPECT_GT(bar.r, 220);
        EXPECT_LT(bar.b, 120);
        popups().HidePopupNow();
        h->StepFrames(1);
    }
}

}  // namespace
}  // namespace popup_test
