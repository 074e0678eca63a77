/*
 * Runs a match as a loop of turns: a swipe stores the player's aim, ShootStart launches it along
 * with the computer players' shots, and EndTurn waits before it opens the next turn or starts
 * EndGame. The state field ties these together, since swipes and shots that come in the wrong
 * state are dropped. Meanwhile FixedUpdate slows the listed bodies, and a PlayerObj that leaves
 * the arena reports through OnPlayerOut. A turn stays in aiming until ShootStart is called.
 */
#include "game/pvp/PvpMgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "engine/Engine.h"
#include "engine/files/Preferences.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/pvp/PlayerObj.h"
#include "game/pvp/PvpAi.h"
#include "game/pvp/PvpReward.h"
#include "game/pvp/PvpUi.h"
#include "services/sound/SOUND.h"

namespace Prj::Pvp {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using PLAYER_STATE = DEFINE::PLAYER_STATE;
using engine::Vec2;

namespace {
// Stored in the preferences; under a changed key the help would open by itself once more for
// players who have seen it.
constexpr const char* kTutoShownKey = "PvpTutoShown";

// Drops z, since aiming and velocities work in the plane.
Vec2 Flat(engine::Vec3 v) {
    return {v.x, v.y};
}
}  // namespace

// --- Start and leaving ----------------------------------------------------------------------------------

void PvpMgr::Bind(engine::Binder& binder) {
    binder.BindBehaviour("pvpui", pvpui);
    binder.BindBehaviours("players", players);
    binder.BindNodes("_fixedDragAppliedBodies", _fixedDragAppliedBodies);
    binder.BindValue("shootingPower", shootingPower);
    binder.BindValue("minSwipeLength", minSwipeLength);
    binder.BindValue("swipeCancelLength", swipeCancelLength);
    binder.BindValue("maxSwipeLength", maxSwipeLength);
    binder.BindValue("minimumShootPower", minimumShootPower);
    binder.BindValue("linearDrag", linearDrag);
    binder.BindValue("fixedLinearDrag", fixedLinearDrag);
    binder.BindValue("angularDrag", angularDrag);
    binder.BindValue("fixedAngularDrag", fixedAngularDrag);
    binder.BindValue("iSeed", iSeed);
}

void PvpMgr::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchHelp", [this] { TouchHelp(); });
    RegisterHandler("TouchResult", [this] { TouchResult(); });
}

void PvpMgr::Start() {
    state = PVP_STATE::WAIT_FOR_USER;
    for (PlayerObj* p : players)
        if (p) p->Init();
    // A seed of 0 takes the clock's milliseconds, cut to 32 bits; another value makes the computer
    // players' draws repeatable. The seed is logged so that a match can be traced.
    const auto seed = iSeed != 0 ? static_cast<uint32_t>(iSeed)
                                 : static_cast<uint32_t>(core::WallClock::CurrentNow().Milliseconds());
    rng_.seed(seed);
    core::Log::Debug("PvpMgr seed " + std::to_string(seed));
    if (pvpui) pvpui->Init();
    state = PVP_STATE::SELECT_DIRECTION;
    iMyBall = 0;
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_PVP, true);
    auto& prefs = engine::Preferences::Default();
    if (prefs.GetInt(kTutoShownKey, 0) == 0) {
        // Marked as shown before the popup is asked for, so the help opens by itself once; later
        // it comes through TouchHelp.
        prefs.SetInt(kTutoShownKey, 1);
        Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_PVP_TUTORIAL);
    }
}

void PvpMgr::TouchClose() {
    if (leaving_ || GLOBAL::bPopupShow) return;
    // Blocks a second tap while the scene changes, and is cleared only when the change could not
    // start.
    leaving_ = true;
    core::Log::Debug("PvpMgr TouchClose");
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME, true);
    if (!Calls::Scene::ChangeScene(DEFINE::SCENE::GAME)) {
        core::Log::Error("PvpMgr: no scene manager; the PvP scene stays");
        leaving_ = false;
    }
}

void PvpMgr::TouchHelp() {
    if (GLOBAL::bPopupShow) return;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_PVP_TUTORIAL);
}

void PvpMgr::TouchResult() {
    // The result touch works only once EndGame has set SHOW_RESULT, so a tap during play does not
    // leave the match.
    if (state == PVP_STATE::SHOW_RESULT) TouchClose();
}

