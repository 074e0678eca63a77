#pragma once
// The PvP match: four round bodies on the arena, flung all at once each turn. The player aims body 0 by
// dragging back like a slingshot (PvpTouchMgr calls enableArrow / rotateArrow / onSwipeEnd); when the
// turn clock (PvpUi) runs out, ShootStart flings the player's body along its aim and the computer
// players at their targets (PvpAi). Box2D bounces them; ApplyResistance slows them a little more every
// physics step. A body whose centre leaves the arena is out (PlayerObj). Two seconds after the shot the
// match is checked: it ends when one body is left, the player's body is out, or the last round is shot;
// the winner is the last body in play, else the one nearest the centre. The result pays jewels
// (PvpReward) and the player goes back to the game scene with the mini-game choice open.
//
// Drag lengths are in world units (100 canvas units each), body speeds in world units per second.
// Computer players draw from one generator seeded per match (iSeed, or the wall clock when 0), so a
// match with the same seed and the same aims plays out the same.
//
// Contents: start and leaving; aiming; the shot and the turn; the end of the match; resistance.
#include <cstdint>
#include <random>
#include <vector>

#include "core/state/DEFINE.h"
#include "engine/math/Geometry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace Prj::Pvp {

class PlayerObj;
class PvpUi;

class PvpMgr : public engine::SceneSingleton<PvpMgr> {
public:
    using PVP_STATE = Quellin::Global::DEFINE::PVP_STATE;
    static constexpr float kTurnEndSeconds = 2;
    static constexpr float kSettleSeconds = 4;  // at most, for the bodies to stop before the result

    PvpUi* pvpui = nullptr;
    std::vector<PlayerObj*> players;
    PVP_STATE state = PVP_STATE::NONE;
    float shootingPower = 22;
    float minSwipeLength = 3;
    float swipeCancelLength = 1.5f;
    float maxSwipeLength = 7;
    float minimumShootPower = 0.2f;
    float linearDrag = 0.01f;
    float fixedLinearDrag = 0.15f;
    float angularDrag = 0.02f;
    float fixedAngularDrag = 0.3f;
    std::vector<engine::Node*> _fixedDragAppliedBodies;
    float fMypower = 0;
    engine::Vec2 vMyshootSpeed;
    int iMyBall = 0;
    int iSeed = 0;  // 0: from the wall clock
    int iWinner = -1;
    int iRewardJewel = 0;

    // --- Aiming (PvpTouchMgr) ---
    void enableArrow();
    void rotateArrow(engine::Vec2 startPosition, engine::Vec2 currentPosition, engine::Vec2 worldSwipeVector);
    void disableArrow();
    void onSwipeEnd(engine::Vec2 startPosition, engine::Vec2 currentPosition, engine::Vec2 worldSwipeVector);
    float calculatePower(engine::Vec2 worldSwipeVector) const;
    void shootBall(engine::Vec2 swipeVector, engine::Vec2 worldSwipeVector);

    // --- The shot (PvpUi's clock) ---
    void ShootStart();
    void AiShoot();
    void shootBallAi(int idx, engine::Vec2 swipeVector);
    void ApplyResistance();
    // A body left the arena (PlayerObj).
    void OnPlayerOut(int idx);

    // --- Buttons and the back key ---
    void TouchClose();
    void TouchHelp();
    void TouchResult();

    bool IsMatchOver() const { return state == PVP_STATE::END_GAME || state == PVP_STATE::SHOW_RESULT; }
    int PlayersInPlay() const;
    // Where the player's body and each computer player would go: speed in world units per second.
    float ShotSpeed(float power) const { return shootingPower * power; }

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine EndTurn();
    engine::Routine EndGame();
    bool ShouldEnd() const;
    int FindWinner() const;
    void Fling(PlayerObj& player, engine::Vec2 direction, float speed);
    bool leaving_ = false;
    std::mt19937 rng_;
};

}  // namespace Prj::Pvp
