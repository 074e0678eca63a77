// The shared popup look, drawn off-screen: the popup layer of a scene (Prefabs/Popup/Common/PopupLayer)
// with a large and a small framed popup over a bright scene. The pictures go to render-test-output/ (or
// $HARNOK_SHOT_DIR) for a look; the checks read the pixels that show the frame's parts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

using Prj::Popup::BasePopup;
using Prj::Popup::PopupMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using POPUP = DEFINE::POPUP;

// Adds nothing to BasePopup, so the pictures show the shared behaviour alone. The class name in
// the two templates below must match the name SetupLook registers it under.
class LookPopup : public BasePopup {};

// In memory, under the real popup paths (found before the files there).
constexpr const char* kLarge = R"({"name": "Popup_Config", "template": "Prefabs/Popup/Common/PopupFrame",
  "behaviours": [{"class": "LookPopup"}],
  "children": [
    {"template": "Prefabs/Popup/Common/PopupTitle", "position": [0, 352], "text": {"value": "Settings"}},
    {"name": "Line", "position": [0, 200], "size": [540, 60],
     "text": {"value": "Music and sound effects", "size": 34, "color": "#6B4A2B"}},
    {"name": "Row", "position": [0, 90], "size": [540, 96],
     "shape": {"kind": "roundedRect", "fill": "#FFFFFF", "outline": "#F3CFA0", "outlineWidth": 3, "cornerRadius": 24}},
    {"template": "Prefabs/Popup/Common/PopupButton", "name": "BtnOk", "position": [0, -300],
     "text": {"value": "OK"}}]})";
// Has two buttons where the large popup has one, the second from the blue template, so the test
// can compare both button colours in one picture.
constexpr const char* kSmall = R"({"name": "Popup_Quit", "template": "Prefabs/Popup/Common/PopupFrameSmall",
  "behaviours": [{"class": "LookPopup"}],
  "children": [
    {"template": "Prefabs/Popup/Common/PopupTitle", "position": [0, 182], "text": {"value": "Quit"}},
    {"name": "Line", "position": [0, -10], "size": [500, 60],
     "text": {"value": "Leave the gym for today?", "size": 34, "color": "#6B4A2B"}},
    {"template": "Prefabs/Popup/Common/PopupButton", "name": "BtnOk", "position": [-135, -150],
     "text": {"value": "Yes"}},
    {"template": "Prefabs/Popup/Common/PopupButtonBlue", "name": "BtnNo", "position": [135, -150],
     "text": {"value": "No"}}]})";

// Given to the harness as its setup: the behaviours and templates must be known before
// PopupLookScene is built from them. The globals are cleared first, so no earlier test's state
// gets in.
void SetupLook(engine::Engine& e) {
    GLOBAL::ResetForTests();
    Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
    e.registry().Register<LookPopup>("LookPopup");
    e.templates().AddTemplate("Prefabs/Popup/Popup_Config", kLarge);
    e.templates().AddTemplate("Prefabs/Popup/Popup_Quit", kSmall);
    // The popup layer is the last child, so it is drawn over the sky and the floor. The 750 by
    // 1136 size is what At relies on for its centre.
    e.templates().AddTemplate("Scenes/PopupLookScene", R"({"size": [750, 1136], "children": [
        {"name": "Sky", "size": [750, 1136], "shape": {"kind": "rect", "fill": "#8FD8FF",
         "gradient": {"to": "#E4F7FF", "direction": "vertical"}}},
        {"name": "Floor", "position": [0, -420], "size": [750, 300], "shape": {"kind": "rect", "fill": "#8BD46E"}},
        {"template": "Prefabs/Popup/Common/PopupLayer"}]})");
}

