#pragma once
// The intro of the first start: five picture cuts slide, drop and zoom in one after another (about 5 s,
// not skippable), then the game scene opens. Each tween's completion calls NextCut, which takes the
// step iIdx and advances it:
//   start  music BGM_GAME; cut 0 moves to x = 0 over 1 s
//   0      cut 1 shows and moves to x = 0 over 1 s
//   1      cut 2 shows and moves to local y = -300 over 0.5 s
//   2      wait 0.5 s, then cuts 0 to 2 hide
//   3      cut 3 shows and moves to local y = 466 over 1 s
//   4      cut 4 shows, moves to local y = -185 and scales to 1.5 over 0.6 s; SFX_INTRO
//   5      SFX_LEVELUP2; wait 0.5 s, then the game scene
// A template without its five cuts logs one line and goes straight to the game scene.
//
// Template entry: { "class": "IntroMgr", "fields": { "gCut": ["Cut0", "Cut1", "Cut2", "Cut3", "Cut4"] } }
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace Prj::Manager {

class IntroMgr : public engine::Behaviour {
public:
    static constexpr int CUT_COUNT = 5;

    std::vector<engine::Node*> gCut;  // the picture cuts, in order
    int iIdx = 0;                     // the next step of NextCut

    void NextCut();

    void Bind(engine::Binder& binder) override;
    void Start() override;

private:
    engine::Routine Wait();
    bool HasCuts() const;
};

}  // namespace Prj::Manager
