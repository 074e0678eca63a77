/*
 * Drives the game's economy frame by frame: Play turns seconds into fixed frames, and each frame
 * posts a tap when one is due, steps the engine and then, for the buyer, spends what the balances
 * in GLOBAL allow. A purchase changes GLOBAL, is saved through data_ and ends in Bought, which
 * counts and reports it. GLOBAL is shared by the whole process and reset when a player is built
 * and destroyed, so players can't overlap and results must be read while the player lives.
 */
#include "harnok-sim/BalancePlayer.h"

#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/GameMgr.h"
#include "game/economy/LevelMgr.h"
#include "game/popup/PopupMgr.h"

namespace harnok {
namespace {

using Prj::Game::LevelMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

// Indexed like GLOBAL::MuscleStat, so the order must match.
const char* const kMuscleNames[] = {"chest",     "shoulder", "latissimus", "abs",      "upper arm",
                                    "lower arm", "hip",      "upper leg",  "lower leg"};

}  // namespace

bool BalancePlayer::ParseKind(const std::string& name, Kind& kind) {
    if (name == "idle")
        kind = Kind::Idle;
    else if (name == "tapper")
        kind = Kind::Tapper;
    else if (name == "buyer")
        kind = Kind::Buyer;
    else
        return false;
    return true;
}

BalancePlayer::BalancePlayer(Kind kind) : kind_(kind) {
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [this](engine::Engine& e) {
        Prj::Game::RegisterGameBehaviours(e.registry());
        data_ = std::make_unique<DataMgr>(core::SaveStore::kInMemory);
        data_->LoadData(false);
    };
    h_ = std::make_unique<engine::SceneHarness>(o);
    h_->StepFrames(2);  // the rows' first display sets the level-1 prices
}

BalancePlayer::~BalancePlayer() {
    // Both owners go before the state is reset, so neither the scene nor the save manager is left
    // to touch GLOBAL afterwards.
    h_.reset();
    data_.reset();
    GLOBAL::ResetForTests();
}

void BalancePlayer::Play(double seconds) {
    // Rounded to the nearest frame: 60 s give 1200. frames_ runs on between calls, so the tap
    // rhythm doesn't restart with each Play.
    const long frames = static_cast<long>(seconds / kFrame + 0.5);
    for (long f = 0; f < frames; ++f) Frame(frames_++);
}

void BalancePlayer::Frame(long frame) {
    engine::Engine& e = h_->engine();
    const bool tapFrame = frame % kFramesPerTap == 0;
    if (kind_ != Kind::Idle && tapFrame) {
        const engine::Vec2 screen = e.camera().CanvasToScreen({0, 60});  // over the character
        e.PostPointer({engine::PointerPhase::Down, 0, screen});
        e.PostPointer({engine::PointerPhase::Up, 0, screen});
    }
    e.Step(static_cast<float>(kFrame));
    // The clock moves before the buying, so a purchase in frame 0 is stamped 0.05 s, not 0.
    seconds_ += kFrame;
    if (kind_ == Kind::Buyer && tapFrame) BuyWhatIsAffordable();
}

void BalancePlayer::Bought(const std::string& what) {
    ++purchases_;
    if (onPurchase) onPurchase(seconds_, what);
}

void BalancePlayer::BuyWhatIsAffordable() {
    // A popup that came up since (a new skill at an unlock level) is answered at once, as the new-job one.
    if (GLOBAL::bPopupShow && Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();
    // Each pass buys at most one mental level and then one level per muscle in index order; passes
    // repeat until one buys nothing. The loop relies on the steps to use up energy, raise the
    // price or reach MAX_LEVEL, or it would not end.
    for (bool bought = true; bought;) {
        bought = false;
        auto& mental = GLOBAL::MentalStat;
        if (mental.iLevel < DEFINE::MAX_LEVEL && mental.fLevelUpCost <= GLOBAL::fEnergy) {
            LevelMgr::Inst->LevelUpMental();
            LevelMgr::ApplyMentalStep();
            data_->SaveMental();
            data_->SaveEnergy();
            Bought("mental " + std::to_string(mental.iLevel));
            bought = true;
        }
        for (int g = 0; g < static_cast<int>(DEFINE::kMuscleCount); ++g) {
            auto& stat = GLOBAL::MuscleStat[static_cast<size_t>(g)];
            if (stat.iLevel >= DEFINE::MAX_LEVEL || GLOBAL::fEnergy < stat.fLevelUpCost) continue;
            LevelMgr::Inst->LevelUpMuscle(g);
            LevelMgr::ApplyMuscleStep(g);
            data_->SaveMuscles();
            data_->SaveEnergy();
            data_->SaveWaitEnergy();
            Bought(std::string(kMuscleNames[g]) + " " + std::to_string(stat.iLevel));
            bought = true;
        }
    }
    TakeBestJob();
    if (BuyNext(GLOBAL::bHomeUnlock, DEFINE::iHomeNeedPoint, GLOBAL::iSelectBG))
        Bought("home " + std::to_string(GLOBAL::iSelectBG));
    if (BuyNext(GLOBAL::bVehicleUnlock, DEFINE::iVehicleNeedPoint, GLOBAL::iSelectVehicle))
        Bought("vehicle " + std::to_string(GLOBAL::iSelectVehicle));
}

void BalancePlayer::TakeBestJob() {
    int best = -1;
    // No early exit: the highest index whose need is met wins. With needs of 0, 100 and 500, 120
    // points give job 1.
    for (int j = 0; j < static_cast<int>(DEFINE::kJobCount); ++j)
        if (DEFINE::iJobNeedPoint[static_cast<size_t>(j)] <= GLOBAL::iMusclePoint) best = j;
    if (best < 0 || best == GLOBAL::MyJob) return;
    LevelMgr::Inst->SelectJob(best);
    data_->SaveJob();
    if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();  // the new-job popup
    Bought("job " + std::to_string(best));
}

// Looks only at the entry after the current selection, so a selection of -1 tries entry 0. Both
// spans are checked because their lengths may differ.
bool BalancePlayer::BuyNext(std::span<bool> owned, std::span<const T_BigInteger> prices, int& selection) {
    const size_t next = static_cast<size_t>(selection + 1);
    if (next >= owned.size() || next >= prices.size() || owned[next]) return false;
    if (GLOBAL::fMoney < prices[next]) return false;
    GLOBAL::fMoney -= prices[next];
    owned[next] = true;
    selection = static_cast<int>(next);
    data_->SaveHome();
    data_->SaveMoney();
    if (Prj::Game::GameMgr::Inst) {
        Prj::Game::GameMgr::Inst->StartGetMoney();
        Prj::Game::GameMgr::Inst->StartGetEnergy();
    }
    return true;
}

}  // namespace harnok
