#pragma once
// The game scene on a save file of its own, with the four skill buttons, for the skills' scene tests.
// `prepare` runs after the save is loaded and before the scene starts (set levels, phases, balances).
// Boot again to restart the game on the same file, optionally later on the wall clock.
#include <functional>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/skill/SkillMgr.h"
#include "support/TempDir.h"

namespace skilltest {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using SKILL = DEFINE::SKILL;

inline const std::string kSkills = "Canvas/HUD/Skills/";

class SkillScene {
public:
    SkillScene() = default;
    ~SkillScene() {
        Close();
        GLOBAL::ResetForTests();
    }
    SkillScene(const SkillScene&) = delete;
    SkillScene& operator=(const SkillScene&) = delete;

    void Boot(std::function<void()> prepare = {},
              core::DateTime start = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0)) {
        Close();
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.start = start;
        o.setup = [this, prepare](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<Quellin::Manager::DataMgr>((tmp.path() / "save.db").string());
            data->LoadData(false);
            GLOBAL::bTutoCompleted = true;  // the tutorial has its own tests
            if (prepare) prepare();
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
        // Greetings of a returning player are not under test here.
        if (auto* pm = Prj::Popup::PopupMgr::Inst) {
            pm->m_RevPopupList.clear();
            pm->HidePopupNow();
        }
        h->StepFrames(1);
    }
    void Close() {
        h.reset();  // the scene's end saves the skills
        data.reset();
    }

    static Prj::Data::BaseSkillStat& Stat(SKILL s) { return GLOBAL::skills[static_cast<size_t>(s)]; }
    static std::string Name(SKILL s) {
        static const char* names[] = {"Meditation", "Protein", "Steroid", "Recharge"};
        return names[static_cast<size_t>(s)];
    }
    std::string Time(SKILL s) const { return h->TextOf(kSkills + Name(s) + "/Time"); }
    bool TimeShown(SKILL s) const { return h->IsActive(kSkills + Name(s) + "/Time"); }
    bool Locked(SKILL s) const { return h->IsActive(kSkills + Name(s) + "/Lock"); }
    bool Press(SKILL s) { return h->Press(kSkills + Name(s)); }
    float Fill(SKILL s, const char* gauge) const {
        engine::Node* n = h->Find(kSkills + Name(s) + "/Cooltime/" + gauge);
        return n && n->fill ? n->fill->amount : -1;
    }
    void Train() { h->Tap({0, 60}); }  // a training tap: refreshes every panel and the skills

    testsupport::TempDir tmp{"skills"};
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace skilltest
