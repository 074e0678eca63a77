// The face photo: the pixels a picked file gives (square cut, scale, round mask; refusals with their
// reasons), and in the whole game scene the photo popup with the file chooser (a stand-in program
// named by $HARNOK_FILE_CHOOSER), a dropped file, cancelling, a restart and the reset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/PngCodec.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/image/ImageResize.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/share/PickerMgr.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Prj::Util::PickerMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
namespace fs = std::filesystem;

// Points at the four RGBA bytes of one pixel, stored row by row: in a 200 wide image, (1, 1)
// starts at byte (200 + 1) * 4 = 804. The coordinates are not checked, and the pointer is good
// only while the image lives.
const uint8_t* Px(const core::Image& im, int x, int y) {
    return &im.rgba[(static_cast<size_t>(y) * im.width + x) * 4];
}

// A photo wider than tall: a red band left, green middle square, blue band right.
core::Image WidePhoto() {
    // Every byte starts at 255, and the loop writes only the three colour channels, so the whole
    // photo stays opaque.
    core::Image im{300, 200, std::vector<uint8_t>(300 * 200 * 4, 255)};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            uint8_t* p = &im.rgba[(static_cast<size_t>(y) * 300 + x) * 4];
            // The bands meet the centred square exactly. A 200 pixel cut from a width of 300
            // starts at (300 - 200) / 2 = 50 and ends before 250, so it holds green only, and a
            // cut one pixel off would bring in red or blue.
            p[0] = x < 50 ? 255 : 0;
            p[1] = x >= 50 && x < 250 ? 255 : 0;
            p[2] = x >= 250 ? 255 : 0;
        }
    return im;
}

// The stream is a temporary, closed at the end of the statement, so the file is complete when the
// function returns. Binary mode keeps the bytes from being changed as line ends.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ImageResize, CropsTheCentredSquareAndScalesBilinearly) {
    const core::Image square = engine::CropCentredSquare(WidePhoto());
    ASSERT_EQ(square.width, 200);
    ASSERT_EQ(square.height, 200);
    EXPECT_EQ(Px(square, 0, 0)[1], 255) << "the side bands are cut off";
    EXPECT_EQ(Px(square, 199, 199)[1], 255);
    // One black and one coloured pixel scaled to a single one: (0 + 200) / 2 = 100, (0 + 100) / 2
    // = 50 and (0 + 50) / 2 = 25, with alpha staying at 255.
    const core::Image two{2, 1, {0, 0, 0, 255, 200, 100, 50, 255}};
    const core::Image one = engine::ScaleTexture(two, 1, 1);
    EXPECT_EQ(one.rgba, (std::vector<uint8_t>{100, 50, 25, 255})) << "the mean of the two";
    EXPECT_EQ(engine::ScaleTexture(square, 200, 200), square) << "its own size changes nothing";
}

TEST(PickerMgrFace, APhotoBecomesARoundSquareFaceOfTheFaceSize) {
    testsupport::TempDir dir{"face-pixels"};
    WriteBytes(dir.path() / "wide.png", core::PngCodec::Encode(WidePhoto()));
    std::string error;
    const core::Image face = PickerMgr::MakeFace(dir.path() / "wide.png", error);
    ASSERT_EQ(face.width, PickerMgr::kFacePixels) << error;
    ASSERT_EQ(face.height, PickerMgr::kFacePixels);
    const int s = PickerMgr::kFacePixels;
    EXPECT_EQ(Px(face, s / 2, s / 2)[3], 255) << "opaque in the middle";
    EXPECT_EQ(Px(face, s / 2, s / 2)[1], 255) << "the green middle of the photo";
    // The last point lies just outside the circle: s / 7 from both edges is about 0.357 s from the
    // centre on each axis, so 0.505 s away, against a radius of 0.5 s. A mask that only clips the
    // corners fails there.
    for (auto [x, y] : {std::pair{0, 0}, {s - 1, 0}, {0, s - 1}, {s - 1, s - 1}, {s / 7, s / 7}})
        EXPECT_EQ(Px(face, x, y)[3], 0) << "clear outside the circle at " << x << "," << y;
    EXPECT_EQ(Px(face, 1, s / 2)[3], 255) << "the circle touches the edges";
}

