#pragma once
// The whole game on a temporary data directory: the first scene, the intro and the game scene, then
// the mini-game scenes as the player reaches them from the choice popup. Helpers open the choice,
// start a game from its row, close its tutorial, collect the result and read the scene on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "platform/render/OffscreenRenderer.h"

namespace minigame_test {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
using POPUP = DEFINE::POPUP;
using SCENE = DEFINE::SCENE;

class MiniGameFlow : public testing::Test {
protected:
    MiniGameFlow() {
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepSeconds(6);
        EXPECT_EQ(Scene(), "GameScene");
        // The tutorial's two timed opening pages go by (no popup opens under a page); the rest of it
        // is not under test here.
        h->StepSeconds(4.5);
        EXPECT_FALSE(GLOBAL::bTuto);
        GLOBAL::bTutoCompleted = true;
        CloseAllPopups();
    }
    ~MiniGameFlow() override {
        h.reset();
        GLOBAL::ResetForTests();
    }

    std::string Scene() const { return h->engine().scenes().ActiveSceneName(); }
    engine::Node* Deep(std::string_view name) const { return h->engine().SceneRoot().FindDeep(name); }
    Prj::Popup::PopupMgr* Popups() const { return Prj::Popup::PopupMgr::Inst; }
    POPUP Shown() const {
        auto* mgr = Popups();
        return mgr && GLOBAL::bPopupShow && !mgr->m_ActivePopup.empty() ? mgr->m_ActivePopup.front()
                                                                        : POPUP::NONE;
    }
    // The first node of that name that is on screen.
    static engine::Node* ActiveDeep(engine::Node& from, std::string_view name) {
        if (!from.activeInHierarchy()) return nullptr;
        if (from.name == name) return &from;
        for (const auto& c : from.children())
            if (engine::Node* n = ActiveDeep(*c, name)) return n;
        return nullptr;
    }
    // Taps the centre of the first node of that name on screen, as the player would.
    bool TapOn(std::string_view name) {
        engine::Node* n = ActiveDeep(h->engine().SceneRoot(), name);
        if (!n) return false;
        const engine::Vec3 p = n->position();
        h->Tap({p.x, p.y});
        return true;
    }
    void CloseAllPopups() {
        for (int i = 0; i < 10 && GLOBAL::bPopupShow; ++i) {
            h->StepSeconds(0.5);
            if (Popups()) Popups()->HidePopupNow();
            h->StepFrames(2);
        }
    }
    // From the game screen: the HUD's mini-game button, then the row's play button.
    void StartGame(int type) {
        ASSERT_EQ(Scene(), "GameScene");
        ASSERT_TRUE(TapOn("BtnMiniGame"));
        h->StepSeconds(0.5);
        ASSERT_EQ(Shown(), POPUP::POPUP_MINIGAME);
        engine::Node* row = Deep("Row" + std::to_string(type));
        ASSERT_NE(row, nullptr);
        engine::Node* play = row->FindDeep("BtnPlay");
        ASSERT_TRUE(play && play->activeInHierarchy());
        const engine::Vec3 p = play->position();
        h->Tap({p.x, p.y});
        h->StepSeconds(0.5);
        ASSERT_EQ(Scene(), std::string(DEFINE::SCENE_NAME[3 + static_cast<size_t>(type)]));
    }
    void CloseTutorial() {
        h->StepSeconds(0.5);
        ASSERT_TRUE(TapOn("BtnStart"));
        h->StepFrames(2);
        ASSERT_TRUE(GLOBAL::bMiniStart);
    }
    // Waits for the result popup, collects it and waits for the game scene.
    void Collect(bool doubled) {
        for (int i = 0; i < 200 && Shown() != POPUP::POPUP_MINI_REWARD; ++i) h->StepSeconds(0.05);
        ASSERT_EQ(Shown(), POPUP::POPUP_MINI_REWARD);
        h->StepSeconds(0.5);
        if (doubled) {
            ASSERT_TRUE(TapOn("BtnDouble"));
            h->StepSeconds(0.2);
        }
        ASSERT_TRUE(TapOn("BtnCollect"));
        h->StepSeconds(0.5);
    }
    // The frame as the player sees it, into $HARNOK_SHOT_DIR (or render-test-output/) for a look.
    void Shoot(const std::string& file) {
        engine::OffscreenRenderer r;
        ASSERT_TRUE(r.IsReady());
        r.Draw(h->engine().BuildDrawList(), h->engine().camera());
        const char* shots = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path out = shots && *shots ? shots : "render-test-output";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(r.SavePng((out / file).string()));
    }
    static void SetLevels(std::initializer_list<DEFINE::MUSCLE_UP> groups, int level) {
        for (auto g : groups) GLOBAL::MuscleStat[static_cast<size_t>(g)].iLevel = level;
    }

    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace minigame_test
