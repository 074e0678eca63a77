// How the computer players aim: only at opponents still in play, roughly at them (within the hand's
// error), with a power that slides about as far as the target plus a push; the same seed, the same shots.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "game/pvp/PvpAi.h"

namespace {

using Prj::Pvp::AiShot;
using Prj::Pvp::PvpAi;
using Prj::Pvp::ShotRules;

const ShotRules kRules{22, 0.2f, 0.08f, 0.15f};  // the PvP scene's tuning
const std::vector<engine::Vec2> kStart = {{0, -109}, {-170, 61}, {0, 231}, {170, 61}};

TEST(PvpAi, PowerForADistanceSlidesThatFarWithinTheShotRange) {
    for (float d : {120.0f, 250.0f, 400.0f}) {
        const float power = PvpAi::PowerFor(d, kRules);
        EXPECT_NEAR(PvpAi::StopDistance(kRules.shootingPower * power, kRules), d, 1) << d;
    }
    EXPECT_FLOAT_EQ(PvpAi::PowerFor(1, kRules), 0.2f);     // shorter than the weakest shot
    EXPECT_FLOAT_EQ(PvpAi::PowerFor(5000, kRules), 1.0f);  // farther than the strongest
}

TEST(PvpAi, AimsOnlyAtOpponentsInPlayAndRoughlyAtThem) {
    std::mt19937 rng(11);
    const std::vector<bool> inPlay = {true, false, true, true};
    for (int i = 0; i < 200; ++i) {
        const AiShot shot = PvpAi::Choose(3, kStart, inPlay, kRules, rng);
        ASSERT_TRUE(shot.target == 0 || shot.target == 2) << shot.target;
        const engine::Vec2 aim = kStart[static_cast<size_t>(shot.target)] - kStart[3];
        const float cosine = (aim.x * shot.direction.x + aim.y * shot.direction.y) / aim.Length();
        EXPECT_GE(cosine, std::cos(PvpAi::kAimErrorDegrees * std::numbers::pi_v<float> / 180) - 1e-5f);
        EXPECT_NEAR(shot.direction.Length(), 1, 1e-5);
        EXPECT_GE(shot.power, 0.2f);
        EXPECT_LE(shot.power, 1.0f);
    }
    // Alone in the ring: no shot.
    EXPECT_EQ(PvpAi::Choose(3, kStart, {false, false, false, true}, kRules, rng).target, -1);
}

TEST(PvpAi, TheSameSeedGivesTheSameShotsAndTwoShootersInOneTurnDrawApart) {
    std::mt19937 a(5), b(5);
    const std::vector<bool> all(4, true);
    for (int i = 0; i < 20; ++i) {
        const AiShot x = PvpAi::Choose(1, kStart, all, kRules, a);
        const AiShot y = PvpAi::Choose(1, kStart, all, kRules, b);
        EXPECT_EQ(x.target, y.target);
        EXPECT_EQ(x.direction, y.direction);
        EXPECT_EQ(x.power, y.power);
    }
    // One generator for the turn: the next shooter's draws follow on, not repeat the first's.
    std::mt19937 turn(9);
    const AiShot first = PvpAi::Choose(1, kStart, all, kRules, turn);
    const AiShot second = PvpAi::Choose(2, kStart, all, kRules, turn);
    EXPECT_NE(first.power, second.power);
}

}  // namespace
