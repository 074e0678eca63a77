#pragma once
// A headless engine with the character template mounted as the game scene mounts it, for the tests of
// the character and the scenery.
#include <memory>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/character/CharacterMgr.h"

namespace charactertest {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// A new game: every muscle group at level 1, no job, first colours, home 0, no vehicle.
inline void NewGame() {
    GLOBAL::ResetForTests();
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = 1;
    GLOBAL::MyJob = -1;
    GLOBAL::iSkinColorIdx = 0;
    GLOBAL::iHairColorIdx = 0;
    GLOBAL::iSelectBG = 0;
    GLOBAL::iSelectVehicle = -1;
    GLOBAL::bSlideShow = false;
}

inline void SetLevels(int level) {
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = level;
}

class Stage {
public:
    Stage()
        : harness_({.scene = "",
                    .setup = [](engine::Engine& e) { Prj::UI::RegisterCharacterBehaviours(e.registry()); }}) {
    }

    engine::SceneHarness& harness() { return harness_; }
    engine::Engine& engine() { return harness_.engine(); }

    // Mounts the character and runs its first frame (Start: every group shaped, outfit, colours).
    Prj::UI::CharacterMgr* MountCharacter(engine::Vec3 at = {0, -470, 0}) {
        engine::Node* mount = engine().CreateNode("Character");
        mount->localPosition = at;
        root_ = engine().Instantiate("Prefabs/Character/Character", mount);
        harness_.StepFrames(1);
        return root_ ? root_->GetBehaviour<Prj::UI::CharacterMgr>() : nullptr;
    }

private:
    engine::SceneHarness harness_;
    engine::Node* root_ = nullptr;
};

}  // namespace charactertest