// --- Aiming ---------------------------------------------------------------------------------------------

float PvpMgr::calculatePower(Vec2 worldSwipeVector) const {
    // Maps swipe length to power in a straight line between the two limits and holds it flat
    // outside them. With a minimum power of 0.2, a swipe halfway between the limits gives 0.2 +
    // 0.5 * 0.8 = 0.6.
    const float m = worldSwipeVector.Length();
    if (m > maxSwipeLength) return 1;
    if (m < minSwipeLength) return minimumShootPower;
    return minimumShootPower +
           (m - minSwipeLength) * (1 - minimumShootPower) / (maxSwipeLength - minSwipeLength);
}

void PvpMgr::enableArrow() {
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    if (!me || !me->bControlEnabled || state != PVP_STATE::SELECT_DIRECTION || !me->gArrow) return;
    me->gArrow->SetActive(true);
}

void PvpMgr::rotateArrow(Vec2 startPosition, Vec2 currentPosition, Vec2 worldSwipeVector) {
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    if (!me || !me->bControlEnabled || state != PVP_STATE::SELECT_DIRECTION || !me->gArrow) return;
    // The same limit as in shootBall: a swipe too short to show the arrow is also too short to
    // shoot, so pulling back cancels the aim.
    const bool shown = worldSwipeVector.Length() > swipeCancelLength;
    me->gArrow->SetActive(shown);
    if (!shown) return;
    const Vec2 d = currentPosition - startPosition;
    // The angle turns the upward axis onto the drag: a drag of (0, 1) gives 0 degrees and (1, 0)
    // gives -90. The shot goes the opposite way, since onSwipeEnd passes start minus current.
    me->gArrow->SetLocalAngle(std::atan2(-d.x, d.y) * 180 / std::numbers::pi_v<float>);
    me->gArrow->localScale = {1, calculatePower(worldSwipeVector), 1};
    // The body slides away from its base over the turns, so the arrow has to follow it.
    if (me->gBody) me->gArrow->localPosition = me->gBody->localPosition;
}

void PvpMgr::disableArrow() {
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    if (me && me->bControlEnabled) me->disableArrow();
}

void PvpMgr::onSwipeEnd(Vec2 startPosition, Vec2 currentPosition, Vec2 worldSwipeVector) {
    disableArrow();
    shootBall(startPosition - currentPosition, worldSwipeVector);
}

void PvpMgr::shootBall(Vec2 swipeVector, Vec2 worldSwipeVector) {
    if (state != PVP_STATE::SELECT_DIRECTION) return;  // aimed already, or no turn running
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    if (!me || !me->bControlEnabled || !me->IsInPlay()) return;
    if (worldSwipeVector.Length() <= swipeCancelLength) return;
    const float length = swipeVector.Length();
    if (length <= 0) return;
    fMypower = calculatePower(worldSwipeVector);
    // Only the direction is kept here; the strength comes from the other swipe vector through
    // calculatePower.
    vMyshootSpeed = swipeVector * (1 / length);
    // Closes aiming for this turn: further swipes are ignored until EndTurn sets SELECT_DIRECTION
    // again. Nothing moves yet; the stored aim waits for ShootStart.
    state = PVP_STATE::SELECT_DIRECTION_COMPLETED;
    if (pvpui) pvpui->SetPlayerUi(iMyBall, static_cast<int>(PLAYER_STATE::COMPLETED), true);
}

// --- The shot and the turn ------------------------------------------------------------------------------

void PvpMgr::Fling(PlayerObj& player, Vec2 direction, float speed) {
    // Sets the velocity outright, so what the body had before does not add to the shot. Control is
    // taken away even when there is no physics body.
    if (player.gBody && player.gBody->body)
        engine().physics().SetVelocity(player.gBody->body->handle, direction * speed);
    player.bControlEnabled = false;
    player.bPlayerShooted = true;
}

