// Sharing: the capture frames, the share popup in the whole game scene drawn off-screen (the capture,
// its timed checks, the idle animation stopped and restarted, one share per tap, the desktop share
// sheet writing the picture under the pictures folder) and the job popup's title card share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/image/Image.h"
#include "core/save/DataMgr.h"
#include "core/save/PngCodec.h"
#include "core/save/SaveStore.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/popup/PopupShare.h"
#include "game/ui/character/CharacterMgr.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/share/ScreenCapture.h"
#include "services/share/ShareManager.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Platform::ShareManager;
using Quellin::util::ScreenCapture;
using POPUP = DEFINE::POPUP;

// --- Frames ---------------------------------------------------------------------------------------------

TEST(ScreenCaptureFrame, FollowsTheScreenSizeAndThePanel) {
    // Each row gives a screen size, the panel and the expected frame. `card` picks the title
    // card's frame, and `slide` is read only when `card` is false. The expected centres sit at
    // fixed shares of the height: 331.6 + 350 = 681.6 is 0.6 x 1136, the slid frame's 795.2 is 0.7
    // x 1136 and the card's 477.12 is 0.42 x 1136.
    struct Case {
        float w, h;
        bool card, slide;
        engine::Rect frame;
    } cases[] = {
        {750, 1136, false, false, {0, 331.6f, 750, 700}},
        {750, 1136, false, true, {0, 445.2f, 750, 700}},
        {750, 1136, true, false, {125, 127.12f, 500, 700}},
        // s = min(1.44, 1.690...) = 1.44: ex = 360, ey = 350 * 1920 / 1136 = 591.55
        {1080, 1920, false, false, {0, 1152 - 591.549f, 1080, 1183.099f}},
        {1080, 1920, true, false, {180, 806.4f - 591.549f, 720, 1183.099f}},
    };
    for (const Case& c : cases) {
        const engine::Rect r = c.card ? ScreenCapture::TitleCardFrame(c.w, c.h)
                                      : ScreenCapture::CharacterFrame(c.w, c.h, c.slide);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.card ? " card" : " character"));
        // The expected values are rounded to three decimals, so the comparison allows a hundredth
        // of a pixel.
        EXPECT_NEAR(r.x, c.frame.x, 0.01f);
        EXPECT_NEAR(r.y, c.frame.y, 0.01f);
        EXPECT_NEAR(r.w, c.frame.w, 0.01f);
        EXPECT_NEAR(r.h, c.frame.h, 0.01f);
    }
}

TEST(ScreenCaptureFrame, MapsScreenPixelsOntoTheCanvas) {
    const engine::Rect c =
        ScreenCapture::AreaToCanvas(engine::Letterbox::ForCanvas(1), {0, 331.6f, 750, 700});
    // At scale 1 a pixel is a canvas unit and only the origin moves, from the screen's corner to
    // the canvas centre: 0 - 750 / 2 = -375 across, 331.6 - 1136 / 2 = -236.4 up.
    EXPECT_NEAR(c.x, -375, 0.01f);
    EXPECT_NEAR(c.y, 331.6f - 568, 0.01f);
    EXPECT_NEAR(c.w, 750, 0.01f);
    EXPECT_NEAR(c.h, 700, 0.01f);
    // A window wider than the canvas: the frame's width reaches into the bars; the picture does not.
    const engine::Rect wide =
        ScreenCapture::AreaToCanvas(engine::Letterbox(1000, 1136, 1000, 1136), {0, 331.6f, 1000, 700});
    // The window leaves bars of (1000 - 750) / 2 = 125 on each side. Unclipped, the frame would
    // start at -500 and be 1000 wide; it is cut to the canvas, -375 and 750. The height fits and
    // stays whole.
    EXPECT_NEAR(wide.x, -375, 0.01f);
    EXPECT_NEAR(wide.w, 750, 0.01f);
    EXPECT_NEAR(wide.y, 331.6f - 568, 0.01f);
    EXPECT_NEAR(wide.h, 700, 0.01f);
}

// --- The game scene ---------------------------------------------------------------------------------------

