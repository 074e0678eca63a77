#pragma once
// The tutorial of a new player: twelve steps in five chapters, each a page (Prefabs/Tuto/Tutorial_CCC_P)
// that dims the screen around the button to press, points at it and says what to do. The panels, rows
// and the meditation skill give the cues (SetTuto) and the presses that move it on (NextTuto); the two
// pages of chapter 0 go by a 2 s timer each. The state lives in GLOBAL and is saved at every step; once
// completed the tutorial never shows again.
//
// Template entry (the node pages are made under, above the panels and below the popups):
//   { "class": "TutoMgr" }
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BehaviourRegistry;
class Node;
}  // namespace engine

namespace Prj::UI {

class TutoMgr : public engine::Behaviour {
public:
    static inline TutoMgr* Inst = nullptr;

    engine::Ref<engine::Node> gTuto;  // the page on screen

    void SetTuto();   // show the page of the current chapter and page
    void NextTuto();  // mark the current step done and advance

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static constexpr float PAGE_SECONDS = 2.0f;  // each page of chapter 0

private:
    engine::Routine TutoTimer();
    void RemovePage();
    bool started_ = false;
};

// Registers TutoMgr and TutoPage.
void RegisterTutoBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::UI