TEST(PickerMgrFace, FilesThatCannotBeAFaceAreRefusedWithTheirReason) {
    testsupport::TempDir dir{"face-refused"};
    std::ofstream(dir.path() / "notes.png") << "this is no picture";
    std::vector<uint8_t> png = core::PngCodec::Encode(WidePhoto());
    // Half of a valid file still begins with the PNG signature, so it must be refused as damaged
    // and not as something that is no picture.
    png.resize(png.size() / 2);
    WriteBytes(dir.path() / "cut.png", png);
    // A PNG header claiming 10000 x 5000 pixels (50 megapixels); nothing after it.
    std::vector<uint8_t> huge = {0x89, 'P',  'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,    0, 0,
                                 13,   'I',  'H', 'D', 'R',  0,    0,    0x27, 0x10, 0, 0,
                                 0x13, 0x88, 8,   6,   0,    0,    0,    0,    0,    0, 0};
    // With no pixel data behind the header, the size reason can only come from reading the header.
    // A decoder that went on to the pixels first would call the file damaged.
    WriteBytes(dir.path() / "huge.png", huge);
    { std::ofstream big(dir.path() / "big.jpg", std::ios::binary); }
    // One byte over the limit, set without writing the content. The block above has already closed
    // the stream, so the resize works on a finished file.
    fs::resize_file(dir.path() / "big.jpg", PickerMgr::kMaxFileBytes + 1);
    struct Case {
        const char* file;
        const char* reason;
    } cases[] = {{"notes.png", "not a picture"},
                 {"cut.png", "damaged"},
                 {"huge.png", "too large (10000 x 5000"},
                 {"big.jpg", "file is too large"},
                 {"missing.png", "cannot read"}};
    // Each refusal must give both an empty image and a reason. The file missing.png is never made,
    // so it stands for a path that cannot be opened.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(PickerMgr::MakeFace(dir.path() / c.file, error).IsEmpty()) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
}

// --- The game scene -------------------------------------------------------------------------------------

class PhotoScene : public testing::Test {
protected:
    PhotoScene() {
        WriteBytes(dir.path() / "me.png", core::PngCodec::Encode(WidePhoto()));
        Start();
    }
    ~PhotoScene() override { Stop(); }
    // The order matters: the globals are cleared, then filled from the save, and only then is the
    // scene built on them. The tutorial flag is set after loading so that the loaded value cannot
    // replace it.
    void Start() {
        GLOBAL::ResetForTests();
        data = std::make_unique<Quellin::Manager::DataMgr>((dir.path() / "save.db").string());
        data->LoadData(false);
        GLOBAL::bTutoCompleted = true;  // the tutorial has its own tests
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
    }
    // Waits for the picker's workers while the scene still exists, then drops the scene before the
    // data manager. Clearing the globals last makes a following Start depend on the save alone.
    void Stop() {
        if (PickerMgr::Inst) PickerMgr::Inst->WaitForWorkers();
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
    // Saves, then builds everything anew from the same save.db, which stays in the fixture's
    // directory.
    void Restart() {
        data->SaveData();
        Stop();
        Start();
    }
    // The stand-in chooser prints `answer` and exits with `code`.
    void Chooser(const std::string& answer, int code) {
        // The same path the environment variable names, so rewriting the script changes the next
        // pick's outcome without touching the environment. The answer goes between single quotes
        // and must not contain one.
        const fs::path script = dir.path() / "chooser.sh";
        std::ofstream(script) << "#!/bin/sh\necho '" << answer << "'\nexit " << code << "\n";
        // The script is run as a program, so it needs the execute permission that a newly written
        // file lacks.
        fs::permissions(script, fs::perms::owner_all);
    }
    void PickThroughThePopup() {
        Prj::Popup::PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_PHOTO);
        h->StepSeconds(0.3);
        ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Photo/BtnPick"));
        Settle();
    }
    // The first frame lets the press or drop be handled, the wait lasts until the workers are
    // done, and the second frame lets the result reach the scene. Checks made before that could
    // still see the old face.
    void Settle() {
        h->StepFrames(1);
        PickerMgr::Inst->WaitForWorkers();
        h->StepFrames(1);
    }
    // Looks at both nodes, so a scene showing both faces, or neither, fails here and in
    // DrawnFaceShown alike.
    bool PhotoShown() const {
        return h->IsActive("Canvas/CharacterMount/Character/Body/HeadGroup/PhotoFace") &&
               !h->IsActive("Canvas/CharacterMount/Character/Body/HeadGroup/Face");
    }
    bool DrawnFaceShown() const {
        return !h->IsActive("Canvas/CharacterMount/Character/Body/HeadGroup/PhotoFace") &&
               h->IsActive("Canvas/CharacterMount/Character/Body/HeadGroup/Face");
    }

    // The member order is needed: the script path is built from the directory and the environment
    // variable from the path. Destruction runs backwards, so the directory goes last.
    testsupport::TempDir dir{"photo-scene"};
    std::string scriptPath = (dir.path() / "chooser.sh").string();
    testsupport::ScopedEnv chooserEnv{"HARNOK_FILE_CHOOSER", scriptPath.c_str()};
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(PhotoScene, APickedPhotoIsTheFaceAfterARestartAndAResetBringsTheDrawnFaceBack) {
    ASSERT_TRUE(DrawnFaceShown());
    Chooser((dir.path() / "me.png").string(), 0);
    PickThroughThePopup();
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Photo")) << "the popup closes at once";
    ASSERT_TRUE(PhotoShown());
    EXPECT_TRUE(GLOBAL::bFaceHave);
    EXPECT_EQ(GLOBAL::tFace.width, PickerMgr::kFacePixels);

    // Stop clears the globals, so the photo seen afterwards can only have come from the save.
    Restart();
    EXPECT_TRUE(PhotoShown()) << "the photo comes back with the save";
    EXPECT_EQ(GLOBAL::tFace.width, PickerMgr::kFacePixels);

    Prj::Popup::PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_PHOTO);
    h->StepSeconds(0.3);
    ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Photo/BtnReset"));
    EXPECT_TRUE(DrawnFaceShown());
    EXPECT_TRUE(h->IsActive("Canvas/Popups/PopupParent/Popup_Photo")) << "the popup stays open";
    // The second restart shows that the reset was saved too. Had it changed only the running
    // scene, the photo would return.
    Restart();
    EXPECT_TRUE(DrawnFaceShown());
    EXPECT_FALSE(GLOBAL::bFaceHave);
}