class ShareScene : public testing::Test {
protected:
    // The members below are built before this body runs, so the pictures folder is already in the
    // environment when the scene starts. The globals are static and outlive a test, so they are
    // reset before the save data is loaded.
    ShareScene() {
        GLOBAL::ResetForTests();
        data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
        data->LoadData(false);
        // Set after the load, which therefore can't replace it, and before the harness builds the
        // scene.
        GLOBAL::bTutoCompleted = true;  // the tutorial has its own tests
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
        h->engine().SetRenderBackend(&r);
        h->StepFrames(2);
    }
    ~ShareScene() override {
        // A save may still be running on the sheet's worker, so it has to end before the scene and
        // the temporary folder go. `Inst` is null after the test that takes the manager away.
        if (ShareManager::Inst) ShareManager::Inst->sheet().Wait();
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
    // Null when the popup was never opened and also once it is marked for destruction, so a test
    // can check for closing without waiting for the node to leave the tree.
    Prj::Popup::PopupShare* Popup() const {
        engine::Node* n = h->Find("Canvas/Popups/PopupParent/Popup_Share");
        return n && !n->IsDestroyPending() ? n->GetBehaviour<Prj::Popup::PopupShare>() : nullptr;
    }
    // True only when the whole chain from the manager to an enabled animator exists; a missing
    // link reads as not animating.
    bool Animating() const {
        auto* mgr = Prj::UI::CharacterMgr::Inst;
        return mgr && mgr->ani && mgr->ani->animator && mgr->ani->animator->enabled;
    }
    T_BigInteger Shares() const {
        return GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::SHARECNT)];
    }
    // The folder may not exist before the first save, which gives an empty list. Directory order
    // is unspecified, so a test with several files should compare counts or sort first.
    std::vector<std::filesystem::path> Saved() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(pictures.path() / "Harnok"))
            for (const auto& f : std::filesystem::directory_iterator(pictures.path() / "Harnok"))
                files.push_back(f.path());
        return files;
    }

    // Besides writing the PNG, this leaves the drawn frame in the renderer, where a later PixelAt
    // reads it.
    void Shoot(const std::string& name) {
        r.Draw(h->engine().BuildDrawList(), h->engine().camera());
        EXPECT_TRUE(r.SavePng((out / (name + ".png")).string()));
    }

    // An unset or empty variable falls back to a folder relative to the working directory. An
    // existing folder is no error for create_directories.
    std::filesystem::path out = [] {
        const char* dir = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path p = dir && *dir ? dir : "render-test-output";
        std::filesystem::create_directories(p);
        return p;
    }();
    // These three depend on their order: the folder is made first, its path is kept as a string so
    // that the pointer from c_str stays valid, then the variable is set. They are destroyed in
    // reverse, so the folder goes last.
    testsupport::TempDir pictures{"share-pictures"};
    std::string picturesPath = pictures.path().string();
    testsupport::ScopedEnv pictureDir{"XDG_PICTURES_DIR", picturesPath.c_str()};
    engine::OffscreenRenderer r;
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(ShareScene, TheShareButtonCapturesTheCharacterAndTheIdleAnimationRunsAgain) {
    ASSERT_TRUE(r.IsReady());
    ASSERT_TRUE(h->Press("Canvas/HUD/Buttons/BtnShare"));
    h->StepFrames(1);
    EXPECT_FALSE(Animating()) << "the pose holds for the capture";
    ASSERT_NE(Popup(), nullptr);
    // With the frame above this makes about 0.52 s: past the capture at 0.3 s, short of the
    // popup's first check at one second.
    h->StepSeconds(0.5);
    ASSERT_FALSE(GLOBAL::ScreenShot.IsEmpty()) << "captured 0.3 s after the press";
    EXPECT_EQ(GLOBAL::ScreenShot.width, 750);
    EXPECT_EQ(GLOBAL::ScreenShot.height, 700);
    EXPECT_FALSE(Animating()) << "until the popup's first check";
    // Now about 1.12 s after the press, so the first check has run, found the picture and let the
    // animation go on.
    h->StepSeconds(0.6);
    EXPECT_TRUE(Animating());
    EXPECT_TRUE(h->IsActive("Canvas/Popups/PopupParent/Popup_Share/Picture/shareImg"));

    Shoot("share_popup");
    std::ofstream(out / "share_capture.png", std::ios::binary) << std::string([&] {
        auto b = core::PngCodec::Encode(GLOBAL::ScreenShot);
        return std::string(b.begin(), b.end());
    }());
    // The capture shows the character (not the sky) where his body stands, and no HUD or popup: the
    // popup's white frame covers the middle of the screen, the capture has the scenery there.
    const core::Image& shot = GLOBAL::ScreenShot;
    // Rows are stored one after another with four bytes a pixel: (75, 463) in a 750 wide picture
    // starts at byte (463 x 750 + 75) x 4 = 1389300.
    auto px = [&](int x, int y) { return &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4]; };
    // The popup's frame at canvas (-300, 0) on screen; the same point of the capture is the room.
    const engine::Rgba8 popupFrame = r.PixelAt(75, 568);
    // The frame begins 236.4 units below the canvas centre and is 700 high, so the centre lies 700
    // - 236.4 = 463.6 rows from the picture's top; across, -300 + 375 = 75.
    const uint8_t* captured = px(75, 463);
    EXPECT_FALSE(captured[0] == popupFrame.r && captured[1] == popupFrame.g && captured[2] == popupFrame.b)
        << "the popup is not in the capture";
    size_t skin = 0;
    for (int y = 300; y < 700; ++y) {
        // Counts matching pixels in the middle column over the lower 400 rows. The bytes are
        // widened to int before the 30 is added, so a bright blue can't wrap round.
        const uint8_t* p = px(375, y);
        // Skin tones: red above green above blue, not the sky's blue.
        skin += p[0] > p[2] + 30 && p[1] > p[2];
    }
    EXPECT_GT(skin, 50u) << "the character's body down the middle of the picture";
}