void PvpMgr::ShootStart() {
    if (state != PVP_STATE::SELECT_DIRECTION && state != PVP_STATE::SELECT_DIRECTION_COMPLETED) return;
    // Read before the state is overwritten, because it decides whether the player's body is
    // launched at all.
    const bool aimed = state == PVP_STATE::SELECT_DIRECTION_COMPLETED;
    state = PVP_STATE::SHOOT_THE_BALL;
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    if (me && me->IsInPlay()) {
        me->disableArrow();
        // A turn without an aim does not shoot: the body stays where it is.
        if (aimed) Fling(*me, vMyshootSpeed, ShotSpeed(fMypower));
        // Also needed without an aim, where Fling did not run, so that control is off for the rest
        // of the turn.
        me->bControlEnabled = false;
        if (aimed && pvpui) pvpui->SetPlayerUi(iMyBall, static_cast<int>(PLAYER_STATE::COMPLETED), true);
    }
    // Cleared after use so that an old aim cannot carry over into the next turn.
    fMypower = 0;
    vMyshootSpeed = {};
    AiShoot();
    Calls::Sound::PlaySFX(SOUND::SFX_MINI3);
    StartCoroutine("EndTurn", EndTurn());
}

void PvpMgr::AiShoot() {
    // Positions are gathered before the first computer shot, and an empty slot still gets an
    // entry, so that the index in these lists stays the player's index. A missing player counts as
    // not in play and is not chosen as a target.
    std::vector<Vec2> positions;
    std::vector<bool> inPlay;
    for (PlayerObj* p : players) {
        positions.push_back(p ? Flat(p->getMyPosition()) : Vec2{});
        inPlay.push_back(p && p->IsInPlay());
    }
    const ShotRules rules{shootingPower, minimumShootPower, linearDrag, fixedLinearDrag};
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        PlayerObj* p = players[static_cast<size_t>(i)];
        if (!p || !p->bAI || !p->IsInPlay()) continue;
        const AiShot shot = PvpAi::Choose(i, positions, inPlay, rules, rng_);
        if (shot.target < 0) continue;
        shootBallAi(i, shot.direction * ShotSpeed(shot.power));
    }
}

void PvpMgr::shootBallAi(int idx, Vec2 swipeVector) {
    if (idx < 0 || idx >= static_cast<int>(players.size())) return;
    PlayerObj* p = players[static_cast<size_t>(idx)];
    // A player that has already shot this turn has no control left, so a second call does not
    // launch it again.
    if (!p || !p->bControlEnabled || !p->gBody) return;
    const float speed = swipeVector.Length();
    // The vector carries direction and speed together; they are split here because Fling takes a
    // unit direction. A zero vector becomes a shot with no speed.
    Fling(*p, speed > 0 ? swipeVector * (1 / speed) : Vec2{}, speed);
    if (pvpui) pvpui->SetPlayerUi(idx, static_cast<int>(PLAYER_STATE::COMPLETED), false);
}

void PvpMgr::OnPlayerOut(int idx) {
    if (pvpui) pvpui->SetPlayerUi(idx, static_cast<int>(PLAYER_STATE::DEAD), idx == iMyBall);
    Calls::Sound::PlaySFX(SOUND::SFX_MINI2_2);
}

int PvpMgr::PlayersInPlay() const {
    return static_cast<int>(
        std::count_if(players.begin(), players.end(), [](PlayerObj* p) { return p && p->IsInPlay(); }));
}

bool PvpMgr::ShouldEnd() const {
    PlayerObj* me =
        iMyBall < static_cast<int>(players.size()) ? players[static_cast<size_t>(iMyBall)] : nullptr;
    // Tested before NextTurn is called, so the round that has just been played is the one compared
    // with the maximum.
    const bool lastRound = pvpui && pvpui->iRound >= pvpui->iMaxRound;
    // The match also ends when the player's own body is out, even with several opponents left.
    return PlayersInPlay() <= 1 || !me || !me->IsInPlay() || lastRound;
}

engine::Routine PvpMgr::EndTurn() {
    co_await engine::WaitForSeconds(kTurnEndSeconds);
    state = PVP_STATE::CHECK_GAME;
    if (ShouldEnd()) {
        StartCoroutine("EndGame", EndGame());
        co_return;
    }
    // Aiming opens again before the round display moves on. Bodies out of play are skipped below,
    // so they get no control back and their badges keep the DEAD look.
    state = PVP_STATE::SELECT_DIRECTION;
    if (pvpui) pvpui->NextTurn();
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        PlayerObj* p = players[static_cast<size_t>(i)];
        if (!p || !p->IsInPlay()) continue;
        p->bControlEnabled = true;
        p->bPlayerShooted = false;
        if (pvpui) pvpui->SetPlayerUi(i, static_cast<int>(PLAYER_STATE::READY), i == iMyBall);
    }
}

// --- The end of the match -------------------------------------------------------------------------------

