// The match's rules on the real PvP scene, headless: aiming by drags (power, cancel, one aim a turn,
// nothing under a popup), the turn clock, the resistance of every physics step, leaving the arena, a
// turn without an aim, and a whole scripted match that replays to the same end.
//
// Contents
//   1. Aiming and the shot
//   2. The turn clock
//   3. Resistance and the arena edge
//   4. A whole match
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/state/GLOBAL.h"
#include "game/pvp/PvpFixture.h"
#include "game/pvp/PvpUi.h"

namespace {

using namespace pvptest;
using Quellin::Global::GLOBAL;

// --- 1. Aiming and the shot -----------------------------------------------------------------------------

struct DragCase {
    float length;  // world units
    float power;
    float speed;
};

TEST_F(PvpScene, DragLengthSetsPowerAndTheShotSpeedOppositeToTheDrag) {
    for (const DragCase c : {DragCase{2, 0.2f, 4.4f}, DragCase{5, 0.6f, 13.2f}, DragCase{8, 1, 22}}) {
        SCOPED_TRACE("drag " + std::to_string(c.length));
        Open();
        DragDown(c.length);
        EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION_COMPLETED);
        EXPECT_NEAR(Mgr().fMypower, c.power, 1e-4);
        EXPECT_FALSE(Player(0).gArrow->activeSelf()) << "the release hides the arrow";
        // The body waits for the clock; on the shot it flies up, away from the downward drag.
        EXPECT_EQ(Velocity(0), (engine::Vec2{0, 0}));
        ASSERT_TRUE(StepUntil(PVP_STATE::SHOOT_THE_BALL));
        const engine::Vec2 v = Velocity(0);
        EXPECT_NEAR(v.x, 0, 1e-4);
        EXPECT_NEAR(v.y, c.speed, 1e-3);
        EXPECT_TRUE(Player(0).bPlayerShooted);
    }
}

TEST_F(PvpScene, ShortDragsHideTheArrowAndReleaseWithoutAiming) {
    Open();
    // While held: past 1.5 world units the arrow shows, stretched by the power; back under, it hides.
    h->engine().PostPointer({engine::PointerPhase::Down, 0, {375, 268}});
    h->StepFrames(1);
    for (const auto& [y, shown] : {std::pair{268 - 100, false}, {268 - 400, true}, {268 - 140, false}}) {
        h->engine().PostPointer({engine::PointerPhase::Move, 0, {375, static_cast<float>(y)}});
        h->StepFrames(1);
        EXPECT_EQ(Player(0).gArrow->activeSelf(), shown) << "at " << (268 - y) / 100.0 << " world units";
    }
    h->engine().PostPointer({engine::PointerPhase::Up, 0, {375, 268 - 140}});
    h->StepFrames(1);
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
    EXPECT_FLOAT_EQ(Mgr().fMypower, 0);
    // Exactly 1.5 is still a cancel.
    Mgr().shootBall({0, 1.5f}, {0, 1.5f});
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
}

TEST_F(PvpScene, TheArrowTurnsAlongTheDragAndGrowsWithThePower) {
    Open();
    h->engine().PostPointer({engine::PointerPhase::Down, 0, {375, 268}});
    h->StepFrames(1);
    h->engine().PostPointer({engine::PointerPhase::Move, 0, {375 + 500, 268}});  // 5 to the right
    h->StepFrames(1);
    ASSERT_TRUE(Player(0).gArrow->activeSelf());
    // Its up axis points along the drag (+x): a turn of -90 degrees.
    EXPECT_NEAR(Player(0).gArrow->LocalAngle(), -90, 0.01);
    EXPECT_NEAR(Player(0).gArrow->localScale.y, 0.6f, 1e-4);
}

TEST_F(PvpScene, ASecondReleaseInTheSameTurnIsIgnored) {
    Open();
    DragDown(5);
    h->Drag({0, -200}, {300, -200});  // 3 to the right, power 0.2
    EXPECT_NEAR(Mgr().fMypower, 0.6f, 1e-4);
    EXPECT_EQ(Mgr().vMyshootSpeed, (engine::Vec2{0, 1}));
}