class PopupMgrLook : public testing::Test {
protected:
    PopupMgrLook() : h(Options()) {}
    ~PopupMgrLook() override { GLOBAL::ResetForTests(); }
    // Static because it is called to initialise the harness member, before the fixture is fully
    // built.
    static engine::HarnessOptions Options() {
        engine::HarnessOptions o;
        o.scene = "PopupLookScene";
        o.setup = SetupLook;
        return o;
    }
    // Turns scene coordinates, with the origin in the centre and y upwards, into pixels counted
    // from the top left: At(-270, 330) reads pixel (105, 238). It sees the last drawn picture, so
    // Shoot has to come first.
    engine::Rgba8 At(float x, float y) const {
        return r.PixelAt(static_cast<int>(x + 375.0f), static_cast<int>(568.0f - y));
    }
    // Draws the scene as it stands now and then saves it. An unset or empty variable falls back to
    // the default directory.
    void Shoot(const std::string& file) {
        r.Draw(h.engine().BuildDrawList(), h.engine().camera());
        const char* dir = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path out = dir && *dir ? dir : "render-test-output";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(r.SavePng((out / file).string()));
    }

    engine::SceneHarness h;
    engine::OffscreenRenderer r;
};

TEST_F(PopupMgrLook, LargeFrameShowsPanelTitleBarAndCloseButtonOverTheDimmedScene) {
    ASSERT_TRUE(r.IsReady());
    ASSERT_NE(PopupMgr::Inst, nullptr) << "the popup layer template carries the manager";
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_CONFIG);
    // Lets the opening animation finish, so the frame's parts stand at their final places when the
    // pixels are read.
    h.StepSeconds(0.3);
    ASSERT_TRUE(h.IsActive("Popups/PopupParent/Popup_Config/BtnClose"));
    Shoot("popup_frame.png");

    const engine::Rgba8 sky = At(0, 540), floor = At(0, -540);
    // Both ends of the sky's gradient have a blue of 255, so a value under 150 can only come from
    // the blocker.
    EXPECT_LT(sky.b, 150) << "the blocker dims the scene";
    EXPECT_GT(sky.b, 60) << "but does not black it out";
    // The undimmed floor is 139 red and 212 green, a lead of 73. Darkening shrinks that lead, so
    // 20 is enough to tell the floor from plain grey.
    EXPECT_GT(floor.g, floor.r + 20) << "the scene's colours still show through";
    // A bare spot of the panel, below the white row, which ends at y = 42, and above the button at
    // -300.
    const engine::Rgba8 body = At(-200, -150);
    EXPECT_NEAR(body.r, 0xFF, 6);
    EXPECT_NEAR(body.g, 0xF3, 6);
    EXPECT_NEAR(body.b, 0xDE, 6);
    const engine::Rgba8 bar = At(-270, 330);
    EXPECT_GT(bar.r, 230);
    EXPECT_GT(bar.g, 100);
    EXPECT_LT(bar.b, 100);
    // The second point is the middle of the close button, where the cross is. The first lies 30
    // higher, on the red around it.
    const engine::Rgba8 closeRed = At(300, 430), closeCross = At(300, 400);
    EXPECT_GT(closeRed.r, 200);
    EXPECT_LT(closeRed.g, 130);
    EXPECT_GT(closeCross.g, 230) << "white cross in the middle of the close button";
}

TEST_F(PopupMgrLook, SmallFrameKeepsTheSameParts) {
    ASSERT_TRUE(r.IsReady());
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_QUIT);
    h.StepSeconds(0.3);
    Shoot("popup_frame_small.png");
    // The smaller frame has its title at 182 instead of 352, so the sample points move down with
    // it. The point at y = 400 is now outside the frame and must show dimmed sky.
    const engine::Rgba8 outside = At(0, 400), bar = At(-240, 165), closeRed = At(270, 260);
    // Each point is 85 outwards from its button's centre at -135 or 135, beside the short text, so
    // it reads the button's fill and not a letter.
    const engine::Rgba8 yes = At(-220, -150), no = At(220, -150);
    EXPECT_GT(yes.g, yes.b + 60) << "green first choice";
    EXPECT_GT(no.b, no.r + 60) << "blue second choice, its colours merged over the green button";
    EXPECT_LT(outside.b, 150);
    EXPECT_GT(bar.r, 230);
    EXPECT_LT(bar.b, 100);
    EXPECT_GT(closeRed.r, 200);
    EXPECT_LT(closeRed.g, 130);
}

}  // namespace
