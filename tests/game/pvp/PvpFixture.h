#pragma once
// The PvP scene on its own, headless: the real scene template with a fixed seed for the computer
// players, and the help already seen (unless a test wants the first visit). Drags are in world units
// from a start point on the canvas.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GLOBAL.h"
#include "engine/files/Preferences.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/pvp/PlayerObj.h"
#include "game/pvp/PvpMgr.h"
#include "game/pvp/PvpUi.h"

namespace pvptest {

using Prj::Pvp::PlayerObj;
using Prj::Pvp::PvpMgr;
using PVP_STATE = Quellin::Global::DEFINE::PVP_STATE;

inline std::string PvpSceneWithSeed(int seed) {
    std::ifstream in(std::string(HARNOK_ASSET_DIR) + "/Scenes/GameScene_PVP.json");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json scene = nlohmann::json::parse(text.str());
    // The match's behaviour entry: Canvas/Managers/Pvp.
    for (auto& child : scene["children"][0]["children"])
        if (child.value("name", "") == "Managers")
            for (auto& m : child["children"])
                if (m.value("name", "") == "Pvp") m["behaviours"][0]["values"]["iSeed"] = seed;
    return scene.dump();
}

class PvpScene : public testing::Test {
protected:
    PvpScene() { Quellin::Global::GLOBAL::ResetForTests(); }
    ~PvpScene() override {
        h.reset();
        Quellin::Global::GLOBAL::ResetForTests();
    }

    void Open(int seed = 7, bool helpSeen = true) {
        h.reset();  // the old harness gives back its data directory first
        Quellin::Global::GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "";
        o.setup = [seed](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/GameScene_PVP", PvpSceneWithSeed(seed));
        };
        h = std::make_unique<engine::SceneHarness>(o);
        if (helpSeen) engine::Preferences::Default().SetInt("PvpTutoShown", 1);
        h->engine().scenes().LoadSceneAsync("GameScene_PVP");
        h->StepFrames(2);
        ASSERT_NE(PvpMgr::Inst, nullptr);
    }
    PvpMgr& Mgr() { return *PvpMgr::Inst; }
    // The computer players hold still, for tests of the turn that must not end with the player out.
    void QuietComputers() {
        for (int i = 1; i < 4; ++i) Player(i).bAI = false;
    }
    PlayerObj& Player(int i) { return *Mgr().players[static_cast<size_t>(i)]; }
    engine::Vec2 Velocity(int i) { return h->engine().physics().Velocity(Player(i).gBody->body->handle); }
    // A drag of `worldLength` world units straight down from a point below the arena.
    void DragDown(float worldLength, int moves = 5) {
        h->Drag({0, -200}, {0, -200 - worldLength * 100}, moves);
    }
    // Steps frames until the match reaches `state` (at most `seconds`); false when it did not.
    bool StepUntil(PVP_STATE state, double seconds = 10) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (Mgr().state == state) return true;
            h->StepFrames(1);
        }
        return Mgr().state == state;
    }

    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace pvptest