TEST_F(PvpScene, ADragUnderAPopupAimsNothing) {
    Open(7, /*helpSeen=*/false);  // the help opens on a first visit
    h->StepSeconds(0.5);
    ASSERT_TRUE(GLOBAL::bPopupShow);
    h->engine().PostPointer({engine::PointerPhase::Down, 0, {375, 268}});
    h->StepFrames(1);
    h->engine().PostPointer({engine::PointerPhase::Move, 0, {375, 268 - 500}});
    h->StepFrames(1);
    EXPECT_FALSE(Player(0).gArrow->activeSelf());
    h->engine().PostPointer({engine::PointerPhase::Up, 0, {375, 268 - 500}});
    h->StepFrames(1);
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
    // The clock waits behind the help too: no turn runs out unseen.
    h->StepSeconds(8);
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
    EXPECT_EQ(Mgr().pvpui->iRound, 1);
}

TEST_F(PvpScene, ATurnWithoutAnAimDoesNotShootAndTheNextTurnNeedsANewAim) {
    Open();
    QuietComputers();
    ASSERT_TRUE(StepUntil(PVP_STATE::SHOOT_THE_BALL));
    EXPECT_EQ(Velocity(0), (engine::Vec2{0, 0}));
    EXPECT_FALSE(Player(0).bPlayerShooted);
    // Turn 2: aim, shoot; turn 3 without an aim leaves the last aim unused.
    ASSERT_TRUE(StepUntil(PVP_STATE::SELECT_DIRECTION));
    DragDown(2);
    ASSERT_TRUE(StepUntil(PVP_STATE::SHOOT_THE_BALL));
    EXPECT_TRUE(Player(0).bPlayerShooted);
    ASSERT_TRUE(StepUntil(PVP_STATE::SELECT_DIRECTION));
    EXPECT_FLOAT_EQ(Mgr().fMypower, 0);
}

// --- 2. The turn clock ----------------------------------------------------------------------------------

TEST_F(PvpScene, TheGaugeEmptiesOverTheTurnAndTheShotComesOnTheTickThatReachesFiveSeconds) {
    Open();
    QuietComputers();
    const auto& ui = *Mgr().pvpui;
    EXPECT_FLOAT_EQ(ui.imgGauge->fill->amount, 1);
    h->StepSeconds(2.52, 0.01f);
    EXPECT_NEAR(ui.imgGauge->fill->amount, 0.5f, 1e-3);
    // Fifty ticks of 0.1 in single precision add up to just under 5: the 51st shoots.
    h->StepSeconds(5.02 - 2.52, 0.01f);
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
    EXPECT_NEAR(ui.imgGauge->fill->amount, 0, 1e-5);
    h->StepSeconds(0.1, 0.01f);
    EXPECT_EQ(Mgr().state, PVP_STATE::SHOOT_THE_BALL);
    EXPECT_FLOAT_EQ(ui.fTime, 0);
    // Two seconds later the next round starts with a full clock.
    h->StepSeconds(2.0, 0.01f);
    EXPECT_EQ(Mgr().state, PVP_STATE::SELECT_DIRECTION);
    EXPECT_EQ(ui.iRound, 2);
    EXPECT_EQ(h->TextOf("Canvas/TopBar/tRound"), "2");
}

// --- 3. Resistance and the arena edge -------------------------------------------------------------------

struct DragStep {
    float speed, after;     // world units per second
    float spin, spinAfter;  // degrees per second
};

