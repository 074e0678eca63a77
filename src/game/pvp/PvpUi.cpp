/*
 * Runs the turn clock as one coroutine per turn and shows its state. Init starts the first turn;
 * TimeCheck calls ShootStart when time is up and then ends, so the clock stands still until
 * NextTurn starts it again. ShowResult stops it for good and fills the result panel.
 */
#include "game/pvp/PvpUi.h"

#include <array>
#include <string>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/pvp/PlayerUi.h"
#include "game/pvp/PvpMgr.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Pvp {

using Quellin::Global::GLOBAL;
using PLAYER_STATE = Quellin::Global::DEFINE::PLAYER_STATE;

namespace {
// The bodies' colours, in player order; body 0 is the player's.
constexpr std::array<const char*, 4> kNames = {"You", "Red", "Green", "Yellow"};
}  // namespace

void PvpUi::Bind(engine::Binder& binder) {
    binder.BindBehaviour("pvpMgr", pvpMgr);
    binder.BindNode("tRound", tRound);
    binder.BindNode("imgGauge", imgGauge);
    binder.BindBehaviours("playerUi", playerUi);
    binder.BindNode("gResult", gResult);
    binder.BindNode("tWinner", tWinner);
    binder.BindNode("tReward", tReward);
}

void PvpUi::Init() {
    core::Log::Debug("PvpUi Init");
    for (size_t i = 0; i < playerUi.size(); ++i) {
        if (!playerUi[i]) continue;
        playerUi[i]->Init();
        // Only badge 0 is marked as the player's own.
        playerUi[i]->SetState(static_cast<int>(PLAYER_STATE::READY), i == 0);
    }
    if (gResult) gResult->SetActive(false);
    iMaxRound = 5;
    iRound = 1;
    ShowRound();
    fMaxTime = 5;
    fTime = 0;
    if (imgGauge && imgGauge->fill) imgGauge->fill->amount = 1;
    StartCoroutine("TimeCheck", TimeCheck());
}

void PvpUi::ShowRound() {
    if (tRound && tRound->text) tRound->text->value = std::to_string(iRound);
}

void PvpUi::SetPlayerUi(int iIdx, int iState, bool bMyball) {
    if (iIdx < 0 || iIdx >= static_cast<int>(playerUi.size()) || !playerUi[static_cast<size_t>(iIdx)]) return;
    playerUi[static_cast<size_t>(iIdx)]->SetState(iState, bMyball);
}

engine::Routine PvpUi::TimeCheck() {
    for (;;) {
        co_await engine::WaitForSeconds(kTick);
        // The wait goes on under a popup but fTime does not, so the turn continues from the same
        // gauge level afterwards.
        if (GLOBAL::bPopupShow) continue;
        fTime += kTick;
        // The gauge shows the share of time left: with fTime at 2 of 5 seconds it is 0.6.
        if (imgGauge && imgGauge->fill) imgGauge->fill->amount = (fMaxTime - fTime) / fMaxTime;
        if (fTime >= fMaxTime) {
            fTime = 0;
            if (pvpMgr) pvpMgr->ShootStart();
            co_return;
        }
    }
}

void PvpUi::NextTurn() {
    iRound += 1;
    ShowRound();
    fTime = 0;
    if (imgGauge && imgGauge->fill) imgGauge->fill->amount = 1;
    // The old clock is stopped first; two running at once would both add to fTime and shorten the
    // turn.
    StopCoroutine("TimeCheck");
    StartCoroutine("TimeCheck", TimeCheck());
}

void PvpUi::StopClock() {
    StopCoroutine("TimeCheck");
}

void PvpUi::ShowResult(int iWinner, int iMyBall, int iJewel, int64_t secondsToReward) {
    // A clock left running could call ShootStart behind the result panel.
    StopClock();
    if (tWinner && tWinner->text) {
        // The player's own win is tested before the name table, so it reads "You win!". With
        // iMyBall 0, winner 2 gives "Green wins" and -1 gives "No winner".
        if (iWinner == iMyBall)
            tWinner->text->value = "You win!";
        else if (iWinner >= 0 && iWinner < static_cast<int>(kNames.size()))
            tWinner->text->value = std::string(kNames[static_cast<size_t>(iWinner)]) + " wins";
        else
            tWinner->text->value = "No winner";
    }
    if (tReward && tReward->text) {
        std::string line;
        // A payment of 30 reads "+30 jewels"; 0 means nothing was paid, so the time until the next
        // payment is shown instead.
        if (iJewel > 0) {
            line = std::to_string(iJewel);
            line.insert(0, 1, '+');
            line += " jewels";
        } else {
            line = "Next jewels in ";
            line += Quellin::util::Utils::formatTimeMS(secondsToReward);
        }
        tReward->text->value = line;
    }
    if (gResult) gResult->SetActive(true);
}

}  // namespace Prj::Pvp
