#pragma once
// A game-like scene for the popups of the calendars, settings, quit and offline reward: the sound and
// ads managers, the popup layer, the real popup templates, a save file in the harness's data directory,
// and stand-in clips for every sound of the table (so clip checks do not depend on the synthesiser).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/files/Assets.h"
#include "engine/harness/SceneHarness.h"
#include "game/popup/PopupBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/ads/AdsMgr.h"
#include "services/sound/SOUND.h"
#include "services/sound/SoundMgr.h"
#include "support/TempDir.h"

namespace popup_test {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::Manager::DataMgr;
using POPUP = DEFINE::POPUP;

inline void SetupGameLikeScene(engine::Engine& e) {
    Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
    Prj::Popup::RegisterPopupBehaviours(e.registry());
    Quellin::Manager::RegisterSoundBehaviours(e.registry());
    Prj::Manager::RegisterAdsBehaviours(e.registry());
    e.templates().AddTemplate("Scenes/PopupGameScene", R"({"size": [750, 1136], "children": [
        {"name": "Sky", "size": [750, 1136], "shape": {"kind": "rect", "fill": "#8FD8FF",
         "gradient": {"to": "#E4F7FF", "direction": "vertical"}}},
        {"name": "Floor", "position": [0, -420], "size": [750, 300], "shape": {"kind": "rect", "fill": "#8BD46E"}},
        {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
        {"name": "Ads", "behaviours": [{"class": "AdsMgr"}]},
        {"template": "Prefabs/Popup/Common/PopupLayer"}]})");
}

class PopupScene : public testing::Test {
protected:
    explicit PopupScene(core::DateTime start = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0)) {
        generated_ = tmp_.path();
        for (auto clip : SOUND::MusicClipNames()) Touch("Sound/BGM/", clip);
        for (auto clip : SOUND::EffectClipNames())
            if (!clip.empty()) Touch("Sound/SFX/", clip);
        engine::Assets::SetRoots(engine::Assets::Root(), generated_);
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "PopupGameScene";
        o.start = start;
        o.setup = SetupGameLikeScene;
        h = std::make_unique<engine::SceneHarness>(o);
        OpenSave();
        h->StepFrames(2);
    }
    ~PopupScene() override {
        data.reset();
        h.reset();
        engine::Assets::SetRoots({}, {});
        GLOBAL::ResetForTests();
    }
    void Touch(const std::string& folder, std::string_view clip) {
        std::filesystem::create_directories(generated_ / folder);
        std::ofstream(generated_ / folder / (std::string(clip) + ".wav")) << "RIFF";
    }
    // A new DataMgr over the same save file, as at the next start of the app.
    void OpenSave() {
        data.reset();
        data = std::make_unique<DataMgr>((h->dataDir() / "save.db").string());
    }
    void Restart() {
        OpenSave();
        data->LoadData(false);
    }

    Prj::Popup::PopupMgr& popups() { return *Prj::Popup::PopupMgr::Inst; }
    std::string Path(POPUP id) const {
        return "Popups/PopupParent/" + std::string(DEFINE::POPUP_NAME[static_cast<size_t>(id)]);
    }
    // Opens the popup and lets its opening animation end, so the input gate is open.
    void Open(POPUP id) {
        popups().ShowPopup(id);
        h->StepSeconds(0.25);
    }
    bool IsShown(POPUP id) const {
        engine::Node* n = h->Find(Path(id));
        return n && !n->IsDestroyPending();
    }
    bool Press(POPUP id, const std::string& button) { return h->Press(Path(id) + "/" + button); }
    std::vector<std::string> Effects() const { return h->audio().PlayedClips(engine::AudioChannel::Effects); }

    testsupport::TempDir tmp_{"popup-sounds"};
    std::filesystem::path generated_;
    std::unique_ptr<engine::SceneHarness> h;
    std::unique_ptr<DataMgr> data;
};

// The popup scene drawn off-screen, for the look tests: pictures go to $HARNOK_SHOT_DIR, else
// render-test-output/, and pixels are read back in canvas coordinates.
class PopupLookScene : public PopupScene {
protected:
    PopupLookScene() {
        const char* dir = std::getenv("HARNOK_SHOT_DIR");
        out = dir && *dir ? dir : "render-test-output";
        std::filesystem::create_directories(out);
    }
    void Shoot(const std::string& name) {
        ASSERT_TRUE(r.IsReady());
        r.Draw(h->engine().BuildDrawList(), h->engine().camera());
        EXPECT_TRUE(r.SavePng((out / (name + ".png")).string()));
    }
    // Canvas coordinates (origin at the centre, y up) to the picture's pixels.
    engine::Rgba8 At(float x, float y) const {
        return r.PixelAt(static_cast<int>(375 + x), static_cast<int>(568 - y));
    }

    engine::OffscreenRenderer r;
    std::filesystem::path out;
};

}  // namespace popup_test