TEST_F(PvpScene, EveryPhysicsStepTakesAtLeastOnePerCentAndAFixedAmount) {
    for (const DragStep c :
         {DragStep{0.1f, 0, 0.2f, 0}, DragStep{100, 99, 100, 98}, DragStep{10, 9.85f, 10, 9.7f}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        Open();
        // The initial tuning; the scene slows its bodies harder (linearDrag 0.08) to suit the arena.
        Mgr().linearDrag = 0.01f;
        auto& world = h->engine().physics();
        const auto body = Player(1).gBody->body->handle;
        world.SetVelocity(body, {c.speed, 0});
        world.SetAngularVelocity(body, c.spin);
        h->StepFrames(1, 0.02f);  // one fixed step
        EXPECT_NEAR(world.Velocity(body).x, c.after, 1e-3);
        EXPECT_NEAR(world.AngularVelocity(body), c.spinAfter, 1e-3);
    }
}

TEST_F(PvpScene, ABodyWhoseCentreIsPastTheEdgeLeavesAtOnce) {
    for (const auto& [distance, out] : {std::pair{304 + 33 - 0.5f, false}, {304 + 33 + 0.5f, true}}) {
        SCOPED_TRACE("distance " + std::to_string(distance));
        Open();
        PlayerObj& p = Player(2);
        p.gBody->localPosition = p.centerPosition - p.staticPostion + engine::Vec3{distance, 0, 0};
        h->StepFrames(1);
        EXPECT_EQ(p.node()->activeSelf(), !out);
        EXPECT_EQ(h->IsActive("Canvas/Badges/Badge2/Out"), out);
        EXPECT_EQ(Mgr().PlayersInPlay(), out ? 3 : 4);
    }
}

TEST_F(PvpScene, TwoFightersMeetingBounceApartWithOneThump) {
    Open();
    QuietComputers();
    h->engine().physics().SetVelocity(Player(1).gBody->body->handle,
                                      {18, 0});  // Red at Yellow, across the middle
    h->StepSeconds(1.5);
    EXPECT_TRUE(Player(3).getMyPosition().x > 171 || !Player(3).IsInPlay()) << "Yellow was pushed on";
    EXPECT_LT(Player(1).getMyPosition().x, 170 - 60) << "Red stopped short of where Yellow stood";
    const auto clips = h->PlayedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), std::string("Minigame_Punch_Hit")), 1);
}

// --- 4. A whole match -----------------------------------------------------------------------------------

// Plays a match with the given seed, the player aiming `aims` (world drag vectors, one a turn, repeated),
// to its result; returns its end as text: rounds, winner, jewels, and each body's place and state.
std::string PlayMatch(std::unique_ptr<engine::SceneHarness>& h, PvpMgr& m) {
    const engine::Vec2 aims[] = {{0, -4}, {-3, -2}, {2.5f, 3}, {0, 0}, {1, -6}};
    auto stepWhile = [&](auto busy) {
        for (int i = 0; i < 60 * 20 && busy(); ++i) h->StepFrames(1);
    };
    for (int turn = 0; turn < 10 && m.state != PVP_STATE::SHOW_RESULT; ++turn) {
        const engine::Vec2 a = aims[turn % 5];
        if (a.Length() > 0) h->Drag({0, -200}, {a.x * 100, -200 + a.y * 100});
        stepWhile([&] {
            return m.state == PVP_STATE::SELECT_DIRECTION || m.state == PVP_STATE::SELECT_DIRECTION_COMPLETED;
        });
        stepWhile(
            [&] { return m.state != PVP_STATE::SELECT_DIRECTION && m.state != PVP_STATE::SHOW_RESULT; });
    }
    std::string end = "rounds " + std::to_string(m.pvpui->iRound) + " winner " + std::to_string(m.iWinner) +
                      " jewels " + std::to_string(m.iRewardJewel);
    for (PlayerObj* p : m.players) {
        const engine::Vec3 pos = p->getMyPosition();
        end += " | " + std::to_string(p->idx) + (p->IsInPlay() ? " in " : " out ") +
               std::to_string(static_cast<int>(std::lround(pos.x))) + "," +
               std::to_string(static_cast<int>(std::lround(pos.y)));
    }
    return end;
}

uint64_t Fnv1a(const std::string& s) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : s) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

TEST_F(PvpScene, AScriptedMatchWithAFixedSeedPlaysToTheSameEndEveryTime) {
    Open(20261224);
    const std::string first = PlayMatch(h, Mgr());
    Open(20261224);
    const std::string second = PlayMatch(h, Mgr());
    EXPECT_EQ(first, second);
    EXPECT_EQ(Mgr().state, PVP_STATE::SHOW_RESULT);
    const auto clips = h->PlayedClips();
    EXPECT_GT(std::count(clips.begin(), clips.end(), std::string("Minigame_Punch_Hit")), 0) << "fighters met";
    EXPECT_TRUE(h->IsActive("Canvas/Result"));
    // "rounds 5 winner 1 jewels 5 | 0 out -337,93 | 1 in -35,-32 | 2 out 195,337 | 3 in -254,103"
    EXPECT_EQ(Fnv1a(first), 2820893794029308235u) << first;
}

}  // namespace
