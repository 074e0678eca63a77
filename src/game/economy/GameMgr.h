#pragma once
// The idle economy of the game scene. At scene start it sets the energy per tap, starts the energy and
// money income (once per process, on the IncomeHost that survives scene changes), greets the player
// with the offline reward and the calendars (or the mini-game choice when coming back from a mini-game),
// and starts the drone and the one-minute autosave, which live with this scene object. When the scene
// object is disabled it saves the reward time, the balances and the skills.
//
// Template entry (the drone is a button in the HUD layer whose onClick is "TouchDron"):
//   { "class": "GameMgr", "fields": { "gDron": "Canvas/HUD/Dron" } }
#include "core/state/DEFINE.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class BehaviourRegistry;
class Node;
}  // namespace engine

namespace Prj::UI {
class CharacterMgr;
}

namespace Prj::Game {

class LevelMgr;
class TouchMgr;

class GameMgr : public engine::SceneSingleton<GameMgr, engine::InstFrom::Start> {
public:
    // The scene's other managers; kept for the scene's wiring, the rules go through their Inst.
    Prj::UI::CharacterMgr* chaMgr = nullptr;
    LevelMgr* levMgr = nullptr;
    TouchMgr* touchMgr = nullptr;
    engine::Behaviour* sldMgr = nullptr;  // the SlideMgr

    engine::Node* gDron = nullptr;  // the drone button; may be absent (the cycle then only waits)
    engine::Sequence mySequence;    // the drone's flights are appended to it

    // Start the income routines once per process; a zero rate defers the start to a later call.
    void StartGetEnergy();
    void StartGetMoney();
    // The drone was pressed: hide it and offer the advert popup. The flight goes on unseen.
    void TouchDron();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Drone local position at the start and the end of its flight (HUD layer units).
    static constexpr float DRON_START_X = -500.0f;
    static constexpr float DRON_START_Y = 490.0f;
    static constexpr float DRON_END_X = 550.0f;

private:
    engine::Routine Dron();
    engine::Routine AutoSave();
    void FlyDron();
    void EndDronFlight();
    void ShowGreetingPopups();
};

// Registers GameMgr, LevelMgr and TouchMgr under their class names.
void RegisterEconomyBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Game
