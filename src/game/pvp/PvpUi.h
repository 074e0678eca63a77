#pragma once
// The match screen: the five-second turn clock with its gauge, the round counter, the four badges and
// the result panel. The clock ticks every 0.1 s and shoots on the tick that reaches fMaxTime; it holds
// while a popup is open (the help on a first visit), so no turn runs out unseen.
//
// Template entry: { "class": "PvpUi", "fields": { "pvpMgr": …, "tRound": …, "imgGauge": …,
//   "playerUi": [four badges], "gResult": …, "tWinner": …, "tReward": … } }
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::Pvp {

class PlayerUi;
class PvpMgr;

class PvpUi : public engine::Behaviour {
public:
    static constexpr float kTick = 0.1f;

    PvpMgr* pvpMgr = nullptr;
    engine::Node* tRound = nullptr;
    engine::Node* imgGauge = nullptr;
    int iMaxRound = 5;
    int iRound = 1;
    float fMaxTime = 5;
    float fTime = 0;
    std::vector<PlayerUi*> playerUi;
    engine::Node* gResult = nullptr;
    engine::Node* tWinner = nullptr;
    engine::Node* tReward = nullptr;

    void Init();
    void SetPlayerUi(int iIdx, int iState, bool bMyball);
    void NextTurn();
    void StopClock();
    // The result panel: who won, and the jewels paid (or how long until a match pays again).
    void ShowResult(int iWinner, int iMyBall, int iJewel, int64_t secondsToReward);

    void Bind(engine::Binder& binder) override;

private:
    engine::Routine TimeCheck();
    void ShowRound();
};

}  // namespace Prj::Pvp