TEST_F(ShareScene, ClosingBeforeThePictureComesRestartsTheIdleAnimation) {
    ASSERT_TRUE(h->Press("Canvas/HUD/Buttons/BtnShare"));
    // Just short of the capture at 0.3 s and far from the first check, so only the closing itself
    // can restart the animation.
    h->StepSeconds(0.26);
    ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Share/BtnClose"));
    h->StepFrames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Animating());
}

TEST_F(ShareScene, ACaptureOfTwoAndAHalfSecondsShowsOnTheThirdCheck) {
    ShareManager::Inst = nullptr;  // the capture comes by hand
    // An earlier picture would satisfy the first check, so the slot must be empty before the popup
    // opens.
    GLOBAL::ScreenShot = {};
    Prj::Popup::PopupMgr::Inst->ShowPopup(POPUP::POPUP_SHARE);
    h->StepSeconds(2.5);
    // A 4 x 2 picture needs 4 x 2 x 4 = 32 bytes.
    GLOBAL::ScreenShot = core::Image{4, 2, std::vector<uint8_t>(32, 200)};
    // 2.95 s in all: the picture has been there for 0.45 s, but the popup looks only once a second
    // and the third look is still to come. The next step reaches 3.05 s.
    h->StepSeconds(0.45);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Share/Picture/shareImg"));
    EXPECT_EQ(Popup()->checks(), 2);
    h->StepSeconds(0.1);
    EXPECT_EQ(Popup()->checks(), 3);
    EXPECT_TRUE(h->IsActive("Canvas/Popups/PopupParent/Popup_Share/Picture/shareImg"));
}

TEST_F(ShareScene, OneShareATapSavedUnderThePicturesFolderAndTwitterGoesThroughTheSheet) {
    ASSERT_TRUE(h->Press("Canvas/HUD/Buttons/BtnShare"));
    h->StepSeconds(1.2);
    ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Share/BtnTwitter"));
    // The result is left unchecked because the first tap may already have closed the popup; what
    // matters is that the count below stays at one.
    h->Press("Canvas/Popups/PopupParent/Popup_Share/BtnTwitter");
    h->StepFrames(1);
    EXPECT_EQ(Shares(), T_BigInteger(1));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(h->LogContains("onShareToNative")) << "no Twitter app: the general share's event";
    EXPECT_FALSE(h->LogContains("doing Twitter share"));
    // Waiting ends the file write; the frame after it lets the manager take up the result, which
    // the saved path and the notice below rely on.
    ShareManager::Inst->sheet().Wait();  // it may be written already
    h->StepFrames(1);
    const auto saved = Saved();
    // at() throws on an empty list, so a missing file fails the test here.
    EXPECT_EQ(ShareManager::Inst->lastSaved(), saved.at(0));
    ASSERT_EQ(saved.size(), 1u);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(saved[0].filename().string().rfind("harnok-", 0), 0u);
    EXPECT_EQ(saved[0].extension(), ".png");
    std::ifstream in(saved[0], std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(core::PngCodec::Decode(bytes), GLOBAL::ScreenShot) << "the capture, pixel for pixel";
    EXPECT_TRUE(h->IsActive("Canvas/ShareManager/ShareNotice/BtnOpenFolder"));
    Shoot("share_notice");
    h->StepSeconds(ShareManager::kNoticeSeconds + 0.1);
    EXPECT_FALSE(h->IsActive("Canvas/ShareManager/ShareNotice"));
}

TEST_F(ShareScene, ClosingWithoutSharingCountsNone) {
    ASSERT_TRUE(h->Press("Canvas/HUD/Buttons/BtnShare"));
    // Long enough for the capture and the first check, so a finished picture is there and still
    // must not be counted or written.
    h->StepSeconds(1.2);
    ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Share/BtnClose"));
    h->StepFrames(1);
    EXPECT_EQ(Shares(), T_BigInteger(0));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(ShareScene, TheJobPopupSharesTheTitleCardEachTimeAndCountsEach) {
    GLOBAL::MyJob = 3;
    Prj::Popup::PopupMgr::Inst->ShowPopup(POPUP::POPUP_NEWJOB);
    h->StepSeconds(0.3);
    // The popup stays open between the rounds. Each round opens the share panel again and waits
    // for its save to end before the next begins.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_JobUnlock/BtnShare"));
        h->StepFrames(1);
        ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_JobUnlock/gShare/BtnShareSheet"));
        h->StepSeconds(0.15);
        ShareManager::Inst->sheet().Wait();  // the worker may have finished within those frames already
        // The saving state is read only after one more frame, in which the finished write is taken
        // up.
        h->StepFrames(1);
        EXPECT_FALSE(ShareManager::Inst->sheet().IsSaving());
    }
    EXPECT_EQ(Shares(), T_BigInteger(2));
    // Two quick shares need two file names; a repeated name would leave a single file.
    EXPECT_EQ(Saved().size(), 2u);
    // The card's frame: 500 x 700 canvas units.
    EXPECT_EQ(ShareManager::Inst->_tex.width, 500);
    EXPECT_EQ(ShareManager::Inst->_tex.height, 700);
    EXPECT_FALSE(h->IsActive("Canvas/ShareManager/ShareCard")) << "drawn only into the picture";
}

}  // namespace
