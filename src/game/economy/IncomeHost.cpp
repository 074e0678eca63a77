#include "game/economy/IncomeHost.h"

#include "core/bignum/Saturating.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/economy/Income.h"

namespace Prj::Game {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

constexpr float kTickSeconds = 1.0f;

void SaveAchive(DEFINE::ACHIVEMENT which) {
    Calls::Save::SaveAchive(static_cast<int>(which));
}

}  // namespace

IncomeHost& IncomeHost::Get() {
    engine::Engine& engine = engine::Engine::Current();
    if (Inst && Inst->node() && Inst->node()->engine() == &engine) return *Inst;
    engine::Node* node = engine.CreateNode("IncomeHost");
    engine.DontDestroyOnLoad(node);
    return *node->AddBehaviour<IncomeHost>();
}

void IncomeHost::StartEnergy() {
    if (!IsEnergyRunning()) energy_ = StartCoroutine("GetEnergy", GetEnergy());
}

void IncomeHost::StartMoney() {
    if (!IsMoneyRunning()) money_ = StartCoroutine("GetMoney", GetMoney());
}

bool IncomeHost::IsEnergyRunning() const {
    return !energy_.IsNull() && IsCoroutineRunning(energy_);
}

bool IncomeHost::IsMoneyRunning() const {
    return !money_.IsNull() && IsCoroutineRunning(money_);
}

void IncomeHost::EnergyTick() {
    // Balances come from the save: at the top of the range they stay there rather than end the routine.
    GLOBAL::fEnergy = Saturating::Add(GLOBAL::fEnergy, Income::EnergyPerSecond());
    GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::HAVEENERGY)] = GLOBAL::fEnergy;
    SaveAchive(DEFINE::ACHIVEMENT::HAVEENERGY);
    Calls::Hud::SetEnergy();
    Calls::Slide::SetDisplayAll();
}

void IncomeHost::MoneyTick() {
    GLOBAL::fMoney = Saturating::Add(GLOBAL::fMoney, Income::MoneyPerSecond());
    Calls::Hud::SetMoney();
    GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::HAVEMONEY)] = GLOBAL::fMoney;
    SaveAchive(DEFINE::ACHIVEMENT::HAVEMONEY);
}

// Each wait is measured from the last due time, so the beat is one tick per second of game time
// whatever the frame rate.
engine::Routine IncomeHost::GetEnergy() {
    for (;;) {
        co_await engine::WaitForSeconds(kTickSeconds);
        EnergyTick();
    }
}

engine::Routine IncomeHost::GetMoney() {
    for (;;) {
        co_await engine::WaitForSeconds(kTickSeconds);
        MoneyTick();
    }
}

}  // namespace Prj::Game