TEST_F(PhotoScene, CancellingTheChooserLeavesThePhotoAsItWas) {
    Chooser((dir.path() / "me.png").string(), 0);
    PickThroughThePopup();
    ASSERT_TRUE(PhotoShown());
    const core::Image before = GLOBAL::tFace;
    Chooser("", 1);
    PickThroughThePopup();
    EXPECT_TRUE(PhotoShown());
    EXPECT_EQ(GLOBAL::tFace, before);
    EXPECT_TRUE(h->LogContains("Cancel by user"));
}

TEST_F(PhotoScene, ADroppedPictureBecomesTheFaceAndADroppedTextFileIsToldAndChangesNothing) {
    std::ofstream(dir.path() / "list.txt") << "eggs, milk";
    h->engine().PostApp({engine::AppEventKind::FileDropped, (dir.path() / "list.txt").string()});
    Settle();
    EXPECT_TRUE(DrawnFaceShown());
    EXPECT_FALSE(GLOBAL::bFaceHave);
    ASSERT_TRUE(h->IsActive("Canvas/ShareManager/ShareNotice"));
    engine::Node* notice = h->Find("Canvas/ShareManager/ShareNotice/NoticeText");
    EXPECT_NE(notice->text->value.find("not a picture"), std::string::npos) << notice->text->value;

    h->engine().PostApp({engine::AppEventKind::FileDropped, (dir.path() / "me.png").string()});
    Settle();
    EXPECT_TRUE(PhotoShown());
}

// A stand-in portrait: a face with eyes and a smile on a blue backdrop, wider than tall.
core::Image Portrait() {
    const int w = 480, h = 400;
    core::Image im{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &im.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // The face is an ellipse around (240, 200) with half axes 130 and 165, so it spans x
            // from 110 to 370 and y from 35 to 365.
            const float dx = (x - w / 2) / 130.0f, dy = (y - h / 2) / 165.0f;
            const bool skin = dx * dx + dy * dy < 1;
            const auto eye = [&](int ex) { return (x - ex) * (x - ex) + (y - 160) * (y - 160) < 14 * 14; };
            const float sy = static_cast<float>(y - 230), sx = static_cast<float>(x - w / 2);
            // A crescent: inside one 60 by 30 ellipse and outside the same ellipse moved 34 pixels
            // up. In the middle it starts at sy = 11, but 30 pixels to the side at sy = 6, so the
            // corners of the mouth rise.
            const bool smile = sy > 0 && sy < 14 && sx * sx / 3600.0f + (sy - 14) * (sy - 14) / 900.0f < 1 &&
                               sx * sx / 3600.0f + (sy + 20) * (sy + 20) / 900.0f > 1;
            const bool hair = y < 90 && skin;
            uint8_t r = 90, g = 140, b = 220;
            // Later colours overwrite earlier ones, from the backdrop through skin, hair and eyes
            // to the smile, so the order of these lines decides what lies on top.
            if (skin) r = 240, g = 196, b = 160;
            if (hair) r = 70, g = 45, b = 30;
            if (eye(w / 2 - 50) || eye(w / 2 + 50)) r = g = b = 30;
            if (smile && skin) r = 190, g = 60, b = 70;
            p[0] = r, p[1] = g, p[2] = b;
        }
    return im;
}

TEST_F(PhotoScene, LooksOfThePopupAndThePhotoFace) {
    engine::OffscreenRenderer r;
    ASSERT_TRUE(r.IsReady());
    // From here the stepped frames are drawn into this renderer, so SavePng needs no draw call of
    // its own.
    h->engine().SetRenderBackend(&r);
    const char* shots = std::getenv("HARNOK_SHOT_DIR");
    const fs::path out = shots && *shots ? shots : "render-test-output";
    fs::create_directories(out);
    Prj::Popup::PopupMgr::Inst->ShowPopup(DEFINE::POPUP::POPUP_PHOTO);
    h->StepSeconds(0.3);
    EXPECT_TRUE(r.SavePng((out / "photo_popup.png").string()));
    WriteBytes(dir.path() / "portrait.png", core::PngCodec::Encode(Portrait()));
    Chooser((dir.path() / "portrait.png").string(), 0);
    ASSERT_TRUE(h->Press("Canvas/Popups/PopupParent/Popup_Photo/BtnPick"));
    Settle();
    h->StepSeconds(0.1);
    ASSERT_TRUE(PhotoShown());
    EXPECT_TRUE(r.SavePng((out / "photo_face.png").string()));
    // The renderer is local while the harness belongs to the fixture and outlives it, so the
    // engine must let go of it before the test returns.
    h->engine().SetRenderBackend(nullptr);
}

}  // namespace
