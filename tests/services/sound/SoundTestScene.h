/*
 * Builds, for each test, a harness whose scene holds one SoundMgr node. The constructor writes the
 * clip files, points the asset roots at them and resets the global switches before it creates the
 * harness, then steps one frame so that the manager is up when the test begins. Tests act through
 * mgr() and read what the null back end recorded through audio(), Effects() and Music().
 */
#pragma once
// A scene with the sound manager, over a generated-sounds folder of a few stand-in clips, so that the
// tests neither depend on the synthesiser having run nor on what its clips sound like.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/files/Assets.h"
#include "engine/harness/SceneHarness.h"
#include "services/sound/SOUND.h"
#include "services/sound/SoundMgr.h"
#include "support/TempDir.h"

namespace sound_test {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::Manager::SoundMgr;

class SoundScene : public testing::Test {
protected:
    SoundScene() {
        generated_ = tmp_.path();
        for (const char* clip : {SOUND::BGM_GAME, SOUND::BGM_GAME_FEVER}) Touch("Sound/BGM/", clip);
        for (const char* clip : {SOUND::SFX_BTN0, SOUND::SFX_JEWEL, SOUND::SFX_COIN})
            Touch("Sound/SFX/", clip);
        // Keeps the current main root and replaces only the generated one.
        engine::Assets::SetRoots(engine::Assets::Root(), generated_);
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "SoundScene";
        // The behaviour classes and the scene template are registered here because the scene is
        // made from them.
        o.setup = [](engine::Engine& e) {
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            e.templates().AddTemplate(
                "Scenes/SoundScene",
                R"({"children": [{"name": "Sound", "behaviours": [{"class": "SoundMgr"}]}]})");
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(1);
    }
    ~SoundScene() override {
        // The harness goes before the roots are cleared, so nothing in the scene outlives its
        // assets.
        h.reset();
        engine::Assets::SetRoots({}, {});
        GLOBAL::ResetForTests();
    }
    void Touch(const std::string& folder, const std::string& clip) {
        std::filesystem::create_directories(generated_ / folder);
        std::ofstream(generated_ / folder / (clip + ".wav")) << "RIFF";
    }
    SoundMgr& mgr() {
        EXPECT_NE(SoundMgr::Inst, nullptr);
        return *SoundMgr::Inst;
    }
    engine::NullAudioBackend& audio() { return h->audio(); }
    std::vector<std::string> Effects() const { return h->audio().PlayedClips(engine::AudioChannel::Effects); }
    std::vector<std::string> Music() const { return h->audio().PlayedClips(engine::AudioChannel::Music); }

    // Declared before the harness, so the folder is deleted after it.
    testsupport::TempDir tmp_{"sound"};
    std::filesystem::path generated_;
    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace sound_test
