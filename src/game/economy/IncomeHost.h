#pragma once
// Hosts the energy and money income routines for the rest of the process: a behaviour on a node kept
// across scene changes, made on the first start of either income. A tick adds the income whatever scene
// is shown; the HUD and the panels are refreshed only when the game scene's managers are there.
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace Prj::Game {

class IncomeHost : public engine::SceneSingleton<IncomeHost> {
public:
    // The host of the current engine, made (and kept across scenes) on first use.
    static IncomeHost& Get();

    void StartEnergy();
    void StartMoney();
    bool IsEnergyRunning() const;
    bool IsMoneyRunning() const;

    // One tick of each income, as the routines run it every second.
    static void EnergyTick();
    static void MoneyTick();

private:
    engine::Routine GetEnergy();
    engine::Routine GetMoney();
    engine::RoutineHandle energy_;
    engine::RoutineHandle money_;
};

}  // namespace Prj::Game