int PvpMgr::FindWinner() const {
    // The last body in play wins; among several (or none left), the one nearest the centre.
    const bool anyInPlay = PlayersInPlay() > 0;
    // Stays -1 when there are no players. On equal distances the lower index wins, because only a
    // strictly smaller distance replaces the best.
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        PlayerObj* p = players[static_cast<size_t>(i)];
        if (!p || (anyInPlay && !p->IsInPlay())) continue;
        const float d = p->Distance();
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

engine::Routine PvpMgr::EndGame() {
    // Set before the first wait, so that swipes and ShootStart are refused while the bodies
    // settle.
    state = PVP_STATE::END_GAME;
    // Bodies still sliding settle first (each stops within a few seconds), unless one is left.
    for (float waited = 0; waited < kSettleSeconds && PlayersInPlay() > 1; waited += 0.1f) {
        // Checked every 0.1 seconds, up to kSettleSeconds. Comparing with exactly 0 works because
        // ApplyResistance sets the speed to 0 once it is at or below a non-zero fixedLinearDrag.
        bool moving = false;
        for (PlayerObj* p : players)
            if (p && p->IsInPlay() && p->gBody && p->gBody->body &&
                engine().physics().Velocity(p->gBody->body->handle).Length() > 0)
                moving = true;
        if (!moving) break;
        co_await engine::WaitForSeconds(0.1f);
    }
    // Chosen only after the settling, since a body can still slide out or change its distance
    // during it.
    iWinner = FindWinner();
    state = PVP_STATE::SHOW_RESULT;
    ++GLOBAL::iStatMatches;
    // Granted before the result is shown, so that ShowResult gets the real amount and a remaining
    // time read after the grant.
    iRewardJewel = PvpReward::Grant(iWinner == iMyBall, core::WallClock::CurrentNow());
    core::Log::Info("PvP match over after " + std::to_string(pvpui ? pvpui->iRound : 0) + " rounds: winner " +
                    std::to_string(iWinner) + ", " + std::to_string(iRewardJewel) + " jewels");
    for (int i = 0; i < static_cast<int>(players.size()); ++i)
        if (i == iWinner && pvpui)
            pvpui->SetPlayerUi(i, static_cast<int>(PLAYER_STATE::RESULT), i == iMyBall);
    if (pvpui)
        pvpui->ShowResult(iWinner, iMyBall, iRewardJewel,
                          PvpReward::SecondsLeft(core::WallClock::CurrentNow()));
    if (iWinner == iMyBall) Calls::Sound::PlaySFX(SOUND::SFX_CHEER);
    if (iRewardJewel > 0) Calls::Sound::PlaySFX(SOUND::SFX_JEWEL);
}

// --- Resistance -----------------------------------------------------------------------------------------

void PvpMgr::FixedUpdate() {
    ApplyResistance();
}

// Slows each listed body once per physics step, so the drag values are per step and a different
// step length would change how far shots slide. PvpAi::StopDistance repeats the linear formula,
// and the two must change together or the computer players misjudge their power.
void PvpMgr::ApplyResistance() {
    engine::PhysicsWorld& world = engine().physics();
    for (engine::Node* n : _fixedDragAppliedBodies) {
        if (!n || !n->body || !world.HasBody(n->body->handle)) continue;
        const engine::BodyHandle h = n->body->handle;
        if (linearDrag != 0) {
            const Vec2 v = world.Velocity(h);
            const float s = v.Length();
            if (s > 0) {
                // The stronger of two brakes applies: a share of the speed or a fixed loss. With
                // 0.01 and 0.15, speed 22 becomes 21.78 by the share, and speed 3 becomes 2.85 by
                // the fixed loss. At 0.15 or less the factor is held at 0, so the body stops
                // instead of turning back.
                const float k = std::max(0.0f, 1 - fixedLinearDrag / s);
                world.SetVelocity(h, v * std::min(1 - linearDrag, k));
            }
        }
        if (angularDrag != 0) {
            const float w = world.AngularVelocity(h);
            if (w != 0) {
                // The same rule for spin; the absolute value makes it brake equally in both
                // directions, and the sign of w is kept.
                const float k = std::max(0.0f, 1 - fixedAngularDrag / std::abs(w));
                world.SetAngularVelocity(h, w * std::min(1 - angularDrag, k));
            }
        }
    }
}

}  // namespace Prj::Pvp
